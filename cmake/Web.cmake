# The browser build, from the same libraries as the desktop's (src/*/CMakeLists.txt). Included
# twice:
# - under emscripten (tools/web/build.sh, or emcmake cmake -S . -B build/web): the page's
#   program (src/main/PageMain.cpp over app and platform-web; no command line, no SDL, no
#   libpng), the site folder site/ with the page's files beside it, and the suite for node.
# - in the desktop build with tests: the test web.build (fixture web_site) configures and builds
#   that into BUILD/web/ with tools/web/build.sh, incrementally, as any build does; web.node_suite
#   runs the suite that em++ built there under node, and the browser tests in
#   tests/web/web_tests.cmake run on the site.

if(NOT EMSCRIPTEN)
  set(OHM_WEB_BUILD_DIR ${CMAKE_BINARY_DIR}/web)
  set(OHM_WEB_SITE_DIR ${OHM_WEB_BUILD_DIR}/site)
  add_test(NAME web.build COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/build.sh ${OHM_WEB_BUILD_DIR})
  set_tests_properties(web.build PROPERTIES FIXTURES_SETUP web_site TIMEOUT 900)
  # The headless suite as em++ built it, under node.
  find_program(OHM_NODE node)
  if(OHM_NODE)
    add_test(NAME web.node_suite COMMAND ${OHM_NODE} ${OHM_WEB_BUILD_DIR}/ohmchromatix-tests.js)
    set_tests_properties(web.node_suite PROPERTIES FIXTURES_REQUIRED web_site TIMEOUT 300)
  endif()
  include(${CMAKE_SOURCE_DIR}/tests/web/web_tests.cmake OPTIONAL)
  return()
endif()


# Without -fexceptions emscripten ignores exceptions, and the program's exit would never reach
# main(). Its libc++ 13 lacks the floating-point to_chars/from_chars: the compat header adds them.
add_compile_options(-fexceptions "SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/web/CharconvCompat.h")
# Above -O0 every link runs emscripten's JavaScript optimiser, which finds acorn through NODE_PATH.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
# Wasm SIMD lets clang vectorise the fills' byte loops as g++ does natively: a band step takes
# about 0.7 times as long with it. Every current browser has it (Chrome 91, Firefox 89,
# Safari 16.4); page.js names the lack of it when the program cannot start.
add_compile_options(-msimd128)

# In the page only main() catches (the program's end, ProgramExit); frames between the throw and
# main() need no landing pads, and without them a call is a plain wasm call instead of a trip
# through JavaScript. The rest of the stack is dropped at the end of the run anyway. Every plain
# target of this build is the page's; the suite for node is of the flavour "node", whose
# libraries catch everywhere as the desktop's do.
set(web_exceptions "SHELL:-s EXCEPTION_CATCHING_ALLOWED=['main','__original_main','__main_argc_argv']")
set(OHM_PLAIN_COMPILE_OPTIONS ${web_exceptions})
# What the page's program and the programs built as it is link with.
set(page_link_options -fexceptions ${web_exceptions} -sENVIRONMENT=web -sFILESYSTEM=0 -sINITIAL_MEMORY=8MB -sTOTAL_STACK=1MB)
# The companion module's flavour (src/main/CompanionModule.cpp): built for size, and without
# exceptions, which the colour-code library and the command line never throw. After the
# directory's -fexceptions, so these win.
set(OHM_COMPANION_COMPILE_OPTIONS -fno-exceptions -Oz -flto)
set(OHM_COMPANION_LINK_OPTIONS -fno-exceptions -Oz -flto -sMALLOC=emmalloc)

# A companion module for the page: the command line's answers to COMMANDS in a module of its own
# (NAME.js/.wasm from src/main/CompanionModule.cpp over the flavour `companion` of the cli,
# practice and colourcode targets), linking only those commands' code. Nothing of the platform or the program
# is in it, and it is in nothing of theirs. Built for size: no exceptions (the library throws
# none), no file system, an ES module the page imports, runnable in a Worker too. The first
# module is loaded after the program's first picture; a LATER one when a section first needs it
# or the page is idle, and the service worker caches it after the page is usable. The site block
# copies each into site/ and writes their list for the page (companions.js).
#   ohm_companion_module(NAME [LATER] COMMANDS command...)
function(ohm_companion_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "LATER" "" "COMMANDS")
  list(TRANSFORM arg_COMMANDS PREPEND "ohm::cli::Command::" OUTPUT_VARIABLE enumerators)
  list(JOIN enumerators "," enumerators)
  ohm_executable(${name} FLAVOUR companion SOURCES ${CMAKE_SOURCE_DIR}/src/main/CompanionModule.cpp
    USES cli colourcode DEFINITIONS "OHM_MODULE_COMMANDS=${enumerators}")
  target_link_options(${name} PRIVATE
    -sMODULARIZE=1
    -sEXPORT_ES6=1
    -sEXPORT_NAME=createOhmCompanion
    -sENVIRONMENT=web,worker
    -sFILESYSTEM=0
    -sINITIAL_MEMORY=1MB
    -sTOTAL_STACK=256KB
    -sALLOW_MEMORY_GROWTH=1
    -sINCOMING_MODULE_JS_API=[]
    -sEXPORTED_RUNTIME_METHODS=[]
    --no-entry)
  list(JOIN arg_COMMANDS "', '" commands)
  set_property(GLOBAL APPEND PROPERTY OHM_COMPANION_MODULES ${name})
  if(arg_LATER)
    set_property(GLOBAL APPEND PROPERTY OHM_COMPANION_LATER ${name}.js ${name}.wasm)
  endif()
  set_property(GLOBAL APPEND PROPERTY OHM_COMPANION_ENTRIES
    "  { name: '${name}', commands: ['${commands}'], later: ${arg_LATER} },")
endfunction()
add_subdirectory(src)
set(web_bridge ${CMAKE_SOURCE_DIR}/src/platform/web/page_bridge.js)
target_link_options(ohmchromatix PRIVATE
  ${page_link_options}
  # The program keeps its blocking loops; its wait suspends it and the page resumes it.
  -sASYNCIFY=1
  "-sASYNCIFY_IMPORTS=['page_wait']"
  # An ES module whose default export makes an instance (program/lifecycle.js imports it).
  -sMODULARIZE=1
  -sEXPORT_ES6=1
  -sEXPORT_NAME=createOhmChromatix
  # Room to save the program's stack while it waits, several calls deep inside a screen.
  -sASYNCIFY_STACK_SIZE=65536
  "SHELL:--js-library ${web_bridge}")
set_property(TARGET ohmchromatix APPEND PROPERTY LINK_DEPENDS ${web_bridge})

# The band step of the benchmarks (BM_bandStep), built as the page is, with its flags and the
# same libraries, for tools/measure/web_measure.mjs to time in a browser; not built by default.
ohm_executable(web-band-step SOURCES ${CMAKE_SOURCE_DIR}/tools/measure/web_band_step.cpp
  USES mainscreen platform-headless)
set_target_properties(web-band-step PROPERTIES EXCLUDE_FROM_ALL TRUE RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/measure)
target_link_options(web-band-step PRIVATE ${page_link_options})

# ---- The site ------------------------------------------------------------------------------
# The site: the program and every file of the page (web/*.html, *.js, *.css, *.webmanifest, in
# web/ and its folders such as program/ and workbench/, and icons/), copied so that any static web server can serve site/ as it is, the page's copy of
# the bridge's constants (generated from PageBridge.h), and the service worker, into which
# tools/web/site_worker.mjs writes the list of every other file in site_files and the site's
# version (a digest of their content): a file added to site_files is cached for offline use.
find_program(OHM_NODE node REQUIRED)
set(site_dir ${CMAKE_BINARY_DIR}/site)
file(GLOB_RECURSE page_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/web
  web/*.html web/*.js web/*.css web/*.webmanifest web/icons/*)
list(REMOVE_ITEM page_files sw.js)
# The page's own scripts and style sheets go into the site minified, each file on its own (the
# same names, imports and exports: tools/web/minify.mjs), by esbuild as tools/web/package-lock.json
# pins it, installed into the build from the npm registry the first time; the rest is copied.
set(site_npm_dir ${CMAKE_BINARY_DIR}/site-npm)
set(site_npm_stamp ${site_npm_dir}/installed.stamp)
add_custom_command(OUTPUT ${site_npm_stamp}
  COMMAND ${OHM_NODE} ${CMAKE_SOURCE_DIR}/tools/web/npm_ci.mjs ${CMAKE_SOURCE_DIR}/tools/web ${site_npm_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${site_npm_stamp}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/package.json ${CMAKE_SOURCE_DIR}/tools/web/package-lock.json
    ${CMAKE_SOURCE_DIR}/tools/web/npm_ci.mjs
  COMMENT "Site: esbuild as tools/web/package-lock.json pins it")
set(site_minify ${CMAKE_SOURCE_DIR}/tools/web/minify.mjs)
set(site_files)
foreach(file IN LISTS page_files)
  if(file MATCHES "\\.(js|css)$")
    add_custom_command(OUTPUT ${site_dir}/${file}
      COMMAND ${OHM_NODE} ${site_minify} ${site_npm_dir} ${CMAKE_SOURCE_DIR}/web/${file} ${site_dir}/${file}
      DEPENDS ${CMAKE_SOURCE_DIR}/web/${file} ${site_minify} ${site_npm_stamp}
      COMMENT "Site: ${file}, minified")
  else()
    add_custom_command(OUTPUT ${site_dir}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${site_dir}/${file}
      DEPENDS ${CMAKE_SOURCE_DIR}/web/${file}
      COMMENT "Site: ${file}")
  endif()
  list(APPEND site_files ${site_dir}/${file})
endforeach()
# The program and the companion modules (ohm_companion_module() above, in src/main/).
get_property(companion_modules GLOBAL PROPERTY OHM_COMPANION_MODULES)
foreach(module ohmchromatix ${companion_modules})
  foreach(file ${module}.js ${module}.wasm)
    add_custom_command(OUTPUT ${site_dir}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/${file} ${site_dir}/${file}
      DEPENDS ${module}
      COMMENT "Site: ${file}")
    list(APPEND site_files ${site_dir}/${file})
  endforeach()
endforeach()
set(bridge_header ${CMAKE_SOURCE_DIR}/src/platform/web/PageBridge.h)
add_custom_command(OUTPUT ${site_dir}/bridge_constants.js
  COMMAND ${OHM_NODE} ${CMAKE_SOURCE_DIR}/tools/web/bridge_constants.mjs ${bridge_header} ${site_dir}/bridge_constants.js
  DEPENDS ${bridge_header} ${CMAKE_SOURCE_DIR}/tools/web/bridge_constants.mjs
  COMMENT "Site: bridge_constants.js from PageBridge.h")
list(APPEND site_files ${site_dir}/bridge_constants.js)
# Which module answers which commands, for the page (workbench/client.js), from
# ohm_companion_module()'s calls; a LATER module's files are cached by the service worker after
# the page is usable.
get_property(companion_entries GLOBAL PROPERTY OHM_COMPANION_ENTRIES)
list(JOIN companion_entries "\n" companion_entries)
string(REPLACE "later: TRUE" "later: true" companion_entries "${companion_entries}")
string(REPLACE "later: FALSE" "later: false" companion_entries "${companion_entries}")
# Written beside the build's other files and minified into the site as the page's own scripts are.
set(companions_source ${CMAKE_BINARY_DIR}/companions.js)
file(CONFIGURE OUTPUT ${companions_source} CONTENT "// Generated by cmake/Web.cmake from ohm_companion_module() in src/main/CMakeLists.txt:
// each companion module, the commands it answers, and whether it loads later than the first.
export const companionModules = [
${companion_entries}
];
" @ONLY)
add_custom_command(OUTPUT ${site_dir}/companions.js
  COMMAND ${OHM_NODE} ${site_minify} ${site_npm_dir} ${companions_source} ${site_dir}/companions.js
  DEPENDS ${companions_source} ${site_minify} ${site_npm_stamp}
  COMMENT "Site: companions.js, minified")
list(APPEND site_files ${site_dir}/companions.js)
# The page's catalogs, one a language of po/LINGUAS: locale/CODE.js, an ES module of the
# language's messages and plural rule made from po/CODE.po (tools/i18n/page_catalog.mjs), the
# one source the command line's catalogs come from too (cmake/Translations.cmake). The page
# fetches a language's catalog only when the reader uses that language (English has none),
# and the service worker keeps a copy of each one fetched (its `onDemand` files).
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS page_languages REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(on_demand_names)
foreach(language IN LISTS page_languages)
  set(catalog ${site_dir}/locale/${language}.js)
  add_custom_command(OUTPUT ${catalog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}/locale
    COMMAND ${OHM_NODE} ${CMAKE_SOURCE_DIR}/tools/i18n/page_catalog.mjs ${CMAKE_SOURCE_DIR}/po/${language}.po ${catalog}
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${language}.po ${CMAKE_SOURCE_DIR}/tools/i18n/page_catalog.mjs ${CMAKE_SOURCE_DIR}/tools/i18n/po.mjs
    COMMENT "Site: locale/${language}.js from po/${language}.po")
  list(APPEND site_files ${catalog})
  list(APPEND on_demand_names locale/${language}.js)
endforeach()
get_property(later_names GLOBAL PROPERTY OHM_COMPANION_LATER)
set(site_names)
foreach(file IN LISTS site_files)
  file(RELATIVE_PATH name ${site_dir} ${file})
  list(APPEND site_names ${name})
endforeach()
add_custom_command(OUTPUT ${site_dir}/sw.js
  COMMAND ${OHM_NODE} ${CMAKE_SOURCE_DIR}/tools/web/site_worker.mjs
    ${CMAKE_SOURCE_DIR}/web/sw.js ${site_dir}/sw.js ${site_dir} ${site_names} --later ${later_names} --on-demand ${on_demand_names}
  DEPENDS ${site_files} ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/tools/web/site_worker.mjs
  COMMENT "Site: sw.js with the site's files and version")
add_custom_target(site ALL DEPENDS ${site_files} ${site_dir}/sw.js)
# ---- end of the site -----------------------------------------------------------------------

# The headless test suite once more, built by em++ and run under node (web.node_suite in the
# desktop build), so the browser's compiler and C++ library run every test the desktop runs.
# Reference pictures need libpng, which this toolchain lacks: those checks report a skip.
option(OHM_WEB_NODE_TESTS "Also build the headless test suite for node" ON)
set(googletest_sources /usr/src/googletest)
if(OHM_WEB_NODE_TESTS AND EXISTS ${googletest_sources}/CMakeLists.txt)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(${googletest_sources} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

  # The suite's own list (tests/CMakeLists.txt), less what only the desktop process has.
  add_subdirectory(tests)
  target_link_options(ohmchromatix-tests PRIVATE
    -fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
    -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sTOTAL_STACK=4MB)
  add_custom_target(node-tests ALL DEPENDS ohmchromatix-tests)
endif()

