/*
 * Exercises the preference store against a real file in a temporary folder. Values are set in
 * memory, written by Save, and read back after Reload points the store at the same path again,
 * which stands in for a restart. The remaining tests put damaged or unusual content in the file,
 * or block the path, and check what is kept and what is logged.
 */
#include "engine/platform/Preferences.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

using engine::LogCapture;
using engine::LogType;
using engine::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The "prefs" folder does not exist yet, so a first Save has to create it.
    file_ = folder_.path() / "prefs" / "preferences.json";
    Preferences::SetFilePathForTesting(file_);
  }
  void TearDown() override { Preferences::SetFilePathForTesting({}); }

  // Makes the folder itself, since no Save may have run yet. Binary mode keeps damaged bytes as
  // given, and the temporary stream closes at the end of the statement, so a following Reload sees
  // the full text.
  void WriteFile(const std::string& text) {
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::binary) << text;
  }
  std::string ReadFile() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Drops the in-memory state and reads the file again, as a new run would.
  void Reload() { Preferences::SetFilePathForTesting(file_); }

  TempFolder folder_;
  std::filesystem::path file_;
};

}  // namespace

TEST_F(PreferencesTest, SavedValuesSurviveARestartWithTheirTypes) {
  Preferences::SetInt("Language", 23);
  Preferences::SetInt("GameFrame", -1);
  // 0.1 has no exact binary form, so the file must hold enough digits to give back the same float.
  Preferences::SetFloat("BgmSoundVolume", 0.1f);
  Preferences::SetFloat("SfxSoundVolume", 1.0f);
  // Quotes, a slash and non-ASCII text, which must come through the JSON escaping unchanged.
  Preferences::SetString("_editorId", "dev \"one\" / 한글");
  ASSERT_TRUE(Preferences::Save());

  Reload();
  // The defaults in these reads differ from the stored numbers, so a lost value cannot pass
  // unnoticed.
  EXPECT_EQ(Preferences::GetInt("Language", 43), 23);
  EXPECT_EQ(Preferences::GetInt("GameFrame", 0), -1);
  EXPECT_EQ(Preferences::GetFloat("BgmSoundVolume", 1.0f), 0.1f);  // bit for bit
  EXPECT_EQ(Preferences::GetFloat("SfxSoundVolume", 0.0f), 1.0f);  // stays a float, not an int
  EXPECT_EQ(Preferences::GetString("_editorId"), "dev \"one\" / 한글");
}

TEST_F(PreferencesTest, AbsentKeysAndOtherTypesGiveTheDefault) {
  EXPECT_EQ(Preferences::GetInt("VSync", 7), 7);
  EXPECT_FALSE(Preferences::HasKey("VSync"));
  // The key now exists but holds a float. GetInt does not convert 1.0 to 1; it gives the default,
  // so HasKey being true does not promise that a typed read finds a value.
  Preferences::SetFloat("VSync", 1.0f);
  EXPECT_TRUE(Preferences::HasKey("VSync"));
  EXPECT_EQ(Preferences::GetInt("VSync", 7), 7);
  EXPECT_EQ(Preferences::GetString("VSync", "none"), "none");
  Preferences::SetInt("VSync", 1);  // a write replaces the type
  EXPECT_EQ(Preferences::GetInt("VSync", 7), 1);
  EXPECT_EQ(Preferences::GetFloat("VSync", 0.5f), 0.5f);
}

TEST_F(PreferencesTest, OnlySavedWritesAndDeletionsPersist) {
  Preferences::SetInt("A", 1);
  Preferences::SetInt("B", 2);
  ASSERT_TRUE(Preferences::Save());
  Preferences::SetInt("C", 3);  // never saved
  Reload();
  EXPECT_TRUE(Preferences::HasKey("A"));
  EXPECT_FALSE(Preferences::HasKey("C"));

  // Deletion works like a write: it changes memory, and reaches the file at the next Save.
  Preferences::DeleteKey("A");
  ASSERT_TRUE(Preferences::Save());
  Reload();
  EXPECT_FALSE(Preferences::HasKey("A"));
  EXPECT_EQ(Preferences::GetInt("B"), 2);

  Preferences::DeleteAll();
  ASSERT_TRUE(Preferences::Save());
  Reload();
  EXPECT_FALSE(Preferences::HasKey("B"));
}

TEST_F(PreferencesTest, SaveLeavesNoTemporaryFiles) {
  Preferences::SetInt("A", 1);
  ASSERT_TRUE(Preferences::Save());
  // The second save has an existing file to replace, the case where a leftover beside it is most
  // likely.
  Preferences::SetInt("A", 2);
  ASSERT_TRUE(Preferences::Save());
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path())) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "preferences.json");
  }
  EXPECT_EQ(files, 1);
}

TEST_F(PreferencesTest, ADamagedFileStartsEmptyWithAWarningAndIsRepairedBySave) {
  // In turn: an object cut short, plain text, valid JSON that is not an object, an empty file, and
  // bytes that are not valid UTF-8.
  for (const std::string text : {"{\"Language\": 23,", "not json at all", "[1, 2, 3]", "", "\x01\xff\xfe"}) {
    WriteFile(text);
    // Must exist before Reload, so that it is listening when the file is read.
    LogCapture capture;
    Reload();
    EXPECT_FALSE(Preferences::HasKey("Language")) << text;
    EXPECT_TRUE(capture.Contains(LogType::Warning, "[Preferences]")) << text;
  }
  // The last damaged text is still on disk; Save replaces it whole, and the next load logs
  // nothing.
  Preferences::SetInt("Language", 10);
  ASSERT_TRUE(Preferences::Save());
  LogCapture capture;
  Reload();
  EXPECT_EQ(Preferences::GetInt("Language"), 10);
  EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(PreferencesTest, ValuesOfUnknownTypeAreSkippedAndTheRestKept) {
  // 99999999999 is beyond an int's 2147483647 and 1e300 beyond a float's roughly 3.4e38; true and
  // [1] are of types the store does not hold. That makes the four in the single warning below.
  WriteFile(R"({"Language": 22, "Big": 99999999999, "Flag": true, "List": [1], "Huge": 1e300, "Name": "x"})");
  LogCapture capture;
  Reload();
  EXPECT_EQ(Preferences::GetInt("Language"), 22);
  EXPECT_EQ(Preferences::GetString("Name"), "x");
  for (const char* key : {"Big", "Flag", "List", "Huge"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
  EXPECT_TRUE(capture.Contains(LogType::Warning, "Ignored 4 value(s)"));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndKeepsTheValues) {
  // A folder at the file's own path makes the final write fail, whatever rights the test runs
  // with.
  std::filesystem::create_directories(file_);  // a folder where the file should go
  LogCapture capture;
  Preferences::SetInt("A", 5);
  EXPECT_FALSE(Preferences::Save());
  EXPECT_TRUE(capture.Contains(LogType::Error, "Cannot save the preferences"));
  // The value stays in memory, so a later Save can try again.
  EXPECT_EQ(Preferences::GetInt("A"), 5);
}
