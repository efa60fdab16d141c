/*
 * Ties each save record's enum value to its file names and log texts in one compile-time table.
 * InfoOf goes from id to row by direct indexing, and SaveRecordFromStem goes from a stem back to
 * the id by searching the same rows. The table's order therefore has to follow the enum's order
 * exactly.
 */
#pragma once
// The sixteen save records in load order, with their file names and log labels.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The values double as indexes into SaveRecordInfos, so they must start at 0 and stay without
// gaps. A new record needs an enumerator, a row at the same position and a higher SaveRecordCount.
enum class SaveRecordId {
  Node,
  Currency,
  Sector,
  Module,
  WeaponEquipIndex,
  DataMining,
  Benchmark,
  Overclock,
  ETC,
  ExtraStage,
  Infinity,
  GameClear,
  Options,
  Tutorial,
  ModulePage,
  Achievement,
};

// Too many rows for this count fail to compile, but too few do not: the remaining rows would have
// empty names and the id Node.
inline constexpr std::size_t SaveRecordCount = 16;

// The views point at string literals, so they stay valid for the life of the program and can be
// kept without copying.
struct SaveRecordInfo {
  SaveRecordId id;
  std::string_view stem;  // "node": the files are "save_node.dat" and "save_node.bak"
  std::string_view saveFile;
  std::string_view backupFile;
  std::string_view label;       // information and warning texts: "Node data saved successfully"
  std::string_view errorLabel;  // error texts: "Failed to save node data: ..."
};

inline constexpr std::array<SaveRecordInfo, SaveRecordCount> SaveRecordInfos{{
    {SaveRecordId::Node, "node", "save_node.dat", "save_node.bak", "Node", "node"},
    {SaveRecordId::Currency, "currency", "save_currency.dat", "save_currency.bak", "Currency", "currency"},
    {SaveRecordId::Sector, "sector", "save_sector.dat", "save_sector.bak", "Sector", "sector"},
    {SaveRecordId::Module, "module", "save_module.dat", "save_module.bak", "Module", "module"},
    {SaveRecordId::WeaponEquipIndex, "weapon_equipindex", "save_weapon_equipindex.dat",
     "save_weapon_equipindex.bak", "WeaponEquipIndex", "weapon equip index"},
    {SaveRecordId::DataMining, "datamining", "save_datamining.dat", "save_datamining.bak", "DataMining",
     "datamining"},
    {SaveRecordId::Benchmark, "benchmark", "save_benchmark.dat", "save_benchmark.bak", "Benchmark",
     "benchmark"},
    {SaveRecordId::Overclock, "overclock", "save_overclock.dat", "save_overclock.bak", "Overclock",
     "overclock"},
    {SaveRecordId::ETC, "etc", "save_etc.dat", "save_etc.bak", "ETC", "ETC"},
    {SaveRecordId::ExtraStage, "extrastage", "save_extrastage.dat", "save_extrastage.bak", "ExtraStage",
     "extrastage"},
    {SaveRecordId::Infinity, "infinity", "save_infinity.dat", "save_infinity.bak", "Infinity", "infinity"},
    {SaveRecordId::GameClear, "gameclear", "save_gameclear.dat", "save_gameclear.bak", "GameClear",
     "gameclear"},
    {SaveRecordId::Options, "options", "save_options.dat", "save_options.bak", "Options", "options"},
    {SaveRecordId::Tutorial, "tutorial", "save_tutorial.dat", "save_tutorial.bak", "Tutorial", "tutorial"},
    {SaveRecordId::ModulePage, "modulepage", "save_modulepage.dat", "save_modulepage.bak", "ModulePage",
     "modulepage"},
    {SaveRecordId::Achievement, "achievement", "save_achievement.dat", "save_achievement.bak", "Achievement",
     "achievement"},
}};

// There is no bounds check: an id cast from an integer outside 0 to 15 would read past the table.
inline constexpr const SaveRecordInfo& InfoOf(SaveRecordId id) {
  return SaveRecordInfos[static_cast<std::size_t>(id)];
}

// The record named by its stem ("node", "weapon_equipindex" ...), or nothing.
inline std::optional<SaveRecordId> SaveRecordFromStem(std::string_view stem) {
  for (const auto& info : SaveRecordInfos) {
    // The match is exact and case-sensitive: "etc" finds ETC, while "ETC" or "save_etc.dat" finds
    // nothing.
    if (info.stem == stem) return info.id;
  }
  return std::nullopt;
}
