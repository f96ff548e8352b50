# The Debian package, built by CPack from what `cmake --install` installs:
#   cmake --build build --target package      ->  build/ohmchromatix_<version>_<arch>.deb
# Its dependencies are computed from the binary by dpkg-shlibdeps (package dpkg-dev).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ohmchromatix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click guide to the resistor colour code")
set(OHM_PACKAGE_MAINTAINER "Seed 786fee94 maintainers <maintainers@users.noreply.c-seed-786fee94.example>"
  CACHE STRING "Maintainer field of the Debian package: Name <address>")
set(CPACK_PACKAGE_CONTACT "${OHM_PACKAGE_MAINTAINER}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OHM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description, as a package manager shows it under the summary: lines of at most 80
# characters, an empty line between paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
OhmChromatix shows a large resistor with four painted bands (first figure,
second figure, multiplier and tolerance), its resistance in ohms, and a table
with each band's value and colour name.

Press a mouse button on a band, or on its column in the table: the left button
steps the band forwards through its colours, the right button backwards, and
holding the button repeats the step. The menus open a page of help and a chart
of the sizes of composition resistors from 1/4 to 2 watt.

The picture is a 640 x 480, 16-colour screen, shown in a window that scales it
by whole pixels or full screen.]=])

# Directories the package creates are 0755 whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The package's changelog (a native package: usr/share/doc/ohmchromatix/changelog.gz), compressed
# without a name or time stamp so that the same source gives the same bytes.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/data/changelog ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/data/changelog
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ohmchromatix)

# The command line's message catalogs (cmake/Translations.cmake).
foreach(language IN LISTS OHM_LINGUAS)
  install(FILES ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/ohmchromatix.mo
          DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()

include(CPack)
