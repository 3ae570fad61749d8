# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers. The posix threading
# flavour is the one whose libstdc++ has std::mutex and std::thread.
#
# KESTRO_MINGW_PREFIX (cache variable or environment) names the directory holding the
# cross-built libraries (wxWidgets, expat, libpng, GoogleTest); it is searched before the
# compiler's own sysroot, and the build host's headers and libraries are never searched.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

if(NOT KESTRO_MINGW_PREFIX AND DEFINED ENV{KESTRO_MINGW_PREFIX})
  set(KESTRO_MINGW_PREFIX "$ENV{KESTRO_MINGW_PREFIX}")
endif()
set(KESTRO_MINGW_PREFIX "${KESTRO_MINGW_PREFIX}" CACHE PATH "Cross-built Windows libraries")
# try_compile projects get a fresh cache; hand them the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESTRO_MINGW_PREFIX)

set(CMAKE_FIND_ROOT_PATH ${KESTRO_MINGW_PREFIX} /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static runtime: the program must start on a bare Windows with no MinGW DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
