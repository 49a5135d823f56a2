# velkor_library(NAME [USES target...] [WRAPS target...] [EXCLUDE folder...] [TEST_SHARDS count])
#
# Makes the library NAME from every source file below the current folder, and the test program
# NAME_test from the matching folder of tests/, if it has any. USES are our own libraries, which
# NAME's headers may include; WRAPS are outside ones, which only its source files may. EXCLUDE names
# sub-folders that are libraries of their own. A long test program is run in TEST_SHARDS pieces,
# NAME_1, NAME_2, ..., which ctest can spread over the cores.
function(velkor_library name)
  cmake_parse_arguments(ARG "" "TEST_SHARDS" "USES;WRAPS;EXCLUDE" ${ARGN})

  _velkor_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_EXCLUDE})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^src/" "" folder ${folder})
  _velkor_sources(tests ${PROJECT_SOURCE_DIR}/tests/${folder} ${ARG_EXCLUDE})
  if(tests)
    add_executable(${name}_test ${tests})
    set_target_properties(${name}_test PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_link_libraries(${name}_test PRIVATE ${name} test_support GTest::gmock_main)
    if(ARG_TEST_SHARDS)
      _velkor_add_shards(${name} ${ARG_TEST_SHARDS})
    else()
      velkor_add_test(${name} ${name}_test)
    endif()
  endif()
endfunction()

# velkor_add_test(NAME COMMAND...): a test that needs no display and no sound device.
function(velkor_add_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

function(_velkor_add_shards name count)
  foreach(number RANGE 1 ${count})
    math(EXPR index "${number} - 1")
    velkor_add_test(${name}_${number} ${name}_test)
    set_property(TEST ${name}_${number} APPEND PROPERTY
      ENVIRONMENT GTEST_TOTAL_SHARDS=${count} GTEST_SHARD_INDEX=${index})
  endforeach()
endfunction()

function(_velkor_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(excluded ${ARGN})
    list(FILTER sources EXCLUDE REGEX "^${folder}/${excluded}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# velkor_embed(TARGET FILE): lets TARGET's sources `#include "FILE.inc"`, the text as a literal.
function(velkor_embed target file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} text)
  file(CONFIGURE OUTPUT ${file}.inc CONTENT "R\"embedded(@text@)embedded\"\n" @ONLY)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
