/*
 * Pins down where the application's data folder lies and what may be done inside it. The location
 * test steers the environment variables and the override by hand and checks which of them wins.
 * The fixture tests aim the override at a temporary folder, so their writes, copies and removals
 * land there. Override and application name are state shared through static calls, so a test that
 * changes them has to put them back before the next one runs.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

using engine::DataFolder;
using engine::LogCapture;
using engine::LogType;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied into a string, since setenv may invalidate the pointer that getenv
  // returned. The name is kept as a bare pointer, so it must outlive the object; the tests pass
  // string literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Locals are destroyed in reverse order, so two objects for the same variable unwind correctly:
  // the later one restores the earlier one's value, then the earlier one restores the original.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty means the variable was not set at all, which differs from set to an empty text.
  std::optional<std::string> old_;
};

// A file that cannot be opened reads as an empty string, so a comparison with the expected text
// fails.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder::SetOverride(folder_.path()); }
  void TearDown() override { DataFolder::SetOverride({}); }
  // Built before SetUp and destroyed after TearDown, so the override is cleared while the folder
  // object still exists.
  TempFolder folder_;
};

}  // namespace

TEST(DataFolderLocation, OverrideThenEnvironmentThenXdgThenHome) {
  DataFolder::SetApplication("Studio", "Game", "STUDIO_GAME_DATA");
  ScopedEnv home("HOME", "/home/player");
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv env("STUDIO_GAME_DATA", nullptr);
  EXPECT_EQ(DataFolder::EnvironmentVariable(), "STUDIO_GAME_DATA");
  // With the other two sources cleared, the path is HOME, then .local/share, then organization and
  // application.
  EXPECT_EQ(DataFolder::Path(), fs::path("/home/player/.local/share/Studio/Game"));
  {
    ScopedEnv relativeXdg("XDG_DATA_HOME", "relative/data");  // ignored: not absolute
    EXPECT_EQ(DataFolder::Path(), fs::path("/home/player/.local/share/Studio/Game"));
  }
  // From here on the variables stay set to the end of the test, so a later source must win while
  // the weaker ones are still present.
  ScopedEnv xdgSet("XDG_DATA_HOME", "/xdg");
  EXPECT_EQ(DataFolder::Path(), fs::path("/xdg/Studio/Game"));
  ScopedEnv envSet("STUDIO_GAME_DATA", "/env/dir");
  EXPECT_EQ(DataFolder::Path(), fs::path("/env/dir"));
  // Wins over /env/dir, which is still set; clearing it below brings the environment's answer
  // back.
  DataFolder::SetOverride("/from/command/line");
  EXPECT_EQ(DataFolder::Path(), fs::path("/from/command/line"));
  DataFolder::SetOverride({});
  EXPECT_EQ(DataFolder::Path(), fs::path("/env/dir"));

  // A program that names no variable is not redirected by another program's; without an
  // organization the application folder sits straight under the data home.
  DataFolder::SetApplication("", "Tool");
  EXPECT_EQ(DataFolder::EnvironmentVariable(), "");
  EXPECT_EQ(DataFolder::Path(), fs::path("/xdg/Tool"));
  // Leaves a neutral name behind, because the application name outlives this test.
  DataFolder::SetApplication("", "Application");
}

TEST_F(DataFolderTest, RefusesNamesThatLeaveOrNameTheFolder) {
  // "a/.." stays inside but names the folder itself, and "a/../../outside" climbs out only after
  // its first step. The last name needs an explicit length of 3, or the string would end at the
  // zero byte and become the valid name "a".
  const std::string names[] = {"../outside", "a/../../outside",     "a/..", "/etc/passwd", "", ".",
                               "./",         std::string("a\0b", 3)};
  for (const std::string& name : names) {
    // A new capture for each name, so a warning from an earlier one cannot satisfy the check.
    LogCapture capture;
    EXPECT_FALSE(DataFolder::Resolve(name).has_value()) << name;
    EXPECT_FALSE(DataFolder::WriteAtomic(name, "x")) << name;
    EXPECT_FALSE(DataFolder::Remove(name)) << name;
    EXPECT_TRUE(capture.Contains(LogType::Warning, "[DataFolder] Refused")) << name;
  }
  EXPECT_TRUE(fs::exists(folder_.path()));
  // A "." component is harmless and drops out of the resolved path.
  EXPECT_EQ(DataFolder::Resolve("SaveData_v1/./save_node.dat"),
            folder_.path() / "SaveData_v1" / "save_node.dat");
  EXPECT_EQ(DataFolder::Resolve("a..b"), folder_.path() / "a..b");  // dots inside a name are fine
}

TEST_F(DataFolderTest, WritesCopiesAndRemovesInsideTheFolder) {
  // Has to come first, since WriteAtomic does not create parent folders.
  ASSERT_TRUE(DataFolder::CreateDirectories("SaveData_v1"));
  ASSERT_TRUE(DataFolder::WriteAtomic("SaveData_v1/save_node.dat", "first"));
  ASSERT_TRUE(DataFolder::WriteAtomic("SaveData_v1/save_node.dat", "second"));  // replaces
  EXPECT_EQ(ReadText(folder_.path() / "SaveData_v1/save_node.dat"), "second");

  ASSERT_TRUE(DataFolder::WriteAtomic("SaveData_v1/save_node.bak", "old backup"));
  // The target already holds "old backup", so this shows that Copy overwrites.
  ASSERT_TRUE(DataFolder::Copy("SaveData_v1/save_node.dat", "SaveData_v1/save_node.bak"));
  EXPECT_EQ(ReadText(folder_.path() / "SaveData_v1/save_node.bak"), "second");
  EXPECT_TRUE(DataFolder::Exists("SaveData_v1/save_node.bak"));

  ASSERT_TRUE(DataFolder::Remove("SaveData_v1/save_node.bak"));
  EXPECT_FALSE(DataFolder::Exists("SaveData_v1/save_node.bak"));
  EXPECT_TRUE(DataFolder::Remove("SaveData_v1/save_node.bak"));  // already gone: fine
  // save_node.dat is still inside, so Remove takes a folder together with its contents.
  ASSERT_TRUE(DataFolder::Remove("SaveData_v1"));
  EXPECT_FALSE(DataFolder::Exists("SaveData_v1"));
}

TEST_F(DataFolderTest, FailuresAreReportedNotHidden) {
  LogCapture capture;
  // A missing folder is not created behind the caller's back.
  EXPECT_FALSE(DataFolder::WriteAtomic("missing/file.dat", "x"));
  EXPECT_FALSE(DataFolder::Exists("missing"));
  EXPECT_FALSE(DataFolder::Copy("nothing.dat", "copy.dat"));
  EXPECT_FALSE(DataFolder::Exists("copy.dat"));
  // One warning for the write and one for the copy; asking Exists about an absent name logs none.
  EXPECT_EQ(capture.Count(LogType::Warning, "[DataFolder]"), 2);
}
