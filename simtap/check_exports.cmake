# cmake -DOBJDUMP=... -DLIBRARY=... -P check_exports.cmake
# Fails unless the library exports exactly the names of simtap.h, undecorated.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/export_names.cmake)

if(LIBRARY MATCHES "\\.dll$")
    execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "Name Pointer. Table[^\n]*(\n\t[^\n]+)+" table "${dump}")
    string(REGEX REPLACE "[][]" "" table "${table}")
    string(REGEX MATCHALL "\n\t[^\n]+" found "${table}")
else()
    execute_process(COMMAND ${OBJDUMP} -T ${LIBRARY} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "\n[0-9a-f]+ [^\n]+" found "${dump}")
    list(FILTER found EXCLUDE REGEX "\\*UND\\*")
endif()
list(TRANSFORM found REPLACE ".* " "")

set(missing ${export_names})
list(REMOVE_ITEM missing ${found})
list(REMOVE_ITEM found ${export_names})
if(missing OR found OR NOT export_names)
    message(FATAL_ERROR "${LIBRARY}\nlacks: ${missing}\nexports besides: ${found}")
endif()
