#pragma once
// ClientInfo: what build is running (from the build-information asset) and which locale
// code the chosen language maps to. The locale code drives the text lookup (GlobalText).
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"
#include "game/HalcyFramework/Base/Singleton.h"
#include "game/HalcyFramework/Services/ScriptableClientInfo.h"

class ClientInfo : public Singleton<ClientInfo> {
 public:
  static constexpr const char* kClientBuildInfoPath = "BuildInfo/ClientBuildInfo_AOS";

  // Start-up hook (before the first scene): loads the build information.
  static void OnRuntimeInitialize();

  // The build information, loaded again first when none is held; may still be none.
  const std::optional<ScriptableClientInfo>& client_info();
  // Reads the asset from the running engine's built-in resource folder.
  void LoadClientBuildInfo();

  std::int32_t GetOsType();
  std::int32_t GetMarket();
  std::int32_t GetDataTableVersion();
  std::int32_t GetAssetBundleVersion();
  std::string GetApplicationVersion();
  std::string GetCommit();
  static engine::SystemLanguage GetSystemLanguageType();

  // The supported locale code of the chosen language, computed once and again on reset.
  std::string GetLocaleISOCode(bool isReset);
  // The code in lower case when supported ("en", "ko", "ja", "zh-hans", "ru", "pt"), else
  // "en" with a warning.
  static std::string ValidateAndGetSupportedLocaleCode(const std::string& localeCode);
  std::string GetLocalFullISOCode();
  std::string GetCountryCode();
  // The locale code of a language number ("" for none chosen).
  static std::string LocaleCodeOf(engine::SystemLanguage language);

  static std::optional<std::string> GetDataTableVersionString();
  static std::optional<std::string> GetAssetBundleVersionString();
  static std::int32_t GetDataTableVersionNumber();
  static std::int32_t GetAssetBundleVersionNumber();
  static std::int32_t GetDataTableVersionType();
  static std::int32_t GetAssetBundleVersionType();
  // "12:3": 12 and 3; a text without ":" has type 0; a part that is no number gives -1 and
  // an error. A missing text counts as empty.
  static std::int32_t GetSplitVersionNumber(const std::optional<std::string>& meta_version);
  static std::int32_t GetSplitVersionType(const std::optional<std::string>& meta_version);

  std::string GetVersionText();
  std::string GetPackageName();

 private:
  friend class Singleton<ClientInfo>;
  ClientInfo() = default;
  void EnsureLocale();

  std::optional<ScriptableClientInfo> _client_info;
  std::string localeSystemLanguage;
  bool isLocaleSystemLanguageSet = false;
};
