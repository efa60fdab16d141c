/*
 * Logs guidance on cloud saving and drives sample calls into SaveDataManager. UsageExamples runs
 * the three event examples once and arms a countdown; Update lowers that countdown by the frame
 * time and hands over to PeriodicBackup when it runs out. Until UsageExamples has been called,
 * Update returns at once, so merely having the component starts no backups.
 */
#include "game/DevTools/SteamCloudUsageExample.h"

#include "engine/core/Time.h"
#include "game/DevTools/StorePlatform.h"
#include "game/SaveData/SaveDataManager.h"

using StorePlatform::Line;

void SteamCloudUsageExample::ExplainSteamCloudMechanism() {
  Line(
      "===== Steam 클라우드 동작 방식 =====\n"
      "1) Steam 자동 동기화: 게임 시작 전과 종료 후에 Steam이 파일을 맞춥니다. 게임이 조절할 수 없습니다.\n"
      "2) 게임 내 동기화: 원하는 때에 바로 백업하고, 충돌은 게임이 처리합니다.\n"
      "✗ 이 빌드에는 Steam이 없어 클라우드 저장은 로컬 저장으로만 동작합니다.");
}

void SteamCloudUsageExample::UsageExamples() {
  OnLevelClear();
  OnSettingsChanged();
  OnGameStart();
  // Arms Update. A second call to UsageExamples puts the countdown back to the full interval.
  backingUp_ = true;
  untilBackup_ = kBackupIntervalSeconds;
}

void SteamCloudUsageExample::OnLevelClear() {
  Line("✓ 레벨 클리어: 전체 저장 후 클라우드 저장");
  SaveDataManager::instance().SaveAllData();
  SaveDataManager::instance().SaveAllDataWithCloud();
}

void SteamCloudUsageExample::OnSettingsChanged() {
  Line("✓ 설정 변경: 재화 데이터 클라우드 저장");
  SaveDataManager::instance().SaveCurrencyDataWithCloud();
}

void SteamCloudUsageExample::OnGameStart() {
  Line("✓ 게임 시작: 클라우드와 동기화");
  SaveDataManager::instance().SyncWithCloud();
}

void SteamCloudUsageExample::PeriodicBackup() {
  // A turn skipped here is not queued: Update has already added the next interval, so the next try
  // comes about 300 s later.
  if (SaveDataManager::instance().IsSyncing()) {
    Line("⚠ 동기화 중이라 주기 백업을 건너뜁니다.");
    return;
  }
  Line("✓ 주기 백업: 클라우드와 동기화");
  SaveDataManager::instance().SyncWithCloud();
}

void SteamCloudUsageExample::Update() {
  if (!backingUp_) return;
  untilBackup_ -= engine::Time::deltaTime();
  if (untilBackup_ > 0.0f) return;
  // Adding instead of assigning carries the overshoot over: at -0.02 the next wait is 299.98 s, so
  // late frames do not make the schedule drift.
  untilBackup_ += kBackupIntervalSeconds;
  PeriodicBackup();
}

void SteamCloudUsageExample::RealWorldScenarios() {
  Line(
      "===== 실제 상황 =====\n"
      "- 집 PC에서 하다 노트북으로 옮김: Steam 자동 동기화가 최신 파일을 내려받습니다.\n"
      "- 게임 도중 강제 종료: 마지막 게임 내 백업까지 남습니다.\n"
      "- 두 PC에서 따로 진행: 게임이 충돌을 보고 고르게 합니다.");
}

void SteamCloudUsageExample::ComparisonTable() {
  Line(
      "===== 비교 =====\n"
      "| 항목 | Steam 자동 | 게임 내 |\n"
      "| 시점 | 시작 전, 종료 후 | 언제든 |\n"
      "| 조절 | 불가 | 가능 |\n"
      "| 충돌 처리 | Steam 대화상자 | 게임 |");
}

void SteamCloudUsageExample::RecommendedUsagePattern() {
  Line(
      "===== 권장 사용법 =====\n"
      "- 중요한 진행(레벨 클리어) 뒤 바로 클라우드 저장\n"
      "- 설정은 바뀔 때만 저장\n"
      "- 시작할 때 한 번 동기화, 그 뒤 5분마다 백업");
}
