# The names that simtap.h declares, in `export_names`.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/simtap.h export_names REGEX "^SIMTAP_EXPORT ")
list(TRANSFORM export_names REPLACE "^SIMTAP_EXPORT ([A-Za-z0-9]+).*" "\\1")
list(FILTER export_names EXCLUDE REGEX "^$")
