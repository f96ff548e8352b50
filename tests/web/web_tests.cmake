# The page's tests, included by cmake/Web.cmake in the desktop build. The browser tests run in
# headless chromium on the site that web.build makes (fixture web_site), with playwright-core
# installed by web.npm (fixture web_npm) into the build (web-npm/); each test file is one ctest test and starts its own
# browser and servers, so they run in parallel with everything else.
find_program(OHM_NODE node)
if(NOT OHM_NODE)
  message(STATUS "node not found: the page's tests are not registered")
  return()
endif()

set(web_tests_dir ${CMAKE_SOURCE_DIR}/tests/web)
set(web_npm_dir ${CMAKE_BINARY_DIR}/web-npm)
add_test(NAME web.npm COMMAND ${OHM_NODE} ${web_tests_dir}/setup.mjs ${web_npm_dir})
set_tests_properties(web.npm PROPERTIES FIXTURES_SETUP web_npm TIMEOUT 300)

foreach(name screens bands touch letterbox offline site workbench workbench-layout access parts circuits practice languages languages-layout words)
  add_test(NAME web.${name} COMMAND ${OHM_NODE} --test --test-reporter=tap ${web_tests_dir}/${name}.test.mjs)
  set_tests_properties(web.${name} PROPERTIES
    FIXTURES_REQUIRED "web_site;web_npm"
    ENVIRONMENT "OHM_WEB_SITE_DIR=${OHM_WEB_SITE_DIR};OHM_WEB_NPM_DIR=${web_npm_dir};OHM_WEB_FAILURES=${CMAKE_BINARY_DIR}/web-failures;OHM_CLI=$<TARGET_FILE:ohmchromatix>;OHM_SCREEN_FACTS=${OHM_SCREEN_FACTS}"
    TIMEOUT 300)
endforeach()

# The page's catalogs in the site against the sources' messages and the .po files
# (tests/i18n/page_catalogs.test.mjs; no browser).
add_test(NAME i18n.page_catalogs COMMAND ${OHM_NODE} --test --test-reporter=tap ${CMAKE_SOURCE_DIR}/tests/i18n/page_catalogs.test.mjs)
set_tests_properties(i18n.page_catalogs PROPERTIES
  FIXTURES_REQUIRED web_site ENVIRONMENT "OHM_WEB_SITE_DIR=${OHM_WEB_SITE_DIR}" TIMEOUT 120)

# The page's JavaScript, its tools' and its tests' against ESLint's recommended rules and no
# globals (eslint.config.mjs), with the ESLint that web.npm installs.
add_test(NAME style.eslint
  COMMAND ${OHM_NODE} ${web_npm_dir}/node_modules/eslint/bin/eslint.js --max-warnings 0 web tools/web tools/i18n tests/web tests/i18n
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(style.eslint PROPERTIES
  FIXTURES_REQUIRED web_npm ENVIRONMENT "OHM_WEB_NPM_DIR=${web_npm_dir}" TIMEOUT 120)

# Without a browser: the static server, and the page's icons against the icon tool.
add_test(NAME web.serve COMMAND ${OHM_NODE} --test --test-reporter=tap ${web_tests_dir}/serve.test.mjs)
add_test(NAME web.icons COMMAND ${OHM_NODE} --test --test-reporter=tap ${web_tests_dir}/icons.test.mjs)
set_tests_properties(web.icons PROPERTIES
  ENVIRONMENT "OHM_ICON_TOOL=$<TARGET_FILE:ohmchromatix-icon>;OHM_WEB_FAILURES=${CMAKE_BINARY_DIR}/web-failures")
set_tests_properties(web.serve web.icons PROPERTIES TIMEOUT 60)
