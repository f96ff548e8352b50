# How every target of the program is made. Each folder of src/ is one library, made by
# ohm_library() in the folder's CMakeLists.txt, which names its sources and the libraries it
# uses; reading that file tells what the folder may touch.
#
# Includes are rooted at src/ ("platform/Display.h"). A library does not put src/ on anyone's
# include path: it gets an include root of its own in the build tree, include/NAME/, holding its
# folder's headers (symbolic links to them) at the folder's path, and makes that root PUBLIC.
# A target therefore sees the headers of the libraries it links and of those below them, and
# nothing else: an include against the layering does not compile.
#
#   ohm_library(NAME [SOURCES file...] [USES lib...] [PRIVATE_USES lib...] [DEFINITIONS def...])
#     No SOURCES: a header-only (INTERFACE) library.
#   ohm_executable(NAME SOURCES file... [USES lib...] [DEFINITIONS def...] [INCLUDES dir...]
#                  [FLAVOUR flavour])
#   ohm_twin(NAME FLAVOUR flavour [AS twin-name] [EXTRA_SOURCES file...])
#     The same target and its whole link closure once more, built with other options: a
#     flavour. The twin is NAME-FLAVOUR and links LIB-FLAVOUR for every library of the program
#     it links (each made once), and the same outside libraries. An executable of a FLAVOUR is
#     made that way from the start. Flavours: sanitized (ohm_sanitized_twin(), the sanitizers),
#     and in the browser build node (cmake/Web.cmake).

get_filename_component(OHM_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)
# The instrumentation makes g++ 12 see uninitialised reads that are not there.
set(OHM_SANITIZED_COMPILE_OPTIONS
  -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all -O1 -g
  $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
set(OHM_SANITIZED_LINK_OPTIONS -fsanitize=address,undefined)
# The desktop's plain targets take what Debian builds its packages with (dpkg-buildflags, with
# bindnow); the sanitized ones go without, since fortified calls would bypass the sanitizers.
if(NOT EMSCRIPTEN)
  set(OHM_PLAIN_COMPILE_OPTIONS
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2> -fstack-protector-strong -Wformat -Werror=format-security)
  set(OHM_PLAIN_LINK_OPTIONS -Wl,-z,relro -Wl,-z,now)
endif()

# Puts the headers of FOLDER (a path below src/) into the include root ROOT.
function(_ohm_expose_headers root folder)
  set(target_dir ${root}/${folder})
  file(MAKE_DIRECTORY ${target_dir})
  # Headers only of this folder, not of the folders below it (a backend is a library of its own).
  file(GLOB headers CONFIGURE_DEPENDS LIST_DIRECTORIES false ${OHM_SOURCE_ROOT}/${folder}/*.h)
  set(names)
  foreach(header IN LISTS headers)
    get_filename_component(file_name ${header} NAME)
    list(APPEND names ${file_name})
    file(CREATE_LINK ${header} ${target_dir}/${file_name} SYMBOLIC)
  endforeach()
  # A header that went away leaves no link behind (generated headers are files, not links).
  file(GLOB present LIST_DIRECTORIES false ${target_dir}/*)
  foreach(entry IN LISTS present)
    get_filename_component(file_name ${entry} NAME)
    if(IS_SYMLINK ${entry} AND NOT file_name IN_LIST names)
      file(REMOVE ${entry})
    endif()
  endforeach()
endfunction()

function(_ohm_absolute out)
  set(files)
  foreach(file IN LISTS ARGN)
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND files ${file})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# What every target gets: a plain target the options of the build (OHM_PLAIN_COMPILE_OPTIONS,
# and OHM_PLAIN_LINK_OPTIONS for executables), a target of FLAVOUR those of the flavour
# (OHM_<FLAVOUR>_COMPILE_OPTIONS and OHM_<FLAVOUR>_LINK_OPTIONS) instead.
function(_ohm_configure name kind flavour)
  if(kind STREQUAL "INTERFACE")
    return()
  endif()
  if(flavour)
    string(TOUPPER ${flavour} prefix)
    target_compile_options(${name} PRIVATE ${OHM_${prefix}_COMPILE_OPTIONS})
    target_link_options(${name} PUBLIC ${OHM_${prefix}_LINK_OPTIONS})
  else()
    target_compile_options(${name} PRIVATE ${OHM_PLAIN_COMPILE_OPTIONS})
    if(kind STREQUAL "EXECUTABLE")
      target_link_options(${name} PRIVATE ${OHM_PLAIN_LINK_OPTIONS})
    endif()
  endif()
endfunction()

# The twin of FLAVOUR of each program library in ARGN, made when first asked for; outside
# libraries and header-only ones as they are.
function(_ohm_twins out flavour)
  set(libraries)
  foreach(library IN LISTS ARGN)
    if(flavour AND TARGET ${library})
      get_target_property(kind ${library} OHM_KIND)
      if(kind AND NOT kind STREQUAL "INTERFACE")
        if(NOT TARGET ${library}-${flavour})
          ohm_twin(${library} FLAVOUR ${flavour})
        endif()
        set(library ${library}-${flavour})
      endif()
    endif()
    list(APPEND libraries ${library})
  endforeach()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

function(_ohm_make name kind flavour)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "ROOT" "SOURCES;USES;PRIVATE_USES;DEFINITIONS;INCLUDES")
  _ohm_twins(uses "${flavour}" ${arg_USES})
  _ohm_twins(private_uses "${flavour}" ${arg_PRIVATE_USES})
  if(kind STREQUAL "EXECUTABLE")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    target_link_libraries(${name} PRIVATE ${uses} ${private_uses})
    target_include_directories(${name} PRIVATE ${arg_INCLUDES})
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
  elseif(kind STREQUAL "INTERFACE")
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${arg_ROOT})
    target_link_libraries(${name} INTERFACE ${uses})
  else()
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${arg_ROOT} PRIVATE ${arg_INCLUDES})
    target_link_libraries(${name} PUBLIC ${uses} PRIVATE ${private_uses})
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
  endif()
  # What a twin is made from: the lists as written, before any flavour.
  set_target_properties(${name} PROPERTIES
    OHM_KIND ${kind} OHM_ROOT "${arg_ROOT}" OHM_SOURCES "${arg_SOURCES}" OHM_USES "${arg_USES}"
    OHM_PRIVATE_USES "${arg_PRIVATE_USES}" OHM_DEFINITIONS "${arg_DEFINITIONS}"
    OHM_INCLUDES "${arg_INCLUDES}")
  _ohm_configure(${name} ${kind} "${flavour}")
endfunction()

function(ohm_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;PRIVATE_USES;DEFINITIONS")
  file(RELATIVE_PATH folder ${OHM_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  _ohm_expose_headers(${root} ${folder})
  _ohm_absolute(sources ${arg_SOURCES})
  if(sources)
    set(kind STATIC)
  else()
    set(kind INTERFACE)
  endif()
  _ohm_make(${name} ${kind} "" ROOT ${root} SOURCES ${sources} USES ${arg_USES}
            PRIVATE_USES ${arg_PRIVATE_USES} DEFINITIONS ${arg_DEFINITIONS})
endfunction()

function(ohm_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FLAVOUR" "SOURCES;USES;DEFINITIONS;INCLUDES")
  _ohm_absolute(sources ${arg_SOURCES})
  _ohm_absolute(includes ${arg_INCLUDES})
  _ohm_make(${name} EXECUTABLE "${arg_FLAVOUR}" SOURCES ${sources} USES ${arg_USES}
            DEFINITIONS ${arg_DEFINITIONS} INCLUDES ${includes})
endfunction()

function(ohm_twin name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FLAVOUR;AS" "EXTRA_SOURCES")
  if(NOT arg_AS)
    set(arg_AS ${name}-${arg_FLAVOUR})
  endif()
  _ohm_absolute(extra ${arg_EXTRA_SOURCES})
  foreach(property KIND ROOT SOURCES USES PRIVATE_USES DEFINITIONS INCLUDES)
    get_target_property(${property} ${name} OHM_${property})
    if(NOT ${property})
      set(${property})
    endif()
  endforeach()
  _ohm_make(${arg_AS} ${KIND} ${arg_FLAVOUR} ROOT ${ROOT} SOURCES ${SOURCES} ${extra} USES ${USES}
            PRIVATE_USES ${PRIVATE_USES} DEFINITIONS ${DEFINITIONS} INCLUDES ${INCLUDES})
  # What must be built first, such as the generator of a source.
  get_target_property(first ${name} MANUALLY_ADDED_DEPENDENCIES)
  if(first)
    add_dependencies(${arg_AS} ${first})
  endif()
endfunction()

# The sanitized flavour: AddressSanitizer and UndefinedBehaviorSanitizer.
function(ohm_sanitized_twin name)
  ohm_twin(${name} FLAVOUR sanitized ${ARGN})
endfunction()
