# Install layout and the Debian package: the program, its data, the desktop entry, metainfo and icon.
include(GNUInstallDirs)

set(WILDHAUL_APP_ID org.wildhaul.WildHaul)
set(WILDHAUL_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/wildhaul)

# The installed program finds its data relative to itself, so any prefix (and a relocated tree) works.
file(RELATIVE_PATH wildhaul_assets_rel "/${CMAKE_INSTALL_BINDIR}" "/${WILDHAUL_DATA_SUBDIR}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/content/AssetsDir.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             WILDHAUL_INSTALLED_ASSETS="${wildhaul_assets_rel}")

configure_file(${CMAKE_SOURCE_DIR}/packaging/${WILDHAUL_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${WILDHAUL_APP_ID}.metainfo.xml @ONLY)

install(TARGETS wildhaul RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/levels ${CMAKE_SOURCE_DIR}/assets/localization
                  ${CMAKE_SOURCE_DIR}/assets/music
        DESTINATION ${WILDHAUL_DATA_SUBDIR} PATTERN "README.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${WILDHAUL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${WILDHAUL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${WILDHAUL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME wildhaul)
set(CPACK_PACKAGE_VENDOR "The Wild Haul developers")
set(CPACK_PACKAGE_CONTACT "The Wild Haul developers <wildhaul@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "truck-driving game with caged animals, checkpoints and a parking bay")
set(CPACK_PACKAGE_DESCRIPTION "Drive a heavy truck through a chain of checkpoints against the clock, hand caged \
animals over, dodge traffic and hazards, and park squarely in a bay. Plays in a window or headless.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # library packages from what the program links
# Not linked but opened at run time: the UI fonts are needed; the General-MIDI font only for the music.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont")
set(CPACK_GENERATOR DEB)
include(CPack)

# Recordings name the version that made them; another version's runs are refused rather than replayed wrong.
target_compile_definitions(wh_app PRIVATE WILDHAUL_VERSION="${PROJECT_VERSION}")
