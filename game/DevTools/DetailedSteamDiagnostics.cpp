/*
 * Gathers facts about the machine and the store client in six numbered sections and reports them
 * as text through StorePlatform's Line, Warn and Fail. PerformDetailedDiagnostics runs the
 * sections in the order of their printed numbers. They share no fields and return nothing, so a
 * section can also be called alone. File queries here mostly take an error_code, which turns a
 * missing or unreadable path into a line of the report instead of an exception that would end it.
 */
#include "game/DevTools/DetailedSteamDiagnostics.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/SceneQueries.h"
#include "game/DevTools/StorePlatform.h"
#include "game/HalcyFramework/Services/ClientInfo.h"

namespace fs = std::filesystem;
using StorePlatform::Fail;
using StorePlatform::Line;
using StorePlatform::Warn;

namespace {

// The file clock may count from another epoch than the system clock, so the time is carried over
// as an age: a file written 90 s ago becomes the system's present time minus 90 s. The result is
// shown in local time, to the second.
std::string TimeText(fs::file_time_type t) {
  const auto system = std::chrono::time_point_cast<std::chrono::seconds>(
      t - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(system)));
}

void DescribeAppIdFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  // Copying through rdbuf() leaves the state of `in` alone, so this catches a file that could not
  // be opened. An empty file sets the fail bit on `buffer` instead and is still described, with
  // length 0.
  if (!in.good() && !in.eof()) {
    Fail(fmt::format("✗ {} 읽기 실패", path.string()));
    return;
  }
  const std::string text = buffer.str();
  std::string bytes;
  // Byte values show what the printed text hides: "480" with a final newline gives "52, 56, 48,
  // 10" and length 4. The unsigned type keeps bytes above 127 from printing as negative numbers.
  for (const unsigned char b : text) bytes += (bytes.empty() ? "" : ", ") + std::to_string(b);
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  const auto written = fs::last_write_time(path, ec);
  const auto perms = fs::status(path, ec).permissions();
  // Judged by the owner's write bit alone, whichever user runs the process.
  const bool readOnly = (perms & fs::perms::owner_write) == fs::perms::none;
  Line(fmt::format("✓ 발견: {}", path.string()));
  Line(fmt::format("   내용: '{}' (길이 {})", text, text.size()));
  Line(fmt::format("   공백 제거: '{}'", StorePlatform::Trimmed(text)));
  Line(fmt::format("   바이트 {}개: {}", text.size(), bytes));
  Line(fmt::format("   파일 크기: {} 바이트, 수정 시각: {}, 읽기 전용: {}", ec ? 0 : size,
                   ec ? std::string("(알 수 없음)") : TimeText(written), readOnly));
}

}  // namespace

void DetailedSteamDiagnostics::PerformDetailedDiagnostics() {
  Line("========== Steam 상세 진단 시작 ==========");
  CheckBasicEnvironment();
  CheckSteamAppIdDetailed();
  CheckSteamDLLs();
  CheckProcessAndPermissions();
  CheckSteamClientStatus();
  CheckEngineEnvironment();
  Line("========== Steam 상세 진단 끝 ==========");
}

void DetailedSteamDiagnostics::CheckBasicEnvironment() {
  Line("--- 1. 기본 환경 ---");
  Line(fmt::format("엔진 버전: {}", ClientInfo::instance()->GetApplicationVersion()));
  Line(fmt::format("플랫폼: {}", StorePlatform::PlatformName()));
  Line("에디터 실행: False");
  Line(fmt::format("운영체제: {}", StorePlatform::PlatformName()));
  Line(fmt::format("사용자: {}", StorePlatform::UserName()));
  Line(fmt::format("관리자 권한: {}", IsRunningAsAdmin() ? "True" : "False"));
  Warn("✗ 이 빌드는 Steam을 지원하지 않는 플랫폼입니다.");
}

void DetailedSteamDiagnostics::CheckSteamAppIdDetailed() {
  Line("--- 2. steam_appid.txt ---");
  std::error_code ec;
  Line(fmt::format("현재 디렉터리: {}", fs::current_path(ec).string()));
  Line(fmt::format("데이터 폴더: {}", StorePlatform::DataFolder().string()));
  const std::string name = StorePlatform::kAppIdFile;
  // The bare name and the current_path entry lead to the same folder, so a file there is described
  // twice, once under each spelling.
  const fs::path places[] = {name, StorePlatform::DataFolder() / ".." / name, fs::current_path(ec) / name,
                             StorePlatform::PersistentFolder() / name, StorePlatform::StreamingFolder() / name};
  bool found = false;
  for (const fs::path& p : places) {
    // A folder of that name, or a path that cannot be queried, counts as absent too. The search
    // goes on after a hit, so that copies in several places all show up.
    if (!fs::is_regular_file(p, ec)) {
      Line(fmt::format("   없음: {}", p.string()));
      continue;
    }
    found = true;
    DescribeAppIdFile(p);
  }
  if (!found) Fail("✗ steam_appid.txt를 어디에서도 찾지 못했습니다.");
}

void DetailedSteamDiagnostics::CheckSteamDLLs() {
  Line("--- 3. Steam 네이티브 라이브러리 ---");
  for (const char* dll : {"steam_api64.dll", "steam_api.dll"}) {
    std::error_code ec;
    const fs::path p = dll;
    // A library may be a bundle, which is a folder without a single file size, so that case is
    // tried before the regular file. Both names are relative and are looked up in the working
    // directory.
    if (fs::is_directory(p, ec)) {
      Line(fmt::format("✓ {} (번들 폴더)", dll));
    } else if (fs::is_regular_file(p, ec)) {
      const auto size = fs::file_size(p, ec);
      if (ec) Warn(fmt::format("✗ {} 발견, 읽을 수 없음", dll));
      else Line(fmt::format("✓ {} ({} 바이트)", dll, size));
    } else {
      Warn(fmt::format("✗ {} 없음", dll));
    }
  }
}

void DetailedSteamDiagnostics::CheckProcessAndPermissions() {
  Line("--- 4. 프로세스 ---");
  std::error_code ec;
  int count = 0;
  std::string found;
  fs::directory_iterator it("/proc", ec);
  // Without a readable /proc there is nothing to count, so the section ends here and the lines
  // about the current process are left out too.
  if (ec) {
    Fail(fmt::format("✗ 프로세스 목록을 읽지 못했습니다: {}", ec.message()));
    return;
  }
  for (const fs::directory_entry& e : it) {
    const std::string pid = e.path().filename().string();
    // Processes are the entries whose names are all digits; others, such as "self" or "meminfo",
    // are passed over.
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream comm(e.path() / "comm");
    std::string command;
    // A process can exit between the listing and this read; the failed read then just skips it.
    // The name must match in full, so "steamwebhelper" is not counted.
    if (!std::getline(comm, command) || command != "steam") continue;
    ++count;
    std::error_code timeError;
    const auto started = fs::last_write_time(e.path(), timeError);
    // The process stays in the count even when its time is unknown. This warning comes out at
    // once, ahead of the count, while the start times are collected and printed after it.
    if (timeError) Warn(fmt::format("   steam 프로세스 {}: 시작 시각을 읽지 못했습니다", pid));
    else found += fmt::format("   steam 프로세스 {} 시작: {}\n", pid, TimeText(started));
  }
  Line(fmt::format("steam 프로세스 {}개", count));
  // Each collected entry ends in a newline; the last one is cut off. The empty check keeps the
  // size from wrapping below zero.
  if (!found.empty()) Line(found.substr(0, found.size() - 1));
  const auto self = fs::last_write_time("/proc/self", ec);
  Line(fmt::format("현재 프로세스 {} 시작: {}", ::getpid(), ec ? std::string("(알 수 없음)") : TimeText(self)));
}

void DetailedSteamDiagnostics::CheckSteamClientStatus() {
  Line("--- 5. Steam 클라이언트 환경 변수 ---");
  // Unset variables give no line, so the heading may stand alone.
  for (const char* name : {"STEAM_COMPAT_DATA_PATH", "STEAM_RUNTIME", "STEAMSCRIPT"})
    if (const char* v = std::getenv(name)) Line(fmt::format("   {} = {}", name, v));
}

void DetailedSteamDiagnostics::CheckEngineEnvironment() {
  Line("--- 6. 엔진 쪽 ---");
  Line("빌드에서는 빌드 설정을 읽을 수 없습니다. 플랫폼 전환은 꺼져 있지 않습니다.");
  Warn("⚠ 씬에 SteamManager 컴포넌트가 없습니다.");
}

void DetailedSteamDiagnostics::TestManualSteamInit() {
  Warn("✗ 수동 Steam 초기화 테스트는 데스크톱 플랫폼에서만 할 수 있습니다.");
}
