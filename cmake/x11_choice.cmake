# Decides whether this build makes the X11 program (PINDREL_BUILD_X11): never for Windows; on
# Linux by default (AUTO) when every library it needs is installed, otherwise with one line per
# missing Debian package and no program; when asked for (ON), a missing library is added to
# PINDREL_MISSING_PACKAGES, which stops the configure step.
set(PINDREL_BUILD_X11 OFF)
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows" AND (PINDREL_X11 STREQUAL "AUTO" OR PINDREL_X11))
  set(pindrel_missing_before_x11 ${PINDREL_MISSING_PACKAGES})
  set(PINDREL_MISSING_PACKAGES "")
  pindrel_find_x11_libraries()
  if(PINDREL_X11 STREQUAL "AUTO" AND PINDREL_MISSING_PACKAGES)
    pindrel_report_missing("The X11 program is left out of this build")
    set(PINDREL_MISSING_PACKAGES "")
  else()
    set(PINDREL_BUILD_X11 ON)
  endif()
  list(PREPEND PINDREL_MISSING_PACKAGES ${pindrel_missing_before_x11})
endif()
