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
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/rendering/RawImage.h"

#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"
#include "game/HalcyFramework/Input/MobileInputSettingScriptable.h"

class MobileUIScaler;
class VirtualJoystick;
class PopupManager;

class GameInitializer : public SceneSingleton<GameInitializer> {
 public:
  static constexpr const char* MOBILE_INPUT_SETTING_PATH = Addresses::kMobileInputSettings;
  static constexpr const char* MOBILE_UI_SCALER_TEMPLATE_PATH = Addresses::kMobileUIScaler;
  static constexpr const char* MOBILE_JOYSTICK_TEMPLATE_PATH = Addresses::kMobileJoystick;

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

  // The phone adaptation (GameInitializerMobile.cpp), installed by Init on phones only:
  // display and audio once, the UI size adapter once, and after every scene load the drag
  // threshold, the game-screen letterbox and the on-screen joystick.
  void ApplyMobileDisplayAndAudio();
  void SpawnMobileUIScaler();
  void OnSceneLoadedApplyDragThreshold(engine::Scene& scene, engine::LoadSceneMode mode);
  void OnSceneLoadedMobileGameScreen(engine::Scene& scene, engine::LoadSceneMode mode);
  void OnMobileAudioConfigurationChanged(bool deviceWasChanged);
  void OnApplicationFocus(bool hasFocus) override;
  // The drag threshold in whole pixels for a distance at a density (halves to even).
  static int DragThresholdPixels(float millimeters, float dpi);
  MobileUIScaler* mobileUIScalerInstance() const;
  // Tests: the phone settings to use instead of the asset.
  void SetMobileInputSetting(std::shared_ptr<const MobileInputSettingScriptable> settings) {
    mobileInputSetting = std::move(settings);
  }
  static void ResetMobileStatics();

  void OnsceneloaderOnLoadComplete(const struct SceneInstance& scene);
  void OnOnApplicationQuit() override;

 private:
  static void LoadTables();
  static void InitializeSaves();
  static void ApplyPostProcessing();

  void InstallMobileAdaptation();
  void RemoveMobileAdaptation();
  void RequestMobileHDROff();
  void CheckMobileHDROutput();
  void ApplyMobileAudioSampleRate(int sampleRate);
  void ApplyMobileDragThreshold();
  void FitMobileGameScreen();
  void SpawnMobileJoystick(engine::Scene& scene);
  static bool HasActivePlayerInScene(const engine::Scene& scene);
  VirtualJoystick* GetMobileJoystickTemplate();
  void PassThroughDecorativeHudRaycasts(engine::Transform& root, VirtualJoystick& joystick);
  static bool IsPopupParent(const engine::Transform& t, const std::vector<PopupManager*>& managers);
  static bool HasEventHandlerUpTo(const engine::Transform* t, const engine::Transform* stop,
                                  const std::vector<PopupManager*>& managers);

  inline static bool isInit = false;
  std::shared_ptr<const MobileInputSettingScriptable> mobileInputSetting;
  inline static bool isDpiFallbackWarned = false;
  inline static bool isDragThresholdFloorWarned = false;
  inline static bool isMobileUIScalerMissingWarned = false;
  engine::Ref<MobileUIScaler> mobileUIScaler;
  inline static bool isMobileJoystickMissingWarned = false;
  inline static bool isMobileJoystickParentMissingWarned = false;
  engine::Ref<VirtualJoystick> mobileJoystickTemplate;
  inline static std::vector<engine::RawImage*> mobileGameScreenImages;
  bool isMobileHDRWarned = false;
  bool isMobileAudioWarned = false;
  inline static std::vector<engine::Graphic*> hudGraphicBuffer;
  engine::Connection dragThresholdConnection_;
  engine::Connection gameScreenConnection_;
  int audioConfigListener_ = 0;
};
