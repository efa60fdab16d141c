/*
 * Answers which build is running and which language code its texts use. The build facts come from
 * a JSON asset parsed into _client_info, loaded at start-up or on first need, and the plain
 * getters give 0 or an empty string while none is held. The locale code is derived from
 * GameOption's language and cached until a reset. The version strings are a separate source: they
 * come from the model held by ClientConfigManager and are split at the colon into a number and a
 * type.
 */
#include "game/HalcyFramework/Services/ClientInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Services/ClientConfigManager.h"
#include "game/HalcyFramework/Services/GameOption.h"

using engine::Log;
using engine::SystemLanguage;

namespace {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Accepts only a text that is a decimal number from end to end and fits 32 bits: "12" gives 12,
// while "", "12a", " 12", "+12" and "99999999999" give none.
std::optional<std::int32_t> ParseInt(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Returns a shared pointer by value, so the caller's model stays alive even if the manager's
// pointer is replaced meanwhile.
std::shared_ptr<VersionControlModel> VersionModel() {
  return ClientConfigManager::instance()->versionControlModel;
}

}  // namespace

std::string MarketTypeName(MarketType market) {
  switch (market) {
    case MarketType::APPLE: return "APPLE";
    case MarketType::GOOGLE: return "GOOGLE";
    case MarketType::ONE_STORE: return "ONE_STORE";
    case MarketType::STEAM: return "STEAM";
    case MarketType::STOVE: return "STOVE";
    case MarketType::EDITOR: return "EDITOR";
  }
  // Reached by a number outside the named markets, which the unchecked cast in FromJson lets
  // through; it prints as its decimal value.
  return std::to_string(static_cast<std::int32_t>(market));
}

std::optional<ScriptableClientInfo> ScriptableClientInfo::FromJson(std::string_view text,
                                                                   std::string* error) {
  // Keys read with at() are required and throw when absent; commit and package_name take defaults
  // instead. Malformed text or a value of the wrong type throws as well, and each such exception
  // becomes an empty result with its message in error.
  try {
    const auto json = nlohmann::json::parse(text);
    ScriptableClientInfo info;
    info._os_type = static_cast<OSType>(json.at("os_type").get<std::int32_t>());
    info._market_type = static_cast<MarketType>(json.at("market_type").get<std::int32_t>());
    info._datatable_version = json.at("datatable_version").get<std::int32_t>();
    info._assetbundle_version = json.at("assetbundle_version").get<std::int32_t>();
    info.application_version = json.at("application_version").get<std::string>();
    info.commit = json.value("commit", std::string("unknown"));
    info.package_name = json.value("package_name", std::string());
    return info;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

void ClientInfo::OnRuntimeInitialize() { instance()->LoadClientBuildInfo(); }

const std::optional<ScriptableClientInfo>& ClientInfo::client_info() {
  // A failed load is not remembered, so while the asset cannot be read every call tries again and
  // logs the error again.
  if (!_client_info) LoadClientBuildInfo();
  return _client_info;
}

void ClientInfo::LoadClientBuildInfo() {
  // Cleared first, so a failed reload leaves no information rather than the previous build's.
  _client_info.reset();
  engine::Engine* engine = engine::Engine::TryCurrent();
  std::optional<std::string> text;
  if (engine) text = engine->assets().LoadBuiltInText(kClientBuildInfoPath);
  std::string error;
  if (text) _client_info = ScriptableClientInfo::FromJson(*text, &error);
  if (!_client_info) {
    Log::Error(std::string("_client_info is null:") + kClientBuildInfoPath +
               (error.empty() ? "" : " (" + error + ")"));
    return;
  }
  Log::Info(fmt::format("Success Loaded ClientBuildInfo : {}", kClientBuildInfoPath));
  Log::Info(
      fmt::format("Build version {} commit {}", _client_info->application_version, _client_info->commit));
}

std::int32_t ClientInfo::GetOsType() {
  // The call to client_info() must come first: it may fill _client_info, which the other branch
  // then reads directly. The getters below rely on the same order.
  return client_info() ? static_cast<std::int32_t>(_client_info->_os_type) : 0;
}
std::int32_t ClientInfo::GetMarket() {
  return client_info() ? static_cast<std::int32_t>(_client_info->_market_type) : 0;
}
std::int32_t ClientInfo::GetDataTableVersion() {
  return client_info() ? _client_info->_datatable_version : 0;
}
std::int32_t ClientInfo::GetAssetBundleVersion() {
  return client_info() ? _client_info->_assetbundle_version : 0;
}
std::string ClientInfo::GetApplicationVersion() {
  return client_info() ? _client_info->application_version : std::string();
}
std::string ClientInfo::GetCommit() { return client_info() ? _client_info->commit : std::string(); }

SystemLanguage ClientInfo::GetSystemLanguageType() { return engine::DeviceLanguage::Get(); }

std::string ClientInfo::LocaleCodeOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return "en";
    case SystemLanguage::Korean: return "ko";
    case SystemLanguage::Japanese: return "ja";
    case SystemLanguage::ChineseSimplified: return "zh-Hans";
    case SystemLanguage::ChineseTraditional: return "zh-Hant";
    case SystemLanguage::Chinese: return "zh";
    case SystemLanguage::Russian: return "ru";
    case SystemLanguage::Portuguese: return "pt";
    case SystemLanguage::French: return "fr";
    case SystemLanguage::German: return "de";
    case SystemLanguage::Spanish: return "es";
    case SystemLanguage::Italian: return "it";
    case SystemLanguage::Unknown: return "";
    default: return "xx";  // a language the game has no texts for
  }
}

void ClientInfo::EnsureLocale() {
  // A language chosen after the first call is not seen until GetLocaleISOCode(true) clears the
  // flag.
  if (isLocaleSystemLanguageSet) return;
  localeSystemLanguage = LocaleCodeOf(GameOption::language());
  isLocaleSystemLanguageSet = true;
}

std::string ClientInfo::GetLocaleISOCode(bool isReset) {
  if (isReset) isLocaleSystemLanguageSet = false;
  EnsureLocale();
  // The cache holds the unvalidated code, so an unsupported language logs its warning on every
  // call, not only on the first.
  return ValidateAndGetSupportedLocaleCode(localeSystemLanguage);
}

std::string ClientInfo::ValidateAndGetSupportedLocaleCode(const std::string& localeCode) {
  // The comparison is in lower case because LocaleCodeOf writes "zh-Hans" while the list holds
  // "zh-hans". "zh-Hant", "zh" and "fr" match nothing and end as "en".
  std::string lower = Lower(localeCode);
  for (const char* supported : {"en", "ko", "ja", "zh-hans", "ru", "pt"}) {
    if (lower == supported) return lower;
  }
  Log::Warning("지원하지 않는 언어 코드입니다. 기본값(영어)으로 설정합니다. 언어 코드: " + localeCode);
  return "en";
}

// Skips the supported-code check and keeps the case: for French this gives "fr" where
// GetLocaleISOCode gives "en", and for simplified Chinese "zh-Hans" rather than "zh-hans".
std::string ClientInfo::GetLocalFullISOCode() {
  EnsureLocale();
  return localeSystemLanguage;
}

std::string ClientInfo::GetCountryCode() { return GetLocalFullISOCode(); }

std::optional<std::string> ClientInfo::GetDataTableVersionString() {
  const auto model = VersionModel();
  return model ? model->DataTableVersion : std::nullopt;
}
std::optional<std::string> ClientInfo::GetAssetBundleVersionString() {
  const auto model = VersionModel();
  return model ? model->AssetBundleVersion_AOS : std::nullopt;
}
std::int32_t ClientInfo::GetDataTableVersionNumber() {
  return GetSplitVersionNumber(GetDataTableVersionString());
}
std::int32_t ClientInfo::GetAssetBundleVersionNumber() {
  return GetSplitVersionNumber(GetAssetBundleVersionString());
}
std::int32_t ClientInfo::GetDataTableVersionType() {
  return GetSplitVersionType(GetDataTableVersionString());
}
std::int32_t ClientInfo::GetAssetBundleVersionType() {
  return GetSplitVersionType(GetAssetBundleVersionString());
}

std::int32_t ClientInfo::GetSplitVersionNumber(const std::optional<std::string>& meta_version) {
  const std::string text = meta_version.value_or("");
  // Without a colon find returns npos and substr then takes the whole text, so "12" and "12:3"
  // both give 12. An empty text fails to parse and gives -1.
  const auto value = ParseInt(std::string_view(text).substr(0, text.find(':')));
  if (!value) {
    Log::Error("Error GetSplitVersionNumber:" + text);
    return -1;
  }
  return *value;
}

std::int32_t ClientInfo::GetSplitVersionType(const std::optional<std::string>& meta_version) {
  const std::string text = meta_version.value_or("");
  const auto colon = text.find(':');
  if (colon == std::string::npos) return 0;
  // Everything after the first colon must be one number: "12:3" gives 3, but "12:" and "12:3:4"
  // give -1.
  const auto value = ParseInt(std::string_view(text).substr(colon + 1));
  if (!value) {
    Log::Error("Error GetSplitVersionNumber:" + text);
    return -1;
  }
  return *value;
}

std::string ClientInfo::GetVersionText() {
  const std::string version = GetApplicationVersion();
  if (!VersionModel()) return "v" + version + " [" + version + "]";
  // The asset bundle number comes before the data table number: version "1.2.0" with bundle "5:1"
  // and table "12:3" gives "v1.2.0 [1.2.0.5.12]". A version string missing from the model shows as
  // -1.
  return fmt::format("v{0} [{0}.{1}.{2}]", version, GetAssetBundleVersionNumber(),
                     GetDataTableVersionNumber());
}

std::string ClientInfo::GetPackageName() {
  const MarketType market = client_info() ? _client_info->_market_type : MarketType{};
  if (market == MarketType::APPLE || market == MarketType::GOOGLE) return _client_info->package_name;
  Log::Error(fmt::format("client_info._market_type:{}", MarketTypeName(market)));
  return {};
}
