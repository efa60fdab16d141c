// Every row type's record formatter, compiled here once (declared extern in DataTableLoader.inl).
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/DataTableLoader.inl"

#define HALCY_DATA_TABLE_FORMATTER_DEFINE(Row, Grouped) HALCY_DATA_TABLE_FORMATTER(, Row, Grouped)
HALCY_DATA_TABLE_ROW_TYPES(HALCY_DATA_TABLE_FORMATTER_DEFINE)
#undef HALCY_DATA_TABLE_FORMATTER_DEFINE
