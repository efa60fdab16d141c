#pragma once
// The record types of the player's progress, declared only, and the collections the save group
// keeps them in. The save manager's interface needs no more; a unit that reads a record's
// fields includes that record's header (game/SaveData/Records/).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/DataTable/Format/OrderedMap.h"

struct SaveData_Achievement;
struct SaveData_GameClear;
struct Save_Benchmark;
struct Save_Currency;
struct Save_DataMining;
struct Save_ETC;
struct Save_ExtraStage;
struct Save_Infinity;
struct Save_Module;
struct Save_ModulePage;
struct Save_NodeData;
struct Save_Options;
struct Save_Overclock;
struct Save_SectorData;
struct Save_Tutorial;
struct Save_WeaponEquipIndex;
struct SaveGroup;

using SaveNodeMap = OrderedMap<int32_t, std::vector<Save_NodeData>>;
using SaveCurrencyMap = OrderedMap<int32_t, Save_Currency>;
using SaveSectorMap = OrderedMap<int32_t, Save_SectorData>;
using SaveModuleList = std::vector<std::shared_ptr<Save_Module>>;
using SaveOverclockMap = OrderedMap<int32_t, std::vector<Save_Overclock>>;
using SaveExtraStageMap = OrderedMap<int32_t, Save_ExtraStage>;
using SaveInfinityMap = OrderedMap<int32_t, Save_Infinity>;
using SaveTutorialMap = OrderedMap<int32_t, Save_Tutorial>;
