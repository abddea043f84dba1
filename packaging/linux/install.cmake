# Installs the X11 program as a Linux desktop expects it: bin/pindrel, its desktop entry, the icon
# for the hicolor theme at each size the skin tool draws, the AppStream metainfo file and the manual
# pages (English and Simplified Chinese).
include(GNUInstallDirs)

get_filename_component(pindrel_packaging_dir "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)
get_filename_component(pindrel_repository_dir "${pindrel_packaging_dir}/../.." ABSOLUTE)

install(TARGETS pindrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${pindrel_packaging_dir}/pindrel.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${pindrel_packaging_dir}/example.pindrel.Pindrel.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES "${pindrel_repository_dir}/ui/skin/icons/icon_${size}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME pindrel.png)
endforeach()
# The manual pages carry the program's version.
configure_file("${pindrel_packaging_dir}/pindrel.1.in" "${CMAKE_CURRENT_BINARY_DIR}/man/pindrel.1"
               @ONLY)
configure_file("${pindrel_packaging_dir}/pindrel.zh_CN.1.in"
               "${CMAKE_CURRENT_BINARY_DIR}/man/zh_CN/pindrel.1" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/man/pindrel.1" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/man/zh_CN/pindrel.1"
        DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man1)
