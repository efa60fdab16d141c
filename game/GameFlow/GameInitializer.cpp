#include "game/GameFlow/GameInitializer.h"

#include <fmt/format.h>

#include <clocale>
#include <cmath>
#include <locale>

#include "engine/core/Engine.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/platform/Log.h"
#include "game/DataTable/AssetStoreTableSource.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Services/ClientInfo.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/HalcyFramework/Services/LogCatchManager.h"
#include "game/SaveData/SaveDataManager.h"

using engine::InitializePhase;
using engine::Log;
using engine::RuntimeInitialize;

void GameInitializer::RegisterStartupHooks() {
  static const bool registered = [] {
    RuntimeInitialize::Register(InitializePhase::BeforeSceneLoad, "GameOption",
                                &GameOption::OnRuntimeInitialize);
    RuntimeInitialize::Register(InitializePhase::BeforeSceneLoad, "ClientInfo",
                                &ClientInfo::OnRuntimeInitialize);
    RuntimeInitialize::Register(InitializePhase::BeforeSceneLoad, "LogCatchManager",
                                &LogCatchManager::OnRuntimeInitialize);
    RuntimeInitialize::Register(InitializePhase::BeforeSceneLoad, "GameInitializer",
                                &GameInitializer::OnRuntimeInitialize);
    return true;
  }();
  (void)registered;
}

void GameInitializer::OnRuntimeInitialize() {
  if (initialized) return;
  // Invariant culture: "." decimal point, "," group separator, for every thread.
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
  // The asset store needs no start of its own; the tables read through it.
  DataTableLoader::SetDefaultBytesSource(AssetStoreTableSource(engine::Engine::Current().assets()));
  try {
    MessagePackInit();
  } catch (const std::exception& e) {
    Log::Error(std::string("MessagePackInit 실패: ") + e.what());
  }
  ApplyOptions();
  LoadTables();
  InitializeSaves();
  instance()->Init();
  initialized = true;
}

void GameInitializer::MessagePackInit() {
  // The record formatters are compiled in (RecordCodec.h); every table and save decode uses
  // them with the same options, so there is nothing to install at run time.
  Log::Info("MessagePack Resolved");
  Log::Info("GrpcInit");
}

std::int32_t GameInitializer::FrameRateFromRefreshRate(double hertz) {
  if (!std::isfinite(hertz) || hertz <= 0.0) return 60;
  const double rounded = std::nearbyint(hertz);  // the default rounding mode: halves to even
  return static_cast<std::int32_t>(std::clamp(rounded, 60.0, 120.0));
}

double GameInitializer::DisplayRefreshRate() { return 0.0; }  // no display yet: headless

void GameInitializer::ApplyOptions() {
  const bool vsync = GameOption::VSync();
  const double hertz = DisplayRefreshRate();
  const std::int32_t maxFrame = FrameRateFromRefreshRate(hertz);
  GameOption::set_MaxGameFrame(maxFrame);
  if (GameOption::GameFrame() < 0) GameOption::set_GameFrame(maxFrame);
  const std::string display =
      hertz > 0.0 ? fmt::format("{} Hz", hertz) : std::string("no refresh rate reported");
  Log::Info(fmt::format("Frame rate: display {}, maximum {} fps, target {} fps, vertical sync {}", display,
                        maxFrame, GameOption::GameFrame(), vsync ? "on" : "off"));
}

void GameInitializer::LoadTables() {
  try {
    DataTableLoader::instance().LoadAllData_Editor();
  } catch (const std::exception& e) {
    throw engine::StartupFailure(fmt::format(
        "Start-up stopped: a data table file cannot be read ({}). The game's data is damaged; reinstall the "
        "game. No save file was touched.",
        e.what()));
  }
  Log::Info("Data tables loaded");
}

void GameInitializer::InitializeSaves() {
  try {
    SaveDataManager::instance().Initialize();
  } catch (const std::exception& e) {
    throw engine::StartupFailure(fmt::format(
        "Start-up stopped: the save manager cannot start: {}. No save file was written.", e.what()));
  }
}

void GameInitializer::Init() {
  SetDontDestroy(true);
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->InitInput();
  SceneAssetLoader::Instance().OnPersistentLoadComplete() = [](const SceneInstance& scene) {
    if (GameInitializer* self = instance()) self->OnsceneloaderOnLoadComplete(scene);
  };
}

void GameInitializer::OnsceneloaderOnLoadComplete(const SceneInstance& /*scene*/) {
  // The post-processing switch of the new scene's cameras joins here with the render switches.
}

void GameInitializer::OnOnApplicationQuit() { SceneAssetLoader::Instance().Dispose(); }
