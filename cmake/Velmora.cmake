# Helpers shared by the project's CMake files.

# The C runtime's shared library itself (`-lc` names a linker script the
# linker reads after the objects), for velmora_program's library order.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libc.so.6
  OUTPUT_VARIABLE VELMORA_C_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT IS_ABSOLUTE "${VELMORA_C_RUNTIME}" OR NOT EXISTS "${VELMORA_C_RUNTIME}")
  set(VELMORA_C_RUNTIME "")
endif()

# SQLite itself, which the programs' database driver (a Qt plugin) loads.
find_library(VELMORA_SQLITE_LIBRARY NAMES sqlite3 libsqlite3.so.0)
mark_as_advanced(VELMORA_SQLITE_LIBRARY)
if(NOT VELMORA_SQLITE_LIBRARY)
  set(VELMORA_SQLITE_LIBRARY "")
endif()

# velmora_soname(VAR LIBRARY_FILE): the soname of the shared library
# LIBRARY_FILE (a link or the file itself) in VAR; a failure to read it
# stops the configuration.
function(velmora_soname var library)
  get_filename_component(library_file "${library}" REALPATH)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${library_file}" OUTPUT_VARIABLE library_headers ERROR_QUIET)
  if(NOT library_headers MATCHES "SONAME +([^\n ]+)")
    message(FATAL_ERROR "The soname of ${library} could not be read")
  endif()
  set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# velmora_library_on_demand(TARGET LIBRARY DEFINITION): TARGET opens
# LIBRARY, a shared library of this build, at the first use of one of its
# functions (framework/LibraryOnDemand.h) instead of linking it: DEFINITION
# names the library's file for the code, its headers are TARGET's (and its
# users', whose headers may name the library's types), and building TARGET
# builds the library.
function(velmora_library_on_demand target library definition)
  target_include_directories(${target} PUBLIC $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target} PRIVATE "${definition}=\"$<TARGET_FILE:${library}>\"")
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  add_dependencies(${target} ${library})
endfunction()

# velmora_program(NAME SOURCES...): a program in programs/<NAME>/ with its
# series data and drawings beside it (a development run finds them there).
function(velmora_program name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${VELMORA_PROGRAMS_DIR}/${name})
  # The dynamic loader resolves the symbols of every library at the start,
  # each by walking the loaded libraries in the order the program names
  # them until it finds the one that defines it. Nearly all of them are
  # defined by Qt Core, the C and C++ runtimes, Qt Gui and Qt Widgets: named
  # first (before the objects, where the linker records them first), they are
  # found after a few steps instead of after every other library (Qt Sql,
  # Svg, fontconfig). The libraries only a rating or a print needs are not
  # linked at all (velmora_library_on_demand). A sanitizer build leaves the order to
  # the compiler, whose runtime must come first.
  #
  # SQLite comes next. Every program opens its data through Qt's SQLite
  # driver, a plugin the program loads on a thread of its own while Qt loads
  # its platform plugin (framework/SqlDriver.h); the loader lets one thread
  # load at a time. SQLite calls its own functions through some 1,500
  # references the loader resolves as it loads it: loaded with the plugin,
  # each is looked for in every library loaded before it, and Qt's loading
  # of its platform plugin waits the while. Loaded with the program and named
  # early, each is found after a few steps, and the plugin loads at once.
  if(NOT VELMORA_SANITIZE)
    target_link_options(${name} PRIVATE "LINKER:--push-state,--no-as-needed"
      "$<TARGET_LINKER_FILE:Qt6::Core>" ${VELMORA_C_RUNTIME} -lstdc++ "$<TARGET_LINKER_FILE:Qt6::Gui>"
      "$<TARGET_LINKER_FILE:Qt6::Widgets>" ${VELMORA_SQLITE_LIBRARY} "LINKER:--pop-state")
  endif()
  target_link_libraries(${name} PRIVATE velmora_dialogs)
  add_dependencies(${name} velmora_data)
endfunction()

# velmora_test(NAME SOURCES... LIBS libs...): a GoogleTest binary registered
# with ctest; window tests run on Qt's offscreen platform.
function(velmora_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

# Sources are globbed. When a configure finds that a target with AUTOMOC has
# gained or lost files, its AUTOMOC step must run again: with Ninja that step
# depends only on the files it knew, so a new Q_OBJECT header would go
# unmocced and the link would fail on its missing vtable. Each such target's
# file list is kept in the build tree; when it changes, the target's autogen
# timestamp is removed, which makes that one step run again. Targets whose
# files did not change keep their step as it was.
function(velmora_autogen_follow_sources)
  set(dirs ${CMAKE_SOURCE_DIR})
  set(targets)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(dir_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${dir_targets})
  endwhile()
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(binary_dir ${target} BINARY_DIR)
    list(SORT sources)
    set(list_file ${binary_dir}/${target}_autogen_sources.txt)
    set(previous "")
    if(EXISTS ${list_file})
      file(READ ${list_file} previous)
    endif()
    if(NOT previous STREQUAL "${sources}")
      file(WRITE ${list_file} "${sources}")
      file(REMOVE ${binary_dir}/${target}_autogen/timestamp)
    endif()
  endforeach()
endfunction()
