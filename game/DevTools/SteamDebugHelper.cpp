/*
 * Writes a diagnostic report to the log for a developer setting up the store client.
 * CheckSteamEnvironment runs the checks in turn: the app-id file, then the platform and its
 * folders, then a fixed note on the interfaces. The checks share no state and return nothing, so
 * the log is the only place to read their findings.
 */
#include "game/DevTools/SteamDebugHelper.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "game/DevTools/StorePlatform.h"

namespace fs = std::filesystem;
using StorePlatform::Fail;
using StorePlatform::Line;
using StorePlatform::Warn;

void SteamDebugHelper::CheckSteamEnvironment() {
  Line("===== Steam 디버그 =====");
  CheckSteamAppIdFile();
  CheckPlatform();
  CheckSteamAPI();
}

void SteamDebugHelper::CheckSteamAppIdFile() {
  const std::string name = StorePlatform::kAppIdFile;
  // Search order matters, since the first readable file decides the result: the bare name resolves
  // against the current directory, then come the data folder's parent and the streaming folder.
  const fs::path places[] = {name, StorePlatform::DataFolder().parent_path() / name,
                             StorePlatform::StreamingFolder() / name};
  for (const fs::path& p : places) {
    // With an error code, a missing or inaccessible path counts as "not a file" instead of
    // throwing.
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) continue;
    std::ifstream in(p, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Copying through rdbuf leaves the flags of the input stream alone, so this catches a file
    // that could not be opened, and the search moves on.
    if (!in.good() && !in.eof()) {
      Fail(fmt::format("✗ {} 읽기 실패", p.string()));
      continue;
    }
    const std::string text = StorePlatform::Trimmed(buffer.str());
    Line(fmt::format("✓ {} 발견: '{}'", p.string(), text));
    int id = 0;
    const auto [end, parse] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be one int: "480abc" parses as 480 but stops at 'a' and is rejected, as
    // are empty text and values beyond int. A malformed file ends the search, so later places are
    // not tried.
    if (parse != std::errc() || end != text.data() + text.size() || text.empty()) {
      Fail(fmt::format("✗ App ID 형식이 잘못되었습니다: '{}'", text));
      return;
    }
    Line(fmt::format("✓ App ID: {}", id));
    if (id == StorePlatform::kPublicTestAppId) Line("   (480은 Steam 공개 테스트 앱입니다)");
    return;
  }
  Fail("✗ steam_appid.txt를 찾지 못했습니다.");
  Fail("✗ 프로젝트 루트에 App ID를 적은 steam_appid.txt를 두세요.");
}

void SteamDebugHelper::CheckPlatform() {
  std::error_code ec;
  Line(fmt::format("플랫폼: {}, 에디터: False", StorePlatform::PlatformName()));
  Line(fmt::format("데이터 폴더: {}", StorePlatform::DataFolder().string()));
  // If the current directory cannot be read, the error code form yields an empty path instead of
  // an exception.
  Line(fmt::format("현재 디렉터리: {}", fs::current_path(ec).string()));
  Warn("✗ 이 빌드는 Steam을 지원하지 않는 플랫폼입니다.");
}

void SteamDebugHelper::CheckSteamAPI() { Line("Steam 인터페이스는 데스크톱 플랫폼에서만 동작합니다."); }

void SteamDebugHelper::ShowTroubleshootingTips() {
  Line(
      "===== 문제 해결 =====\n"
      "[클라이언트] Steam 실행 중, 로그인됨, 관리자 권한으로 실행\n"
      "[steam_appid.txt] 프로젝트 루트에 두기, 올바른 ID(예: 480), 앞뒤 공백 없음\n"
      "[권한] 에디터를 관리자 권한으로, Steam과 에디터를 같은 사용자로\n"
      "[App ID] 테스트는 480, 실제 ID는 게임을 소유한 계정으로\n"
      "[방화벽/백신] Steam 인터페이스와 라이브러리를 막지 않게\n"
      "[재시작] Steam, 에디터, 컴퓨터");
}
