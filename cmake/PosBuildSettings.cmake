# Deployment values of the terminal. They are build settings: pass -DPOS_…=… to change them.
# The defaults point at the bundled demo back office and broker on loopback.
set(POS_PROJECT_NAME "vantorel" CACHE STRING "Brand of the build: vantorel, ombrix, peltara or drevik")
set(POS_ENVIRONMENT "prod" CACHE STRING "Deployment environment name; \"dev\" marks a development build")
set(POS_BASE_URL "http://127.0.0.1:18080" CACHE STRING "REST back end")
set(POS_INVENTORY_BASE_URL "http://127.0.0.1:18080/graphql" CACHE STRING "Inventory GraphQL endpoint")
set(POS_DEFAULT_LANG "vi" CACHE STRING "Language used when none was chosen")
set(POS_RESOURCE_URL "http://127.0.0.1:18080/resources" CACHE STRING "Static resources and update feed")
set(POS_MQTT_HOST "ws://127.0.0.1:18083/mqtt" CACHE STRING "MQTT broker (wss:// in production)")
set(POS_SENTRY_DSN "" CACHE STRING "Crash-reporting address (secret; read by no operation)")
set(POS_PORTAL_WEB_URL "https://{tenant}.portal.example.invalid" CACHE STRING "Tenant portal template")
set(POS_PORTAL_URL "https://portal.example.invalid" CACHE STRING "Portal API")
set(POS_CRM_URL "http://127.0.0.1:18080/crm" CACHE STRING "Customer-relations back end")
set(POS_CONFIG_URL "" CACHE STRING "Remote copy of the feature configuration")
set(POS_INVOICE_URL "https://portal.example.invalid/invoice" CACHE STRING "Invoice page")

# The brand must be exactly one of the four: an empty or unknown name would otherwise switch
# every brand flag on (each flag tests whether its brand word contains the project name).
set(_pos_brands vantorel ombrix peltara drevik)
if(NOT POS_PROJECT_NAME IN_LIST _pos_brands)
  message(FATAL_ERROR "POS_PROJECT_NAME must be one of ${_pos_brands}, got '${POS_PROJECT_NAME}'")
endif()
if(POS_ENVIRONMENT STREQUAL "")
  message(FATAL_ERROR "POS_ENVIRONMENT must not be empty")
endif()

# The build number after the version ("1.4.2.57"): given with -DPOS_BUILD_NUMBER=…, or else the
# number of commits of the source tree when the build folder is configured (0 for a tree without
# git history).
set(POS_BUILD_NUMBER "" CACHE STRING "Build number shown after the version; empty: the commit count")
set(_pos_build_number "${POS_BUILD_NUMBER}")
if(_pos_build_number STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE _pos_build_number OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE _pos_git_result ERROR_QUIET)
    if(NOT _pos_git_result EQUAL 0)
      set(_pos_build_number "")
    endif()
  endif()
  if(_pos_build_number STREQUAL "")
    set(_pos_build_number 0)
  endif()
endif()
if(NOT _pos_build_number MATCHES "^[0-9]+$")
  message(FATAL_ERROR "POS_BUILD_NUMBER must be a whole number, got '${_pos_build_number}'")
endif()
# What the compiled version reads (POS_APP_BUILD_NUMBER); the cache value stays as given.
set(POS_APP_BUILD_NUMBER "${_pos_build_number}")
message(STATUS "Build number: ${POS_APP_BUILD_NUMBER}")
