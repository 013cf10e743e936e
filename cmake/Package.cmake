# Install layout and the Debian package: the program, its window module, its data, the manual page, the desktop
# entry, metainfo and icon.
include(GNUInstallDirs)

# A game's program goes to games/ and its private modules to lib/games/, as Debian lays games out.
set(WILDHAUL_BINDIR games)
# The one release date, in the two forms the changelog and the metainfo need.
set(WILDHAUL_RELEASE_DATE 2027-01-04)
set(WILDHAUL_RELEASE_DATE_RFC2822 "Mon, 04 Jan 2027 12:00:00 +0000")
set(WILDHAUL_MAINTAINER "The Wild Haul developers <wildhaul@example.org>")

set(WILDHAUL_APP_ID org.wildhaul.WildHaul)
set(WILDHAUL_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/wildhaul)

# The installed program finds its data relative to itself, so any prefix (and a relocated tree) works.
file(RELATIVE_PATH wildhaul_assets_rel "/${WILDHAUL_BINDIR}" "/${WILDHAUL_DATA_SUBDIR}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/content/AssetsDir.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             WILDHAUL_INSTALLED_ASSETS="${wildhaul_assets_rel}")

# The window module lives in the package's private library directory, also found relative to the program.
set(WILDHAUL_MODULE_SUBDIR lib/games/wildhaul)
file(RELATIVE_PATH wildhaul_module_rel "/${WILDHAUL_BINDIR}" "/${WILDHAUL_MODULE_SUBDIR}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/app/lib/WindowLoader.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             WILDHAUL_INSTALLED_MODULE_DIR="${wildhaul_module_rel}")

configure_file(${CMAKE_SOURCE_DIR}/packaging/${WILDHAUL_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${WILDHAUL_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/changelog @ONLY)
# Compressed without a timestamp, so the same source makes the same package.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/changelog)
add_custom_target(wildhaul-changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)

install(TARGETS wildhaul RUNTIME DESTINATION ${WILDHAUL_BINDIR})
install(TARGETS wildhaul-window LIBRARY DESTINATION ${WILDHAUL_MODULE_SUBDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/levels ${CMAKE_SOURCE_DIR}/assets/localization
                  ${CMAKE_SOURCE_DIR}/assets/music
        DESTINATION ${WILDHAUL_DATA_SUBDIR} PATTERN "README.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${WILDHAUL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${WILDHAUL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${WILDHAUL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wildhaul)

# The manual page is the program's own --help, so it can never fall behind the options.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(wildhaul_man ${CMAKE_BINARY_DIR}/wildhaul.6.gz)
  add_custom_command(OUTPUT ${wildhaul_man}
    COMMAND ${HELP2MAN} --no-info --section 6 --name "truck-driving game with caged animals and a parking bay"
            --output ${CMAKE_BINARY_DIR}/wildhaul.6 $<TARGET_FILE:wildhaul>
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/wildhaul.6
    DEPENDS wildhaul
    COMMENT "Writing the manual page from wildhaul --help")
  add_custom_target(wildhaul-man ALL DEPENDS ${wildhaul_man})
  install(FILES ${wildhaul_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: no manual page (scripts/setup.sh installs it)")
endif()

set(CPACK_PACKAGE_NAME wildhaul)
set(CPACK_PACKAGE_VENDOR "The Wild Haul developers")
set(CPACK_PACKAGE_CONTACT "${WILDHAUL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "truck-driving game with caged animals, checkpoints and a parking bay")
set(CPACK_PACKAGE_DESCRIPTION "Drive a heavy truck through a chain of checkpoints against the clock, hand
caged animals over, dodge traffic and hazards, and park squarely in a bay.
Plays in a window, or headless with the built-in driver.")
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
