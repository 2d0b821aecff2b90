# What `cmake --install` lays out under the prefix, and the Debian package of it.
#   bin/tessel                                   stripped
#   share/tessel/                                data archive, help book, catalogues, update script
#   share/applications/<id>.desktop              the menu entry
#   share/icons/hicolor/<size>/apps/<id>.png     and scalable/apps/<id>.svg
#   share/metainfo/<id>.metainfo.xml             AppStream
#   share/man/man1/tessel.1.gz
#   share/doc/tessel/                            LICENSE, copyright, changelog
set(TESSEL_ID org.tessel.Tessel)
# The window's Wayland app id names the desktop entry.
target_compile_definitions(tessel_ui PRIVATE TESSEL_DESKTOP_ID="${TESSEL_ID}")

# Stripped unless debugging: the install rules below run in order, so the
# flag set here reaches the executable's rule.
option(TESSEL_INSTALL_STRIP "Strip the installed executable" ON)
if(TESSEL_INSTALL_STRIP)
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()
install(TARGETS tessel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TESSEL_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tessel)

set(dist ${CMAKE_SOURCE_DIR}/dist)
install(FILES ${dist}/${TESSEL_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist}/${TESSEL_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${dist}/icons/${TESSEL_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TESSEL_ID}.png)
endforeach()
install(FILES ${dist}/icons/${TESSEL_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The man page and the changelog compressed as Debian wants them (-n: no
# time stamp, so that two builds give the same bytes).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(docs ${CMAKE_BINARY_DIR}/docs)
add_custom_command(
  OUTPUT ${docs}/tessel.1.gz ${docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
  COMMAND ${GZIP_PROGRAM} -9n -c ${dist}/tessel.1 > ${docs}/tessel.1.gz
  COMMAND ${GZIP_PROGRAM} -9n -c ${dist}/changelog > ${docs}/changelog.gz
  DEPENDS ${dist}/tessel.1 ${dist}/changelog
  COMMENT "Compressing the man page and the changelog")
add_custom_target(tessel_docs ALL DEPENDS ${docs}/tessel.1.gz ${docs}/changelog.gz)
install(FILES ${docs}/tessel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${dist}/copyright ${docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessel)

# cpack -G DEB in the build folder: tessel_<version>_<arch>.deb, its
# dependencies read from the shared libraries the executable links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessel)
set(CPACK_PACKAGE_VENDOR "The Tessel developers")
set(CPACK_PACKAGE_CONTACT "Tessel developers <tessel@tessel-observers.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "log of variable-star observations")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Tessel keeps the log of your variable-star observations: visual estimates\n"
  "and CCD/DSLR photometry, checked and turned into Julian Dates, in a local\n"
  "SQLite database. It lists and filters the log, draws light curves, writes\n"
  "AAVSO, VSNET and eclipsing-binary reports, imports older logs and keeps the\n"
  "star catalogue of the whole GCVS.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tessel-observers.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
