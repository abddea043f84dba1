# Finds the libraries Pindrel builds against and, when one is missing, says in one line per library
# which Debian package to install, instead of the find modules' own pages of errors.
#
#   pindrel_find(<CMake package> <Debian package> [find_package arguments...])
#       finds quietly; a missing one is noted with its Debian package in PINDREL_MISSING_PACKAGES.
#   pindrel_find_x11_libraries()
#       the X11 program's libraries, each noted with its own Debian package when missing.
#   pindrel_stop_if_missing(<what needs them>)
#       ends the configure step with one line per missing package, if any is missing.

set(PINDREL_MISSING_PACKAGES "")

macro(pindrel_find cmake_package debian_package)
  find_package(${cmake_package} QUIET ${ARGN})
  if(NOT ${cmake_package}_FOUND)
    list(APPEND PINDREL_MISSING_PACKAGES ${debian_package})
  endif()
endmacro()

# FindX11 marks the core library X11_FOUND and each other one X11_<name>_FOUND; Xft needs FreeType
# and fontconfig as well.
macro(pindrel_find_x11_libraries)
  pindrel_find(Freetype libfreetype-dev)
  pindrel_find(Fontconfig libfontconfig-dev)
  pindrel_find(Threads libc6-dev)
  find_package(X11 QUIET)
  if(NOT X11_FOUND)
    list(APPEND PINDREL_MISSING_PACKAGES libx11-dev)
  endif()
  foreach(component_and_package IN ITEMS Xft:libxft-dev Xtst:libxtst-dev Xrandr:libxrandr-dev)
    string(REPLACE ":" ";" component_and_package ${component_and_package})
    list(GET component_and_package 0 component)
    list(GET component_and_package 1 package)
    if(NOT X11_${component}_FOUND)
      list(APPEND PINDREL_MISSING_PACKAGES ${package})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES PINDREL_MISSING_PACKAGES)
endmacro()

# One line for each package, then the command that installs them all.
function(pindrel_missing_lines out_variable)
  set(lines "")
  foreach(package IN LISTS PINDREL_MISSING_PACKAGES)
    string(APPEND lines "missing: the Debian package ${package}\n")
  endforeach()
  list(JOIN PINDREL_MISSING_PACKAGES " " all)
  string(APPEND lines "install with: sudo apt-get install ${all}")
  set(${out_variable} "${lines}" PARENT_SCOPE)
endfunction()

function(pindrel_stop_if_missing what)
  if(PINDREL_MISSING_PACKAGES)
    list(REMOVE_DUPLICATES PINDREL_MISSING_PACKAGES)
    pindrel_missing_lines(lines)
    message(FATAL_ERROR "${what} cannot be built:\n${lines}")
  endif()
endfunction()
