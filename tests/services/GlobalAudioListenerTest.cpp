// The one audio listener: carried across scene loads, and the mix heard only while it is
// enabled; SetAvailable with the state it already has changes nothing.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/HalcyFramework/Services/GlobalAudioListener.h"
#include "tests/audio/AudioTestClips.h"

namespace {

constexpr const char* kSceneA = "Assets/Content/Scenes/ListenerTestA";
constexpr const char* kSceneB = "Assets/Content/Scenes/ListenerTestB";
constexpr std::size_t kFrame = 800;  // samples of one 1/60 s frame at 48 kHz

struct CountingListener : engine::AudioListener {
  int enables = 0, disables = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

struct GlobalAudioListenerTest : ::testing::Test {
  static void SetUpTestSuite() {
    engine::ContentRegistry::RegisterScene(kSceneA, [] { engine::CreateObject("A"); });
    engine::ContentRegistry::RegisterScene(kSceneB, [] { engine::CreateObject("B"); });
  }
  engine::Engine engine;
  engine::AudioEngine audio{engine, engine::AudioBackendKind::Capture};

  // Peak of what one frame mixes from now on.
  float NextFramePeak() {
    audio.ClearCapture();
    engine.RunFrames(1);
    return audiotest::Peak(audio.captured(), 0, kFrame);
  }
};

TEST_F(GlobalAudioListenerTest, TheListenerOutlivesTwoSceneLoadsAsTheOnlyOne) {
  engine.scenes().LoadScene(kSceneA);
  engine::Ref<GlobalAudioListener> global(GlobalAudioListener::instance());
  ASSERT_TRUE(global);
  engine::Ref<engine::AudioListener> ears(global->listener());
  ASSERT_TRUE(ears);
  engine.scenes().LoadScene(kSceneB);
  engine.scenes().LoadScene(kSceneA);
  engine.RunFrames(1);
  EXPECT_TRUE(global);
  EXPECT_TRUE(ears);
  EXPECT_EQ(GlobalAudioListener::instance(), global.Get());
  EXPECT_EQ(engine::AudioListener::Count(), 1u);
  EXPECT_TRUE(ears->isActiveAndEnabled());
}

TEST_F(GlobalAudioListenerTest, TheMixIsHeardOnlyWhileTheListenerIsAvailable) {
  engine.scenes().LoadScene(kSceneA);
  engine::AudioSource& voice = engine::AddComponentTo<engine::AudioSource>(engine::CreateObject("Voice"));
  voice.SetClip(audiotest::Constant("dc", 0.1f, 0.5f));
  voice.SetLoop(true);
  voice.Play();
  EXPECT_NEAR(NextFramePeak(), 0.5f, 1e-6f);  // no listener yet: heard

  // Placed with a listener of its own, which it takes instead of adding one.
  engine::GameObject& host = engine::CreateObject("Ears");
  auto& ears = engine::AddComponentTo<CountingListener>(host);
  GlobalAudioListener& global = engine::AddComponentTo<GlobalAudioListener>(host);
  EXPECT_EQ(global.listener(), &ears);
  EXPECT_NEAR(NextFramePeak(), 0.5f, 1e-6f);  // enabled: heard

  global.SetAvailable(false);
  engine.RunFrames(1);  // the gain ramps down within one block
  EXPECT_EQ(NextFramePeak(), 0.0f);
  global.SetAvailable(false);  // already off: nothing changes
  EXPECT_EQ(ears.disables, 1);
  EXPECT_EQ(NextFramePeak(), 0.0f);
  global.SetAvailable(true);
  engine.RunFrames(1);
  EXPECT_NEAR(NextFramePeak(), 0.5f, 1e-6f);
  global.SetAvailable(true);
  EXPECT_EQ(ears.enables, 2);  // the first enable and the one SetAvailable (true)
  EXPECT_NEAR(NextFramePeak(), 0.5f, 1e-6f);
}

}  // namespace
