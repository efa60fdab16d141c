#pragma once
// GameInitializer: the start-up object and the start-up sequence, run once per process
// before the first scene loads, in this order: invariant culture, the asset store behind
// the table loader, MessagePackInit, the sound system with 20 effect voices, the stored
// options (vertical sync, frame rate from the display, volumes), all 22 tables, the save
// manager (which loads the 16 records), the cursor, the window controller, the render
// switches, then the start-up object itself, which brings up the input manager.
//
// A table that does not decode, or a save manager that cannot start, stops start-up with
// one error naming the cause: Engine::Boot fails, the game exits non-zero, and no save file
// is written (the save manager has not run, or did not get to write).
//
//   GameInitializer::RegisterStartupHooks();   // in main, before Engine::Boot
#include <cstdint>
#include <memory>

#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"
#include "game/HalcyFramework/Input/MobileInputSettingScriptable.h"

class GameInitializer : public SceneSingleton<GameInitializer> {
 public:
  static constexpr const char* MOBILE_INPUT_SETTING_PATH = Addresses::kMobileInputSettings;

  // The static resets, the before-first-scene hooks (options, build information, log
  // catcher, this sequence) and the after-first-scene hook.
  static void RegisterStartupHooks();

  static void OnRuntimeInitialize();
  // After the first scene has loaded: the post-processing switch, once start-up finished.
  static void OnRuntimeInitialize_After();
  static void MessagePackInit();
  static void InitGameOptions();
  static bool IsInitialized() { return isInit; }

  // The display's refresh rate in whole hertz (single precision, halves to even) within
  // 60..120; 60 when the display reports none (0 or below, or not a number). Logs the line.
  static std::int32_t GetMaxRefreshRate();
  static std::int32_t FrameRateFromRefreshRate(double hertz);

  void Init();
  // The phone input settings: the asset when the store has it, else the code defaults
  // (with a warning). Loaded once; never null.
  std::shared_ptr<const MobileInputSettingScriptable> GetMobileInputSetting();

  void OnOnDestroy() override;

  void OnsceneloaderOnLoadComplete(const struct SceneInstance& scene);
  void OnOnApplicationQuit() override;

 private:
  static void LoadTables();
  static void InitializeSaves();
  static void ApplyPostProcessing();

  inline static bool isInit = false;
  std::shared_ptr<const MobileInputSettingScriptable> mobileInputSetting;
};
