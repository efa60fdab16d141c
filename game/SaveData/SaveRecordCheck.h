#pragma once
// Consistency of a decoded save record. The files carry no integrity tag, so damage that
// still decodes (a flipped IV byte changes the first plaintext block exactly) is caught here:
// each check names the first thing a record written by this game could never hold (a map key
// that differs from its entry's own id, a currency kind that does not exist, a slot outside
// 1..9, two equipped modules in one slot, a number that is not finite ...), or returns an
// empty text. The save layer runs the same check before every write, so a file it writes
// always passes its own load.
#include <string>

#include "game/SaveData/SaveGroup.h"

std::string CheckSaveRecord(const SaveNodeMap& node);
std::string CheckSaveRecord(const SaveCurrencyMap& currency);
std::string CheckSaveRecord(const SaveSectorMap& sector);
std::string CheckSaveRecord(const SaveModuleList& modules);
std::string CheckSaveRecord(const Save_WeaponEquipIndex& weaponOrder);
std::string CheckSaveRecord(const Save_DataMining& mining);
std::string CheckSaveRecord(const Save_Benchmark& benchmark);
std::string CheckSaveRecord(const SaveOverclockMap& overclock);
std::string CheckSaveRecord(const Save_ETC& etc);
std::string CheckSaveRecord(const SaveExtraStageMap& extraStage);
std::string CheckSaveRecord(const SaveInfinityMap& infinity);
std::string CheckSaveRecord(const SaveData_GameClear& gameClear);
std::string CheckSaveRecord(const Save_Options& options);
std::string CheckSaveRecord(const SaveTutorialMap& tutorial);
std::string CheckSaveRecord(const Save_ModulePage& modulePage);
std::string CheckSaveRecord(const SaveData_Achievement& achievement);

// The five kinds a balance may be kept for (Bit, Byte, RAM, Cache, Script).
bool IsSavedCurrencyKind(int32_t currencyType);

// The node tree's weapon branches are numbered 1 to 4.
bool IsWeaponBranchChoice(int32_t choice);

// The highest game speed a stage accepts; the engine's time scale goes no further.
inline constexpr float kMaxGameSpeedRate = 100.0f;
