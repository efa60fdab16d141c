#pragma once
// The build information: which platform and store the build is for, the versions of its
// tables and assets, the application's version text and the commit it was built from.
// The build writes it as "BuildInfo/ClientBuildInfo_AOS" into the built-in resource folder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class OSType : std::int32_t { IOS = 1, ANDROID = 2, WINDOWS = 3, MACOS = 4, LINUX = 5, EDITOR = 10 };

enum class MarketType : std::int32_t {
  APPLE = 1,
  GOOGLE = 2,
  ONE_STORE = 3,
  STEAM = 4,
  STOVE = 5,
  EDITOR = 10
};

std::string MarketTypeName(MarketType market);

struct ScriptableClientInfo {
  OSType _os_type = OSType::LINUX;
  MarketType _market_type = MarketType::STEAM;
  std::int32_t _datatable_version = 0;
  std::int32_t _assetbundle_version = 0;
  std::string application_version;  // the application's version text ("0.1.0")
  std::string commit;               // the commit the build was made from ("unknown" outside a checkout)
  std::string package_name;         // the application's package identifier

  // The asset's JSON text; nothing when it is not an object with the fields above.
  static std::optional<ScriptableClientInfo> FromJson(std::string_view text, std::string* error = nullptr);
};
