# Finds the libraries Pindrel builds against and, when one is missing, says in one line per library
# which Debian package to install, instead of the find modules' own pages of errors.
#
#   pindrel_find(<CMake package> <Debian package> [find_package arguments...])
#       finds quietly; a missing one is noted with its Debian package in PINDREL_MISSING_PACKAGES.
#   pindrel_find_x11_libraries()
#       the X11 program's libraries, each noted with its own Debian package when missing.
#   pindrel_report_missing(<what is left out or cannot be built>)
#       prints, as plain lines, what is missing: one line per package, then the install command.
set(PINDREL_MISSING_PACKAGES "")

macro(pindrel_find cmake_package debian_package)
  find_package(${cmake_package} QUIET ${ARGN})
  if(NOT ${cmake_package}_FOUND)
    list(APPEND PINDREL_MISSING_PACKAGES ${debian_package})
  endif()
endmacro()

# FindX11 marks the core library X11_FOUND and each other one X11_<name>_FOUND; Xft needs FreeType
# and fontconfig as well. sd-bus's header gives the types of the calls the program makes to the
# session bus in a Wayland session; libsystemd itself is opened only there, at run time. PipeWire's
# headers likewise give the types of the calls that read the cursor from a GNOME screen cast.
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
  find_path(SD_BUS_INCLUDE_DIR systemd/sd-bus.h)
  if(NOT SD_BUS_INCLUDE_DIR)
    list(APPEND PINDREL_MISSING_PACKAGES libsystemd-dev)
  endif()
  find_package(PkgConfig QUIET)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(PIPEWIRE QUIET libpipewire-0.3)
  else()
    list(APPEND PINDREL_MISSING_PACKAGES pkg-config)
  endif()
  if(NOT PIPEWIRE_FOUND)
    list(APPEND PINDREL_MISSING_PACKAGES libpipewire-0.3-dev)
  endif()
  list(REMOVE_DUPLICATES PINDREL_MISSING_PACKAGES)
endmacro()

function(pindrel_report_missing what)
  list(REMOVE_DUPLICATES PINDREL_MISSING_PACKAGES)
  message(NOTICE "${what}:")
  foreach(package IN LISTS PINDREL_MISSING_PACKAGES)
    message(NOTICE "missing: the Debian package ${package}")
  endforeach()
  list(JOIN PINDREL_MISSING_PACKAGES " " all)
  message(NOTICE "install with: sudo apt-get install ${all}")
endfunction()
