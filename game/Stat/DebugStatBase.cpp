/*
 * Copies by expanding the shared field list, so a stat added there is mirrored too.
 */
#include "game/Stat/DebugStatBase.h"

#include "game/Stat/StatBase.h"

void DebugStatBase::FromStatBase(const StatBase& statBase) {
#define HALCY_STAT_DEBUG_COPY(name, id) name = statBase.name.Value().ToDouble();
  HALCY_STAT_FIELDS(HALCY_STAT_DEBUG_COPY)
#undef HALCY_STAT_DEBUG_COPY
}
