# Programs of the 64-bit Windows build run under wine64 through the build's own wrapper (cmake/wine-run.in), so that
# the tests and add_test's commands run the .exe as they run a Linux program.
find_program(ZENTRIK_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(ZENTRIK_WINESERVER wineserver PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ZENTRIK_WINE64 AND ZENTRIK_WINESERVER)
  set(ZENTRIK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  set(ZENTRIK_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${ZENTRIK_WINE_RUN} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZENTRIK_WINE_RUN})
else()
  message(STATUS "wine64 not found: the Windows tests are built but not run (make deps installs wine64)")
endif()
