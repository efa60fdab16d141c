// The store diagnostics in a build without the store client: the app-id file is found and
// read, and the helper stays silent when switched off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/DevTools/SteamDebugHelper.h"
#include "tests/support/TempFolder.h"

namespace {

// Runs a test body with the working directory in a fresh folder, where the bare app-id
// file name is looked up first.
struct InFolder {
  TempFolder dir;
  std::filesystem::path before = std::filesystem::current_path();
  InFolder() { std::filesystem::current_path(dir.path()); }
  ~InFolder() { std::filesystem::current_path(before); }
};

TEST(SteamDebugHelper, ReadsTheAppIdThroughStrayWhitespaceAndNamesTheTestApplication) {
  const struct {
    const char* file;
    const char* info;
    const char* error;
  } cases[] = {{" 480 \r\n", "App ID: 480", nullptr},
               {"123456\n", "App ID: 123456", nullptr},
               {"48O", nullptr, "App ID 형식이 잘못되었습니다: '48O'"}};
  for (const auto& c : cases) {
    InFolder here;
    std::ofstream("steam_appid.txt") << c.file;
    engine::LogCapture log;
    engine::Engine e;
    engine::AddComponentTo<SteamDebugHelper>(engine::CreateObject("Helper"));
    e.RunFrames(1);
    if (c.info) {
      EXPECT_TRUE(log.Contains(engine::LogType::Info, c.info)) << c.file;
    }
    if (c.error) {
      EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << c.file;
    }
    EXPECT_EQ(log.Count(engine::LogType::Info, "공개 테스트 앱"), std::string(c.file) == " 480 \r\n" ? 1 : 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Steam을 지원하지 않는 플랫폼")) << "never supported here";
  }
}

TEST(SteamDebugHelper, WithoutAFileSaysWhereToPutItAndOffSaysNothing) {
  InFolder here;
  {
    engine::LogCapture log;
    engine::Engine e;
    engine::AddComponentTo<SteamDebugHelper>(engine::CreateObject("Helper"));
    e.RunFrames(1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "steam_appid.txt"), 2);
  }
  engine::LogCapture log;
  engine::Engine e;
  engine::AddComponentTo<SteamDebugHelper>(engine::CreateObject("Helper")).showDebugOnStart = false;
  e.RunFrames(3);
  for (const auto& m : log.Messages()) {
    EXPECT_EQ(m.text.find("steam"), std::string::npos) << m.text;
    EXPECT_EQ(m.text.find("Steam"), std::string::npos) << m.text;
  }
}

}  // namespace
