# The browser build. Included twice from CMakeLists.txt:
# - under emscripten (emcmake cmake -S . -B build-web): the program for the page, and the site
#   folder site/ with the page's files beside it. Nothing else is built there: no SDL, no
#   libpng, no desktop tests.
# - in the desktop build with tests: the test web.build (fixture web_site) builds that site from
#   scratch into build-web/ with tools/web/build.sh; web.node_suite runs the headless suite that
#   em++ built there under node, and the browser tests in tests/web/web_tests.cmake run on the site.

if(NOT EMSCRIPTEN)
  set(OHM_WEB_BUILD_DIR ${CMAKE_SOURCE_DIR}/build-web)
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
# clang reports a reference member kept for symmetry that g++ does not; the code is shared.
add_compile_options(-Wno-unused-private-field)
# Wasm SIMD lets clang vectorise the fills' byte loops as g++ does natively: a band step takes
# about 0.7 times as long with it. Every current browser has it (Chrome 91, Firefox 89,
# Safari 16.4); page.js names the lack of it when the program cannot start.
add_compile_options(-msimd128)

file(GLOB_RECURSE web_core_sources CONFIGURE_DEPENDS
  src/platform/*.cpp src/model/*.cpp src/menu/*.cpp src/mainscreen/*.cpp src/screens/*.cpp src/app/*.cpp)
list(FILTER web_core_sources EXCLUDE REGEX "/src/platform/(sdl|headless)/")
add_executable(ohmchromatix ${web_core_sources})
target_include_directories(ohmchromatix PRIVATE src)
# Only main() catches (the program's end, ProgramExit); frames between the throw and main() need
# no landing pads, and without them a call is a plain wasm call instead of a trip through
# JavaScript. The rest of the stack is dropped at the end of the run anyway.
set(web_exceptions "SHELL:-s EXCEPTION_CATCHING_ALLOWED=['main','__original_main','__main_argc_argv']")
target_compile_options(ohmchromatix PRIVATE ${web_exceptions})
set_target_properties(ohmchromatix PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(web_bridge ${CMAKE_SOURCE_DIR}/src/platform/web/page_bridge.js)
target_link_options(ohmchromatix PRIVATE
  -fexceptions
  ${web_exceptions}
  # The program keeps its blocking loops; its wait suspends it and the page resumes it.
  -sASYNCIFY=1
  "-sASYNCIFY_IMPORTS=['page_wait']"
  -sMODULARIZE=1
  -sEXPORT_NAME=createOhmChromatix
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sINITIAL_MEMORY=8MB
  -sTOTAL_STACK=1MB
  # Room to save the program's stack while it waits, several calls deep inside a screen.
  -sASYNCIFY_STACK_SIZE=65536
  "SHELL:--js-library ${web_bridge}")
set_property(TARGET ohmchromatix APPEND PROPERTY LINK_DEPENDS ${web_bridge})
# Above -O0 the link runs emscripten's JavaScript optimiser, which finds acorn through NODE_PATH.
set_property(TARGET ohmchromatix PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The site: the program and every file of the page (web/*.html, *.js, *.css, *.webmanifest and
# icons/), copied so that any static web server can serve site/ as it is, the page's copy of
# the bridge's constants (generated from PageBridge.h), and the service worker, into which
# tools/web/site_worker.mjs writes the list of every other file in site_files and the site's
# version (a digest of their content): a file added to site_files is cached for offline use.
find_program(OHM_NODE node REQUIRED)
set(site_dir ${CMAKE_BINARY_DIR}/site)
file(GLOB page_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/web
  web/*.html web/*.js web/*.css web/*.webmanifest web/icons/*)
list(REMOVE_ITEM page_files sw.js)
set(site_files)
foreach(file IN LISTS page_files)
  add_custom_command(OUTPUT ${site_dir}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${site_dir}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${file}
    COMMENT "Site: ${file}")
  list(APPEND site_files ${site_dir}/${file})
endforeach()
foreach(file ohmchromatix.js ohmchromatix.wasm)
  add_custom_command(OUTPUT ${site_dir}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/${file} ${site_dir}/${file}
    DEPENDS ohmchromatix
    COMMENT "Site: ${file}")
  list(APPEND site_files ${site_dir}/${file})
endforeach()
set(bridge_header ${CMAKE_SOURCE_DIR}/src/platform/web/PageBridge.h)
add_custom_command(OUTPUT ${site_dir}/bridge_constants.js
  COMMAND ${OHM_NODE} ${CMAKE_SOURCE_DIR}/tools/web/bridge_constants.mjs ${bridge_header} ${site_dir}/bridge_constants.js
  DEPENDS ${bridge_header} ${CMAKE_SOURCE_DIR}/tools/web/bridge_constants.mjs
  COMMENT "Site: bridge_constants.js from PageBridge.h")
list(APPEND site_files ${site_dir}/bridge_constants.js)
set(site_names)
foreach(file IN LISTS site_files)
  file(RELATIVE_PATH name ${site_dir} ${file})
  list(APPEND site_names ${name})
endforeach()
add_custom_command(OUTPUT ${site_dir}/sw.js
  COMMAND ${OHM_NODE} ${CMAKE_SOURCE_DIR}/tools/web/site_worker.mjs
    ${CMAKE_SOURCE_DIR}/web/sw.js ${site_dir}/sw.js ${site_dir} ${site_names}
  DEPENDS ${site_files} ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/tools/web/site_worker.mjs
  COMMENT "Site: sw.js with the site's files and version")
add_custom_target(site ALL DEPENDS ${site_files} ${site_dir}/sw.js)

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

  file(GLOB_RECURSE node_core_sources CONFIGURE_DEPENDS
    src/platform/*.cpp src/model/*.cpp src/menu/*.cpp src/mainscreen/*.cpp src/screens/*.cpp src/app/*.cpp
    src/colourcode/*.cpp)
  list(FILTER node_core_sources EXCLUDE REGEX "/src/platform/(sdl|web)/|/src/platform/headless/PngImage\\.cpp$|/src/app/main\\.cpp$")
  file(GLOB_RECURSE node_test_sources CONFIGURE_DEPENDS tests/*.cpp)
  # gtest's capture of standard output needs file descriptors that NODERAWFS does not dup; the
  # terminal on standard output and the standard descriptors are the desktop process's (the page
  # has its own), and the command line is the desktop executable's (its library is tested here).
  list(FILTER node_test_sources EXCLUDE REGEX "/tests/(realwindow|web|cli)/|/tests/support/Golden\\.cpp$|/tests/sdl/StdoutTerminalTest\\.cpp$|/tests/platform/StandardStreamsTest\\.cpp$")
  # The browser backend too, against a stand-in for the page (tests/node/WebBackendTest.cpp).
  add_executable(ohmchromatix-tests ${node_core_sources} ${node_test_sources} src/platform/web/WebBackend.cpp)
  target_include_directories(ohmchromatix-tests PRIVATE src tests)
  target_compile_definitions(ohmchromatix-tests PRIVATE OHM_GOLDEN_DIR="${CMAKE_SOURCE_DIR}/tests/golden")
  target_link_libraries(ohmchromatix-tests PRIVATE gtest gtest_main gmock)
  target_link_options(ohmchromatix-tests PRIVATE
    -fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
    -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sTOTAL_STACK=4MB)
  set_target_properties(ohmchromatix-tests PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  set_property(TARGET ohmchromatix-tests PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
  add_custom_target(node-tests ALL DEPENDS ohmchromatix-tests)
endif()
