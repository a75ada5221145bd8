# What "cmake --install" and the Debian package (cpack -G DEB) carry: the programs, their manual pages,
# the desktop entry, icon and AppStream metainfo, and the systemd user units of the nightly backup. Included last, once every program's target is known.

include(GNUInstallDirs)

set(ZELR_APP_ID com.orvanta.zelr)
set(ZELR_RELEASE_DATE 2026-12-13) # of PROJECT_VERSION (set it with the version): metainfo, manual pages
set(ZELR_WEB_URL "https://www.orvanta.com/zelr" CACHE STRING
    "zelr's home page; the metainfo's screenshots are docs/screenshots published under it")
set(ZELR_MAINTAINER "zelr maintainers <zelr@orvanta.com>" CACHE STRING "Maintainer field of the Debian package")

# The package builds only the programs, not the tests and benchmarks: scripts/package builds the
# target zelr_programs before it runs cpack.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
add_custom_target(zelr_programs)

# A program is packed once its target exists, with docs/man/<program>.1 when there is one.
set(zelr_programs zelr zel-sim zelctl)
set(ZELR_PROVIDED_BINARIES "")
foreach(program IN LISTS zelr_programs)
  if(NOT TARGET ${program})
    continue()
  endif()
  add_dependencies(zelr_programs ${program})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  string(APPEND ZELR_PROVIDED_BINARIES "    <binary>${program}</binary>\n")
  set(page ${CMAKE_SOURCE_DIR}/docs/man/${program}.1)
  if(EXISTS ${page})
    # The page's header names the version and date of this release.
    set(configured ${CMAKE_CURRENT_BINARY_DIR}/man/${program}.1)
    configure_file(${page} ${configured} @ONLY)
    set(packed ${configured}.gz)
    add_custom_command(OUTPUT ${packed}
      COMMAND gzip -9nkf ${configured}
      DEPENDS ${configured} VERBATIM)
    add_custom_target(${program}_manual DEPENDS ${packed})
    add_dependencies(zelr_programs ${program}_manual)
    install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
string(STRIP "${ZELR_PROVIDED_BINARIES}" ZELR_PROVIDED_BINARIES)

# The nightly backup of every known unit, as systemd user units that the user enables (the package
# enables nothing). ExecStart names zelctl without a folder: systemd finds it in /usr/local/bin or
# /usr/bin, wherever this was installed.
if(TARGET zelctl)
  install(FILES packaging/zelr-backup.service packaging/zelr-backup.timer DESTINATION lib/systemd/user)
endif()

if(TARGET zelr)
  install(FILES packaging/${ZELR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES resources/logo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${ZELR_APP_ID}.svg)
  configure_file(packaging/${ZELR_APP_ID}.metainfo.xml.in ${ZELR_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZELR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelr)
set(CPACK_PACKAGE_VENDOR Orvanta)
set(CPACK_PACKAGE_CONTACT "${ZELR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "zelr finds Orvanta ZEL DMX lighting controllers on the local network or reaches one through the Nimbora "
    "cloud relay, starts its scenes, edits its configuration with an on-screen preview and keeps backups. "
    "zel-sim stands in for a ZEL unit and the cloud relay, to try the program without hardware.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZELR_WEB_URL}")
# The libraries come from dpkg-shlibdeps. Plugins are loaded at run time, so no link names them: the
# platform plugins, the SVG icon engine and image format (Debian ships them in libqt6svg6), and the
# SQLite driver of the history (libqt6sql6-sqlite). Printing (libqt6printsupport6) is linked, and the
# offscreen platform zelctl's report runs on ships with libqt6gui6, so shlibdeps finds both.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, libqt6sql6-sqlite")
# Qt's own dialogs and buttons in the program's language; without it they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The QLC+ fixture library that "Da biblioteca" and `zelctl fixture-types search` read; without it
# a fixture type is typed by hand or read from a file the user picks.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qlcplus-data")
include(CPack)
