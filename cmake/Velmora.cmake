# Helpers shared by the project's CMake files.

# velmora_program(NAME SOURCES...): a program in programs/<NAME>/ with its
# series data and drawings beside it (a development run finds them there).
function(velmora_program name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${VELMORA_PROGRAMS_DIR}/${name})
  target_link_libraries(${name} PRIVATE velmora_framework)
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
