#pragma once
// Inspection mirror of a stat sheet: every stat as a plain double under the sheet's field
// names, carried as displayStat by the player character and each weapon. No rule reads it.
#include "game/Stat/StatId.h"

class StatBase;

struct DebugStatBase {
#define HALCY_STAT_DEBUG_MEMBER(name, id) double name = 0.0;
  HALCY_STAT_FIELDS(HALCY_STAT_DEBUG_MEMBER)
#undef HALCY_STAT_DEBUG_MEMBER

  // Each field = the sheet field's effective value as a double, as StatBase::GetStatValue reads it.
  void FromStatBase(const StatBase& statBase);
};
