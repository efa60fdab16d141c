// The save tool as scripts use it: a separate process over a data folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The code stays -1 when the tool could not be started or did not exit normally, which no real
// exit status can equal.
struct Result {
  int code = -1;
  std::string out;
};

class SaveToolTest : public ::testing::Test {
 protected:
  Result Run(const std::string& args) {
    // The arguments reach the shell as written, so callers quote their own JSON and paths. Error
    // output is merged into the same stream, which lets tests find log lines in out.
    const std::string command = std::string(HALCY_BINARY_DIR) + "/bin/savetool --data-dir '" +
                                dir.path().string() + "' " + args + " 2>&1";
    Result result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    // The pipe is read to its end before pclose, so a long output cannot leave the tool blocked on
    // a full pipe.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
      result.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }
  fs::path Folder() const { return dir.path() / "SaveData_v1"; }

  TempFolder dir;
};

TEST_F(SaveToolTest, InitWritesSixteenCurrentFilesOfWholeBlocks) {
  ASSERT_EQ(Run("init").code, 0);
  int dat = 0;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    // A first write has no earlier file to keep, so no backup may appear yet.
    EXPECT_EQ(entry.path().extension(), ".dat") << entry.path();
    const auto size = fs::file_size(entry.path());
    // A file is 16 bytes plus whole 16-byte blocks, with at least one block.
    EXPECT_TRUE(size >= 32 && (size - 16) % 16 == 0) << entry.path() << " " << size;
    ++dat;
  }
  EXPECT_EQ(dat, 16);
  // Nine bytes fill one block, 16 + 16 = 32; the 71 bytes below need five, 80 + 16 = 96.
  EXPECT_EQ(fs::file_size(Folder() / "save_options.dat"), 32u);   // 9 plaintext bytes
  EXPECT_EQ(fs::file_size(Folder() / "save_currency.dat"), 96u);  // 71 plaintext bytes
  // The raw dump prints the plaintext in hex, nine bytes here, in agreement with the file size
  // above.
  EXPECT_EQ(Run("dump --raw options").out, "94 c2 c2 c3 ca 3f 80 00 00\n");
  EXPECT_EQ(Run("dump --raw module").out, "90\n");
}

TEST_F(SaveToolTest, ATruncatedCurrentFileLoadsFromItsBackup) {
  ASSERT_EQ(Run("init").code, 0);
  ASSERT_EQ(Run("set benchmark '{\"HighRecord\": 77}'").code, 0);
  // The second set moves the file holding 77 to the backup and leaves 88 in the current file.
  ASSERT_EQ(Run("set benchmark '{\"HighRecord\": 88}'").code, 0);
  // Twenty bytes leave 4 after the first 16, less than a block, so decoding must fail.
  fs::resize_file(Folder() / "save_benchmark.dat", 20);
  const Result load = Run("load");
  EXPECT_NE(load.out.find("[error] Failed to load benchmark data: "), std::string::npos) << load.out;
  EXPECT_NE(load.out.find("[warning] Benchmark data loaded from backup file"), std::string::npos) << load.out;
  EXPECT_NE(Run("dump --backup benchmark").out.find("\"HighRecord\": 77"), std::string::npos);
  // Unlike load, dump reads just the file it is asked for and does not fall back to the backup.
  EXPECT_EQ(Run("dump benchmark").code, 1) << "the damaged file itself does not decode";
}

TEST_F(SaveToolTest, SetRoundTripsThroughJsonAndTheKeyFileSelectsTheKey) {
  ASSERT_EQ(Run("init").code, 0);
  const std::string module =
      R"([{"havedId": 5, "groupId": 1, "dataId": 2, "moduleEquippedSlotIndex": 3,)"
      R"( "acquiredTime": "2024-01-01T00:00:00Z", "isBreakLock": true, "modulePageIndex": 0}])";
  ASSERT_EQ(Run("set module '" + module + "'").code, 0);
  EXPECT_EQ(Run("dump --raw module").out, "91 97 05 01 02 03 d6 ff 65 92 00 80 c3 00\n");
  EXPECT_NE(Run("dump options").out.find("\"isNoiseEffect\": true"), std::string::npos);
  // Exit code 2 stands for input the tool refuses, such as a value of the wrong type or an unknown
  // record; 1 means a file did not decode.
  EXPECT_EQ(Run("set options '{\"gameSpeedRate\": \"fast\"}'").code, 2);
  EXPECT_EQ(Run("dump nosuchrecord").code, 2);

  const fs::path key = dir.path() / "key.txt";
  // The temporary stream closes at the end of the statement, so the key is on disk before the tool
  // starts.
  std::ofstream(key) << "another-key-6789\n";
  const Result foreign = Run("--key-file '" + key.string() + "' dump options");
  // This key is well formed but not the one the files were written with, hence 1; the short key
  // below is refused as input, hence 2.
  EXPECT_EQ(foreign.code, 1);
  EXPECT_EQ(foreign.out.find("another-key"), std::string::npos) << "the key is never printed";
  std::ofstream(key) << "short\n";
  EXPECT_EQ(Run("--key-file '" + key.string() + "' load").code, 2);
}

}  // namespace
