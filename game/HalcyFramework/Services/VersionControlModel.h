#pragma once
// Version texts of the client's data tables and asset bundles, each number ":" type
// ("12:3"). They start as none and nothing in this build fills them.
#include <optional>
#include <string>

class VersionControlModel {
 public:
  std::optional<std::string> DataTableVersion;
  std::optional<std::string> AssetBundleVersion_AOS;
  std::optional<std::string> AssetBundleVersion_IOS;
};
