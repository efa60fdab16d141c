#pragma once
// One owned module instance. The list keeps acquisition order; removal closes the gap.
#include <cstdint>

#include "engine/runtime/DateTime.h"
#include "game/DataTable/Format/RecordFields.h"

struct Save_Module {
  int32_t havedId = 0;                  // instance id, unique within the list
  int32_t groupId = 0;                  // GroupID of the module row
  int32_t dataId = 0;                   // ID of the module row; an upgrade replaces it
  int32_t moduleEquippedSlotIndex = 0;  // 0 or below: in the inventory; 1..9: slot on modulePageIndex
  engine::DateTime acquiredTime;        // local time the module was added
  bool isBreakLock = false;             // locked against breaking down
  int32_t modulePageIndex = 0;          // equip page of an equipped module; 0 in the inventory
  HALCY_RECORD_FIELDS(Save_Module, havedId, groupId, dataId, moduleEquippedSlotIndex, acquiredTime,
                      isBreakLock, modulePageIndex)
};
