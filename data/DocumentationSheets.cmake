# Installs one program's documentation folder (cmake -P):
#   -DSOURCE_DIR=data/Cata/<Program> -DOUTPUT_DIR=<build>/programs/<Program>/Cata
# PDF files of SOURCE_DIR are copied as they are. Every sheets.tsv of it
# (columns FICHIERPDF, TITLE, TEXT; TEXT lines separated by " | ") gives one
# single-page A4 PDF per row, drawn in Helvetica, so that the data set needs
# no binary files for its data sheets. Texts are UTF-8; the accented letters
# of the four languages are written in the font's Latin-1 code.
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_DIR OR NOT OUTPUT_DIR)
  message(FATAL_ERROR "DocumentationSheets: SOURCE_DIR and OUTPUT_DIR are required")
endif()
file(MAKE_DIRECTORY "${OUTPUT_DIR}")

file(GLOB pdfs "${SOURCE_DIR}/*.pdf")
foreach(pdf ${pdfs})
  file(COPY "${pdf}" DESTINATION "${OUTPUT_DIR}")
endforeach()

# A PDF string literal: backslashes and parentheses escaped.
function(pdf_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "(" "\\(" text "${text}")
  string(REPLACE ")" "\\)" text "${text}")
  foreach(pair "é;351" "è;350" "ê;352" "à;340" "â;342" "ç;347" "ô;364" "ë;353" "ï;357"
               "ä;344" "ö;366" "ü;374" "Ä;304" "Ö;326" "Ü;334" "ß;337")
    list(GET pair 0 letter)
    list(GET pair 1 code)
    string(REPLACE "${letter}" "\\${code}" text "${text}")
  endforeach()
  set(${out} "(${text})" PARENT_SCOPE)
endfunction()

# `value` as the ten digits of a cross-reference offset.
function(pdf_offset out value)
  string(LENGTH "${value}" n)
  set(padded "${value}")
  while(n LESS 10)
    string(PREPEND padded "0")
    math(EXPR n "${n} + 1")
  endwhile()
  set(${out} "${padded}" PARENT_SCOPE)
endfunction()

function(write_sheet file title text)
  pdf_string(t "${title}")
  set(content "BT\n/F1 18 Tf\n56 770 Td\n${t} Tj\n/F1 11 Tf\n")
  string(REPLACE " | " ";" lines "${text}")
  set(first TRUE)
  foreach(line ${lines})
    pdf_string(l "${line}")
    if(first)
      string(APPEND content "0 -36 Td\n${l} Tj\n")
      set(first FALSE)
    else()
      string(APPEND content "0 -16 Td\n${l} Tj\n")
    endif()
  endforeach()
  string(APPEND content "ET\n")
  string(LENGTH "${content}" content_length)

  set(objects
    "<< /Type /Catalog /Pages 2 0 R >>"
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>"
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
    "<< /Length ${content_length} >>\nstream\n${content}endstream")
  set(pdf "%PDF-1.4\n")
  set(xref "xref\n0 6\n0000000000 65535 f \n")
  set(number 1)
  foreach(object IN LISTS objects)
    string(LENGTH "${pdf}" offset)
    pdf_offset(o ${offset})
    string(APPEND xref "${o} 00000 n \n")
    string(APPEND pdf "${number} 0 obj\n${object}\nendobj\n")
    math(EXPR number "${number} + 1")
  endforeach()
  string(LENGTH "${pdf}" start)
  string(APPEND pdf "${xref}trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n${start}\n%%EOF\n")
  file(WRITE "${OUTPUT_DIR}/${file}" "${pdf}")
endfunction()

file(GLOB lists "${SOURCE_DIR}/*.tsv")
foreach(list ${lists})
  file(STRINGS "${list}" rows ENCODING UTF-8)
  list(POP_FRONT rows)  # the column names
  foreach(row IN LISTS rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(LENGTH fields count)
    if(NOT count EQUAL 3)
      message(FATAL_ERROR "${list}: a row needs FICHIERPDF, TITLE and TEXT: ${row}")
    endif()
    list(GET fields 0 file)
    list(GET fields 1 title)
    list(GET fields 2 text)
    if(file MATCHES "[/\\\\]" OR NOT file MATCHES "\\.pdf$")
      message(FATAL_ERROR "${list}: not a PDF file name of the folder: ${file}")
    endif()
    write_sheet("${file}" "${title}" "${text}")
  endforeach()
endforeach()
