// Hostile save folders: damage that still decodes, folders and pipes in a record's place, a
// folder that cannot be written. A good backup must survive all of them, and the player must
// be told what happened.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "game/DataTable/Format/RecordCodec.h"
#include "game/SaveData/Records/Save_Currency.h"
#include "game/SaveData/Records/Save_Module.h"
#include "game/SaveData/Records/Save_Options.h"
#include "tests/savedata/SaveTestSupport.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogType;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Writes straight over the file, past the manager, so the rotation is not involved and the backup
// stays as it was. The stream closes at the end of the statement, so a later read sees the new
// bytes.
void WriteBytes(const fs::path& p, const Bytes& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using SaveDamageTest = SaveFixture;

// IV byte 15 flips the first plaintext block's byte 15 exactly: the Byte balance's key 20
// reads -21, which still decodes.
TEST_F(SaveDamageTest, AFlippedIvThatStillDecodesFallsBackAndTheBackupSurvivesTheNextSave) {
  {
    // The first manager is gone before the files are changed, so what follows rests on the folder
    // alone.
    auto m = Started();
    PlayRound(*m, 1);
    PlayRound(*m, 2);
  }
  const Bytes goodBackup = FileBytes(Bak("currency"));
  const BigDouble olderByte = DecodeRecord<SaveCurrencyMap>(Plain(Bak("currency"))).at(20).currencyValue;
  Bytes file = FileBytes(Dat("currency"));
  ASSERT_GT(file.size(), 64u) << "several blocks";
  // Plaintext byte 0 is the map header 0x85 and bytes 1 to 14 are the entry of kind 10, so byte 15
  // is the key 20. 0x14 ^ 0xff = 0xeb, which MessagePack reads as -21.
  file[15] ^= 0xff;
  WriteBytes(Dat("currency"), file);
  // Proves that decoding succeeds with the first entry intact, so the load failure below must come
  // from the check on the record's contents.
  ASSERT_EQ(DecodeRecord<SaveCurrencyMap>(Plain(Dat("currency"))).front().first, 10) << "it does decode";

  LogCapture log;
  auto m = Started();
  EXPECT_TRUE(log.Contains(LogType::Error,
                           "Failed to load currency data: damaged record: there is no currency of kind -21"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Currency data loaded from backup file"));
  EXPECT_TRUE(m->GetCurrency(CurrencyType::Byte) == olderByte);
  // A zero here would also match a fresh default, and the comparison above would then not prove
  // that the backup was read.
  EXPECT_FALSE(olderByte == BigDouble::Zero);

  // The first save after a fallback skips the copy to the backup. The second copies the file the
  // first one wrote, so the backup then holds the old balance plus 1 and the current file plus 2.
  m->AddCurrency(CurrencyType::Byte, 1);
  EXPECT_EQ(FileBytes(Bak("currency")), goodBackup) << "the damaged file must not replace the good backup";
  m->AddCurrency(CurrencyType::Byte, 1);
  EXPECT_NE(FileBytes(Bak("currency")), goodBackup) << "a file we wrote rotates as usual";
  EXPECT_TRUE(DecodeRecord<SaveCurrencyMap>(Plain(Bak("currency"))).at(20).currencyValue ==
              olderByte + BigDouble(1));
}

TEST_F(SaveDamageTest, AFolderInARecordsPlaceIsReportedAtLoadAndEverySaveSaysTheProgressIsInMemory) {
  {
    auto m = Started();
    // A single save after the first run leaves 5 in the current file and the first run's zero in
    // the backup. That zero is the value expected after the fallback.
    m->AddCurrency(CurrencyType::Bit, 5);
  }
  const Bytes backup = FileBytes(Bak("currency"));
  fs::remove(Dat("currency"));
  // The inner folder makes this one non-empty, so a plain remove would fail, and its survival
  // shows later that nothing cleared the place.
  fs::create_directories(Dat("currency") / "inside");

  LogCapture log;
  auto m = Started();
  const std::string folderText =
      Dat("currency").string() + " is a folder, not a save file. Move or delete it";
  EXPECT_EQ(log.Count(LogType::Error, "Failed to load currency data: " + folderText), 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "progress is kept in memory only"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Currency data loaded from backup file"));
  EXPECT_TRUE(m->GetCurrency(CurrencyType::Bit) == BigDouble::Zero) << "the backup's value";

  // Drops the load messages, so the count below covers the two saves alone. Both fail, yet memory
  // goes from 0 to 7 to 8.
  log.Clear();
  m->AddCurrency(CurrencyType::Bit, 7);
  m->AddCurrency(CurrencyType::Bit, 1);
  EXPECT_EQ(log.Count(LogType::Error, "Failed to save currency data: " + Dat("currency").string() +
                                          " is a folder, not a save file; the change is kept in memory only"),
            2);
  EXPECT_TRUE(m->GetCurrency(CurrencyType::Bit) == BigDouble(8));
  EXPECT_TRUE(fs::is_directory(Dat("currency") / "inside")) << "the folder is never touched";
  EXPECT_EQ(FileBytes(Bak("currency")), backup);

  // A folder at a temporary name once used is neither removed nor in the way: each save
  // makes a temporary file of its own.
  fs::create_directories(Bak("sector").string() + ".tmp");
  LogCapture again;
  auto next = Started();
  EXPECT_TRUE(again.Contains(LogType::Info, "Sector data loaded successfully from main file"));
  next->SetSectorData(4, 1);
  EXPECT_FALSE(again.Contains(LogType::Error, "Failed to save sector data: "));
  EXPECT_TRUE(fs::is_directory(Bak("sector").string() + ".tmp"));

  // Once the folder is gone the record saves again.
  fs::remove_all(Dat("currency"));
  // This manager still holds the 8 that could not be written, so one more makes 9 and the file
  // catches up with the failed changes too.
  m->AddCurrency(CurrencyType::Bit, 1);
  EXPECT_TRUE(DecodeRecord<SaveCurrencyMap>(Plain(Dat("currency"))).at(10).currencyValue == BigDouble(9));
}

TEST_F(SaveDamageTest, PipesInARecordsPlaceNeitherHangTheLoadNorAreReplaced) {
  Started();
  // mkfifo fails on a name that exists, so the options file goes first. The benchmark record was
  // saved just once and has no backup yet, which leaves that name free.
  fs::remove(Dat("options"));
  ASSERT_EQ(::mkfifo(Dat("options").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(Bak("benchmark").c_str(), 0600), 0);
  LogCapture log;
  // Opening a pipe for reading blocks until a writer appears, so a load that opened these names
  // plainly would hang here instead of failing a check.
  auto m = Started();
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to load options data: " + Dat("options").string() +
                                               " is a special file, not a save file"));
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to load benchmark data: " + Bak("benchmark").string()));
  EXPECT_TRUE(log.Contains(LogType::Info, "Benchmark data loaded successfully from main file"));
  // The current file is fine, but the pipe in the backup's place makes the save fail.
  m->SetBenchmarkData(3, 3);
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to save benchmark data: "));
  EXPECT_TRUE(fs::is_fifo(Dat("options")));
  EXPECT_TRUE(fs::is_fifo(Bak("benchmark")));
}

TEST_F(SaveDamageTest, AFolderThatCannotBeWrittenIsReportedOnceAtStartUp) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  Started();
  // Read and execute still let the existing files be opened, so the load works, but no new file
  // can be created in the folder and the save fails.
  fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
  LogCapture log;
  auto m = Started();
  m->AddCurrency(CurrencyType::Bit, 1);
  // Write permission returns before the checks, because entries of a folder without it cannot be
  // removed.
  fs::permissions(Folder(), fs::perms::owner_all);
  EXPECT_EQ(
      log.Count(LogType::Error, "cannot be written: Permission denied. Progress is kept in memory only"), 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to save currency data: "));
  EXPECT_TRUE(m->GetCurrency(CurrencyType::Bit) == BigDouble(1));
}

// What the load check refuses is never written either: the operations refuse values that
// would make their record unloadable, and a live record changed behind the manager's back
// is not saved over the good file.
TEST_F(SaveDamageTest, NothingTheLoadCheckRefusesIsEverWritten) {
  auto m = Started();
  LogCapture log;
  // 60 is not among the five kinds. Were it added to the map, the next load would refuse the whole
  // currency file.
  m->AddCurrency(static_cast<CurrencyType>(60), 5);
  EXPECT_TRUE(log.Contains(LogType::Error, "Unknown currency type: 60"));
  EXPECT_EQ(m->Currency().size(), 5u);
  m->AddModule(1, 1);
  const int32_t id = m->Module().front()->havedId;
  // Slot 10 is refused here, while slot 9 is accepted in the module tests. A negative page is
  // refused for an equipped slot but accepted together with slot -1.
  EXPECT_FALSE(m->EquipModule(id, 10, 0));
  EXPECT_FALSE(m->EquipModule(id, 1, -1));
  EXPECT_TRUE(m->EquipModule(id, -1, -1)) << "the inventory takes any page";
  m->SetWeaponEquipIndex(5);
  EXPECT_TRUE(log.Contains(LogType::Error, "No such weapon branch: 5"));
  EXPECT_EQ(m->GetWeaponEquipIndexCount(), 0);

  const Bytes options = FileBytes(Dat("options"));
  // The live record is changed directly, so no setter can correct the value before the save's own
  // check sees it.
  m->Options().gameSpeedRate = std::nanf("");
  m->SaveOptionsDataWithCloud();  // the cloud variant has no game-speed floor
  EXPECT_TRUE(log.Contains(LogType::Error,
                           "Failed to save options data: the record is inconsistent: the game speed"));
  EXPECT_EQ(FileBytes(Dat("options")), options);

  // The first manager still holds the NaN in memory. A second one reads the files and shows that
  // nothing refused above reached the disk.
  auto again = Started();
  EXPECT_EQ(log.Count(LogType::Error, "Failed to load"), 0);
  EXPECT_EQ(again->Module().front()->moduleEquippedSlotIndex, -1);
}

}  // namespace
