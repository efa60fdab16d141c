#pragma once
// A developer check of everything the store client would need: the environment, the app-id
// file, the native libraries, the client's processes, its environment variables and the
// engine side. Runs once at the first frame and only writes to the developer log.
#include "engine/core/Behaviour.h"

class DetailedSteamDiagnostics : public engine::Behaviour {
 public:
  void PerformDetailedDiagnostics();
  void CheckBasicEnvironment();
  void CheckSteamAppIdDetailed();
  void CheckSteamDLLs();
  void CheckProcessAndPermissions();
  void CheckSteamClientStatus();
  void CheckEngineEnvironment();
  static bool IsRunningAsAdmin() { return false; }
  void TestManualSteamInit();

 protected:
  void Start() override { PerformDetailedDiagnostics(); }
};
