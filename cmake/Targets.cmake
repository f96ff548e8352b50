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
#   ohm_executable(NAME SOURCES file... [USES lib...] [DEFINITIONS def...] [INCLUDES dir...])
#   ohm_sanitized_twin(NAME [AS twin-name] [EXTRA_SOURCES file...])
#     The same target and its whole link closure once more under AddressSanitizer and
#     UndefinedBehaviorSanitizer: NAME-sanitized, linking LIB-sanitized for every library of the
#     program it links (each made once), and the same outside libraries.

set(OHM_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
set(OHM_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
# What Debian builds its packages with (dpkg-buildflags, with bindnow): for the shipped
# program; the sanitized twins go without, since fortified calls would bypass the sanitizers.
set(OHM_HARDENING_COMPILE_FLAGS
  $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2> -fstack-protector-strong -Wformat -Werror=format-security)
set(OHM_HARDENING_LINK_FLAGS -Wl,-z,relro -Wl,-z,now)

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

# What every target of the program gets, and what its twin gets instead.
function(_ohm_configure name kind sanitized)
  if(NOT kind STREQUAL "INTERFACE")
    if(sanitized)
      # The instrumentation makes g++ 12 see uninitialised reads that are not there.
      target_compile_options(${name} PRIVATE ${OHM_SANITIZER_FLAGS} -O1 -g
                             $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
      target_link_options(${name} PUBLIC -fsanitize=address,undefined)
    elseif(NOT EMSCRIPTEN)
      target_compile_options(${name} PRIVATE ${OHM_HARDENING_COMPILE_FLAGS})
      if(kind STREQUAL "EXECUTABLE")
        target_link_options(${name} PRIVATE ${OHM_HARDENING_LINK_FLAGS})
      endif()
    endif()
  endif()
endfunction()

function(_ohm_make name kind sanitized)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "ROOT" "SOURCES;USES;PRIVATE_USES;DEFINITIONS;INCLUDES")
  if(kind STREQUAL "EXECUTABLE")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_PRIVATE_USES})
    target_include_directories(${name} PRIVATE ${arg_INCLUDES})
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
  elseif(kind STREQUAL "INTERFACE")
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${arg_ROOT})
    target_link_libraries(${name} INTERFACE ${arg_USES})
  else()
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${arg_ROOT} PRIVATE ${arg_INCLUDES})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE_USES})
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
  endif()
  set_target_properties(${name} PROPERTIES
    OHM_KIND ${kind} OHM_ROOT "${arg_ROOT}" OHM_SOURCES "${arg_SOURCES}" OHM_USES "${arg_USES}"
    OHM_PRIVATE_USES "${arg_PRIVATE_USES}" OHM_DEFINITIONS "${arg_DEFINITIONS}"
    OHM_INCLUDES "${arg_INCLUDES}")
  _ohm_configure(${name} ${kind} ${sanitized})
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
  _ohm_make(${name} ${kind} FALSE ROOT ${root} SOURCES ${sources} USES ${arg_USES}
            PRIVATE_USES ${arg_PRIVATE_USES} DEFINITIONS ${arg_DEFINITIONS})
endfunction()

function(ohm_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;DEFINITIONS;INCLUDES")
  _ohm_absolute(sources ${arg_SOURCES})
  _ohm_absolute(includes ${arg_INCLUDES})
  _ohm_make(${name} EXECUTABLE FALSE SOURCES ${sources} USES ${arg_USES}
            DEFINITIONS ${arg_DEFINITIONS} INCLUDES ${includes})
endfunction()

# The twin of each program library in LIBS, made when first asked for; outside libraries as they are.
function(_ohm_twins out)
  set(libraries)
  foreach(library IN LISTS ARGN)
    if(TARGET ${library})
      get_target_property(kind ${library} OHM_KIND)
      if(kind AND NOT kind STREQUAL "INTERFACE")
        if(NOT TARGET ${library}-sanitized)
          ohm_sanitized_twin(${library})
        endif()
        set(library ${library}-sanitized)
      endif()
    endif()
    list(APPEND libraries ${library})
  endforeach()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

function(ohm_sanitized_twin name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "AS" "EXTRA_SOURCES")
  if(NOT arg_AS)
    set(arg_AS ${name}-sanitized)
  endif()
  _ohm_absolute(extra ${arg_EXTRA_SOURCES})
  foreach(property KIND ROOT SOURCES USES PRIVATE_USES DEFINITIONS INCLUDES)
    get_target_property(${property} ${name} OHM_${property})
    if(NOT ${property})
      set(${property})
    endif()
  endforeach()
  _ohm_twins(USES ${USES})
  _ohm_twins(PRIVATE_USES ${PRIVATE_USES})
  _ohm_make(${arg_AS} ${KIND} TRUE ROOT ${ROOT} SOURCES ${SOURCES} ${extra} USES ${USES}
            PRIVATE_USES ${PRIVATE_USES} DEFINITIONS ${DEFINITIONS} INCLUDES ${INCLUDES})
endfunction()
