# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the -posix
# compilers, which have std::thread). Libraries and packages are found only
# under the MinGW sysroot and the prefix in BWK_MINGW_PREFIX, never on the
# build machine; test programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# The prefix comes from the environment (the dependency builds) or from
# -DBWK_MINGW_PREFIX (the program's build, kept in its cache).
if(DEFINED ENV{BWK_MINGW_PREFIX})
  set(BWK_MINGW_PREFIX "$ENV{BWK_MINGW_PREFIX}")
endif()
if(BWK_MINGW_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${BWK_MINGW_PREFIX}")
  list(APPEND CMAKE_PREFIX_PATH "${BWK_MINGW_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
