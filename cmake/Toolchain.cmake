# Compiler and linker settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(QUEENFALL_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")

# Fused multiply-adds would make a seeded battle differ between machines.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -g1)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these falsely inside the standard library once it inlines.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                      -Wno-stringop-overflow -Wno-stringop-overread)
endif()

if(QUEENFALL_SANITIZERS)
  add_compile_options(-fsanitize=${QUEENFALL_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-tsan)  # Asio uses fences, which the thread sanitizer cannot follow.
  endif()
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${QUEENFALL_SANITIZERS})
endif()

# Fuzz targets need clang's libFuzzer. Every object is instrumented for coverage, so that the fuzzer
# sees the paths it opens in the layers as well as in the targets; only the targets link its main.
option(QUEENFALL_FUZZ "Build the fuzz targets of tests/fuzz/ (needs clang)" OFF)
if(QUEENFALL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure them with the preset fuzz")
  endif()
  # clang warns of other things than the compiler of the default build, which holds the code to
  # its warnings; the fuzz build should not fail where that one passes.
  add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()

# Each sanitized program would otherwise carry the whole client, over half a gigabyte apiece.
option(QUEENFALL_SHARED_LAYERS "Link the layers as shared libraries" OFF)
if(QUEENFALL_SHARED_LAYERS)
  # Every object may end up in a library, and all of them must match their precompiled header.
  add_compile_options(-fPIC)
  # A layer that registers its handlers is needed although no program calls into it.
  add_link_options(-Wl,--no-as-needed)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Objects name sources relative to the checkout, so that the compiler cache may hand one checkout's
# object to another without sending an assertion message or a debugger into the wrong checkout.
# Debug information takes the checkout as its working folder, and the build folder as a folder in it.
cmake_path(RELATIVE_PATH PROJECT_BINARY_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
           OUTPUT_VARIABLE build_folder)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -fdebug-prefix-map=${PROJECT_BINARY_DIR}=.
                    -fdebug-prefix-map=${PROJECT_BINARY_DIR}/=${build_folder}/)

# These settings let precompiled headers be cached, and checkouts side by side share the cache.
find_program(CCACHE ccache)
if(CCACHE)
  cmake_path(GET PROJECT_SOURCE_DIR PARENT_PATH checkouts)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${checkouts} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
