# The Linux install layout, shared by `cmake --install` and the Debian package.
#
#   bin/kavrelin-trainer                  -> ../lib/kavrelin-trainer/kavrelin-trainer
#   lib/kavrelin-trainer/kavrelin-trainer    the program, RUNPATH $ORIGIN/lib
#   lib/kavrelin-trainer/lib/libsqlite3.so*  the SQLite it loads
#   lib/kavrelin-trainer/data/kavrelin/assets -> ../../../../share/kavrelin-trainer
#   share/kavrelin-trainer/                  content database, PDFs (read-only)
#   share/applications, metainfo, icons, man/man1, doc/kavrelin-trainer
#
# The program finds its SQLite and its assets below its own folder, as in the
# build tree; the links keep Debian's places for each kind of file. All links
# are relative, so the tree works from any prefix. `cpack -G DEB` packs it
# with the prefix /usr.

set(KAVRELIN_APP_ID de.kavrelin.trainer)
set(KAVRELIN_PACKAGE_NAME kavrelin-trainer)
set(KAVRELIN_INSTALL_DOC_DIR share/doc/${KAVRELIN_PACKAGE_NAME})

# The program and the assets are installed by the main CMakeLists.txt.
install(FILES ${KAVRELIN_LIB_DIR}/libsqlite3.so.0 DESTINATION ${KAVRELIN_INSTALL_PROGRAM_DIR}/lib)

# install(FILES) copies a link as a link; these are made once here.
set(links ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${links}/bin ${links}/lib ${links}/assets)
file(CREATE_LINK ../${KAVRELIN_INSTALL_PROGRAM_DIR}/kavrelin-trainer ${links}/bin/kavrelin-trainer SYMBOLIC)
file(CREATE_LINK libsqlite3.so.0 ${links}/lib/libsqlite3.so SYMBOLIC)
file(CREATE_LINK ../../../../${KAVRELIN_INSTALL_ASSET_DIR} ${links}/assets/assets SYMBOLIC)
install(FILES ${links}/bin/kavrelin-trainer DESTINATION bin)
install(FILES ${links}/lib/libsqlite3.so DESTINATION ${KAVRELIN_INSTALL_PROGRAM_DIR}/lib)
install(FILES ${links}/assets/assets DESTINATION ${KAVRELIN_INSTALL_PROGRAM_DIR}/data/kavrelin)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/${KAVRELIN_PACKAGE_NAME}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/${KAVRELIN_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/${KAVRELIN_PACKAGE_NAME}.png DESTINATION share/icons/hicolor/256x256/apps)
# The licences of everything shipped, the fonts' OFL text among them.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/copyright DESTINATION ${KAVRELIN_INSTALL_DOC_DIR})

# Manual page and Debian changelog, compressed the way Debian wants them
# (-9, and -n: no name or time stamp, so the package is reproducible).
set(KAVRELIN_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)
set(man_gz ${KAVRELIN_PACKAGING_BUILD_DIR}/${KAVRELIN_PACKAGE_NAME}.1.gz)
set(changelog_gz ${KAVRELIN_PACKAGING_BUILD_DIR}/changelog.Debian.gz)
foreach(pair IN ITEMS "${KAVRELIN_PACKAGE_NAME}.1|${man_gz}" "changelog|${changelog_gz}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 output)
  string(REGEX REPLACE "\\.gz$" "" plain ${output})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/linux/${source} ${plain}
    COMMAND gzip -9nf ${plain}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/linux/${source}
    VERBATIM)
endforeach()
add_custom_target(kavrelin_packaging_docs ALL DEPENDS ${man_gz} ${changelog_gz})
install(FILES ${man_gz} DESTINATION share/man/man1)
# The changelog belongs to the package only.
install(FILES ${changelog_gz} DESTINATION ${KAVRELIN_INSTALL_DOC_DIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/lintian-overrides
  DESTINATION share/lintian/overrides RENAME ${KAVRELIN_PACKAGE_NAME} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME ${KAVRELIN_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Kavrelin")
set(CPACK_PACKAGE_CONTACT "Kavrelin Trainer <trainer@kavrelin.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Learn the 27 Hebrew letters (German-language course)")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's own revision; packaging/linux/changelog names it too.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION "A self-study course for the 22 Hebrew letters and their 5 final forms
with quizzes and a letter puzzle. The user interface is German.")
set(CPACK_STRIP_FILES ON)
# What the program links directly, the SVG image plugin for its icons, and the
# QML modules it imports (none of them comes with the libraries). SQLite ships
# inside the package (lib/), the fonts inside the program.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1,
   libqt6core6 (>= 6.4.2), libqt6gui6 (>= 6.4.2), libqt6qml6 (>= 6.4.2), libqt6quick6 (>= 6.4.2),
   libqt6quickcontrols2-6 (>= 6.4.2), libqcoro6core0 (>= 0.8.0), libqt6svg6 (>= 6.4.2),
   qml6-module-qtqml, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates,
   qml6-module-qtqml-workerscript, qml6-module-qtquick-window, qml6-module-qtquick-layouts")
string(REGEX REPLACE "[ \n]+" " " CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
# xdg-open opens the course documents; qt6-wayland for a native Wayland window.
# Qt Multimedia plays the letters' recordings; without it the speakers say why they are silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, libqt6multimedia6")

include(CPack)
