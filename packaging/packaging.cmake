# Desktop integration and the Debian package: the .desktop file, the AppStream
# metainfo, the icons in the hicolor theme (the SVG and PNGs rendered from it at
# build time), the manual page, and CPack's settings for `cpack -G DEB`.
set(ROV_APP_ID io.github.ostravel.Rovagnolo)
set(ROV_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(FILES ${ROV_PACKAGING_DIR}/${ROV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ROV_PACKAGING_DIR}/${ROV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/rovagnolo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page, compressed as Debian's policy wants it, and its Italian under it/.
find_program(ROV_GZIP gzip REQUIRED)
set(ROV_MAN_GZ ${CMAKE_BINARY_DIR}/man/rovagnolo.6.gz)
set(ROV_MAN_IT_GZ ${CMAKE_BINARY_DIR}/man/it/rovagnolo.6.gz)
add_custom_command(OUTPUT ${ROV_MAN_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND ${ROV_GZIP} -9 -n -c ${ROV_PACKAGING_DIR}/rovagnolo.6 > ${ROV_MAN_GZ}
  DEPENDS ${ROV_PACKAGING_DIR}/rovagnolo.6 VERBATIM)
add_custom_command(OUTPUT ${ROV_MAN_IT_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man/it
  COMMAND ${ROV_GZIP} -9 -n -c ${ROV_PACKAGING_DIR}/rovagnolo.it.6 > ${ROV_MAN_IT_GZ}
  DEPENDS ${ROV_PACKAGING_DIR}/rovagnolo.it.6 VERBATIM)
add_custom_target(rovagnolo_man ALL DEPENDS ${ROV_MAN_GZ} ${ROV_MAN_IT_GZ})
install(FILES ${ROV_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ROV_MAN_IT_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/it/man6)

# PNG icons for desktops that do not scale the SVG.
find_program(ROV_RSVG rsvg-convert)
if(ROV_RSVG)
  set(ROV_ICONS "")
  foreach(size 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/rovagnolo.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${ROV_RSVG} -w ${size} -h ${size} -o ${png} ${PROJECT_SOURCE_DIR}/data/rovagnolo.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/data/rovagnolo.svg VERBATIM)
    list(APPEND ROV_ICONS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(rovagnolo_icons ALL DEPENDS ${ROV_ICONS})
else()
  message(STATUS "No rsvg-convert: only the scalable icon is installed")
endif()

# Debian's copyright and changelog files, which every package carries.
set(ROV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/rovagnolo)
set(ROV_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${ROV_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND ${ROV_GZIP} -9 -n -c ${ROV_PACKAGING_DIR}/changelog > ${ROV_CHANGELOG_GZ}
  DEPENDS ${ROV_PACKAGING_DIR}/changelog VERBATIM)
add_custom_target(rovagnolo_changelog ALL DEPENDS ${ROV_CHANGELOG_GZ})
install(FILES ${ROV_CHANGELOG_GZ} DESTINATION ${ROV_DOC_DIR})
install(FILES ${ROV_PACKAGING_DIR}/copyright DESTINATION ${ROV_DOC_DIR})

# --- cpack -G DEB ------------------------------------------------------------------
set(CPACK_PACKAGE_NAME rovagnolo)
set(CPACK_PACKAGE_VENDOR Ostravel)
set(CPACK_PACKAGE_CONTACT "Ostravel <rovagnolo@ostravel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Italian card game with declarations, against the computer")
file(READ ${ROV_PACKAGING_DIR}/description.txt ROV_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${ROV_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/ostravel/rovagnolo)
set(CPACK_PACKAGE_INSTALL_DIRECTORY rovagnolo)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time rather than linked: the soundfont, the table's font, the X11
# platform plugin and the SVG image plugin (window icon).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "timgm6mb-soundfont | fluid-soundfont-gm, fonts-dejavu-core, qt6-qpa-plugins, libqt6svg6")
# The desktop's card decks, offered beside the game's own under Options; the speech
# server and Qt's plugin for it, which "Speak the game" (off by default) talks through.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "kdegames-card-data-kf5, qt6-speech-speechd-plugin, speech-dispatcher")
include(CPack)
