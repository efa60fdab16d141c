#pragma once
// The client's identity fields and the log-trace switch. Of these, the game uses only
// IsClientTraceLog (the log catcher's switch) and the version model.
#include <memory>
#include <string>

#include "game/HalcyFramework/Base/Singleton.h"
#include "game/HalcyFramework/Services/VersionControlModel.h"

class ClientConfigManager : public Singleton<ClientConfigManager> {
 public:
  // Prefix of the per-user preference keys of Pref.
  std::string PlayerUid;
  std::string PlatformToken;   // nothing sets or reads it
  bool IsRealBilling = false;  // nothing reads it
  bool IsClientTraceLog = true;
  // Shared: the log catcher may read it while another holder replaces it. Can be none.
  std::shared_ptr<VersionControlModel> versionControlModel = std::make_shared<VersionControlModel>();

  // Read: loads the string preference "_editorId" (default empty) and returns it.
  // Write: stores it under "_editorId" without saving the store. Nothing uses it.
  const std::string& editorId();
  void set_editorId(const std::string& value);

  // True only inside the authoring editor or on an unknown platform; never in this build,
  // which runs as a Linux, Windows or macOS player.
  static bool isEditor() { return false; }

 private:
  friend class Singleton<ClientConfigManager>;
  ClientConfigManager() = default;

  std::string _editorId;
};
