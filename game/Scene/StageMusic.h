#pragma once
// The stage's music: the stage track from the first frame; the boss track while a boss is
// on the field and the run is undecided; the stage track again once the boss is down or
// the run has ended.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

class StageMusic : public engine::Behaviour {
 public:
  static constexpr const char* STAGE_TRACK = Addresses::kStageMusic;
  static constexpr const char* BOSS_TRACK = Addresses::kBossMusic;

  float stageFade = 0.5f;
  float bossFade = 1.0f;

  // The track last asked for (empty before the first frame).
  const std::string& CurrentTrack() const { return current_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Play(const char* track, float fade);
  std::string current_;
};
