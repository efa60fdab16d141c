#pragma once
// One bought node level. A group's list gains one entry per purchase, in purchase order.
#include <cstdint>

#include "game/DataTable/Format/RecordFields.h"

struct Save_NodeData {
  int32_t groupId = 0;       // GroupID of the bought node row; equal to the map key
  int32_t dataId = 0;        // ID of the bought node row
  int32_t nodeEnabled = 0;   // toggle nodes: 1 on, 0 off
  int32_t branchActive = 0;  // reserved: written 0, read by nothing
  HALCY_RECORD_FIELDS(Save_NodeData, groupId, dataId, nodeEnabled, branchActive)
};
