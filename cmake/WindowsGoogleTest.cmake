# GoogleTest and GoogleMock built from Debian's sources (the googletest package) for the Windows build; their build
# names them GTest::gtest, GTest::gtest_main and GTest::gmock, as the Linux build finds them.
set(ZENTRIK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for the Windows build")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${ZENTRIK_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
