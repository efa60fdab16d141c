// Every row type's table decoder, compiled here once (declared extern in DataTableLoader.inl).
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/DataTableLoader.inl"

#define HALCY_DATA_TABLE_DECODER_DEFINE(Row, Grouped) HALCY_DATA_TABLE_DECODER(, Row, Grouped)
HALCY_DATA_TABLE_ROW_TYPES(HALCY_DATA_TABLE_DECODER_DEFINE)
#undef HALCY_DATA_TABLE_DECODER_DEFINE
