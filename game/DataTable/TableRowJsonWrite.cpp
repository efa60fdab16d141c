/*
 * Instantiates the writing half, To, for the listed row types.
 */
#include "game/DataTable/TableRowJson.h"

#define HALCY_TABLE_ROW_JSON_WRITE(Row, Grouped) \
  template Json JsonFormatter<DataTable_##Row>::To(const DataTable_##Row&);
HALCY_DATA_TABLE_ROW_TYPES(HALCY_TABLE_ROW_JSON_WRITE)
#undef HALCY_TABLE_ROW_JSON_WRITE
