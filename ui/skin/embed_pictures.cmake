# pindrel_embed_pictures(<target>): builds the PNG files of ui/skin into <target> as byte arrays
# behind EmbeddedPicture() (ui/skin/embedded_pictures.h). The source is generated at build time
# by a CMake script, so it works the same in a cross build, and is redone when a picture changes.

function(pindrel_embed_pictures target)
  set(skinDir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  file(GLOB pictures CONFIGURE_DEPENDS "${skinDir}/*.png")
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded_pictures.cc")
  add_custom_command(
    OUTPUT "${source}"
    COMMAND "${CMAKE_COMMAND}" "-DSKIN_DIR=${skinDir}" "-DOUTPUT=${source}"
            -P "${skinDir}/write_embedded_pictures.cmake"
    DEPENDS ${pictures} "${skinDir}/write_embedded_pictures.cmake"
    COMMENT "Embedding the skin pictures into ${target}"
    VERBATIM
  )
  target_sources(${target} PRIVATE "${source}")
  target_link_libraries(${target} PRIVATE pindrel_skin)
endfunction()
