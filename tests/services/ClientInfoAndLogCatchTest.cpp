/*
 * Tests ClientInfo and LogCatchManager, which depend on state shared by the whole process: stored
 * preferences, the engine's resources and the log. For ClientInfo, the fixture supplies a private
 * preferences file and a resource folder, and a test then asks a new instance for build data or a
 * locale code. Fallbacks are checked twice, by the value returned and by the message logged. The
 * collector test raises errors from several threads and compares counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/HalcyFramework/Services/ClientConfigManager.h"
#include "game/HalcyFramework/Services/ClientInfo.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/HalcyFramework/Services/LogCatchManager.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogType;
using engine::SystemLanguage;

namespace {

class ClientInfoTest : public ::testing::Test {
 protected:
  ClientInfoTest() {
    // The file is redirected before the options are reset, so later reads come from the test's own
    // folder; the destructor undoes both in the opposite order.
    engine::Preferences::SetFilePathForTesting(dir.path() / "preferences.json");
    GameOption::ResetForTesting();
  }
  ~ClientInfoTest() override {
    GameOption::ResetForTesting();
    engine::Preferences::SetFilePathForTesting({});
  }
  // An engine whose built-in resource folder holds the given build information (none: absent).
  std::unique_ptr<engine::Engine> EngineWith(const std::string& buildInfo) {
    const fs::path resources = dir.path() / "resources";
    fs::create_directories(resources / "BuildInfo");
    // The temporary stream closes at once, so the file is complete before the engine starts. With
    // an empty text the folder exists but the file does not.
    if (!buildInfo.empty()) std::ofstream(resources / "BuildInfo" / "ClientBuildInfo_AOS") << buildInfo;
    engine::EngineConfig config;
    config.contentDir = dir.path() / "content";
    config.resourceDir = resources;
    return std::make_unique<engine::Engine>(config);
  }
  TempFolder dir;
};

TEST_F(ClientInfoTest, BuildInformationComesFromTheResourceFolderAndIsReloadedWhenMissing) {
  {
    // The inner scope ends this engine before the second one is created with other resources.
    auto engine = EngineWith("");
    LogCapture log;
    ClientInfo* info = ClientInfo::NewInstance();
    info->LoadClientBuildInfo();
    EXPECT_TRUE(log.Contains(LogType::Error, "_client_info is null:BuildInfo/ClientBuildInfo_AOS"));
    // After a failed load the getters return 0 or an empty text instead of failing.
    EXPECT_EQ(info->GetOsType(), 0);
    EXPECT_EQ(info->GetDataTableVersion(), 0);
    EXPECT_EQ(info->GetPackageName(), "");
  }
  auto engine =
      EngineWith(R"({"os_type": 5, "market_type": 4, "datatable_version": 7, "assetbundle_version": 3,
                               "application_version": "0.1.0", "commit": "abc123"})");
  // Created before the first getter, because that getter triggers the load whose messages are
  // checked.
  LogCapture log;
  ClientInfo* info = ClientInfo::NewInstance();
  EXPECT_EQ(info->GetOsType(), 5) << "the first access loads it";
  EXPECT_TRUE(log.Contains(LogType::Info, "Success Loaded ClientBuildInfo : BuildInfo/ClientBuildInfo_AOS"));
  EXPECT_TRUE(log.Contains(LogType::Info, "Build version 0.1.0 commit abc123"));
  EXPECT_EQ(info->GetMarket(), 4);
  EXPECT_EQ(info->GetDataTableVersion(), 7);
  EXPECT_EQ(info->GetAssetBundleVersion(), 3);
  EXPECT_EQ(info->GetApplicationVersion(), "0.1.0");
  // The build information names no package, so the text is empty even though loading succeeded.
  EXPECT_EQ(info->GetPackageName(), "");
  // Market type 4 appears in the error by its name, STEAM.
  EXPECT_TRUE(log.Contains(LogType::Error, "client_info._market_type:STEAM"));
}

TEST_F(ClientInfoTest, TheLocaleIsComputedOnceAndAgainOnlyOnReset) {
  ClientInfo* info = ClientInfo::NewInstance();
  const std::pair<SystemLanguage, const char*> cases[] = {
      {SystemLanguage::English, "en"},  {SystemLanguage::Korean, "ko"},
      {SystemLanguage::Japanese, "ja"}, {SystemLanguage::ChineseSimplified, "zh-hans"},
      {SystemLanguage::Russian, "ru"},  {SystemLanguage::Portuguese, "pt"},
      {SystemLanguage::French, "en"}};
  // Passing true drops the stored code on each pass; without it every language would return the
  // code of the first. French has no code of its own here and falls back to "en".
  for (const auto& [language, code] : cases) {
    GameOption::set_language(language);
    EXPECT_EQ(info->GetLocaleISOCode(true), code) << static_cast<int>(language);
  }
  GameOption::set_language(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(info->GetLocaleISOCode(true), "zh-hans");
  GameOption::set_language(SystemLanguage::Portuguese);
  // Portuguese is already set, but the code computed for Chinese is still returned; the reset in
  // the next check picks up the change.
  EXPECT_EQ(info->GetLocaleISOCode(false), "zh-hans") << "no reset, no change";
  EXPECT_EQ(info->GetLocaleISOCode(true), "pt");

  LogCapture log;
  // Letter case is ignored for a supported code; an unsupported one becomes "en" and leaves a
  // warning.
  EXPECT_EQ(ClientInfo::ValidateAndGetSupportedLocaleCode("PT"), "pt");
  EXPECT_EQ(ClientInfo::ValidateAndGetSupportedLocaleCode("fr"), "en");
  EXPECT_TRUE(log.Contains(LogType::Warning,
                           "지원하지 않는 언어 코드입니다. 기본값(영어)으로 설정합니다. 언어 코드: fr"));
}

TEST(ClientInfoVersions, VersionTextsSplitIntoNumberAndType) {
  LogCapture log;
  EXPECT_EQ(ClientInfo::GetSplitVersionNumber("12:3"), 12);
  EXPECT_EQ(ClientInfo::GetSplitVersionType("12:3"), 3);
  // A text without a colon simply has no type, which gives 0 and no error; a part that is not a
  // number gives -1, as checked below.
  EXPECT_EQ(ClientInfo::GetSplitVersionType("12"), 0);
  EXPECT_EQ(log.Count(LogType::Error, ""), 0);
  EXPECT_EQ(ClientInfo::GetSplitVersionNumber("x:3"), -1);
  EXPECT_EQ(ClientInfo::GetSplitVersionType("12:y"), -1);
  EXPECT_EQ(ClientInfo::GetSplitVersionNumber(std::nullopt), -1) << "the model's texts start as none";
  EXPECT_TRUE(log.Contains(LogType::Error, "Error GetSplitVersionNumber:x:3"));
}

TEST(LogCatchManager, CollectsEachDistinctErrorOnceFromAnyThreadWhileTracing) {
  LogCatchManager::OnRuntimeInitialize();
  LogCatchManager::OnRuntimeInitialize();  // a second start-up subscribes nothing more
  // The collection is static and may already hold errors from earlier tests, so the count is
  // compared with this starting value.
  const std::size_t before = LogCatchManager::CollectedCount();
  std::vector<std::thread> threads;
  threads.reserve(4);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      // Each thread logs 200 errors over 50 texts, so each text comes four times per thread and
      // 800 messages reduce to 50 entries. Adding t shifts the threads against each other, so they
      // reach the same text at different steps.
      for (int i = 0; i < 200; ++i) engine::Log::Error("catch-test error " + std::to_string((i + t) % 50));
      engine::Log::Warning("catch-test warning");
    });
  }
  // The threads must have finished before the count, or errors still on their way would be missed.
  for (auto& t : threads) t.join();
  EXPECT_EQ(LogCatchManager::CollectedCount(), before + 50);
  EXPECT_TRUE(LogCatchManager::HasCollected("catch-test error 7"));
  EXPECT_FALSE(LogCatchManager::HasCollected("catch-test warning"));

  ClientConfigManager::instance()->IsClientTraceLog = false;
  engine::Log::Error("catch-test untraced");
  // The setting belongs to a shared instance, so it is turned back on at once for whatever runs
  // later.
  ClientConfigManager::instance()->IsClientTraceLog = true;
  EXPECT_FALSE(LogCatchManager::HasCollected("catch-test untraced"));
}

}  // namespace
