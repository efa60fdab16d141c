/*
 * Carries out the save tool's commands, each on a SaveDataManager of its own. Loading and setting
 * call Initialize and so follow the manager's regular load and save path, while dumping and raw
 * writing leave it uninitialized and use it for file paths and reading. RecordNamed turns the
 * user's text into an id, and VisitRecord turns the id into the typed record, so one generic
 * lambda serves every record type. Commands that can fail report on stderr and through their exit
 * code.
 */
#include "app/tools/savetool/SaveToolCommands.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/platform/Log.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/DataTable/Format/RecordJson.h"
#include "game/SaveData/Records/SaveData_Achievement.h"
#include "game/SaveData/Records/SaveData_GameClear.h"
#include "game/SaveData/Records/Save_Benchmark.h"
#include "game/SaveData/Records/Save_DataMining.h"
#include "game/SaveData/Records/Save_ETC.h"
#include "game/SaveData/Records/Save_ModulePage.h"
#include "game/SaveData/Records/Save_Options.h"
#include "game/SaveData/Records/Save_WeaponEquipIndex.h"
#include "game/SaveData/SaveCipher.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveFilePair.h"
#include "game/SaveData/SaveGroup.h"

namespace fs = std::filesystem;

namespace {

// Calls fn with the record that belongs to the id. The record type differs by case, so fn has to
// be generic, yet its return type must be the same for all of them. A new SaveRecordId needs a
// case here.
template <typename Fn>
decltype(auto) VisitRecord(SaveDataManager& m, SaveRecordId id, Fn&& fn) {
  switch (id) {
    case SaveRecordId::Node: return fn(m.Node());
    case SaveRecordId::Currency: return fn(m.Currency());
    case SaveRecordId::Sector: return fn(m.Sector());
    case SaveRecordId::Module: return fn(m.Module());
    case SaveRecordId::WeaponEquipIndex: return fn(m.WeaponEquipIndex());
    case SaveRecordId::DataMining: return fn(m.DataMining());
    case SaveRecordId::Benchmark: return fn(m.Benchmark());
    case SaveRecordId::Overclock: return fn(m.Overclock());
    case SaveRecordId::ETC: return fn(m.ETC());
    case SaveRecordId::ExtraStage: return fn(m.ExtraStage());
    case SaveRecordId::Infinity: return fn(m.Infinity());
    case SaveRecordId::GameClear: return fn(m.GameClear());
    case SaveRecordId::Options: return fn(m.Options());
    case SaveRecordId::Tutorial: return fn(m.Tutorial());
    case SaveRecordId::ModulePage: return fn(m.ModulePage());
    case SaveRecordId::Achievement: return fn(m.Achievement());
  }
  throw std::runtime_error("unknown record");
}

// Prints the list of valid stems itself on a miss, so callers just return 2.
std::optional<SaveRecordId> RecordNamed(const std::string& name) {
  auto id = SaveRecordFromStem(name);
  if (!id) {
    std::string known;
    for (const auto& info : SaveRecordInfos) known += " " + std::string(info.stem);
    std::cerr << "savetool: unknown record '" << name << "'; records:" << known << "\n";
  }
  return id;
}

const char* LevelName(engine::LogType type) {
  switch (type) {
    case engine::LogType::Info: return "info";
    case engine::LogType::Warning: return "warning";
    case engine::LogType::Error: return "error";
  }
  return "";
}

void PrintLog(const engine::LogCapture& capture) {
  for (const auto& message : capture.Messages())
    std::cout << "[" << LevelName(message.type) << "] " << message.text << "\n";
}

// Bytes 0a and ff become "0a ff", a form ParseHex reads back, so a raw dump can be fed to the raw
// write.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) text += " ";
    text += fmt::format("{:02x}", bytes[i]);
  }
  return text;
}

// Gives no value on a foreign character or an odd number of digits. Empty text is valid and yields
// zero bytes.
std::optional<std::vector<std::uint8_t>> ParseHex(const std::string& text) {
  std::vector<std::uint8_t> bytes;
  // Holds the first digit of a pair, or -1 when none is waiting. Separators do not reset it, so "4
  // 1" reads as the byte 0x41 just like "41": 4 * 16 + 1 = 65.
  int high = -1;
  for (char c : text) {
    if (c == ' ' || c == ':' || c == '\n' || c == '\t') continue;
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  if (high >= 0) return std::nullopt;
  return bytes;
}

// One record's file as JSON: null when absent, {"error": ...} when unreadable.
Json DumpOne(SaveDataManager& m, SaveRecordId id, const SaveToolOptions& options, bool& failed) {
  const fs::path path = options.backup ? m.BackupFile(id) : m.SaveFile(id);
  if (!fs::exists(path)) return nullptr;
  try {
    const auto plain = m.ReadRecordFile(path);
    if (options.raw) return Hex(plain);
    // The visited member supplies only its type; the file's bytes are decoded into a fresh record.
    return VisitRecord(m, id, [&](auto& member) {
      using T = std::remove_reference_t<decltype(member)>;
      return RecordToJson(DecodeRecord<T>(plain));
    });
  } catch (const std::exception& e) {
    // Set here and not cleared, so a dump of all records carries on past an unreadable file and
    // still ends with exit code 1.
    failed = true;
    return Json{{"error", e.what()}};
  }
}

}  // namespace

// A first start in an empty folder writes the new game; over existing saves it only loads.
int RunInit() { return RunLoad(); }

int RunLoad() {
  // The capture has to exist before Initialize, or the messages logged while loading would be
  // missed.
  engine::LogCapture capture;
  SaveDataManager manager;
  manager.Initialize();
  PrintLog(capture);
  return 0;
}

int RunDump(const std::string& record, const SaveToolOptions& options) {
  SaveDataManager manager;  // never initialized: reading only
  bool failed = false;
  if (record == "all") {
    Json all = Json::object();
    for (const auto& info : SaveRecordInfos)
      all[std::string(info.stem)] = DumpOne(manager, info.id, options, failed);
    std::cout << all.dump(2) << "\n";
    return failed ? 1 : 0;
  }
  const auto id = RecordNamed(record);
  if (!id) return 2;
  const Json result = DumpOne(manager, *id, options, failed);
  if (failed) {
    std::cerr << "savetool: " << result["error"].get<std::string>() << "\n";
    return 1;
  }
  // An absent file is a failure when one record was asked for; in a dump of all records it is just
  // a null entry.
  if (result.is_null()) {
    std::cerr << "savetool: no file for record '" << record << "'\n";
    return 1;
  }
  // A raw dump is a JSON string and is printed without its quotes.
  std::cout << (result.is_string() ? result.get<std::string>() : result.dump(2)) << "\n";
  return 0;
}

int RunSet(const std::string& record, const std::string& json) {
  // Name and JSON are checked before Initialize, which can write a new game into an empty folder,
  // so bad usage leaves the folder untouched.
  const auto id = RecordNamed(record);
  if (!id) return 2;
  Json value;
  try {
    value = Json::parse(json);
  } catch (const std::exception& e) {
    std::cerr << "savetool: invalid JSON: " << e.what() << "\n";
    return 2;
  }
  engine::LogCapture capture;
  SaveDataManager manager;
  manager.Initialize();
  try {
    VisitRecord(manager, *id, [&](auto& member) {
      // Fields the JSON leaves out keep their stored values; the member changes only when
      // the whole JSON converted.
      auto replacement = member;
      JsonFormatter<std::remove_reference_t<decltype(member)>>::From(value, replacement);
      member = std::move(replacement);
    });
  } catch (const std::exception& e) {
    PrintLog(capture);
    std::cerr << "savetool: " << e.what() << "\n";
    return 2;
  }
  // Drops the messages from loading, so that an old load error is neither printed nor counted as a
  // failure of this save.
  capture.Clear();
  manager.SaveRecord(*id);
  PrintLog(capture);
  return capture.Count(engine::LogType::Error, "") > 0 ? 1 : 0;
}

// The bytes are encrypted with the current key but not decoded first, so the file may hold
// something that is no valid record.
int RunWriteRaw(const std::string& record, const std::string& hex) {
  const auto id = RecordNamed(record);
  if (!id) return 2;
  const auto plain = ParseHex(hex);
  if (!plain) {
    std::cerr << "savetool: not hexadecimal bytes\n";
    return 2;
  }
  SaveDataManager manager;
  try {
    // The manager is not initialized here, so the save folder may not exist yet.
    fs::create_directories(manager.SaveDataPath());
    const SaveFilePair pair(manager.SaveFile(*id), manager.BackupFile(*id));
    pair.Write(SaveCipher(SaveKey::Current()).Encrypt(*plain), SaveFilePair::Backup::Rotate);
  } catch (const std::exception& e) {
    std::cerr << "savetool: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
