# What `cmake --install` puts where, under any prefix.

install(FILES data/obbi data/dida data/manu DESTINATION ${CMAKE_INSTALL_DATADIR}/dumopd)

# The icons, drawn at build time by the program itself.
set(DUMO_ICON_SIZES 16 32 48 64 128 256)
set(DUMO_ICONS "")
foreach(size ${DUMO_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/dumopd.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps
    COMMAND dumopd-icon ${size} ${icon}
    DEPENDS dumopd-icon
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND DUMO_ICONS ${icon})
endforeach()
add_custom_target(dumo_icons ALL DEPENDS ${DUMO_ICONS})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
