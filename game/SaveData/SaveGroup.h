#pragma once
// The player's whole progress: sixteen record members, each stored in a file pair of its own.
// No file holds the group as a whole; its own encoding exists but nothing writes it.
//
// Modules are held through shared pointers because screens keep the live records they were
// handed while the list grows and shrinks; everything else is reached through the manager.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/DataTable/Format/OrderedMap.h"
#include "game/DataTable/Format/RecordFields.h"
#include "game/SaveData/Records/SaveData_Achievement.h"
#include "game/SaveData/Records/SaveData_GameClear.h"
#include "game/SaveData/Records/Save_Benchmark.h"
#include "game/SaveData/Records/Save_Currency.h"
#include "game/SaveData/Records/Save_DataMining.h"
#include "game/SaveData/Records/Save_ETC.h"
#include "game/SaveData/Records/Save_ExtraStage.h"
#include "game/SaveData/Records/Save_Infinity.h"
#include "game/SaveData/Records/Save_Module.h"
#include "game/SaveData/Records/Save_ModulePage.h"
#include "game/SaveData/Records/Save_NodeData.h"
#include "game/SaveData/Records/Save_Options.h"
#include "game/SaveData/Records/Save_Overclock.h"
#include "game/SaveData/Records/Save_SectorData.h"
#include "game/SaveData/Records/Save_Tutorial.h"
#include "game/SaveData/Records/Save_WeaponEquipIndex.h"
#include "game/SaveData/SaveGroupTypes.h"

struct SaveGroup {
  SaveNodeMap Node;
  SaveCurrencyMap Currency;
  SaveSectorMap Sector;
  SaveModuleList Module;
  Save_WeaponEquipIndex WeaponEquipIndex;
  Save_DataMining DataMining;
  Save_Benchmark Benchmark;
  SaveOverclockMap Overclock;
  Save_ETC ETC;
  SaveExtraStageMap ExtraStage;
  SaveInfinityMap Infinity;
  SaveData_GameClear GameClear;
  Save_Options Options;
  SaveTutorialMap Tutorial;
  Save_ModulePage ModulePage;
  SaveData_Achievement Achievement;
  HALCY_RECORD_FIELDS(SaveGroup, Node, Currency, Sector, Module, WeaponEquipIndex, DataMining, Benchmark,
                      Overclock, ETC, ExtraStage, Infinity, GameClear, Options, Tutorial, ModulePage,
                      Achievement)
};
