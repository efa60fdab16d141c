#pragma once
// A developer's quick check, 5 s after the first frame: a banner and the note that the store
// interfaces work only on desktop platforms. ManualTest runs it again at once.
#include "engine/core/Behaviour.h"

class QuickSteamTest : public engine::Behaviour {
 public:
  static constexpr float kDelaySeconds = 5.0f;

  void CheckSteam();
  void ManualTest() { CheckSteam(); }
  void TestSteamCloud() {}
  void ShowTroubleshootingTips();

 protected:
  void Update() override;

 private:
  float waited_ = 0.0f;
  bool checked_ = false;
};
