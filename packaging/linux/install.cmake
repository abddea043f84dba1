# Installs the X11 program with its desktop entry and icon: bin/pindrel,
# share/applications/pindrel.desktop and share/icons/hicolor/32x32/apps/pindrel.png.
include(GNUInstallDirs)

get_filename_component(pindrel_packaging_dir "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)
get_filename_component(pindrel_repository_dir "${pindrel_packaging_dir}/../.." ABSOLUTE)

install(TARGETS pindrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${pindrel_packaging_dir}/pindrel.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${pindrel_repository_dir}/ui/skin/icon.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME pindrel.png)
