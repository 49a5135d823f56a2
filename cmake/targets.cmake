# velkor_library(NAME [USES target...] [WRAPS target...] [EXCLUDE folder...] [TEST_SHARDS count])
#
# Makes the library NAME from every source file below the current folder, and the test program
# NAME_test from the matching folder of tests/, if it has any. USES are our own libraries, which
# NAME's headers may include; WRAPS are outside ones, which only its source files may. EXCLUDE names
# sub-folders that are libraries of their own. A long test program is run in TEST_SHARDS pieces,
# NAME_1, NAME_2, ..., which ctest can spread over the cores. The include check holds every file of
# the folder to USES and WRAPS.
function(velkor_library name)
  cmake_parse_arguments(ARG "" "TEST_SHARDS" "USES;WRAPS;EXCLUDE" ${ARGN})

  _velkor_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_EXCLUDE})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  _velkor_rule(library ${name} ${folder})
  _velkor_rule(uses ${name} ${ARG_USES})
  _velkor_rule(wraps ${name} ${ARG_WRAPS})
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
#
# GCC 12's leak checker guesses where the thread-local block of a library loaded at run time
# starts by the block's place in its page, and where the heap happens to put one at the guessed
# place it reads a wrong range and crashes at exit. Not tracking those blocks can only add leak
# reports, never hide one.
function(velkor_add_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set(environment SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy UBSAN_OPTIONS=print_stacktrace=1
    ASAN_OPTIONS=intercept_tls_get_addr=0)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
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

# velkor_headers(TARGET PATTERN...): the headers of an outside library, for the include check. A
# pattern is a file name, or a folder when it ends in a slash.
function(velkor_headers target)
  _velkor_rule(headers ${target} ${ARGN})
endfunction()

# velkor_include_check(): call it once everything is declared. Writes the rules of every library
# and program outside tests/ and adds the test that holds each #include to them.
function(velkor_include_check)
  _velkor_programs(programs ${PROJECT_SOURCE_DIR})
  foreach(program ${programs})
    get_target_property(folder ${program} SOURCE_DIR)
    get_target_property(listed ${program} SOURCES)
    get_target_property(uses ${program} LINK_LIBRARIES)
    if(NOT uses)
      set(uses)
    endif()
    set(sources)
    foreach(source ${listed})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
      file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
      list(APPEND sources ${source})
    endforeach()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    _velkor_rule(program ${program} ${folder})
    _velkor_rule(sources ${program} ${sources})
    _velkor_rule(uses ${program} ${uses})
  endforeach()

  get_property(rules GLOBAL PROPERTY VELKOR_INCLUDE_RULES)
  list(JOIN rules "\n" text)
  file(WRITE ${PROJECT_BINARY_DIR}/include_rules.txt "${text}\n")
  velkor_add_test(include_directions
    velkor-include-check ${PROJECT_BINARY_DIR}/include_rules.txt ${PROJECT_SOURCE_DIR})
endfunction()

function(_velkor_rule kind name)
  list(JOIN ARGN " " values)
  set_property(GLOBAL APPEND PROPERTY VELKOR_INCLUDE_RULES "${kind} ${name} ${values}")
endfunction()

# The executables made in `folder` and below it, but for the tests'.
function(_velkor_programs result folder)
  set(found)
  get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(source_folder ${target} SOURCE_DIR)
    if(type STREQUAL EXECUTABLE AND NOT source_folder MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)"
       AND NOT target MATCHES "_test$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_directory_property(folders DIRECTORY ${folder} SUBDIRECTORIES)
  foreach(subfolder ${folders})
    _velkor_programs(below ${subfolder})
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()
