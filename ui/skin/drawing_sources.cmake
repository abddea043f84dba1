# The sources that draw the skin's pictures from their shapes, shared by the program (pindrel_skin)
# and the skin generator (tools/skin), so that both draw with the same code:
# PINDREL_SKIN_DRAWING_SOURCES. The generator, which also builds without the rest of the tree, adds
# PINDREL_SKIN_SCALE_SOURCES, the window's scale and scaled places the drawing needs.
get_filename_component(pindrelUiDir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(PINDREL_SKIN_DRAWING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cc
  ${CMAKE_CURRENT_LIST_DIR}/frame_pictures.cc
  ${CMAKE_CURRENT_LIST_DIR}/start_picture.cc
  ${CMAKE_CURRENT_LIST_DIR}/icon_picture.cc
  ${CMAKE_CURRENT_LIST_DIR}/picture_drawing.cc
)
set(PINDREL_SKIN_SCALE_SOURCES
  ${pindrelUiDir}/scale.cc
  ${pindrelUiDir}/scaled_window.cc
)
