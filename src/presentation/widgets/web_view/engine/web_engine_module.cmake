# The browser-engine module, built when QtWebEngine is installed (else web views show a notice).
# It is a separate shared object next to the terminal, loaded on the first web view: the
# terminal itself never links QtWebEngine, so start-up and memory do not carry the engine. (The
# source ends in .cc so that the application library's source glob leaves it to this module.)
find_package(Qt6 QUIET COMPONENTS WebEngineQuick)
if(TARGET Qt6::WebEngineQuick)
  add_library(pos_web_engine MODULE ${CMAKE_CURRENT_LIST_DIR}/portal_engine_module.cc ${CMAKE_CURRENT_LIST_DIR}/portal_engine_api.h)
  target_link_libraries(pos_web_engine PRIVATE Qt6::WebEngineQuick Qt6::Gui)
  set_target_properties(pos_web_engine PROPERTIES PREFIX "lib" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/src/app
    CXX_VISIBILITY_PRESET hidden)
  add_dependencies(pos_app pos_web_engine)
  target_compile_definitions(pos_app PUBLIC POS_HAS_WEBENGINE=1
    POS_WEB_ENGINE_MODULE_DIR="${PROJECT_BINARY_DIR}/src/app")
endif()
