# Cross toolchain for 64-bit Windows with Debian's mingw-w64 (posix threads:
# Qt and the app need std::thread and std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER  ${_mingw}-windres)
set(CMAKE_AR           ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB       ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

# The Qt built for Windows lives outside the tree; look for target packages
# there and in the sysroot, never in the host's /usr.
set(KAVRELIN_WIN_PREFIX "$ENV{HOME}/.cache/kavrelin/qt-6.4.2-mingw" CACHE PATH
    "Install prefix of the cross-built Qt and libraries")
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw} ${KAVRELIN_WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Runs the cross-built test programs through Wine when ctest is used.
find_program(KAVRELIN_WINE NAMES wine64 wine)
if(KAVRELIN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KAVRELIN_WINE})
endif()
