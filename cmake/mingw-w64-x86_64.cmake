# Cross-building for 64-bit Windows with Debian's MinGW-w64 compiler, posix
# thread model (std::thread and std::mutex need it). Every program links
# libgcc and libstdc++ statically, so that it runs on a Windows without them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PICORAN_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${PICORAN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PICORAN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PICORAN_MINGW_TRIPLET}-windres)

# Libraries come from the MinGW tree and from the roots given on the command line
# (-DCMAKE_FIND_ROOT_PATH=the GoogleTest built for Windows), never from the
# build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${PICORAN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(ZLIB_USE_STATIC_LIBS ON)

# The tests' programs run under Wine.
find_program(PICORAN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(PICORAN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PICORAN_WINE})
endif()
