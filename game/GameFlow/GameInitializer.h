#pragma once
// GameInitializer: the start-up object and the start-up sequence, run once per process
// before the first scene loads, in this order: invariant culture, the asset store behind
// the table loader, MessagePackInit, the stored options with the frame rate, all 22 tables,
// the save manager (which loads the 16 records), then the start-up object itself. The
// sound, cursor, aspect, data-mining, post-processing and input steps join as they exist.
//
// A table that does not decode, or a save manager that cannot start, stops start-up with
// one error naming the cause: Engine::Boot fails, the game exits non-zero, and no save file
// is written (the save manager has not run, or did not get to write).
//
//   GameInitializer::RegisterStartupHooks();   // in main, before Engine::Boot
#include <cstdint>

#include "game/HalcyFramework/Base/SceneSingleton.h"

class GameInitializer : public SceneSingleton<GameInitializer> {
 public:
  // The before-first-scene hooks: options, build information, log catcher, this sequence.
  static void RegisterStartupHooks();

  static void OnRuntimeInitialize();
  static void MessagePackInit();
  static bool IsInitialized() { return initialized; }

  // The display's refresh rate in whole hertz (halves to even) within 60..120; 60 when the
  // display reports none (0 or below, or not a number).
  static std::int32_t FrameRateFromRefreshRate(double hertz);
  // The display's refresh rate as the platform reports it; 0 when it reports none (headless).
  static double DisplayRefreshRate();

  void Init();
  void OnsceneloaderOnLoadComplete(const struct SceneInstance& scene);
  void OnOnApplicationQuit() override;

 private:
  static void ApplyOptions();
  static void LoadTables();
  static void InitializeSaves();

  inline static bool initialized = false;
};
