#pragma once
// State of the idle Bit-to-Cache converter.
#include "engine/runtime/DateTime.h"
#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct Save_DataMining {
  BigDouble inputCapacityNow;                               // deposited Bit not yet mined
  BigDouble generatedDataNow;                               // mined data not yet converted to Cache
  BigDouble cacheToClaim;                                   // Cache waiting to be claimed
  double miningTimer = 0.0;                                 // seconds toward the next mining step
  engine::DateTime lastSaveTime = engine::DateTime::Now();  // start of the offline catch-up after a load
  HALCY_RECORD_FIELDS(Save_DataMining, inputCapacityNow, generatedDataNow, cacheToClaim, miningTimer,
                      lastSaveTime)
};
