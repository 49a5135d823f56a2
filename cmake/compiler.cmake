set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Exported symbols give the traces of logged exceptions their function names.
set(CMAKE_ENABLE_EXPORTS ON)

# Fights must come out the same in every build, so float operations are never fused.
add_compile_options(-ffp-contract=off)

# Records are meant to be filled in part, and -Wrestrict misfires inside std::string in GCC 12.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  add_compile_options(-Wno-restrict)
endif()

set(VELKOR_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")
if(VELKOR_SANITIZERS)
  add_compile_options(-fsanitize=${VELKOR_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VELKOR_SANITIZERS})
endif()
# clang 14 fails on coroutines that have both UBSan's check of calls through pointers and coverage.
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang AND VELKOR_SANITIZERS MATCHES fuzzer)
  add_compile_options(-fno-sanitize=function)
endif()

# With paths made relative, every checkout shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
