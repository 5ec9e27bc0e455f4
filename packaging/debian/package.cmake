# The Debian package (`cpack -G DEB`; scripts/build-deb.sh makes it for the
# prefix /usr): its copyright file and changelog, the lintian override for
# the Shift-JIS data files, and the control fields.

set(BWK_PACKAGE_MAINTAINER "BRIARWICK Supply Maker developers <bwk-supply-maker@example.org>"
    CACHE STRING "The Debian package's Maintainer field: a name and an e-mail address")

# Paths as the package's file list holds them, without the leading slash.
string(REGEX REPLACE "^/" "" BWK_PACKAGE_PACK_DIR ${BWK_INSTALLED_SAMPLE_PACK})
set(debian_out ${CMAKE_CURRENT_BINARY_DIR}/debian)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/bwk-supply-maker)

configure_file(debian/copyright.in ${debian_out}/copyright @ONLY)
configure_file(debian/lintian-overrides.in ${debian_out}/lintian-overrides @ONLY)
install(FILES ${debian_out}/copyright DESTINATION ${doc_dir})
install(FILES ${debian_out}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME bwk-supply-maker)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
execute_process(COMMAND ${BWK_GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog
                OUTPUT_FILE ${debian_out}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${debian_out}/changelog.gz DESTINATION ${doc_dir})

# cpack refuses to make the package while the changelog's latest entry is
# for another version than the project's.
file(STRINGS debian/changelog changelog_head LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^)]*)\\)" changelog_head "${changelog_head}")
set(BWK_CHANGELOG_VERSION "${CMAKE_MATCH_1}")
configure_file(debian/check_changelog.cmake.in ${debian_out}/check_changelog.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${debian_out}/check_changelog.cmake)

# The package installs under the configured prefix, which is where the
# program looks for its pack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bwk-supply-maker)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "generate, edit and keep supplies for the BRIARWICK card game")
# Read here: CPack would escape the text of a description file for XML.
file(READ debian/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/debian/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BWK_PACKAGE_MAINTAINER})
# Not "games": a tool for the players of a game, which is no game itself
# (lintian wants a game's program in /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the program links to, found by dpkg-shlibdeps, and the font
# package that the pack's font links into.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-vlgothic)
set(CPACK_STRIP_FILES ON)
include(CPack)
