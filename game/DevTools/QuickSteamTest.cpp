/*
 * Adds up game time in Update until the delay has passed, then runs CheckSteam once. Later frames
 * return at the flag.
 */
#include "game/DevTools/QuickSteamTest.h"

#include "engine/core/Time.h"
#include "game/DevTools/StorePlatform.h"

void QuickSteamTest::Update() {
  if (checked_) return;
  waited_ += engine::Time::deltaTime();
  if (waited_ < kDelaySeconds) return;
  // Set before the check runs, so the timed check is not repeated on the next frame.
  checked_ = true;
  CheckSteam();
}

void QuickSteamTest::CheckSteam() {
  StorePlatform::Line("===== Steam 빠른 테스트 =====");
  StorePlatform::Warn("✗ Steam 인터페이스는 데스크톱 플랫폼에서만 동작합니다.");
}

void QuickSteamTest::ShowTroubleshootingTips() {
  StorePlatform::Line(
      "문제 해결:\n"
      "1. Steam 클라이언트가 실행 중인지 확인하세요.\n"
      "2. Steam에 로그인했는지 확인하세요.\n"
      "3. 에디터를 관리자 권한으로 실행해 보세요.\n"
      "4. Steam 클라이언트를 관리자 권한으로 실행해 보세요.\n"
      "5. 방화벽이나 백신이 막고 있지 않은지 확인하세요.\n"
      "6. 에디터를 다시 시작하세요.\n"
      "7. Steam 클라이언트를 다시 시작하세요.");
}
