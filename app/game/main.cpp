// The game executable: parses the command line, starts the engine in the first
// scene and runs the frame loop until a quit, a frame or time limit, or a signal.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "content/areaattacks/AreaAttackDemoScene.h"
#include "content/boot/BootContent.h"
#include "content/devscenes/AreaAttacksScene.h"
#include "content/devscenes/ArrangersScene.h"
#include "content/devscenes/CameraBossScene.h"
#include "content/devscenes/FunctionTestScene.h"
#include "content/devscenes/PrototypeEnemiesScene.h"
#include "content/devscenes/WeaponsScene.h"
#include "content/devtools/DevToolsScenes.h"
#include "content/characters/CharacterContent.h"
#include "content/effects/VisualsTestScene.h"
#include "content/hub/HubContent.h"
#include "content/input/InputContent.h"
#include "content/modules/ModulePanelContent.h"
#include "content/popups/PopupDemoScene.h"
#include "content/prefabs/WeaponDemoScene.h"
#include "content/prefabs/WeaponTemplates.h"
#include "content/stage/BenchmarkContent.h"
#include "content/stage/ModeStageContent.h"
#include "content/stage/OverclockContent.h"
#include "content/stage/StageContent.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/demos/BasicTestScenes.h"
#include "engine/demos/DrawingTestScene.h"
#include "engine/demos/MotionTestScene.h"
#include "engine/demos/UIGalleryScene.h"
#include "engine/input/InputDevices.h"
#include "engine/launch/InputScript.h"
#include "engine/launch/LaunchOptions.h"
#include "engine/launch/StateDump.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/FramePacing.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/rendering/CanvasDrawing.h"
#include "game/Character/Weapons/PlayerWeaponEquip.h"
#include "game/GameFlow/GameInitializer.h"
#include "game/GameFlow/SceneParameterOption.h"
#include "game/SaveData/GameDataFolder.h"
#include "game/Sound/GameAudioMixer.h"

namespace {

// Written by the signal handler and polled by the frame loop. A handler may do little more than
// set a volatile sig_atomic_t, so quitting, dumping and teardown stay on the normal path in main.
volatile std::sig_atomic_t g_signalled = 0;
void OnSignal(int) { g_signalled = 1; }

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto parsed = engine::LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  // Exit code 2 stands for bad input: arguments, a scene parameter or an input script. Code 1
  // stands for a failed boot or state dump.
  if (!parsed) {
    std::fprintf(stderr, "game: %s\n%s", error.c_str(), engine::LaunchOptions::Usage());
    return 2;
  }
  const engine::LaunchOptions& options = *parsed;
  if (options.help) {
    std::fputs(engine::LaunchOptions::Usage(), stdout);
    return 0;
  }
  // Installed before the engine is built, so a signal during startup is remembered and the loop
  // breaks before its first frame, instead of the process dying halfway through setup.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // Data folder, seed, simulated phone size and scene parameters are settled before the engine and
  // content exist, so the setup below already sees them.
  UseGameDataFolder();
  if (options.dataDir) engine::DataFolder::SetOverride(*options.dataDir);
  if (options.seed) engine::Random::InitState(*options.seed);
  if (options.mobile && options.mobileWidth > 0)
    engine::Platform::SimulatePhone(options.mobileWidth, options.mobileHeight);
  else if (options.mobile)
    engine::Platform::SimulatePhone();
  for (const auto& [name, value] : options.params)
    if (!ApplySceneParameterOption(name, value, error)) {
      std::fprintf(stderr, "game: %s\n", error.c_str());
      return 2;
    }

  std::optional<engine::InputScript> script;
  if (options.script) {
    // Loaded before the engine and window exist, so an unreadable script ends the run early; it is
    // attached only after Boot has succeeded.
    script = engine::InputScript::Load(*options.script, error);
    if (!script) {
      engine::Log::Error(fmt::format("game: {}", error));
      return 2;
    }
  }

  engine::EngineConfig config;
  config.headless = options.headless;
  // The engine must outlive what is built on it: audio and renderer receive a reference to it and
  // are declared later, so they are destroyed first.
  engine::Engine engine(config);
  engine::InputDevices::Install(engine);
  engine::RegisterEngineTestScenes();
  Velkor::RegisterGameAudioMixer();
  RegisterWeaponDemoScene();
  // Sound goes to the device in a windowed run; headless runs (and a machine without a
  // sound card) mix on the frame clock without output.
  engine::AudioEngine audio(
      engine, options.headless ? engine::AudioBackendKind::Null : engine::AudioBackendKind::Device);
  GameInitializer::RegisterStartupHooks();

  // Scene registration has to be finished before FirstScene and Boot below; a scene registered
  // after them could not be picked as the start.
  engine::RegisterUIGalleryScene();
  engine::RegisterMotionTestScene();
  engine::RegisterDrawingTestScene();
  content::RegisterInputContent();
  content::RegisterBootContent();
  content::RegisterHubContent();
  content::RegisterModulePanelContent();
  content::RegisterPopupDemoScene();
  content::RegisterAreaAttackDemoScene();
  content::RegisterPrototypeEnemiesScene();
  content::RegisterArrangersScene();
  content::RegisterWeaponsScene();
  content::RegisterAreaAttacksScene();
  content::RegisterCameraBossScene();
  content::RegisterFunctionTestScene();
  content::RegisterDevToolsScenes();
  VisualsTestScene::Register();
  content::RegisterModeStageContent();
  RegisterCharacterContent();
  content::RegisterStageContent();
  content::RegisterOverclockContent();
  content::RegisterBenchmarkContent();
  InstallPlayerWeaponEquip();

  // A real window by default; headless runs draw offscreen, and only the frames a
  // screenshot asks for.
  std::unique_ptr<engine::RenderDevice> device;
  if (!options.headless) {
    engine::WindowOptions window;
    window.title = "Halcy";
    if (options.mobile) {
      // A phone held sideways, at half its pixel size.
      window.width = engine::Screen::width() / 2;
      window.height = engine::Screen::height() / 2;
    }
    // May return null, in which case the offscreen device below takes over, the same kind a
    // headless run gets.
    device = engine::RenderDevice::CreateWindowed(window);
  }
  if (!device)
    device = engine::RenderDevice::CreateOffscreen(engine::Screen::width(), engine::Screen::height());
  // The mobile window is half the simulated size, but the device is given the full one: with
  // Screen at 2400 x 1080 the window is 1200 x 540 and the frame size 2400 x 1080.
  if (device && options.mobile) device->LockFrameSize(engine::Screen::width(), engine::Screen::height());
  std::unique_ptr<engine::RenderSystem> renderer;
  if (device) {
    renderer = std::make_unique<engine::RenderSystem>(engine, std::move(device));
    engine::InstallCanvasDrawing(*renderer);
    if (options.screenshotDir) renderer->SetScreenshotDir(*options.screenshotDir);
    // The handler refers to the local renderer pointer, so it must be cleared before the renderer
    // is destroyed.
    engine::InputScript::ScreenshotHandler() = [&renderer](const std::string& name) {
      renderer->RequestScreenshot(name);
    };
  }

  std::string first = options.scene.value_or(engine::ContentRegistry::FirstScene());
  if (first.empty()) {
    first = engine::kBasicTestScene;
    engine::Log::Info(
        fmt::format("No game scenes are registered yet; starting in the engine test scene '{}'", first));
  }
  if (!engine.Boot(first)) return 1;
  // The dump is written at the start of the quit sequence, whatever asked for the quit,
  // while every scene is still loaded.
  bool dumpFailed = false;
  if (options.dumpState) {
    // The listener writes dumpFailed through a reference; main reads it for the exit code once
    // Quit has returned.
    engine.AddQuitListener([&] { dumpFailed = !engine::WriteStateDump(engine, *options.dumpState); });
  }
  // The last frame, drawn when the quit starts (whatever asked for it) while every scene
  // is still loaded, so a run with --screenshot-dir always leaves a picture.
  if (renderer && options.screenshotDir)
    engine.AddQuitListener([&renderer] { renderer->WriteScreenshotNow("last"); });
  if (script) script->Attach(engine);

  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  auto last = started;
  engine::FramePacer pacer;
  while (!engine.HasQuit()) {
    const auto& t = engine.time();
    const bool framesDone = options.frames && t.frameCount >= *options.frames;
    // Headless time is the engine's own clock, so a time limit does not depend on machine speed.
    // The last step is added to count the frame just run: 0.98 plus a step of 0.02 reaches a limit
    // of 1.
    double elapsed = options.headless ? t.unscaledTime + t.unscaledDeltaTime
                                      : std::chrono::duration<double>(Clock::now() - started).count();
    // A time limit cannot end the loop before a frame has been counted, and the 1e-9 absorbs
    // rounding in the summed clock.
    const bool secondsDone = options.seconds && t.frameCount > 0 && elapsed + 1e-9 >= *options.seconds;
    if (framesDone || secondsDone || g_signalled) break;
    if (options.headless) {
      engine.Frame();
    } else {
      const auto now = Clock::now();
      engine.Frame(std::chrono::duration<float>(now - last).count());
      // Keeps the reading used for this frame instead of taking a new one, so the frame's own work
      // and the pacer's wait both count in the next delta.
      last = now;
      pacer.WaitForNextFrame();
    }
  }

  // Reached by quit, limit and signal alike. The renderer must still exist here, since the
  // last-picture listener draws with it; handler and renderer go afterwards.
  engine.Quit();
  engine::InputScript::ScreenshotHandler() = nullptr;
  renderer.reset();
  return dumpFailed ? 1 : 0;
}
