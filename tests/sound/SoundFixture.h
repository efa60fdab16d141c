#pragma once
// A headless engine with the capture backend, preferences in a temp folder, a fresh
// SoundManager, and the game mixer registered behind a switch, so one test can take it away.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/Sound/GameAudioMixer.h"
#include "game/Sound/SoundManager.h"
#include "tests/support/TempFolder.h"

namespace soundtest {

// What the registered mixer address gives in this test process.
inline std::function<std::shared_ptr<engine::AudioMixer>()>& MixerFactory() {
  static std::function<std::shared_ptr<engine::AudioMixer>()> factory = Velkor::BuildGameAudioMixer;
  return factory;
}

inline void RegisterSwitchableMixer() {
  static const bool registered = engine::ContentRegistry::RegisterSettings<engine::AudioMixer>(
      Velkor::SoundManager::kMixerAddress, [] { return MixerFactory()(); });
  (void)registered;
}

inline engine::EngineConfig ConfigWithBuiltContent() {
  engine::EngineConfig config;
  config.contentDir = std::filesystem::path(HALCY_BINARY_DIR) / "content";
  return config;
}

struct SoundFixture : ::testing::Test {
  TempFolder folder;
  engine::Engine engine{ConfigWithBuiltContent()};
  engine::AudioEngine audio{engine, engine::AudioBackendKind::Capture};
  Velkor::SoundManager* sound = nullptr;

  static constexpr std::size_t kFrame = 800;  // stereo frames per 1/60 s at 48 kHz

  SoundFixture() {
    engine::Preferences::SetFilePathForTesting(folder.path() / "prefs.json");
    GameOption::ResetForTesting();
    RegisterSwitchableMixer();
    MixerFactory() = Velkor::BuildGameAudioMixer;
    sound = Velkor::SoundManager::NewInstance();
  }
  ~SoundFixture() override {
    engine::Time::SetTimeScale(1.0f);
    GameOption::ResetForTesting();
    engine::Preferences::SetFilePathForTesting({});
  }
};

}  // namespace soundtest
