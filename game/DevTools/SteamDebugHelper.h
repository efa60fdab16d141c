#pragma once
// A developer's check of the app-id file, the platform and the store interfaces, at its
// first frame unless switched off.
#include "engine/core/Behaviour.h"

class SteamDebugHelper : public engine::Behaviour {
 public:
  bool showDebugOnStart = true;

  void CheckSteamEnvironment();
  void CheckSteamAppIdFile();
  void CheckPlatform();
  void CheckSteamAPI();
  void ShowTroubleshootingTips();

 protected:
  void Start() override {
    if (showDebugOnStart) CheckSteamEnvironment();
  }
};
