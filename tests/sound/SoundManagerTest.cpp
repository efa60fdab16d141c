// The sound system's set-up and lifecycle: silence before Initialize, the mixer and
// group errors, a second initialisation on the same host, volumes in dB through the
// mixer and the stored options, and the quit clean-up.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/Sound/SFXController.h"
#include "game/Sound/SoundManagerCleanup.h"
#include "tests/audio/AudioTestClips.h"
#include "tests/sound/SoundFixture.h"

using Velkor::SoundManager;

namespace {

struct SoundManagerTest : soundtest::SoundFixture {
  // Counts transforms by object name, so a host or voice built twice shows up as 2.
  int ObjectsNamed(const std::string& name) {
    int n = 0;
    for (engine::Transform* t : engine.world().FindObjectsByType<engine::Transform>(true))
      if (t->name() == name) ++n;
    return n;
  }
};

TEST_F(SoundManagerTest, DoesNothingBeforeInitialize) {
  // A value other than the default, so that the refused SetBGMVolume below can be seen to leave
  // the option alone.
  GameOption::set_BGMVolume(0.7f);
  sound->PlaySFX(audiotest::Sine("tone", 0.5f));
  sound->PlayBGM(audiotest::Sine("music", 0.5f));
  sound->StopBGM();
  engine.RunFrames(3);
  EXPECT_EQ(audiotest::Peak(audio.captured(), 0, 3 * kFrame), 0.0f);
  EXPECT_FALSE(sound->SetBGMVolume(0.2f));
  // Starts at a value no volume has: a failed read still writes 0 to its argument.
  float v = 5;
  EXPECT_FALSE(sound->GetSFXVolume(v));
  EXPECT_EQ(v, 0.0f);
  EXPECT_FLOAT_EQ(GameOption::BGMVolume(), 0.7f);
}

TEST_F(SoundManagerTest, MissingMixerOrGroupsLeaveItSilent) {
  // The first factory gives no mixer at all, the second a mixer with a BGM group but no SFX group.
  // Each must end in its own error, and one group alone is not enough to initialise.
  const struct {
    std::function<std::shared_ptr<engine::AudioMixer>()> factory;
    const char* error;
  } cases[] = {
      {[] { return std::shared_ptr<engine::AudioMixer>(); },
       "AudioMixer not found at Assets/Content/Scriptables/GameAudioMixer.mixer"},
      {[] {
         auto m = std::make_shared<engine::AudioMixer>("only music");
         m->AddGroup("BGM");
         return m;
       },
       "BGM or SFX AudioMixerGroup not found. Please check the mixer asset."},
  };
  for (const auto& c : cases) {
    engine::Engine fresh(soundtest::ConfigWithBuiltContent());  // a fresh asset cache
    engine::AudioEngine freshAudio(fresh, engine::AudioBackendKind::Capture);
    // Swapped before Initialize, which is where the mixer is loaded. The fixture's constructor
    // puts the game mixer back for the next test.
    soundtest::MixerFactory() = c.factory;
    SoundManager* m = SoundManager::NewInstance();
    engine::LogCapture log;
    m->Initialize();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << c.error;
    EXPECT_FALSE(m->isInitialized());
    EXPECT_NE(m->hostObject(), nullptr);  // the host stays
    EXPECT_FALSE(m->SetSFXVolume(1.0f));
  }
}

TEST_F(SoundManagerTest, BuildsTheHostWithItsVoicesAndReusesItWhenInitialisedAgain) {
  // Four voices are numbered from 0, so the child names checked below, SFXSource_0 and
  // SFXSource_3, are the first and the last.
  sound->Initialize(4);
  ASSERT_TRUE(sound->isInitialized());
  engine::GameObject* host = sound->hostObject();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(engine::NameOf(*host), "SoundManager");
  ASSERT_NE(engine::FindComponent<Velkor::SoundManagerCleanup>(*host), nullptr);
  // The clean-up component must point at this manager, not merely exist on the host.
  EXPECT_EQ(engine::FindComponent<Velkor::SoundManagerCleanup>(*host)->manager(), sound);
  for (const char* child : {"MainBGMSource", "SubBGMSource", "SFXSource_0", "SFXSource_3"})
    ASSERT_NE(engine::TransformOf(*host).Find(child), nullptr) << child;
  auto* main = engine::TransformOf(*host).Find("MainBGMSource")->GetComponent<engine::AudioSource>();
  auto* sfx = engine::TransformOf(*host).Find("SFXSource_0")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(main->loop());
  EXPECT_EQ(main->outputAudioMixerGroup(), "BGM");
  EXPECT_FALSE(sfx->loop());
  EXPECT_EQ(sfx->outputAudioMixerGroup(), "SFX");

  sound->Initialize(4);  // initialised: nothing
  // Cleanup ends the initialised state but leaves the host object in the world. The next
  // Initialize takes the same host, and the counts of 1 show that it does not leave a second set
  // of sources beside the first.
  sound->Cleanup();
  EXPECT_FALSE(sound->isInitialized());
  sound->Initialize(4);
  EXPECT_TRUE(sound->isInitialized());
  EXPECT_EQ(sound->hostObject(), host);
  EXPECT_EQ(ObjectsNamed("SoundManager"), 1);
  EXPECT_EQ(ObjectsNamed("SFXSource_0"), 1);
  EXPECT_EQ(ObjectsNamed("MainBGMSource"), 1);
}

TEST_F(SoundManagerTest, VolumesGoThroughTheMixerInDecibelsAndIntoTheOptions) {
  sound->Initialize();
  // Decibels are 20 * log10(volume), so 0.5 gives -6.0206. The formula would give -60 for 0.001,
  // but a volume that small is sent to the -80 floor and reads back as 0. The stored option is a
  // separate column because it keeps the 0.001 that was set, while 1.8 is cut to 1 in both places.
  const struct {
    float set, db, readBack, stored;
  } cases[] = {
      {1.0f, 0.0f, 1.0f, 1.0f},
      {0.5f, -6.0206f, 0.5f, 0.5f},
      {0.001f, -80.0f, 0.0f, 0.001f},
      {0.0f, -80.0f, 0.0f, 0.0f},
      {-1.0f, -80.0f, 0.0f, -1.0f},
      {1.8f, 0.0f, 1.0f, 1.0f},  // a damaged preference above full volume is held at 1
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(sound->SetBGMVolume(c.set)) << c.set;
    ASSERT_TRUE(sound->SetSFXVolume(c.set)) << c.set;
    EXPECT_NEAR(*sound->audioMixer()->GetFloat("BGM"), c.db, 1e-3f) << c.set;
    // Both start outside the range of the expected results, so a getter that left its argument
    // untouched would fail the checks.
    float bgm = -1, sfx = -1;
    EXPECT_TRUE(sound->GetBGMVolume(bgm));
    EXPECT_TRUE(sound->GetSFXVolume(sfx));
    EXPECT_NEAR(bgm, c.readBack, 1e-5f) << c.set;
    EXPECT_NEAR(sfx, c.readBack, 1e-5f) << c.set;
    EXPECT_FLOAT_EQ(GameOption::BGMVolume(), c.stored) << c.set;
    EXPECT_FLOAT_EQ(GameOption::SFXVolume(), c.stored) << c.set;
  }
  engine::LogCapture log;
  sound->SetSFXVolume(0.5f);
  // The log rounds to one decimal, so -6.0206 is printed as -6.0.
  EXPECT_TRUE(log.Contains(engine::LogType::Info, "SFX 볼륨 설정: 0.50 (-6.0dB)"));
  // The floor maps to exactly 0, although 10^(-80/20) would be 0.0001.
  EXPECT_EQ(SoundManager::DBToNormalized(-80.0f), 0.0f);
  EXPECT_NEAR(SoundManager::DBToNormalized(-6.0206f), 0.5f, 1e-5f);
}

TEST_F(SoundManagerTest, RefusedParameterWarnsAndStoresNothing) {
  // This mixer has both groups but no volume parameters. Groups are all that Initialize insists
  // on, so it succeeds, and the lack shows only when a volume is set or read.
  soundtest::MixerFactory() = [] {
    auto m = std::make_shared<engine::AudioMixer>("no parameters");
    m->AddGroup("BGM");
    m->AddGroup("SFX");
    return m;
  };
  sound->Initialize();
  ASSERT_TRUE(sound->isInitialized());
  engine::LogCapture log;
  EXPECT_FALSE(sound->SetBGMVolume(0.3f));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "BGM 볼륨 설정 실패. 'BGMVolume' Exposed Parameter를 확인해주세요."));
  // The fixture reset the options, so 1.0 is the untouched default; the refused 0.3 was not
  // stored.
  EXPECT_FLOAT_EQ(GameOption::BGMVolume(), 1.0f);
  float v = 1;
  EXPECT_FALSE(sound->GetBGMVolume(v));
}

TEST_F(SoundManagerTest, QuitCleansUpSoLateCallsDoNothing) {
  sound->Initialize();
  // The test never calls Cleanup itself: quitting the engine has to trigger it. The manager
  // outlives the quit, so the calls below still reach a valid object and are turned away because
  // it is no longer initialised.
  engine.Quit();
  EXPECT_FALSE(sound->isInitialized());
  EXPECT_FALSE(sound->SetSFXVolume(1.0f));
  sound->PlaySFX(audiotest::Sine("late", 0.1f));  // no crash, no sound
}

}  // namespace
