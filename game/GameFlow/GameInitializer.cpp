/*
 * Brings the game up once per process, then keeps the start-up object alive to serve later scene
 * changes. RegisterStartupHooks queues the work by phase, and OnRuntimeInitialize runs the
 * sequence and sets isInit as its last step. The later camera hooks check that flag before they
 * act. Failures in tables and saves end start-up as engine::StartupFailure, while one in
 * MessagePackInit is only logged. Callbacks given to other services look the object up when they
 * run instead of holding a pointer to it.
 */
#include "game/GameFlow/GameInitializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <locale>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/platform/Display.h"
#include "engine/platform/Log.h"
#include "engine/render/FramePacing.h"
#include "game/DataTable/AssetStoreTableSource.h"
#include "game/DataMining/DataMiningManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/HalcyFramework/Input/CursorManager.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/Input/TouchSelection.h"
#include "game/HalcyFramework/Screen/AspectRatioController.h"
#include "game/HalcyFramework/Services/ClientInfo.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/HalcyFramework/Services/GlobalAudioListener.h"
#include "game/HalcyFramework/Services/LogCatchManager.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Mobile/MobileGameScreen.h"
#include "game/UI/Mobile/MobileUIScaler.h"
#include "game/Visual/EffectPool.h"
#include "game/Visual/RenderFeatureController.h"

using engine::InitializePhase;
using engine::Log;
using engine::RuntimeInitialize;

void GameInitializer::RegisterStartupHooks() {
  // The function-local static runs the lambda on the first call only, so calling this again does
  // not register the hooks twice.
  static const bool registered = [] {
    RuntimeInitialize::Register(InitializePhase::StaticReset, "EffectPool", &EffectPool::ResetStatics);
    RuntimeInitialize::Register(InitializePhase::StaticReset, "MobileUIScaler", &MobileUIScaler::ResetStatics);
    RuntimeInitialize::Register(InitializePhase::StaticReset, "MobileGameScreen", &MobileGameScreen::ResetStatics);
    RuntimeInitialize::Register(InitializePhase::StaticReset, "GameInitializerMobile",
                                &GameInitializer::ResetMobileStatics);
    RuntimeInitialize::Register(InitializePhase::BeforeSceneLoad, "GameOption",
                                &GameOption::OnRuntimeInitialize);
    RuntimeInitialize::Register(InitializePhase::BeforeSceneLoad, "ClientInfo",
                                &ClientInfo::OnRuntimeInitialize);
    RuntimeInitialize::Register(InitializePhase::BeforeSceneLoad, "LogCatchManager",
                                &LogCatchManager::OnRuntimeInitialize);
    RuntimeInitialize::Register(InitializePhase::BeforeSceneLoad, "GameInitializer",
                                &GameInitializer::OnRuntimeInitialize);
    RuntimeInitialize::Register(InitializePhase::AfterSceneLoad, "GameInitializer",
                                &GameInitializer::OnRuntimeInitialize_After);
    return true;
  }();
  (void)registered;
}

void GameInitializer::OnRuntimeInitialize() {
  // The flag is set on the last line, so a start-up that threw part way leaves it false.
  if (isInit) return;
  // Invariant culture: "." decimal point, "," group separator, for every thread.
  std::setlocale(LC_ALL, "C");
  // This sets the default for C++ streams created from here on; a stream that already exists keeps
  // its own locale, so this has to run early.
  std::locale::global(std::locale::classic());
  // The asset store needs no start of its own; the tables read through it.
  DataTableLoader::SetDefaultBytesSource(AssetStoreTableSource(engine::Engine::Current().assets()));
  try {
    MessagePackInit();
  } catch (const std::exception& e) {
    Log::Error(std::string("MessagePackInit 실패: ") + e.what());
  }
  Velkor::SoundManager::instance()->Initialize(20);
  // Every scene hears through this one listener, carried across scene loads.
  GlobalAudioListener::instance();
  InitGameOptions();
  // Must stay ahead of InitializeSaves: the error LoadTables throws tells the player that no save
  // file was touched, and that rests on this order.
  LoadTables();
  InitializeSaves();
  CursorManager::instance()->Init();
  if (AspectRatioController* window = AspectRatioController::instance()) window->SetAspectRatio(16, 9);
  DataMiningManager::instance()->InitManager();
  ApplyPostProcessing();
  RenderFeatureController::instance()->SetRenderFeatureEnabled(GameOption::CRT_Effect());
  // Init installs callbacks that test isInit, which is still false here; the cameras have already
  // had their setting from the call above.
  instance()->Init();
  isInit = true;
}

void GameInitializer::OnRuntimeInitialize_After() {
  if (isInit) ApplyPostProcessing();
}

void GameInitializer::ApplyPostProcessing() {
  // Also after every completed scene change, through the scene loader.
  RenderFeatureController::instance()->SetAllCamerasPostProcessingEnabled(GameOption::PostProcessing());
}

void GameInitializer::MessagePackInit() {
  // The record formatters are compiled in (RecordCodec.h); every table and save decode uses
  // them with the same options, so there is nothing to install at run time.
  Log::Info("MessagePack Resolved");
  Log::Info("GrpcInit");
}

std::int32_t GameInitializer::FrameRateFromRefreshRate(double hertz) {
  if (!(hertz > 0.0)) return 60;  // also NaN
  // Narrowed to single precision, then rounded in the default mode: halves to even.
  const float rounded = std::nearbyint(static_cast<float>(hertz));
  // Infinity has to be caught before the clamp, which would turn it into 120.
  if (std::isinf(rounded)) return 60;
  // 59.94 rounds to 60, 90.5 to 90, 144 is cut to 120 and 30 is raised to 60. The clamp also keeps
  // the cast within the range of the integer.
  return static_cast<std::int32_t>(std::clamp(rounded, 60.0f, 120.0f));
}

std::int32_t GameInitializer::GetMaxRefreshRate() {
  const double hertz = engine::Display::currentResolution().refreshRate();
  const std::int32_t frames = FrameRateFromRefreshRate(hertz);
  Log::Info(fmt::format("모바일 환경 - 디스플레이 주사율: {}Hz, 설정된 프레임레이트: {}fps", hertz, frames));
  return frames;
}

void GameInitializer::InitGameOptions() {
  const std::int32_t maxFrame = GetMaxRefreshRate();
  engine::FramePacing::SetVSyncCount(GameOption::VSync() ? 1 : 0);
  // A negative stored rate counts as "not chosen yet" and takes the display's rate; zero and above
  // are kept. This must come before the target frame rate is read below.
  if (GameOption::GameFrame() < 0) GameOption::set_GameFrame(maxFrame);
  GameOption::set_MaxGameFrame(maxFrame);
  // The target is the stored choice, not the display's maximum: 60 stored on a 120 Hz display
  // stays 60.
  engine::FramePacing::SetTargetFrameRate(GameOption::GameFrame());
  Log::Info(fmt::format("게임 프레임레이트 설정: {}fps", maxFrame));
  Velkor::SoundManager* sound = Velkor::SoundManager::instance();
  sound->SetBGMVolume(GameOption::BGMVolume());
  sound->SetSFXVolume(GameOption::SFXVolume());
}

void GameInitializer::LoadTables() {
  try {
    DataTableLoader::instance().LoadAllData_Editor();
  } catch (const std::exception& e) {
    // The loader's own message is carried inside the new error, so the log and the player still
    // see which read failed.
    throw engine::StartupFailure(fmt::format(
        "Start-up stopped: a data table file cannot be read ({}). The game's data is damaged; reinstall the "
        "game. No save file was touched.",
        e.what()));
  }
  Log::Info("Data tables loaded");
}

void GameInitializer::InitializeSaves() {
  // Only std::exception is translated here; anything else thrown passes through unchanged.
  try {
    SaveDataManager::instance().Initialize();
  } catch (const std::exception& e) {
    throw engine::StartupFailure(fmt::format(
        "Start-up stopped: the save manager cannot start: {}. No save file was written.", e.what()));
  }
}

void GameInitializer::Init() {
  // The object must outlive the first scene, since the touch settings and the scene-change handler
  // below keep looking it up.
  SetDontDestroy(true);
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->InitInput();
  // The touch selection reads its guard time from this object while it lives.
  TouchSelection::SetSettingsSource([]() -> std::shared_ptr<const MobileInputSettingScriptable> {
    // Looked up at each call rather than captured, so no stale pointer is kept; without an
    // instance the source answers null.
    GameInitializer* self = GameInitializer::instance();
    return self ? self->GetMobileInputSetting() : nullptr;
  });
  SceneAssetLoader::instance().OnPersistentLoadComplete() = [](const SceneInstance& scene) {
    if (GameInitializer* self = instance()) self->OnsceneloaderOnLoadComplete(scene);
  };
  if (MobilePlatform::IsMobile()) InstallMobileAdaptation();
}

void GameInitializer::OnsceneloaderOnLoadComplete(const SceneInstance& /*scene*/) {
  // Every completed scene change: the new scene's cameras take the stored post-processing.
  if (isInit) ApplyPostProcessing();
}

void GameInitializer::OnOnApplicationQuit() { SceneAssetLoader::instance().Dispose(); }

std::shared_ptr<const MobileInputSettingScriptable> GameInitializer::GetMobileInputSetting() {
  // Holds the asset or the defaults after the first call, so the fallback warning comes at most
  // once per object. A setting put in by SetMobileInputSetting also ends the search here.
  if (mobileInputSetting) return mobileInputSetting;
  // Asking first avoids a load for an unknown address, and lets the warning tell a missing address
  // from an asset that failed to load.
  const bool known = engine::Engine::Current().assets().Exists(MOBILE_INPUT_SETTING_PATH);
  if (known)
    mobileInputSetting = ResourceLoader::instance()->LoadSettingsAsset<MobileInputSettingScriptable>(
        MOBILE_INPUT_SETTING_PATH);
  // True both when the address is unknown and when the load gave nothing.
  if (!mobileInputSetting) {
    auto defaults = std::make_shared<MobileInputSettingScriptable>();
    Log::Warning(fmt::format(
        "[GameInitializer] Mobile input settings not loaded from '{}' (known to the asset store: {}); using "
        "the code defaults: dragThresholdMillimeters = {}, fallbackDpi = {}, touchSelectGuardSeconds = {}",
        MOBILE_INPUT_SETTING_PATH, known ? "yes" : "no", defaults->dragThresholdMillimeters,
        defaults->fallbackDpi, defaults->touchSelectGuardSeconds));
    mobileInputSetting = std::move(defaults);
  }
  return mobileInputSetting;
}

void GameInitializer::OnOnDestroy() {
  // Takes back the source set in Init, so touch selection stops asking an object that is going
  // away.
  TouchSelection::SetSettingsSource(nullptr);
  // Also runs when the phone adaptation was never installed; the listener id is then still 0 and
  // no listener is removed.
  RemoveMobileAdaptation();
}
