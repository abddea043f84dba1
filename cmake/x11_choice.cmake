# Decides whether this build makes the X11 program (PINDREL_BUILD_X11): never for Windows; on
# Linux by default (AUTO) when every library it needs is installed, otherwise with one line per
# missing Debian package and no program; when asked for (ON), a missing library stops the build.
set(PINDREL_BUILD_X11 OFF)
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows" AND (PINDREL_X11 STREQUAL "AUTO" OR PINDREL_X11))
  set(PINDREL_MISSING_PACKAGES "")
  pindrel_find_x11_libraries()
  if(NOT PINDREL_X11 STREQUAL "AUTO")
    pindrel_stop_if_missing("The X11 program (PINDREL_X11=${PINDREL_X11})")
    set(PINDREL_BUILD_X11 ON)
  elseif(PINDREL_MISSING_PACKAGES)
    pindrel_missing_lines(lines)
    message(NOTICE "The X11 program is left out of this build:\n${lines}")
  else()
    set(PINDREL_BUILD_X11 ON)
  endif()
endif()
