# Which folder may include which, enforced at compile time. Each folder keeps its shared code at its root and its
# front-end or system code in subfolders: `qt/` (the Qt front-end), `win32/` (Windows) and `posix/` (the Linux system
# calls). The rule reads the same for each side: shared code may include the shared headers of its own folder and of
# the folders it may use (and what those use); a side's code may include those and, of the same folders, the headers
# of its own side. Each library gets an include root of its own for its folder and side, in which every header it may
# include resolves to its source and every other header to a stub whose #error names the rule, so an include that
# points the wrong way fails to build and says why. Which system headers each side may include is checked by
# cmake/CheckSystemIncludes.cmake. docs/architecture.md explains the table.

set(ZENTRIK_FOLDERS platform res catalogue controls outputs ui app fuzz)
set(ZENTRIK_SIDES qt win32 posix)
set(ZENTRIK_USES_platform "")
set(ZENTRIK_USES_res "")
set(ZENTRIK_USES_catalogue platform)
set(ZENTRIK_USES_controls platform)
set(ZENTRIK_USES_outputs catalogue controls)
set(ZENTRIK_USES_ui platform res catalogue controls outputs)
set(ZENTRIK_USES_app ui)
set(ZENTRIK_USES_fuzz app)

# The folders `folder` may include, itself and everything reachable through its uses.
function(zentrik_folder_reach folder out)
  set(reach ${folder})
  set(pending ${ZENTRIK_USES_${folder}})
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND pending ${ZENTRIK_USES_${next}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# How code of `folder` on `side` (shared, or one of ZENTRIK_SIDES) is named in the messages: "ui/" or "ui/qt/".
function(zentrik_side_name folder side out)
  if(side STREQUAL "shared")
    set(${out} "${folder}/" PARENT_SCOPE)
  else()
    set(${out} "${folder}/${side}/" PARENT_SCOPE)
  endif()
endfunction()

# Writes the include root of `folder` on `side` once per configure run: a link to the source of every header that
# code may include, a stub for every other header, nothing else.
function(zentrik_write_include_root folder side root)
  get_property(done GLOBAL PROPERTY zentrik_include_root_${side}_${folder})
  if(done)
    return()
  endif()
  set_property(GLOBAL PROPERTY zentrik_include_root_${side}_${folder} TRUE)

  zentrik_folder_reach(${folder} reach)
  zentrik_side_name(${folder} ${side} who)
  string(REPLACE ";" "/, " uses "${ZENTRIK_USES_${folder}}")
  if(uses STREQUAL "")
    set(rule "${folder}/ may use no other folder")
  else()
    set(rule "${folder}/ may use ${uses}/ only")
  endif()
  if(side STREQUAL "shared")
    set(side_rule "shared code includes no front-end's or system's headers")
  else()
    set(side_rule "${side}/ code includes shared headers and those of ${side}/ only")
  endif()

  set(expected "")
  foreach(other IN LISTS ZENTRIK_FOLDERS)
    set(source ${CMAKE_SOURCE_DIR}/${other})
    set(place ${root}/${other})
    # A folder link of an older build's root gives way to a folder of links.
    if(IS_SYMLINK ${place})
      file(REMOVE ${place})
    endif()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
    foreach(sub IN LISTS ZENTRIK_SIDES)
      file(GLOB sub_headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/${sub}/*.h)
      list(APPEND headers ${sub_headers})
    endforeach()
    foreach(header IN LISTS headers)
      set(target ${place}/${header})
      list(APPEND expected ${target})
      get_filename_component(header_dir ${header} DIRECTORY)
      set(message "")
      if(NOT other IN_LIST reach)
        set(message "${who} may not include ${other}/${header}: ${rule}")
      elseif(NOT header_dir STREQUAL "" AND NOT header_dir STREQUAL side)
        set(message "${who} may not include ${other}/${header}: ${side_rule}")
      endif()
      if(message STREQUAL "")
        if(EXISTS ${target} AND NOT IS_SYMLINK ${target})
          file(REMOVE ${target})
        endif()
        if(NOT IS_SYMLINK ${target})
          get_filename_component(target_dir ${target} DIRECTORY)
          file(MAKE_DIRECTORY ${target_dir})
          file(CREATE_LINK ${source}/${header} ${target} SYMBOLIC)
        endif()
      else()
        if(IS_SYMLINK ${target})
          file(REMOVE ${target})
        endif()
        file(CONFIGURE OUTPUT ${target} CONTENT "#error \"${message} (docs/architecture.md)\"\n")
      endif()
    endforeach()
  endforeach()

  # Headers that went away since the last run, and their links or stubs with them.
  file(GLOB_RECURSE present LIST_DIRECTORIES false ${root}/*)
  foreach(entry IN LISTS present)
    if(NOT entry IN_LIST expected)
      file(REMOVE ${entry})
    endif()
  endforeach()
endfunction()

# zentrik_folder_includes(<target> <folder> [<side>])
# Gives `target` the include root of `folder` on `side` (shared when none is given): private, so a library never lends
# its reach to its users.
function(zentrik_folder_includes target folder)
  set(side shared)
  if(ARGC GREATER 2)
    set(side ${ARGV2})
  endif()
  set(root ${CMAKE_BINARY_DIR}/folder-rules/${side}/${folder})
  zentrik_write_include_root(${folder} ${side} ${root})
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# zentrik_folder_library(<name> FOLDER <folder> [SIDE <side>] SOURCES <files...> [OBJECTS <object libraries...>]
#                        [LINKS <libraries...>])
# A static library of one folder's code on one side (shared when no SIDE is given), with that include root; OBJECTS
# adds object libraries built with their own roots, as the shared core of a folder takes in its system layer.
function(zentrik_folder_library name)
  cmake_parse_arguments(ARG "" "FOLDER;SIDE" "SOURCES;OBJECTS;LINKS" ${ARGN})
  set(objects "")
  foreach(library IN LISTS ARG_OBJECTS)
    list(APPEND objects $<TARGET_OBJECTS:${library}>)
  endforeach()
  add_library(${name} STATIC ${ARG_SOURCES} ${objects})
  zentrik_folder_includes(${name} ${ARG_FOLDER} ${ARG_SIDE})
  if(ARG_LINKS)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  endif()
endfunction()

# zentrik_folder_objects(<name> FOLDER <folder> SIDE <side> SOURCES <files...> [LINKS <libraries...>])
# Object files of one folder's side, for a library of zentrik_folder_library to take in.
function(zentrik_folder_objects name)
  cmake_parse_arguments(ARG "" "FOLDER;SIDE" "SOURCES;LINKS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  zentrik_folder_includes(${name} ${ARG_FOLDER} ${ARG_SIDE})
  if(ARG_LINKS)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  endif()
endfunction()

# Every folder's files checked for the system headers their side may include, at each build where one changed.
function(zentrik_check_system_includes)
  set(stamps "")
  foreach(folder IN LISTS ZENTRIK_FOLDERS)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    set(stamp ${CMAKE_BINARY_DIR}/folder-rules/${folder}.checked)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_SOURCE_DIR}/${folder} -DSTAMP=${stamp}
              -P ${CMAKE_SOURCE_DIR}/cmake/CheckSystemIncludes.cmake
      DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckSystemIncludes.cmake
      COMMENT "Checking the system headers of ${folder}/"
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(zentrik_system_includes ALL DEPENDS ${stamps})
endfunction()

# Adds the subfolders of the current folder that this build takes in, where the folder has them: the system layer
# (posix/ or win32/) and the front-end (qt/ or win32/).
macro(zentrik_add_sides)
  foreach(zentrik_side IN ITEMS ${ZENTRIK_SYSTEM} ${ZENTRIK_FRONT_END})
    get_property(zentrik_side_added DIRECTORY PROPERTY zentrik_added_${zentrik_side})
    if(NOT zentrik_side_added AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${zentrik_side}/CMakeLists.txt)
      set_property(DIRECTORY PROPERTY zentrik_added_${zentrik_side} TRUE)
      add_subdirectory(${zentrik_side})
    endif()
  endforeach()
endmacro()
