# pos_library(<name> DIRS <dir>... [DEPS ...]): a static library from every C++
# file below the given folders. New files are picked up on the next build (CONFIGURE_DEPENDS),
# so an area can grow without touching the build files. A library with no sources yet is an
# interface library carrying its include folders and dependencies.
function(pos_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(_src)
  foreach(_d ${ARG_DIRS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_d}/*.cpp ${_d}/*.h)
    list(APPEND _src ${_found})
  endforeach()
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(_src)
    foreach(_d ${ARG_DIRS})
      file(GLOB_RECURSE _hdr CONFIGURE_DEPENDS ${_d}/*.h)
      list(APPEND _src ${_hdr})
    endforeach()
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/packages ${PROJECT_BINARY_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/packages ${PROJECT_BINARY_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# pos_test(<name> DIRS <dir>... [EXCLUDE <dir>...] [DEPS ...]): one GoogleTest executable from
# every test file below the folders but those below EXCLUDE (a folder with an executable of its
# own); one executable per area keeps the build short. Nothing is made while the folders hold no
# test file. POS_TEST_DATA_DIR is the first folder's "data".
function(pos_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(_src)
  set(_hdr)
  foreach(_d ${ARG_DIRS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_d}/*.cpp)
    list(APPEND _src ${_found})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_d}/*.h)
    list(APPEND _hdr ${_found})
  endforeach()
  foreach(_x ${ARG_EXCLUDE})
    list(FILTER _src EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${_x}/")
    list(FILTER _hdr EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${_x}/")
  endforeach()
  if(NOT _src)
    return()
  endif()
  list(GET ARG_DIRS 0 _first)
  add_executable(${name} ${_src} ${_hdr})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} pos_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    POS_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${_first}/data"
    POS_SOURCE_DIR="${PROJECT_SOURCE_DIR}" POS_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # The discovery passes each property value as one argument, so the environment holds one
  # variable (a list would be split into property names); scripts/test.sh sets the rest. gtest
  # reports the tests of a suite whose SetUpTestSuite failed as "[  SKIPPED ]", which CTest counts
  # as skips: a suite's set-up keeps what failed and its tests' SetUp asserts it.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# pos_qml_library(<name> URI <uri> [DIRS <dir>...] [DEPS ...] [QML_DEPS <uri>...]):
# a static library that is also a QML module. It takes every C++ and QML file below the folders
# (relative to the calling CMakeLists.txt; default: all of it), so a page's resource path is
# "qrc:/qt/qml/<uri as a path>/<file below the folder>". Whoever links the library also links its
# static QML plugin, so the module's types are registered without further steps.
function(pos_qml_library name)
  cmake_parse_arguments(ARG "" "URI" "DIRS;DEPS;QML_DEPS;RESOURCES" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  set(_src)
  set(_qml)
  foreach(_d ${ARG_DIRS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.h)
    list(APPEND _src ${_found})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/*.qml)
    list(APPEND _qml ${_found})
  endforeach()
  list(TRANSFORM _qml REPLACE "^\\./" "")
  qt_add_library(${name} STATIC ${_src})
  set(_extra)
  if(_qml)
    list(APPEND _extra QML_FILES ${_qml})
  endif()
  if(ARG_RESOURCES)
    list(APPEND _extra RESOURCES ${ARG_RESOURCES})
  endif()
  # IMPORT_PATH is what puts the built modules on qmlcachegen's command line (Qt 6.4): without it
  # it knows none of the project's imports (Theme, S, the widgets) and leaves every binding that
  # reads them to the interpreter.
  qt_add_qml_module(${name}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY}
    ${_extra}
    DEPENDENCIES QtQuick ${ARG_QML_DEPS})
  pos_qml_cache_loader_alone(${name})
  pos_qml_cache_follows_imports(${name} ${ARG_QML_DEPS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/packages ${PROJECT_BINARY_DIR}/src)
  # The generated QML type registrations include registered headers by their bare names.
  set(_dirs)
  foreach(_f ${_src})
    if(_f MATCHES "\\.h$")
      get_filename_component(_dir ${_f} DIRECTORY)
      list(APPEND _dirs ${_dir})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  target_include_directories(${name} PRIVATE ${_dirs})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_link_libraries(${name} INTERFACE ${name}plugin)
endfunction()

# pos_qml_cache_loader_alone(<target>): qmlcachegen writes one C++ file per QML file and one
# loader per module. Each per-QML file keeps everything it defines in a namespace of its own
# (QmlCacheGeneratedCode::<resource path>) and includes only Qt headers, so those files go into
# the library's batches like its own files: most of their cost is the Qt private headers, parsed
# once per batch instead of once per QML file. The loader stays alone: its `Registry` and
# `unitRegistry` sit in an anonymous namespace, where a library file of the same batch could
# have its own. Qt adds the files when the folder is finished, so the marking waits until then
# (newer Qt versions put them in a target of their own, <target>_qmlcache).
function(pos_qml_cache_loader_alone name)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _pos_qml_cache_loader_alone_now [[${name}]])")
endfunction()
function(_pos_qml_cache_loader_alone_now name)
  get_target_property(_all ${name} SOURCES)
  if(TARGET ${name}_qmlcache)
    get_target_property(_cache ${name}_qmlcache SOURCES)
    list(APPEND _all ${_cache})
  endif()
  list(FILTER _all INCLUDE REGEX "/\\.rcc/qmlcache/[^/]*qmlcache_loader\\.cpp$")
  if(_all)
    set_source_files_properties(${_all} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# pos_qml_cache_follows_imports(<target> <uri>...): qmlcachegen compiles a QML file against the
# type files of the modules it imports (found on the import path), but Qt makes its output depend
# on the file's own module only. Each generated file here is made to depend on the type files of
# the project's modules it imports too, so a property added to or taken from an imported type
# compiles the importing QML again instead of keeping code made for the old type. The imports are
# the project's own modules, each defined before (its folder comes first).
function(pos_qml_cache_follows_imports name)
  get_target_property(_uri ${name} QT_QML_MODULE_URI)
  set_property(GLOBAL PROPERTY POS_QML_MODULE_${_uri} ${name})
  set(_types)
  foreach(_import ${ARGN})
    get_property(_module GLOBAL PROPERTY POS_QML_MODULE_${_import})
    if(NOT _module)
      message(FATAL_ERROR "${name} imports ${_import}, which is not defined yet: a module's "
        "folder comes after the folders of the modules it imports")
    endif()
    get_target_property(_dir ${_module} QT_QML_MODULE_OUTPUT_DIRECTORY)
    get_target_property(_file ${_module} QT_QML_MODULE_TYPEINFO)
    list(APPEND _types ${_dir}/${_file})
  endforeach()
  if(_types)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _pos_qml_cache_follows_imports_now [[${name}]] [[${_types}]])")
  endif()
endfunction()
function(_pos_qml_cache_follows_imports_now name types)
  get_target_property(_all ${name} SOURCES)
  list(FILTER _all INCLUDE REGEX "/\\.rcc/qmlcache/.*_qml\\.cpp$")
  foreach(_f ${_all})
    add_custom_command(OUTPUT ${_f} APPEND DEPENDS ${types})
  endforeach()
endfunction()
