// Every row type's table loader (keyed, and grouped for the grouped tables), compiled here
// once (declared extern in DataTableLoader.inl).
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/DataTableLoader.inl"

#define HALCY_DATA_TABLE_LOADER_DEFINE(Row, Grouped) HALCY_DATA_TABLE_LOADER(, Row, Grouped)
HALCY_DATA_TABLE_ROW_TYPES(HALCY_DATA_TABLE_LOADER_DEFINE)
#undef HALCY_DATA_TABLE_LOADER_DEFINE
