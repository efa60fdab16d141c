#pragma once
// A save manager over a fresh data folder with a test key.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveFilePair.h"
#include "tests/support/TempFolder.h"

inline SaveKey TestKey() { return *SaveKey::FromText("test-key-0123456"); }

class SaveFixture : public ::testing::Test {
 protected:
  SaveFixture() { engine::DataFolder::SetOverride(dir.path()); }
  ~SaveFixture() override { engine::DataFolder::SetOverride({}); }

  std::unique_ptr<SaveDataManager> NewManager() { return std::make_unique<SaveDataManager>(TestKey()); }
  std::unique_ptr<SaveDataManager> Started() {
    auto m = NewManager();
    m->Initialize();
    return m;
  }

  std::filesystem::path Folder() const { return dir.path() / "SaveData_v1"; }
  std::filesystem::path Dat(std::string_view stem) const {
    return Folder() / ("save_" + std::string(stem) + ".dat");
  }
  std::filesystem::path Bak(std::string_view stem) const {
    return Folder() / ("save_" + std::string(stem) + ".bak");
  }
  std::vector<std::uint8_t> FileBytes(const std::filesystem::path& p) const {
    return SaveFilePair::ReadFile(p);
  }
  std::vector<std::uint8_t> Plain(const std::filesystem::path& p) const {
    return SaveDataManager(TestKey()).ReadRecordFile(p);
  }
  void RemovePair(std::string_view stem) const {
    std::filesystem::remove(Dat(stem));
    std::filesystem::remove(Bak(stem));
  }
  int Saves(const engine::LogCapture& log, std::string_view label) const {
    return log.Count(engine::LogType::Info, std::string(label) + " data saved successfully");
  }

  TempFolder dir;
};
