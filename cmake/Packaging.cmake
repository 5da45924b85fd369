# Desktop integration and the Debian package.
#
# `cmake --install <build> --prefix P` gives a relocatable tree: the program at
# P's root, the SQLite it loads (RUNPATH $ORIGIN/lib) in P/lib, the content in
# P/data/kavrelin/assets, and the freedesktop files under P/share.
#
# `cpack -G DEB` packs the same tree into /opt/kavrelin-trainer and adds links
# from the places the system looks at (/usr/bin, /usr/share/...) into it.

set(KAVRELIN_APP_ID de.kavrelin.trainer)
set(KAVRELIN_PACKAGE_NAME kavrelin-trainer)
set(KAVRELIN_DEB_PREFIX /opt/${KAVRELIN_PACKAGE_NAME})

set(KAVRELIN_DESKTOP_FILE share/applications/${KAVRELIN_PACKAGE_NAME}.desktop)
set(KAVRELIN_METAINFO_FILE share/metainfo/${KAVRELIN_APP_ID}.metainfo.xml)
set(KAVRELIN_ICON_FILE share/icons/hicolor/256x256/apps/${KAVRELIN_PACKAGE_NAME}.png)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/${KAVRELIN_PACKAGE_NAME}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/${KAVRELIN_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/${KAVRELIN_PACKAGE_NAME}.png DESTINATION share/icons/hicolor/256x256/apps)
# The fonts are compiled into the program; their licence asks to ship its text.
install(FILES ${CMAKE_SOURCE_DIR}/assets/fonts/OFL-Ezra.txt ${CMAKE_SOURCE_DIR}/assets/fonts/OFL-CabinSketch.txt
        DESTINATION share/doc/${KAVRELIN_PACKAGE_NAME})

# Only the package gets these links; a plain `cmake --install` stays inside its prefix.
# CPack runs the install with DESTDIR set to its staging folder (CPACK_SET_DESTDIR).
install(CODE "set(KAVRELIN_DEB_PREFIX ${KAVRELIN_DEB_PREFIX})
set(KAVRELIN_LINKED_FILES ${KAVRELIN_DESKTOP_FILE} ${KAVRELIN_METAINFO_FILE} ${KAVRELIN_ICON_FILE})
set(KAVRELIN_PROGRAM ${KAVRELIN_PACKAGE_NAME})" COMPONENT system_links EXCLUDE_FROM_ALL)
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallSystemLinks.cmake COMPONENT system_links EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME ${KAVRELIN_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Kavrelin")
set(CPACK_PACKAGE_CONTACT "Kavrelin Trainer <kavrelin-trainer@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Learn the 27 Hebrew letters (German-language course)")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${KAVRELIN_DEB_PREFIX})
set(CPACK_PACKAGING_INSTALL_PREFIX ${KAVRELIN_DEB_PREFIX})
# Everything in one package, including the links that `cmake --install` leaves out.
set(CPACK_COMPONENTS_ALL Unspecified system_links)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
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
