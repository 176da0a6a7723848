# pos_library(<name> DIRS <dir>... [DEPS ...] [PCH header...]): a static library from every C++
# file below the given folders. New files are picked up on the next build (CONFIGURE_DEPENDS),
# so an area can grow without touching the build files. A library with no sources yet is an
# interface library carrying its include folders and dependencies.
function(pos_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PCH" ${ARGN})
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
    target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
    if(ARG_PCH)
      target_precompile_headers(${name} PRIVATE ${ARG_PCH})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/packages ${PROJECT_BINARY_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# pos_test(<name> DIRS <dir>... [DEPS ...]): one GoogleTest executable from every test file
# below the folders (one executable per area keeps the build short). Nothing is made while the
# folders hold no test file. POS_TEST_DATA_DIR is the first folder's "data".
function(pos_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(_src)
  set(_hdr)
  foreach(_d ${ARG_DIRS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_d}/*.cpp)
    list(APPEND _src ${_found})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_d}/*.h)
    list(APPEND _hdr ${_found})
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_CONTROLS_STYLE=Basic")
endfunction()
