#include "game/SaveData/SaveFilePair.h"

#include <gtest/gtest.h>

#include "game/SaveData/SaveDataError.h"
#include "tests/support/TempFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SaveFilePair, GenerationsRotateOneSaveAtATime) {
  TempFolder dir;
  const SaveFilePair pair(dir.path() / "save_x.dat", dir.path() / "save_x.bak");
  pair.Write(Bytes{1, 1}, SaveFilePair::Backup::Rotate);
  EXPECT_TRUE(pair.CurrentExists());
  EXPECT_FALSE(pair.BackupExists()) << "a record saved once has no backup";
  pair.Write(Bytes{2, 2, 2}, SaveFilePair::Backup::Rotate);
  pair.Write(Bytes{3}, SaveFilePair::Backup::Rotate);
  EXPECT_EQ(SaveFilePair::ReadFile(pair.current()), (Bytes{3}));
  EXPECT_EQ(SaveFilePair::ReadFile(pair.backup()), (Bytes{2, 2, 2}));
  EXPECT_FALSE(std::filesystem::exists(pair.temporary()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(SaveFilePair, KeepLeavesAGoodBackupAloneAndAMissingCurrentMakesNoCopy) {
  TempFolder dir;
  const SaveFilePair pair(dir.path() / "save_x.dat", dir.path() / "save_x.bak");
  pair.Write(Bytes{1}, SaveFilePair::Backup::Rotate);
  pair.Write(Bytes{2}, SaveFilePair::Backup::Rotate);
  pair.Write(Bytes{3}, SaveFilePair::Backup::Keep);
  EXPECT_EQ(SaveFilePair::ReadFile(pair.backup()), (Bytes{1}));
  EXPECT_EQ(SaveFilePair::ReadFile(pair.current()), (Bytes{3}));

  std::filesystem::remove(pair.current());
  pair.Write(Bytes{4}, SaveFilePair::Backup::Rotate);
  EXPECT_EQ(SaveFilePair::ReadFile(pair.backup()), (Bytes{1}));
  EXPECT_EQ(SaveFilePair::ReadFile(pair.current()), (Bytes{4}));
}

TEST(SaveFilePair, AMissingFolderFailsWithoutLeavingFiles) {
  TempFolder dir;
  const SaveFilePair pair(dir.path() / "gone" / "save_x.dat", dir.path() / "gone" / "save_x.bak");
  EXPECT_THROW(pair.Write(Bytes{1}, SaveFilePair::Backup::Rotate), SaveDataError);
  EXPECT_THROW(SaveFilePair::ReadFile(pair.current()), SaveDataError);
  EXPECT_FALSE(pair.CurrentExists());
}

}  // namespace
