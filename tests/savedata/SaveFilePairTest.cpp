/*
 * Tests how one record's current and backup files are written, without the manager, encryption or
 * any record type. Writing with Rotate keeps the previous current file as the backup, and writing
 * with Keep leaves the backup alone. The new bytes go through temporary files, so the tests also
 * check that none is left behind and that names already taken do no harm. Each test has a
 * temporary folder of its own, and the order of writes inside it decides which generation ends up
 * where.
 */
#include "game/SaveData/SaveFilePair.h"

#include <gtest/gtest.h>

#include <fstream>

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
  // The third save pushes {1, 1} out of the backup and {2, 2, 2} into it. The shorter {3} would
  // show leftover bytes if the old file were overwritten in place.
  pair.Write(Bytes{3}, SaveFilePair::Backup::Rotate);
  EXPECT_EQ(SaveFilePair::ReadFile(pair.current()), (Bytes{3}));
  EXPECT_EQ(SaveFilePair::ReadFile(pair.backup()), (Bytes{2, 2, 2}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "no temporary file left";
}

// Links planted at the temporary names a save once used (or any name of ours) are never
// written through: every temporary file is a new one with a name of its own.
TEST(SaveFilePair, PlantedLinksAreNeverWrittenThrough) {
  TempFolder dir;
  const SaveFilePair pair(dir.path() / "save_x.dat", dir.path() / "save_x.bak");
  pair.Write(Bytes{1}, SaveFilePair::Backup::Rotate);
  const auto victim = dir.path() / "victim";
  std::ofstream(victim) << "keep";
  std::filesystem::create_symlink(victim, dir.path() / "save_x.dat.tmp");
  // Opening a dangling link for writing would create its target, so the file "outside" would
  // appear if a save followed it.
  std::filesystem::create_symlink(dir.path() / "outside", dir.path() / "save_x.bak.tmp");  // dangling
  pair.Write(Bytes{2}, SaveFilePair::Backup::Rotate);
  pair.Write(Bytes{3}, SaveFilePair::Backup::Rotate);
  EXPECT_EQ(SaveFilePair::ReadFile(pair.current()), (Bytes{3}));
  EXPECT_EQ(SaveFilePair::ReadFile(pair.backup()), (Bytes{2}));
  EXPECT_EQ(SaveFilePair::ReadFile(victim), (Bytes{'k', 'e', 'e', 'p'}));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "outside"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "save_x.dat.tmp"));
}

TEST(SaveFilePair, OurTemporaryNamesAreKnownAndNoOthers) {
  // A name counts when it starts with save_ and has .dat.tmp or .bak.tmp, either at its end or
  // followed by a dot and more. "tmpx" therefore fails.
  for (const char* name : {"save_node.dat.tmp", "save_node.bak.tmp", "save_weapon_equipindex.dat.tmp.0a1b",
                           "save_x.bak.tmp.1.2"})
    EXPECT_TRUE(SaveFilePair::IsTemporaryName(name)) << name;
  for (const char* name : {"save_node.dat", "save_node.bak", "save_node.dat.tmpx", "node.dat.tmp", "notes.tmp",
                           "save_commit.journal"})
    EXPECT_FALSE(SaveFilePair::IsTemporaryName(name)) << name;
}

TEST(SaveFilePair, KeepLeavesAGoodBackupAloneAndAMissingCurrentMakesNoCopy) {
  TempFolder dir;
  const SaveFilePair pair(dir.path() / "save_x.dat", dir.path() / "save_x.bak");
  pair.Write(Bytes{1}, SaveFilePair::Backup::Rotate);
  pair.Write(Bytes{2}, SaveFilePair::Backup::Rotate);
  // With Keep the current {2} is simply replaced and survives nowhere, while the backup still
  // holds {1}.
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
  // The parent folder exists but "gone" does not, and a write must fail rather than create it.
  const SaveFilePair pair(dir.path() / "gone" / "save_x.dat", dir.path() / "gone" / "save_x.bak");
  EXPECT_THROW(pair.Write(Bytes{1}, SaveFilePair::Backup::Rotate), SaveDataError);
  // Reading a missing file throws instead of returning no bytes, so a caller cannot mistake it for
  // an empty file.
  EXPECT_THROW(SaveFilePair::ReadFile(pair.current()), SaveDataError);
  EXPECT_FALSE(pair.CurrentExists());
}

}  // namespace
