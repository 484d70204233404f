# What a Windows user downloads, beside the build's folders: zentrik-<version>-win64.zip (win32 for the 32-bit build)
# with zentrik.exe, README.txt (the player's read-me, packaging/win32/README.txt) and LICENSE.txt, the texts with CR LF
# line ends, and zentrik-<version>-win64-setup.exe, the NSIS installer of the same files (packaging/win32/zentrik.nsi)
# with the program's icon. The zentrik.exe they hold is stripped of its symbols, which the build's own keeps for
# debugging. Both are built with the program, as far as zip and makensis are there; the global properties
# ZENTRIK_ZIP_PACKAGE and ZENTRIK_INSTALLER name them for their tests.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(flavour win64)
  set(nsis_target amd64-unicode)
else()
  set(flavour win32)
  set(nsis_target x86-unicode)
endif()
set(package ${CMAKE_BINARY_DIR}/zentrik-${PROJECT_VERSION}-${flavour})
set(texts ${CMAKE_BINARY_DIR}/package-texts)
set(readme_source ${CMAKE_SOURCE_DIR}/packaging/win32/README.txt)
set(readme ${texts}/README.txt)
set(licence ${texts}/LICENSE.txt)
add_custom_command(OUTPUT ${readme} ${licence}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${readme_source} -DTARGET=${readme} -P ${CMAKE_SOURCE_DIR}/cmake/WindowsText.cmake
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/LICENSE -DTARGET=${licence}
          -P ${CMAKE_SOURCE_DIR}/cmake/WindowsText.cmake
  DEPENDS ${readme_source} ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/cmake/WindowsText.cmake
  COMMENT "Writing README.txt and LICENSE.txt for Windows"
  VERBATIM)
set_property(GLOBAL PROPERTY ZENTRIK_PACKAGE_README ${readme_source})

set(program ${CMAKE_BINARY_DIR}/package-program/zentrik.exe)
add_custom_command(OUTPUT ${program}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package-program
  COMMAND ${CMAKE_STRIP} --strip-all -o ${program} $<TARGET_FILE:zentrik>
  DEPENDS zentrik
  COMMENT "Stripping zentrik.exe for the downloads"
  VERBATIM)

set(packages "")
find_program(ZENTRIK_ZIP zip)
if(ZENTRIK_ZIP)
  add_custom_command(OUTPUT ${package}.zip
    COMMAND ${CMAKE_COMMAND} -E rm -f ${package}.zip
    COMMAND ${ZENTRIK_ZIP} -j -q -X ${package}.zip ${program} ${readme} ${licence}
    DEPENDS ${program} ${readme} ${licence}
    COMMENT "Zipping zentrik-${PROJECT_VERSION}-${flavour}.zip"
    VERBATIM)
  list(APPEND packages ${package}.zip)
  set_property(GLOBAL PROPERTY ZENTRIK_ZIP_PACKAGE ${package}.zip)
else()
  message(STATUS "zip not found: no zentrik-${PROJECT_VERSION}-${flavour}.zip (make deps-windows installs it)")
endif()

find_program(ZENTRIK_MAKENSIS makensis)
if(ZENTRIK_MAKENSIS)
  set(script ${CMAKE_SOURCE_DIR}/packaging/win32/zentrik.nsi)
  add_custom_command(OUTPUT ${package}-setup.exe
    COMMAND ${ZENTRIK_MAKENSIS} -V2 -INPUTCHARSET UTF8 "-XTarget ${nsis_target}" -DVERSION=${PROJECT_VERSION}
            -DPROGRAM=${program} -DICON=${ZENTRIK_ICON} -DREADME=${readme} -DLICENCE=${licence}
            -DOUTFILE=${package}-setup.exe ${script}
    DEPENDS ${program} ${ZENTRIK_ICON} ${readme} ${licence} ${script}
    COMMENT "Building the installer zentrik-${PROJECT_VERSION}-${flavour}-setup.exe"
    VERBATIM)
  list(APPEND packages ${package}-setup.exe)
  set_property(GLOBAL PROPERTY ZENTRIK_INSTALLER ${package}-setup.exe)
else()
  message(STATUS "makensis not found: no installer (make deps-windows installs nsis)")
endif()
add_custom_target(zentrik_packages ALL DEPENDS ${packages})
