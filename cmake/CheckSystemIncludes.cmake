# cmake -DFOLDER=<source folder> -DSTAMP=<file> -P CheckSystemIncludes.cmake
# Fails when a file of FOLDER includes a system header its side may not: shared code (the folder's root) includes
# neither Qt nor Windows nor the Linux system calls, `qt/` no Windows header, `win32/` neither Qt nor the Linux system
# calls, `posix/` neither Qt nor Windows. Touches STAMP when every file keeps to its side.

set(qt_headers "^Q[A-Za-z]*$|^Qt[A-Za-z]*/")
set(windows_headers "^(windows|win[a-z0-9]*|commctrl|commdlg|shlobj|shellapi|shlwapi|fileapi|handleapi|processenv|errhandlingapi|stringapiset|io|direct|process)\\.h$")
set(posix_headers "^(unistd|fcntl|dirent|langinfo|signal|pthread|pwd|grp|poll|dlfcn)\\.h$|^(sys|linux)/")

set(forbidden_shared "qt_headers;windows_headers;posix_headers")
set(forbidden_qt "windows_headers")
set(forbidden_win32 "qt_headers;posix_headers")
set(forbidden_posix "qt_headers;windows_headers")

set(failures "")
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(file IN LISTS files)
  get_filename_component(side ${file} DIRECTORY)
  if(side STREQUAL "")
    set(side shared)
  endif()
  if(NOT DEFINED forbidden_${side})
    continue()
  endif()
  file(STRINGS ${FOLDER}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<[^>]+>")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*$" "\\1" header "${line}")
    foreach(kind IN LISTS forbidden_${side})
      if(header MATCHES "${${kind}}")
        string(REPLACE "_headers" "" what ${kind})
        list(APPEND failures "${FOLDER}/${file} includes <${header}>, a ${what} header, which ${side} code may not")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "System headers on the wrong side (docs/architecture.md):\n  ${text}")
endif()
file(TOUCH ${STAMP})
