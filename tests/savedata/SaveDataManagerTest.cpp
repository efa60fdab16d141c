/*
 * Runs a manager against a real folder and judges it by the bytes on disk, the captured log and
 * what a later manager loads. A typical test starts one manager, lets its setters save, then
 * removes or damages files and starts another. The folder is what the two managers share, so a
 * value seen in the second must have come from a file or a default. Log captures are opened after
 * the preparation where messages are counted, and backup bytes are read before the save they are
 * compared with. A missing node record is what makes a start count as a first run, so several
 * tests depend on whether that file exists.
 */
#include "game/SaveData/Records/SaveData_Achievement.h"
#include "game/SaveData/Records/Save_Benchmark.h"
#include "game/SaveData/Records/Save_DataMining.h"
#include "game/SaveData/Records/Save_Module.h"
#include "game/SaveData/Records/Save_ModulePage.h"
#include "game/SaveData/Records/Save_Options.h"
#include "game/SaveData/Records/Save_SectorData.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "game/DataTable/Format/RecordCodec.h"
#include "game/SaveData/SaveCipher.h"
#include "tests/savedata/SaveTestSupport.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogType;
using Bytes = std::vector<std::uint8_t>;

namespace {

void Truncate(const fs::path& p, std::size_t size) { fs::resize_file(p, size); }

// Encrypts with the test's own key, so decryption succeeds and a load can fail only at decoding or
// at the check of the values. It writes the current file alone and makes no backup.
void WritePlain(const fs::path& p, const Bytes& plain) {
  const auto file = SaveCipher(TestKey()).Encrypt(plain);
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<long>(file.size()));
}

using SaveManagerTest = SaveFixture;

TEST_F(SaveManagerTest, FirstRunWritesSixteenCurrentFilesWithNewGameValues) {
  LogCapture log;
  auto m = Started();
  int dat = 0, other = 0;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    if (entry.path().extension() == ".dat") {
      ++dat;
      // IV plus whole blocks of the record's plaintext, nothing else.
      EXPECT_EQ(fs::file_size(entry.path()), SaveCipher::EncryptedSize(Plain(entry.path()).size()))
          << entry.path();
    } else {
      ++other;
    }
  }
  EXPECT_EQ(dat, 16);
  EXPECT_EQ(other, 0) << "no backups and no temporary files";
  EXPECT_TRUE(log.Contains(LogType::Info, "Save directory created: "));
  EXPECT_TRUE(log.Contains(LogType::Info, "No save file found. Creating new save data."));
  // On a restart the count is 15 instead, because then the module load alone logs no success line.
  EXPECT_EQ(log.Count(LogType::Info, "data loaded successfully from main file"),
            13);  // not node, module, achievement
  EXPECT_TRUE(log.Contains(LogType::Info, "SaveDataManager initialized successfully"));
  EXPECT_EQ(log.Count(LogType::Error, ""), 0);

  std::vector<int32_t> keys;
  for (const auto& [k, c] : m->Currency()) {
    keys.push_back(k);
    EXPECT_EQ(c.enumId, k);
    EXPECT_TRUE(c.currencyValue == BigDouble::Zero);
  }
  // The map keeps the order in which kinds were added, with 40 before 30, and does not sort them.
  EXPECT_EQ(keys, (std::vector<int32_t>{10, 20, 40, 30, 50}));
  // 0x94 opens an array of four: false, false, true, then 0xca with the 32-bit float 0x3f800000,
  // which is 1.0.
  EXPECT_EQ(Plain(Dat("options")), (Bytes{0x94, 0xc2, 0xc2, 0xc3, 0xca, 0x3f, 0x80, 0x00, 0x00}));
  // 0x90 is an empty array, 0x80 an empty map, and 0x91 0x80 an array whose one element is an
  // empty map.
  EXPECT_EQ(Plain(Dat("module")), (Bytes{0x90}));
  EXPECT_EQ(Plain(Dat("sector")), (Bytes{0x80}));
  EXPECT_EQ(Plain(Dat("achievement")), (Bytes{0x91, 0x80}));
  // Fourteen bytes: the key 10, a two-element array with the kind 10 again, then the balance as a
  // nested pair of a 64-bit float (0xcb and eight bytes) and a one-byte exponent.
  const Bytes bitZero{0x0a, 0x92, 0x0a, 0x92, 0xcb, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
  const Bytes currency = Plain(Dat("currency"));
  // One header byte and five entries of 14 bytes make 71. The assertion stops the test before the
  // iterators below could run past a shorter buffer.
  ASSERT_EQ(currency.size(), 1u + 5u * 14u);
  EXPECT_EQ(currency[0], 0x85);
  EXPECT_EQ(Bytes(currency.begin() + 1, currency.begin() + 15), bitZero);
  EXPECT_EQ(m->GetModulePageIndex(), 0);
  EXPECT_TRUE(m->Achievement().unlockTimes.empty());
}

TEST_F(SaveManagerTest, RecordEncodingsMatchTheStoredForm) {
  EXPECT_EQ(EncodeRecord(Save_SectorData{10}), (Bytes{0x91, 0x0a}));
  EXPECT_EQ(EncodeRecord(Save_Currency{10, BigDouble::Zero}),
            (Bytes{0x92, 0x0a, 0x92, 0xcb, 0, 0, 0, 0, 0, 0, 0, 0, 0x00}));
  // An older, shorter module array keeps the defaults of the missing fields; a longer one is cut.
  auto six = DecodeRecord<Save_Module>(Bytes{0x96, 0x05, 0x01, 0x02, 0x03, 0xd6, 0xff, 0, 0, 0, 0, 0xc3});
  // The id 5 comes first and the slot 3 fourth. 0xd6 0xff and four bytes are a timestamp, and 0xc3
  // is true. There is no seventh element, so the page stays 0.
  EXPECT_EQ(six.havedId, 5);
  EXPECT_EQ(six.moduleEquippedSlotIndex, 3);
  EXPECT_TRUE(six.isBreakLock);
  EXPECT_EQ(six.modulePageIndex, 0);
  // The seventh element, 7, is the page. The eighth is itself an array of two, so the decoder has
  // to skip a whole nested value and not just one byte.
  auto eight =
      DecodeRecord<Save_Module>(Bytes{0x98, 1, 2, 3, 4, 0xd6, 0xff, 0, 0, 0, 0, 0xc2, 0x07, 0x92, 1, 2});
  EXPECT_EQ(eight.modulePageIndex, 7);
  // A data-mining record without its last field takes the moment of the load.
  const auto before = engine::DateTime::Now();
  // The array holds three empty arrays and a zero double, and the save time would be the fifth
  // element. The clock is read before decoding, so a default taken during the load cannot be
  // earlier.
  auto mining = DecodeRecord<Save_DataMining>(Bytes{0x94, 0x90, 0x90, 0x90, 0xcb, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_GE(mining.lastSaveTime, before);
}

TEST_F(SaveManagerTest, ProgressSurvivesARestart) {
  {
    auto m = Started();
    m->AddCurrency(CurrencyType::Bit, 250);
    m->SetNodeData(100, 101);
    m->SetSectorData(30, 5);
    m->SetAchievementUnlocked(50, 1700000000);
    // Writing to the live record saves nothing by itself, unlike the setters above, so the
    // explicit save must follow.
    m->Options().gameSpeedRate = 2.0f;
    m->SaveOptionsData();
  }
  LogCapture log;
  auto m = Started();
  EXPECT_EQ(log.Count(LogType::Info, "data loaded successfully from main file"), 15);
  EXPECT_EQ(log.Count(LogType::Info, "data saved successfully"), 0) << "a steady start-up writes nothing";
  EXPECT_TRUE(m->GetCurrency(CurrencyType::Bit) == BigDouble(250));
  EXPECT_TRUE(m->GetNodeUnlocked(100));
  EXPECT_TRUE(m->GetSectorCleared(30));
  EXPECT_TRUE(m->IsAchievementUnlocked(50));
  EXPECT_FLOAT_EQ(m->GetGameSpeedRate(), 2.0f);
}

TEST_F(SaveManagerTest, ADamagedCurrentFileLoadsFromTheBackupAndKeepsIt) {
  // 0 bytes lack even the IV, 16 are an IV with no block after it, and 31 and 40 are no multiple
  // of the 16-byte block.
  for (std::size_t cut : {0u, 16u, 31u, 40u}) {
    SCOPED_TRACE(cut);
    // The passes share one folder. Without this, node 7 would keep its entries from the pass
    // before and the expected sizes would be wrong.
    RemovePair("node");
    auto m = Started();  // first run
    // The first run wrote an empty map. This save moves that to the backup, and the next one
    // replaces it there with the one-entry version that the fallback must find.
    m->SetNodeData(7, 70);
    m->SetNodeData(7, 71);  // current has two entries, backup one
    const Bytes goodBackup = FileBytes(Bak("node"));
    Truncate(Dat("node"), cut);

    LogCapture log;
    auto again = Started();
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to load node data: "));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Node data loaded from backup file"));
    // Taking a damaged node file for a first run would replace the player's other records with
    // new-game values.
    EXPECT_FALSE(log.Contains(LogType::Info, "No save file found"));
    ASSERT_EQ(again->Node().size(), 1u);
    EXPECT_EQ(again->Node().at(7).size(), 1u);

    // The next save writes a new current file and leaves the good backup in place.
    again->SetNodeData(7, 72);
    EXPECT_EQ(FileBytes(Bak("node")), goodBackup);
    again->SetNodeData(7, 73);
    EXPECT_NE(FileBytes(Bak("node")), goodBackup) << "rotation resumes once the current file is good";
  }
}

TEST_F(SaveManagerTest, UnreadableFilesFollowEachRecordsFailureRule) {
  Started();
  // A foreign key, a plaintext of the wrong shape, and nil.
  const auto file = SaveCipher(*SaveKey::FromText("another-key-6789")).Encrypt(Bytes{0x91, 0x0a});
  std::ofstream(Dat("benchmark"), std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<long>(file.size()));
  // 0xa3 opens a string of three characters where the options record expects an array.
  WritePlain(Dat("options"), Bytes{0xa3, 'a', 'b', 'c'});
  // Nil counts as a successful load that leaves the record at its defaults, so the game is
  // reported as not cleared.
  WritePlain(Dat("gameclear"), Bytes{0xc0});
  RemovePair("currency");
  // 0x81 promises one entry, but the bytes end after its key.
  WritePlain(Dat("node"), Bytes{0x81, 0x01});  // truncated map: the node record fails, not the first run

  LogCapture log;
  auto m = Started();
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to load benchmark data: "));
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to load options data: "));
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to load node data: "));
  EXPECT_TRUE(log.Contains(LogType::Info, "GameClear data loaded successfully from main file"));
  EXPECT_FALSE(log.Contains(LogType::Info, "No save file found"));
  // Start-up must not write defaults over files it could not read, since that would destroy what
  // may still be recovered from them.
  EXPECT_EQ(Saves(log, ""), 0) << "failed and missing currency files write nothing";
  EXPECT_FALSE(m->IsGameClear());
  EXPECT_FALSE(m->GetNoiseEffect()) << "options keep the construction default";
  EXPECT_EQ(m->Currency().size(), 5u) << "every balance exists even without a currency file";
  EXPECT_TRUE(log.Contains(LogType::Info, "SaveDataManager initialized successfully"));
}

TEST_F(SaveManagerTest, MissingFilesFollowEachRecordsRule) {
  Started();
  // The node file stays, so this is no first run and each record follows its own rule: options and
  // sector are written anew, while module and currency stay absent and use their defaults in
  // memory.
  for (auto stem : {"options", "sector", "module", "currency"}) RemovePair(stem);
  LogCapture log;
  auto m = Started();
  EXPECT_EQ(Saves(log, "Options"), 1);
  EXPECT_FALSE(m->GetNoiseEffect());
  EXPECT_FLOAT_EQ(m->GetGameSpeedRate(), 1.0f);
  EXPECT_TRUE(log.Contains(LogType::Info, "No sector save file found. Creating new sector save data."));
  EXPECT_TRUE(fs::exists(Dat("sector")));
  EXPECT_FALSE(fs::exists(Dat("module")));
  EXPECT_FALSE(fs::exists(Dat("currency")));
  EXPECT_TRUE(m->Module().empty());
}

TEST_F(SaveManagerTest, NothingIsWrittenBeforeInitialize) {
  LogCapture log;
  auto m = NewManager();
  // The change is made in memory and the write is refused. The last check shows that not even the
  // folder is created.
  m->AddCurrency(CurrencyType::Bit, 5);
  m->SaveAllData();
  EXPECT_TRUE(
      log.Contains(LogType::Error, "Failed to save currency data: SaveDataManager is not initialized"));

  // The equip index still follows the module list when the write is refused.
  auto module = std::make_shared<Save_Module>();
  module->havedId = 4;
  module->moduleEquippedSlotIndex = 2;
  // The module goes into the live list past the manager's own operations, so the index learns of
  // it only when the save call rebuilds it.
  m->Module().push_back(module);
  m->SaveModuleData();
  EXPECT_EQ(m->GetEquippedModule(0, Enum_ModuleIndex::Module_2), module);
  EXPECT_TRUE(m->RemoveModule(4));
  EXPECT_TRUE(m->GetEquippedModules(0).empty()) << "a removed module must leave the index";
  EXPECT_FALSE(fs::exists(Folder()));
}

// Uses no fixture and does not initialize the shared object, so the test stays clear of any save
// folder.
TEST(SaveManagerSingleton, TheInstanceIsTheSingletonBasesObject) {
  SaveDataManager& manager = SaveDataManager::instance();
  EXPECT_EQ(&manager, Singleton<SaveDataManager>::instance());
  EXPECT_EQ(&manager, &SaveDataManager::instance());
  EXPECT_FALSE(manager.IsInitialized()) << "construction touches no file";
}

TEST_F(SaveManagerTest, AnAbsentCurrentFileLoadsFromTheBackupAndTheNextSaveKeepsIt) {
  {
    auto m = Started();
    m->SetBenchmarkData(5, 5);
    // The first run wrote the defaults, the save of 5 moved them to the backup, and this save
    // moves 5 there. Removing the current file then leaves 5 as the newest value.
    m->SetBenchmarkData(9, 9);  // current 9, backup 5
    m->AddModule(1, 1);
    m->AddModule(2, 1);  // current two modules, backup one
  }
  fs::remove(Dat("benchmark"));
  fs::remove(Dat("module"));
  const Bytes backup = FileBytes(Bak("benchmark"));
  LogCapture log;
  auto m = Started();
  EXPECT_EQ(log.Count(LogType::Error, ""), 0) << "an absent file is no failure";
  EXPECT_TRUE(log.Contains(LogType::Warning, "Benchmark data loaded from backup file"));
  EXPECT_FALSE(log.Contains(LogType::Warning, "Module data loaded")) << "the module load is quiet";
  EXPECT_EQ(m->GetBenchmarkData().first, 5);
  EXPECT_EQ(m->Module().size(), 1u);
  EXPECT_FALSE(fs::exists(Dat("benchmark"))) << "a record read from its backup is not written at once";

  // With no current file there is nothing to rotate. The backup keeps 5 while the new current file
  // gets 6.
  m->SetBenchmarkData(6, 6);
  EXPECT_EQ(FileBytes(Bak("benchmark")), backup) << "no current file, so no copy";
  EXPECT_EQ(DecodeRecord<Save_Benchmark>(Plain(Dat("benchmark"))).HighRecord, 6);
}

TEST_F(SaveManagerTest, AFailedDeletionStopsWhereItHappenedAndSaysSo) {
  auto m = Started();
  m->SetSectorData(1, 1);  // gives the sector pair a backup
  fs::remove(Bak("sector"));
  // An empty folder could be removed like a file, so the inner one is needed to make the deletion
  // fail.
  fs::create_directories(Bak("sector") / "blocker");  // cannot be removed as a file
  LogCapture log;
  m->DeleteSaveFiles();
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to delete save files: "));
  EXPECT_FALSE(log.Contains(LogType::Info, "Save files deleted"));
  // Deletion follows the record order: node is already gone, sector stops halfway, and module and
  // achievement are not reached.
  EXPECT_FALSE(fs::exists(Dat("node")));
  EXPECT_FALSE(fs::exists(Dat("sector"))) << "the current file goes before its backup";
  EXPECT_TRUE(fs::exists(Dat("module"))) << "later records are left as they were";
  EXPECT_TRUE(fs::exists(Dat("achievement")));
}

TEST_F(SaveManagerTest, AMissingFolderFailsEachSaveAndStartUpMakesItAgain) {
  auto m = Started();
  fs::remove_all(Folder());
  LogCapture log;
  // A save does not recreate the folder. That happens at the next start, which then finds no node
  // file and writes a new set.
  m->AddCurrency(CurrencyType::Bit, 5);
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to save currency data: "));
  EXPECT_TRUE(m->GetCurrency(CurrencyType::Bit) == BigDouble(5)) << "the change stays in memory";
  auto again = Started();
  EXPECT_TRUE(fs::exists(Dat("node")));
}

TEST_F(SaveManagerTest, OptionsSaveRaisesSlowSpeedsButTheCloudVariantDoesNot) {
  auto m = Started();
  m->SetGameSpeedRate(0.5f);
  EXPECT_FLOAT_EQ(m->GetGameSpeedRate(), 1.0f);
  EXPECT_FLOAT_EQ(DecodeRecord<Save_Options>(Plain(Dat("options"))).gameSpeedRate, 1.0f);
  m->SetGameSpeedRate(2.0f);
  EXPECT_FLOAT_EQ(m->GetGameSpeedRate(), 2.0f);
  // Goes round the setter, which would save through the plain path and raise 0.5 to 1.0 in both
  // memory and file.
  m->Options().gameSpeedRate = 0.5f;
  LogCapture log;
  m->SaveOptionsDataWithCloud();
  EXPECT_TRUE(log.Contains(LogType::Info, "Options data saved successfully (local + cloud)"));
  // 0.5 in the file reads back as 0.5: only the next plain options save raises it.
  auto again = Started();
  EXPECT_FLOAT_EQ(again->GetGameSpeedRate(), 0.5f);
}

// Values no save of ours could hold fail the load like bytes that do not decode; with no
// backup the record keeps its in-memory default.
TEST_F(SaveManagerTest, LoadedValuesNoSaveCouldHoldFailTheLoad) {
  auto m = Started();
  // NaN compares false with everything, so a check written as "too small or too large" would let
  // it pass. 101 lies above the accepted range.
  for (float bad : {0.0f, -2.0f, std::nanf(""), INFINITY, 101.0f}) {
    WritePlain(Dat("options"), EncodeRecord(Save_Options{false, false, true, bad}));
    LogCapture log;
    auto again = Started();
    EXPECT_FLOAT_EQ(again->GetGameSpeedRate(), 1.0f) << bad;
    EXPECT_FALSE(again->GetNoiseEffect()) << "the damaged record is not taken over in part";
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Failed to load options data: damaged record: the game speed is"))
        << bad;
  }
  SaveCurrencyMap currency;
  currency.Add(10, Save_Currency{10, BigDouble(7)});
  // The key says 20 but the record inside says 10. Both decode, so only comparing the two finds
  // the mismatch.
  currency.Add(20, Save_Currency{10, BigDouble(3)});  // kept under the wrong kind
  WritePlain(Dat("currency"), EncodeRecord(currency));
  WritePlain(Dat("modulepage"), EncodeRecord(Save_ModulePage{-3}));
  Save_DataMining mining;
  // Skipping normalization puts the infinity into the record just as given.
  mining.cacheToClaim = BigDouble::FromMantissaExponentNoNormalize(INFINITY, 0);
  WritePlain(Dat("datamining"), EncodeRecord(mining));
  SaveModuleList modules;
  modules.push_back(std::make_shared<Save_Module>(Save_Module{11, 1, 1, 12, {}, false, 0}));  // no slot 12
  WritePlain(Dat("module"), EncodeRecord(modules));
  Bytes sector = EncodeRecord(SaveSectorMap{{30, Save_SectorData{30}}});
  // The map before this byte is complete, so a decoder that stops at the end of the record would
  // not notice it.
  sector.push_back(0x01);  // a stray byte after the record
  WritePlain(Dat("sector"), sector);
  LogCapture log;
  // One start meets all five damaged records, which shows that a failed record does not keep the
  // later ones from loading.
  auto again = Started();
  for (const char* text :
       {"Failed to load currency data: damaged record: the balance under kind 20 names kind 10",
        "Failed to load modulepage data: damaged record: the module page is -3",
        "Failed to load datamining data: damaged record: a data-mining amount is not a number",
        "Failed to load module data: damaged record: module 11 is equipped in slot 12 of page 0",
        "Failed to load sector data: damaged record: 1 stray bytes after it"}) {
    EXPECT_TRUE(log.Contains(LogType::Error, text)) << text;
  }
  EXPECT_TRUE(again->GetCurrency(CurrencyType::Bit) == BigDouble::Zero);
  EXPECT_EQ(again->Currency().size(), 5u);
  EXPECT_EQ(again->GetModulePageIndex(), 0);
  EXPECT_TRUE(again->DataMining().cacheToClaim == BigDouble::Zero);
  EXPECT_TRUE(again->Module().empty());
  EXPECT_FALSE(again->GetSectorCleared(30));
}

TEST_F(SaveManagerTest, DeletingTheFilesLeadsToAFirstRunThatKeepsNoAchievements) {
  auto m = Started();
  m->SetAchievementUnlocked(3, 100);
  LogCapture log;
  m->DeleteSaveFiles();
  EXPECT_TRUE(log.Contains(LogType::Info, "Save files deleted"));
  EXPECT_TRUE(fs::is_empty(Folder()));
  EXPECT_TRUE(m->IsAchievementUnlocked(3)) << "memory is untouched";
  // With the old files gone there is nothing to rotate, so the folder gets the currency file
  // alone, without a backup.
  m->AddCurrency(CurrencyType::Bit, 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), {}), 1);
  // The currency file holding 1 exists, but the node file does not. The start therefore counts as
  // a first run and the balance is back at zero.
  auto again = Started();
  EXPECT_FALSE(again->IsAchievementUnlocked(3));
  EXPECT_TRUE(again->GetCurrency(CurrencyType::Bit) == BigDouble::Zero);
}

TEST_F(SaveManagerTest, ShutdownWritesEveryRecordOnce) {
  auto m = Started();
  LogCapture log;
  // The first run already wrote each current file, so this second save gives every record its
  // backup.
  m->Shutdown();
  EXPECT_EQ(Saves(log, ""), 16);
  EXPECT_TRUE(log.Contains(LogType::Info, "SaveDataManager shutdown completed"));
  for (const auto& info : SaveRecordInfos) EXPECT_TRUE(fs::exists(Bak(info.stem))) << info.stem;
}

}  // namespace
