# Cross-builds for 64-bit Windows with mingw-w64. Programs built here run on Linux through Wine, so
# ctest and gtest_discover_tests start them with it.
#
# GCC comes in two thread variants. A tree with the unit tests or the benchmarks takes the posix
# one, whose runtime has std::thread and std::mutex, as GoogleTest needs. A tree of the programs
# alone (BUILD_TESTING=OFF, as scripts/build_windows.sh configures it) takes the win32 one: the
# programs use neither, and that runtime locks with the system's own critical sections instead of
# linking the winpthreads library, about 25 KB of pindrel.exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PINDREL_MINGW_TRIPLE x86_64-w64-mingw32)
# The variant is chosen once, in the project's own configure step; CMake's trial builds are handed
# that choice, since they see neither option.
if(NOT DEFINED PINDREL_MINGW_THREADS)
  if(DEFINED BUILD_TESTING AND NOT BUILD_TESTING AND NOT PINDREL_BENCHMARKS)
    set(PINDREL_MINGW_THREADS win32)
  else()
    set(PINDREL_MINGW_THREADS posix)
  endif()
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PINDREL_MINGW_THREADS)
# CMake keeps the compiler a tree was first configured with, whatever is chosen here later; the
# choice is written down so that scripts/build_windows.sh can tell a tree that needs configuring
# afresh.
set(PINDREL_MINGW_THREADS_CHOSEN ${PINDREL_MINGW_THREADS} CACHE INTERNAL
    "GCC thread variant the toolchain chose for this tree's options")
set(CMAKE_C_COMPILER ${PINDREL_MINGW_TRIPLE}-gcc-${PINDREL_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${PINDREL_MINGW_TRIPLE}-g++-${PINDREL_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${PINDREL_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PINDREL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under Wine through a script that hands ctest their output once they have ended.
get_filename_component(PINDREL_UNDER_WINE "${CMAKE_CURRENT_LIST_DIR}/../tests/win32/under_wine.sh"
                       ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PINDREL_UNDER_WINE})
