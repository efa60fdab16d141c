/*
 * Binds command names to member functions of the developer components in one table. The names are
 * plain strings, so renaming a method leaves its command as it was, and scripts that call it go on
 * working.
 */
#include "game/DevTools/DevToolCommands.h"

#include "engine/core/ComponentCommands.h"
#include "game/DevTools/AchievementMockupDriver.h"
#include "game/DevTools/DetailedSteamDiagnostics.h"
#include "game/DevTools/QuickSteamTest.h"
#include "game/DevTools/SteamCloudUsageExample.h"
#include "game/DevTools/SteamDebugHelper.h"

void RegisterDevToolCommands() {
  using engine::ComponentCommands;
  ComponentCommands::Register("PerformDetailedDiagnostics", &DetailedSteamDiagnostics::PerformDetailedDiagnostics);
  // PerformDetailedDiagnostics does not include this check, so it needs a command of its own.
  ComponentCommands::Register("TestManualSteamInit", &DetailedSteamDiagnostics::TestManualSteamInit);
  // Goes straight to CheckSteam without touching the timer or its flag: called before the delay is
  // over, it does not replace the timed check.
  ComponentCommands::Register("ManualTest", &QuickSteamTest::ManualTest);
  // This name is registered twice, here and for SteamDebugHelper. The method pointers belong to
  // different classes, and a script's call names the component along with the command, which tells
  // the two apart.
  ComponentCommands::Register("ShowTroubleshootingTips", &QuickSteamTest::ShowTroubleshootingTips);
  ComponentCommands::Register("UsageExamples", &SteamCloudUsageExample::UsageExamples);
  ComponentCommands::Register("PeriodicBackup", &SteamCloudUsageExample::PeriodicBackup);
  ComponentCommands::Register("RealWorldScenarios", &SteamCloudUsageExample::RealWorldScenarios);
  ComponentCommands::Register("ComparisonTable", &SteamCloudUsageExample::ComparisonTable);
  ComponentCommands::Register("RecommendedUsagePattern", &SteamCloudUsageExample::RecommendedUsagePattern);
  ComponentCommands::Register("CheckSteamEnvironment", &SteamDebugHelper::CheckSteamEnvironment);
  ComponentCommands::Register("ShowTroubleshootingTips", &SteamDebugHelper::ShowTroubleshootingTips);
  ComponentCommands::Register("NextTrophyIcon", &AchievementMockupDriver::NextTrophyIcon);
  ComponentCommands::Register("NextTrophyPosition", &AchievementMockupDriver::NextTrophyPosition);
  ComponentCommands::Register("NextPopupVariant", &AchievementMockupDriver::NextPopupVariant);
  ComponentCommands::Register("NextToastVariant", &AchievementMockupDriver::NextToastVariant);
  ComponentCommands::Register("TogglePopup", &AchievementMockupDriver::TogglePopup);
  ComponentCommands::Register("PlayOneToast", &AchievementMockupDriver::PlayOneToast);
  ComponentCommands::Register("PlayThreeToasts", &AchievementMockupDriver::PlayThreeToasts);
  ComponentCommands::Register("ToggleLanguage", &AchievementMockupDriver::ToggleLanguage);
  ComponentCommands::Register("ToggleControls", &AchievementMockupDriver::ToggleControls);
}
