// Records saved as one commit, and what a killed run leaves behind: staged files without a
// commit record are dropped, a commit record is finished, stale temporary files go away and
// links planted in the folder are never written through.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "game/DataTable/Format/RecordCodec.h"
#include "tests/savedata/SaveTestSupport.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogType;
using Bytes = std::vector<std::uint8_t>;

namespace {

using SaveCommitTest = SaveFixture;

// Directory iteration has no fixed order, so the names are sorted to let whole listings be
// compared.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(SaveCommitTest, ACommitWritesEachRecordOnceAndLeavesNothingBehind) {
  auto m = Started();
  // Taken after start-up, so the files that start-up itself creates are part of the listing.
  const auto before = NamesIn(Folder());
  LogCapture log;
  {
    // The writing happens when this object is destroyed, so the enclosing braces decide when the
    // files change.
    SaveDataManager::Commit commit(*m);
    m->AddCurrency(CurrencyType::Bit, 5);
    m->AddCurrency(CurrencyType::Byte, 2);
    {
      SaveDataManager::Commit inner(*m);  // nested: only the outermost one writes
      m->SetSectorData(7, 1);
    }
    EXPECT_EQ(Saves(log, "Currency") + Saves(log, "Sector"), 0) << "nothing is written while it is open";
  }
  // Two balances changed, but both belong to the currency record, which is written once for the
  // commit.
  EXPECT_EQ(Saves(log, "Currency"), 1);
  EXPECT_EQ(Saves(log, "Sector"), 1);
  auto expected = before;
  // Both .dat files were there since start-up, so the commit adds only the backups.
  expected.insert(expected.end(), {"save_currency.bak", "save_sector.bak"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(NamesIn(Folder()), expected) << "no commit record or staged file is left";
  // A second manager has to read the files, which shows that the values reached the disk and not
  // just the first one's memory.
  auto again = Started();
  EXPECT_TRUE(again->GetCurrency(CurrencyType::Bit) == BigDouble(5));
  EXPECT_TRUE(again->GetSectorCleared(7));
}

TEST_F(SaveCommitTest, ARecordThatCannotBeSavedFailsTheWholeCommit) {
  auto m = Started();
  const Bytes sector = FileBytes(Dat("sector"));
  // A folder in place of the record's file makes the currency save fail, while nothing is wrong
  // with the sector record.
  fs::remove(Dat("currency"));
  fs::create_directories(Dat("currency"));
  LogCapture log;
  {
    SaveDataManager::Commit commit(*m);
    m->AddCurrency(CurrencyType::Bit, 5);
    m->SetSectorData(7, 1);
  }
  // The error is reported for the sector record too, and it names the currency path as the cause.
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to save sector data: " + Dat("currency").string() +
                                               " is a folder, not a save file; the change is kept in memory"));
  EXPECT_EQ(FileBytes(Dat("sector")), sector) << "the sector clear alone must not land";
  for (const auto& name : NamesIn(Folder())) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// The two states a kill can leave between "staged" and "in place", made by hand.
TEST_F(SaveCommitTest, AtStartUpStagedFilesWithoutACommitRecordAreDroppedAndACommitRecordIsFinished) {
  {
    auto m = Started();
    m->AddCurrency(CurrencyType::Bit, 1);
  }
  // Files of a newer state: Bits 9 and sector 7, staged under names of ours.
  Bytes currencyFile;
  Bytes sectorFile;
  {
    // A real manager working in a second folder produces valid files of the newer state, so no
    // file contents have to be built by hand.
    TempFolder other;
    engine::DataFolder::SetOverride(other.path());
    auto m = Started();
    m->AddCurrency(CurrencyType::Bit, 9);
    m->SetSectorData(7, 1);
    // Outside a commit a change is written at once, so the files can be read while the manager
    // still lives.
    currencyFile = FileBytes(other.path() / "SaveData_v1" / "save_currency.dat");
    sectorFile = FileBytes(other.path() / "SaveData_v1" / "save_sector.dat");
    // The override is shared state: it must point back to the fixture's folder before the next
    // start-up and before the second folder goes out of scope.
    engine::DataFolder::SetOverride(dir.path());
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before a
  // manager looks at it.
  auto stage = [&](const std::string& name, const Bytes& bytes) {
    std::ofstream(Folder() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  stage("save_currency.dat.tmp.0001", currencyFile);
  stage("save_sector.dat.tmp.0002", sectorFile);
  {
    LogCapture log;
    auto m = Started();  // no commit record: the commit never happened
    // The balance stays at the 1 saved first; 9 would mean that a staged file was taken without a
    // commit record.
    EXPECT_TRUE(m->GetCurrency(CurrencyType::Bit) == BigDouble(1));
    EXPECT_FALSE(m->GetSectorCleared(7));
    EXPECT_TRUE(log.Contains(LogType::Info, "Removed 2 temporary save files left by an earlier run"));
  }
  // The start-up above removed both staged files, so they are laid out again for the second state.
  stage("save_currency.dat.tmp.0001", currencyFile);
  stage("save_sector.dat.tmp.0002", sectorFile);
  // The commit record has a header, a line with record and staged name for each file, and an end
  // line with their count.
  std::ofstream(Folder() / "save_commit.journal")
      << "halcy save commit 1\ncurrency save_currency.dat.tmp.0001\nsector save_sector.dat.tmp.0002\nend 2\n";
  fs::remove(Folder() / "save_currency.dat.tmp.0001");  // this one was put in place before the kill
  // The old file must be copied to the backup before the next line overwrites it with the newer
  // one, to match a record already put in place.
  fs::copy_file(Dat("currency"), Bak("currency"), fs::copy_options::overwrite_existing);
  stage("save_currency.dat", currencyFile);
  LogCapture log;
  auto m = Started();
  // Only the sector file was still staged, hence 1 of 2.
  EXPECT_TRUE(log.Contains(LogType::Info, "A save cut short by the last run was completed (1 of 2 records"));
  EXPECT_TRUE(m->GetCurrency(CurrencyType::Bit) == BigDouble(9));
  EXPECT_TRUE(m->GetSectorCleared(7));
  EXPECT_EQ(log.Count(LogType::Error, ""), 0);
  EXPECT_FALSE(fs::exists(Folder() / "save_commit.journal"));
}

TEST_F(SaveCommitTest, ADamagedCommitRecordIsDroppedWithItsStagedFiles) {
  Started();
  std::ofstream(Folder() / "save_sector.dat.tmp.0002") << "junk";
  // The end line agrees with the two entries; the damage is the node entry, whose name leads out
  // of the save folder. The valid sector entry must not be applied either.
  std::ofstream(Folder() / "save_commit.journal")
      << "halcy save commit 1\nsector save_sector.dat.tmp.0002\nnode ../../escape\nend 2\n";
  LogCapture log;
  auto m = Started();
  EXPECT_TRUE(log.Contains(LogType::Warning, "is damaged and was dropped"));
  EXPECT_EQ(log.Count(LogType::Error, ""), 0);
  EXPECT_FALSE(fs::exists(Folder() / "save_commit.journal"));
  EXPECT_FALSE(fs::exists(Folder() / "save_sector.dat.tmp.0002"));
}

// Killed runs used to leave "save_x.dat.tmp" files, and a link at that name had its target
// overwritten by the next save.
TEST_F(SaveCommitTest, StaleTemporaryFilesAreRemovedAndPlantedLinksNeverFollowed) {
  Started();
  const fs::path victim = dir.path() / "victim";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, Folder().string() + "/save_currency.dat.tmp");
  // This target does not exist, so a write through the link would create it; the check on
  // "outside" below would then fail.
  fs::create_symlink(dir.path() / "outside", Folder().string() + "/save_sector.bak.tmp");
  // These four names and the two links make the six removals expected in the log.
  for (const char* stale : {"save_node.dat.tmp", "save_etc.bak.tmp", "save_node.dat.tmp.7f3a",
                            "save_commit.journal.tmp.12"})
    std::ofstream(Folder() / stale) << "x";
  // The name ends in .tmp but belongs to no save record, so the clean-up has to leave it alone.
  std::ofstream(Folder() / "notes.tmp") << "not ours";
  LogCapture log;
  auto m = Started();
  EXPECT_TRUE(log.Contains(LogType::Info, "Removed 6 temporary save files left by an earlier run"));
  // These saves write the two records whose temporary names were taken by links, so a link that
  // was followed would show in its target.
  m->AddCurrency(CurrencyType::Bit, 3);
  m->SetSectorData(2, 1);
  m->SetSectorData(3, 1);
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
  EXPECT_FALSE(fs::exists(dir.path() / "outside"));
  EXPECT_TRUE(fs::exists(Folder() / "notes.tmp"));
  for (const auto& name : NamesIn(Folder()))
    EXPECT_TRUE(name == "notes.tmp" || name.find(".tmp") == std::string::npos) << name;
}

}  // namespace
