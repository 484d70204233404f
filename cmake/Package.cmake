# `make package`: a Debian package of what `cmake --install` puts in place, installed under /usr. Its dependencies are
# computed by dpkg-shlibdeps from the libraries the program links, so they follow the distribution's Qt.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentrik)
set(CPACK_PACKAGE_VENDOR "Tor`Vel")
set(CPACK_PACKAGE_CONTACT "${ZENTRIK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kestro personal records in one sortable table")
# Lines as the package's description shows them, each short enough for a terminal.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Zentrik catalogues the personal-record files that the Kestro modification of\n"
    "Quake 3 keeps in a player's mod folder and shows them in one sortable table.\n"
    "It saves them as a text report, also from the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
if(NOT ZENTRIK_HOMEPAGE STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZENTRIK_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
