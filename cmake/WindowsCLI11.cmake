# CLI11 is header-only: the Windows build takes the host's headers (libcli11-dev), seen through a folder of their own
# so that no other host header comes into a Windows compile.
find_path(ZENTRIK_CLI11_INCLUDE CLI/CLI.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT ZENTRIK_CLI11_INCLUDE)
  message(FATAL_ERROR "CLI11's headers are missing: make deps installs libcli11-dev")
endif()
set(cli11_root ${CMAKE_BINARY_DIR}/cli11-include)
if(NOT IS_SYMLINK ${cli11_root}/CLI)
  file(MAKE_DIRECTORY ${cli11_root})
  file(CREATE_LINK ${ZENTRIK_CLI11_INCLUDE}/CLI ${cli11_root}/CLI SYMBOLIC)
endif()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${cli11_root})
