# Writes the inventory operations into a scratch root and compares them, file by file, with the
# committed ones (each area's <area>_graphql.{h,cpp} beside its document below src/data, and the
# shared ones, every *_graphql.h and *_graphql.cpp below src/data): a file that differs, is
# missing or is left over fails.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${NODE} ${GENERATOR} ${SCRATCH} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${err}")
endif()
file(GLOB_RECURSE fresh RELATIVE ${SCRATCH} ${SCRATCH}/*)
file(GLOB_RECURSE committed RELATIVE ${ROOT} ${ROOT}/src/data/*_graphql.h ${ROOT}/src/data/*_graphql.cpp)
list(SORT fresh)
list(SORT committed)
if(NOT fresh STREQUAL committed)
  message(FATAL_ERROR "generated files ${fresh} but the tree holds ${committed}: build inventory_operations_update")
endif()
foreach(f ${fresh})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${f} ${ROOT}/${f} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${f} differs from what the documents and the schema give: build inventory_operations_update")
  endif()
endforeach()
message(STATUS "the generated inventory operations are what the documents and the schema give")
