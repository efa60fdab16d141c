#pragma once
// Every row type's JSON formatter (the table sources), compiled once instead of in each unit
// that reads or dumps a table source: reading in TableRowJsonRead.cpp, writing in
// TableRowJsonWrite.cpp.
#include "game/DataTable/DataTableList.h"
#include "game/DataTable/Format/RecordJson.h"

#define HALCY_TABLE_ROW_JSON_DECLARE(Row, Grouped) extern template struct JsonFormatter<DataTable_##Row>;
HALCY_DATA_TABLE_ROW_TYPES(HALCY_TABLE_ROW_JSON_DECLARE)
#undef HALCY_TABLE_ROW_JSON_DECLARE
