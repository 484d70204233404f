# What the two Windows toolchain files share: Debian's MinGW-w64 cross compilers of the posix thread variant for
# ZENTRIK_MINGW_TARGET, finding libraries and headers only in that target's own tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${ZENTRIK_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZENTRIK_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZENTRIK_MINGW_TARGET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZENTRIK_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
