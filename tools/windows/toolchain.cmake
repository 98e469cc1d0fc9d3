# SPDX-License-Identifier: GPL-2.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64 compilers. The
# posix flavour is the one with std::thread; -static leaves the programs
# needing only Windows' own DLLs. VELMORA_WIN_PREFIX names the folder that
# holds the cross-built SDL2, libpng and GoogleTest (tools/windows/build_libraries.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELMORA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELMORA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELMORA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VELMORA_MINGW}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_FIND_ROOT_PATH /usr/${VELMORA_MINGW})
if(DEFINED ENV{VELMORA_WIN_PREFIX})
  set(VELMORA_WIN_PREFIX $ENV{VELMORA_WIN_PREFIX})
endif()
if(VELMORA_WIN_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${VELMORA_WIN_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Debian's mingw zlib ships an import library beside the static one; the
# static one keeps zlib1.dll away.
set(ZLIB_LIBRARY /usr/${VELMORA_MINGW}/lib/libz.a CACHE FILEPATH "static zlib for Windows")
set(ZLIB_INCLUDE_DIR /usr/${VELMORA_MINGW}/include CACHE PATH "zlib headers for Windows")
