# Run as `cmake -DGENERATOR=<pindrel_skin_generator> -DSKIN_DIR=<ui/skin> -DWORK_DIR=<scratch>
# -P redraw_pictures_test.cmake`: fails unless the generator redraws exactly the committed PNG
# files of ui/skin and of its icons/ folder, the captions' outlines (caption_outlines.cc) and the
# texts' glyphs (text_glyphs.cc), byte for byte, so that the committed pictures, outlines and glyphs
# are the generator's own.

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${GENERATOR}" "${WORK_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the skin generator failed (${result})")
endif()

file(GLOB committed RELATIVE "${SKIN_DIR}"
  "${SKIN_DIR}/*.png" "${SKIN_DIR}/icons/*" "${SKIN_DIR}/caption_outlines.cc"
  "${SKIN_DIR}/text_glyphs.cc")
file(GLOB redrawn RELATIVE "${WORK_DIR}"
  "${WORK_DIR}/*.png" "${WORK_DIR}/icons/*" "${WORK_DIR}/caption_outlines.cc"
  "${WORK_DIR}/text_glyphs.cc")
list(SORT committed)
list(SORT redrawn)
if(NOT committed STREQUAL redrawn)
  message(FATAL_ERROR "committed pictures [${committed}] but redrawn [${redrawn}]")
endif()
foreach(picture IN LISTS committed)
  file(SHA256 "${SKIN_DIR}/${picture}" committedHash)
  file(SHA256 "${WORK_DIR}/${picture}" redrawnHash)
  if(NOT committedHash STREQUAL redrawnHash)
    message(FATAL_ERROR "${picture} differs from the generator's drawing; run the "
                        "pindrel_skin_pictures target and commit the result")
  endif()
endforeach()
