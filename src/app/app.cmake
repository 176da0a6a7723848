# The application library: start-up, environment, configuration, registry modules, routes,
# theme, platform wrappers, and every screen (src/presentation) with its state holders and QML.
# Included from src/CMakeLists.txt so that QML files of src/app and src/presentation share one
# module ("Pos.App") with resource paths relative to src/.
file(GLOB_RECURSE _pos_app_src CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/app/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/app/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/presentation/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/presentation/*.h)
list(FILTER _pos_app_src EXCLUDE REGEX "/app/main\\.cpp$")
file(GLOB_RECURSE _pos_app_qml CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/app/*.qml ${CMAKE_CURRENT_SOURCE_DIR}/presentation/*.qml)

qt_add_library(pos_app STATIC ${_pos_app_src})
qt_add_qml_module(pos_app
  URI Pos.App
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  QML_FILES ${_pos_app_qml}
  DEPENDENCIES QtQuick)
target_include_directories(pos_app PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/packages ${PROJECT_BINARY_DIR}/src)
# The generated QML type registrations include registered headers by their bare names.
set(_pos_app_header_dirs)
foreach(_f ${_pos_app_src})
  if(_f MATCHES "\\.h$")
    get_filename_component(_d ${_f} DIRECTORY)
    list(APPEND _pos_app_header_dirs ${_d})
  endif()
endforeach()
list(REMOVE_DUPLICATES _pos_app_header_dirs)
target_include_directories(pos_app PRIVATE ${_pos_app_header_dirs})
target_link_libraries(pos_app PUBLIC pos_data pos_models pos_local pos_network pos_mqtt pos_messages pos_utils pos_core
  Qt6::Quick Qt6::Qml Qt6::QuickControls2 Qt6::Multimedia Qt6::TextToSpeech Qt6::Svg QCoro6::Qml)
if(TARGET pos_widgets)
  target_link_libraries(pos_app PUBLIC pos_widgets)
endif()
# The embedded web view's browser engine: a module loaded on the first web view.
include(${CMAKE_CURRENT_SOURCE_DIR}/presentation/widgets/web_view/engine/web_engine_module.cmake)

# Compiled deployment values (build settings, see cmake/PosBuildSettings.cmake).
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/app/env/env_values.h.in ${PROJECT_BINARY_DIR}/src/app/env/env_values.h @ONLY)

# Assets (icons, sounds, images, the feature-configuration asset) under ":/assets/…".
file(GLOB_RECURSE _pos_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
list(FILTER _pos_assets EXCLUDE REGEX "/\\.keep$")
if(_pos_assets)
  qt_add_resources(pos_app "pos_assets" PREFIX "/" BASE ${PROJECT_SOURCE_DIR}
    FILES ${_pos_assets})
endif()

qt_add_executable(pos-terminal ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(pos-terminal PRIVATE pos_app pos_appplugin)
set_target_properties(pos-terminal PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/src/app)
