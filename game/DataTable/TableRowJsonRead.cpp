/*
 * Instantiates the reading half, From, for the listed row types.
 */
#include "game/DataTable/TableRowJson.h"

#define HALCY_TABLE_ROW_JSON_READ(Row, Grouped) \
  template void JsonFormatter<DataTable_##Row>::From(const Json&, DataTable_##Row&);
HALCY_DATA_TABLE_ROW_TYPES(HALCY_TABLE_ROW_JSON_READ)
#undef HALCY_TABLE_ROW_JSON_READ
