#pragma once
// One currency balance, keyed in the currency map by its CurrencyType value.
#include <cstdint>
#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct Save_Currency {
  int32_t enumId = 0;       // the CurrencyType value (Bit 10, Byte 20, RAM 30, Cache 40, Script 50)
  BigDouble currencyValue;  // no lower or upper bound
  HALCY_RECORD_FIELDS(Save_Currency, enumId, currencyValue)
};
