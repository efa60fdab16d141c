/*
 * Checks how GameOption reads, caches and stores the player's options through Preferences. Each
 * test works on a preferences file in its own folder, and Restart() stands for the next launch: it
 * reads that file again and drops what GameOption holds in memory. A value seen after Restart()
 * therefore came from disk, while one seen before it may just be cached. The language is cached
 * after its first read, whereas the options in the table of defaults follow their stored key at
 * each read.
 */
#include "game/HalcyFramework/Services/GameOption.h"

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"

using engine::DeviceLanguage;
using engine::LogCapture;
using engine::LogType;
using engine::Preferences;
using engine::SystemLanguage;

namespace {

class GameOptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random number in the name keeps runs at the same time from sharing a file.
    folder_ =
        std::filesystem::temp_directory_path() / ("halcy_services_" + std::to_string(std::random_device{}()));
    file_ = folder_ / "preferences.json";
    Preferences::SetFilePathForTesting(file_);
    // Comes after the path is set, so nothing cached from an earlier test hides the new file.
    GameOption::ResetForTesting();
  }
  void TearDown() override {
    DeviceLanguage::SetForTesting(std::nullopt);
    GameOption::ResetForTesting();
    Preferences::SetFilePathForTesting({});
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // What the next launch would find on disk.
  void Restart() {
    // Setting the same path again makes Preferences reload the file, so changes that were not
    // saved are lost.
    Preferences::SetFilePathForTesting(file_);
    GameOption::ResetForTesting();
  }

  std::filesystem::path folder_;
  std::filesystem::path file_;
};

}  // namespace

TEST_F(GameOptionTest, FirstReadDecidesTheLanguageFromTheDeviceAndStoresIt) {
  struct Case {
    SystemLanguage device;
    SystemLanguage expected;
    const char* warningName;  // nullptr: no warning
  };
  // The device language is kept for English and Korean; the others become English with a warning
  // that names the device language.
  for (const Case c : {Case{SystemLanguage::French, SystemLanguage::English, "French"},
                       Case{SystemLanguage::Korean, SystemLanguage::Korean, nullptr},
                       Case{SystemLanguage::English, SystemLanguage::English, nullptr},
                       Case{SystemLanguage::Japanese, SystemLanguage::English, "Japanese"},
                       Case{SystemLanguage::Unknown, SystemLanguage::English, "Unknown"}}) {
    // Removes the language stored by the previous case; otherwise it would be taken and the device
    // not asked.
    Preferences::DeleteAll();
    Preferences::Save();
    // Also drops the cached language, so the read below really is a first read. The device
    // language has to be set before that read.
    Restart();
    DeviceLanguage::SetForTesting(c.device);
    LogCapture capture;
    EXPECT_EQ(GameOption::language(), c.expected);
    if (c.warningName) {
      EXPECT_TRUE(capture.Contains(
          LogType::Warning,
          std::string("지원하지 않는 언어입니다. 기본값(영어)으로 설정합니다. 시스템 언어: ") +
              c.warningName));
    } else {
      // A supported language leaves no message of any kind.
      EXPECT_TRUE(capture.Messages().empty());
    }
    Restart();  // stored and saved, not only cached
    EXPECT_EQ(Preferences::GetInt("Language", 0), static_cast<int>(c.expected));
  }
}

TEST_F(GameOptionTest, AStoredLanguageIsTakenUncheckedAndThenCached) {
  // 22 is Japanese, which would be replaced by English if it came from the device. As a stored
  // value it is accepted, and the Korean device is not consulted.
  Preferences::SetInt("Language", 22);
  DeviceLanguage::SetForTesting(SystemLanguage::Korean);
  EXPECT_EQ(GameOption::language(), SystemLanguage::Japanese);
  Preferences::SetInt("Language", 30);  // by other means: not seen until restart
  EXPECT_EQ(GameOption::language(), SystemLanguage::Japanese);

  Preferences::SetInt("Language", 77);
  // SetInt changes just the values in memory, so without this call Restart() would lose the 77.
  Preferences::Save();
  Restart();
  // Even a number without a named language comes back as stored.
  EXPECT_EQ(static_cast<int>(GameOption::language()), 77);

  GameOption::set_language(SystemLanguage::Portuguese);
  EXPECT_EQ(GameOption::language(), SystemLanguage::Portuguese);
  // No Save() is needed here: the setter has already written the file.
  Restart();
  EXPECT_EQ(GameOption::language(), SystemLanguage::Portuguese);
}

TEST_F(GameOptionTest, EachOptionReadsItsDefaultUntilThePlayerChangesIt) {
  // Read, changed, restarted, then its key removed (a settings reset): the default
  // applies exactly while nothing is stored under the option's own key.
  struct Case {
    // Every option is handled as a float, with flags as 1 and 0, so one table can cover flags,
    // whole numbers and volumes. The values used, such as 0.25, are exact in a float, which allows
    // comparison with EXPECT_EQ.
    const char* key;
    float defaultValue;
    float changed;
    std::function<float()> read;
    std::function<void(float)> write;
  };
  // Each changed value differs from its default; otherwise a lost write would go unnoticed.
  const std::vector<Case> cases = {
      {"VSync", 0, 1, [] { return GameOption::VSync() ? 1.0f : 0.0f; },
       [](float v) { GameOption::set_VSync(v > 0); }},
      {"WindowedMode", 0, 1, [] { return GameOption::WindowedMode() ? 1.0f : 0.0f; },
       [](float v) { GameOption::set_WindowedMode(v > 0); }},
      {"BgmSoundVolume", 1, 0.25f, [] { return GameOption::BGMVolume(); },
       [](float v) { GameOption::set_BGMVolume(v); }},
      {"SfxSoundVolume", 1, 0, [] { return GameOption::SFXVolume(); },
       [](float v) { GameOption::set_SFXVolume(v); }},
      {"PSEOption", 0, 2, [] { return static_cast<float>(GameOption::PSEOption()); },
       [](float v) { GameOption::set_PSEOption(static_cast<int>(v)); }},
      {"PostProcessing", 1, 0, [] { return GameOption::PostProcessing() ? 1.0f : 0.0f; },
       [](float v) { GameOption::set_PostProcessing(v > 0); }},
      {"CRT_Effect", 1, 0, [] { return GameOption::CRT_Effect() ? 1.0f : 0.0f; },
       [](float v) { GameOption::set_CRT_Effect(v > 0); }},
      {"CameraShake", 1, 0, [] { return static_cast<float>(GameOption::CameraShake()); },
       [](float v) { GameOption::set_CameraShake(static_cast<int>(v)); }},
      {"CameraZoom", 1, 3, [] { return static_cast<float>(GameOption::CameraZoom()); },
       [](float v) { GameOption::set_CameraZoom(static_cast<int>(v)); }},
  };
  // All defaults are read before the first write, so the file check below covers every getter in
  // the table.
  for (const Case& c : cases) EXPECT_EQ(c.read(), c.defaultValue) << c.key;
  EXPECT_FALSE(std::filesystem::exists(file_)) << "reading the defaults writes nothing";
  for (const Case& c : cases) {
    c.write(c.changed);
    // Drops everything in memory, so the next read shows that the setter saved by itself.
    Restart();
    EXPECT_EQ(c.read(), c.changed) << c.key;
    // Confirms that the option uses this key; otherwise deleting it below would prove nothing.
    ASSERT_TRUE(Preferences::HasKey(c.key)) << c.key;
    Preferences::DeleteKey(c.key);
    // No restart comes in between: the getter returns to its default as soon as the key is gone,
    // so the old value is not cached.
    EXPECT_EQ(c.read(), c.defaultValue) << c.key;
  }
}

TEST_F(GameOptionTest, FlagsAreStoredValuesAboveZero) {
  struct Case {
    int stored;
    bool expected;
  };
  // Both 2 and 1 read as true, 0 and -1 as false. The two options have opposite defaults, VSync
  // off and PostProcessing on, so each result differs from the default of one of them.
  for (const Case c : {Case{2, true}, Case{1, true}, Case{0, false}, Case{-1, false}}) {
    Preferences::SetInt("VSync", c.stored);
    Preferences::SetInt("PostProcessing", c.stored);
    EXPECT_EQ(GameOption::VSync(), c.expected) << c.stored;
    EXPECT_EQ(GameOption::PostProcessing(), c.expected) << c.stored;
  }
}

TEST_F(GameOptionTest, EverySetterWritesItsKeyAndSavesAtOnce) {
  // No Save() follows these calls, so whatever is found after Restart() was saved by the setters
  // themselves.
  GameOption::set_VSync(true);
  GameOption::set_WindowedMode(false);
  GameOption::set_BGMVolume(0.25f);
  GameOption::set_SFXVolume(0.0f);
  GameOption::set_PSEOption(2);
  GameOption::set_PostProcessing(false);
  GameOption::set_CRT_Effect(false);
  GameOption::set_CameraShake(0);
  GameOption::set_CameraZoom(3);
  GameOption::set_GameFrame(144);
  GameOption::set_MaxGameFrame(120);

  Restart();
  // The fallback -9 is a value no setter here wrote, so a missing key cannot pass for a stored
  // one.
  EXPECT_EQ(Preferences::GetInt("VSync", -9), 1);
  EXPECT_EQ(Preferences::GetInt("WindowedMode", -9), 0);
  EXPECT_EQ(Preferences::GetFloat("BgmSoundVolume", -9), 0.25f);
  EXPECT_EQ(Preferences::GetFloat("SfxSoundVolume", -9), 0.0f);
  EXPECT_EQ(Preferences::GetInt("PSEOption", -9), 2);
  EXPECT_EQ(Preferences::GetInt("PostProcessing", -9), 0);
  EXPECT_EQ(Preferences::GetInt("CRT_Effect", -9), 0);
  EXPECT_EQ(Preferences::GetInt("CameraShake", -9), 0);
  // The stored 0 is returned and not the default of 1, so zero does not count as missing.
  EXPECT_EQ(GameOption::CameraShake(), 0);
  EXPECT_EQ(Preferences::GetInt("CameraZoom", -9), 3);
  EXPECT_EQ(GameOption::GameFrame(), 144);
  // The 120 set above is gone after the restart, while the frame rate of 144 set just before it
  // came back from disk.
  EXPECT_EQ(GameOption::MaxGameFrame(), -1);  // memory only
}

// This rule serves the choice from the device language; stored languages and set_language do not
// pass through it, which is why Japanese and Portuguese survive in the tests above.
TEST(GameOptionSupportedLanguage, OnlyEnglishAndKoreanStay) {
  EXPECT_EQ(GameOption::GetSupportedLanguage(SystemLanguage::Korean), SystemLanguage::Korean);
  EXPECT_EQ(GameOption::GetSupportedLanguage(SystemLanguage::English), SystemLanguage::English);
  EXPECT_EQ(GameOption::GetSupportedLanguage(SystemLanguage::Japanese), SystemLanguage::English);
  EXPECT_EQ(GameOption::GetSupportedLanguage(SystemLanguage::Unknown), SystemLanguage::English);
}
