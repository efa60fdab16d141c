#pragma once
// Every row type's JSON formatter (the table sources), compiled once in TableRowJson.cpp
// instead of in each unit that reads or dumps a table source.
#include "game/DataTable/DataTableList.h"
#include "game/DataTable/Format/RecordJson.h"

#define HALCY_TABLE_ROW_JSON(Keyword, Row, Grouped) Keyword template struct JsonFormatter<DataTable_##Row>;
#define HALCY_TABLE_ROW_JSON_DECLARE(Row, Grouped) HALCY_TABLE_ROW_JSON(extern, Row, Grouped)
HALCY_DATA_TABLE_ROW_TYPES(HALCY_TABLE_ROW_JSON_DECLARE)
#undef HALCY_TABLE_ROW_JSON_DECLARE
