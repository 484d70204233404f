# Programs of a Windows build run under Wine through the build's own wrapper (cmake/wine-run.in), so that the tests
# and add_test's commands run the .exe as they run a Linux program: the 64-bit build under wine64, the 32-bit build
# under Wine's 32-bit loader (Debian's wine32:i386) in a 32-bit prefix, which runs nothing else.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  find_program(ZENTRIK_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
  set(ZENTRIK_WINE ${ZENTRIK_WINE64})
  set(ZENTRIK_WINEARCH win64)
else()
  # The loader itself, not a wrapper that may choose wine64.
  find_program(ZENTRIK_WINE32 wine HINTS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
  set(ZENTRIK_WINE ${ZENTRIK_WINE32})
  set(ZENTRIK_WINEARCH win32)
endif()
find_program(ZENTRIK_WINESERVER wineserver PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ZENTRIK_WINE AND ZENTRIK_WINESERVER)
  set(ZENTRIK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  set(ZENTRIK_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${ZENTRIK_WINE_RUN} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZENTRIK_WINE_RUN})
else()
  message(STATUS "Wine for ${ZENTRIK_WINEARCH} not found: the Windows tests are built but not run "
    "(make deps-windows installs wine64 and wine32:i386)")
endif()
