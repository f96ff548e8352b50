# The command line's message catalogs: po/CODE.po for each code in po/LINGUAS, compiled by
# msgfmt (package gettext) into locale/CODE/LC_MESSAGES/ohmchromatix.mo in the build tree,
# beside the executable, which finds them there uninstalled; cmake/Packaging.cmake installs
# them in share/locale/. The page's catalogs come from the same files (cmake/Web.cmake,
# site/locale/CODE.js). The test i18n.catalogs holds the .po files to the sources' messages
# (tools/i18n/pot.sh); ./project.sh po brings them up to the sources.
find_program(OHM_MSGFMT msgfmt REQUIRED)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS OHM_LINGUAS REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(catalogs)
foreach(language IN LISTS OHM_LINGUAS)
  set(catalog ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/ohmchromatix.mo)
  add_custom_command(OUTPUT ${catalog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES
    COMMAND ${OHM_MSGFMT} --check -o ${catalog} ${CMAKE_SOURCE_DIR}/po/${language}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${language}.po
    COMMENT "Compiling the ${language} messages"
    VERBATIM)
  list(APPEND catalogs ${catalog})
endforeach()
add_custom_target(translations ALL DEPENDS ${catalogs})
