#pragma once
// The options kept in the save rather than in the preference store.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct Save_Options {
  bool isDPSCounter = false;
  bool isDamageDebug = false;
  bool isNoiseEffect = false;  // a new game sets it true
  float gameSpeedRate = 1.0f;  // time scale of the stage scenes; the options save raises values below 1
  HALCY_RECORD_FIELDS(Save_Options, isDPSCounter, isDamageDebug, isNoiseEffect, gameSpeedRate)
};
