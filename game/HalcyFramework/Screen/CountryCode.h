#pragma once
// CountryCode: the device's country code and the EU membership test (for consent and
// store rules that differ inside the EU). The country comes from the system locale's
// region (engine::DeviceRegion); this build has no phone network to ask, so the
// network-country query answers "ZZ", as does a locale without a region.
//
//   Qel::Helper::CountryCode::instance()->GetCountryCode([](const std::string& code) { ... });
//   Qel::Helper::CountryCode::IsEuCountry("de");  // true
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "game/HalcyFramework/Base/SceneSingleton.h"

namespace Qel::Helper {

class CountryCode : public SceneSingleton<CountryCode> {
 public:
  static constexpr std::array<std::string_view, 27> m_EuCountry = {
      "AT", "BE", "BG", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
      "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "HR"};

  // The platform's SDK level; 0 here, where there is no phone platform.
  static int GetAndroidSDKInt() { return 0; }
  // The locale's country in capitals, "ZZ" when it names none.
  std::string AOSGetLocaleCountryCode() const;
  // No telephony in this build: always "ZZ".
  std::string AOSGetNetworkCountryIso() const { return "ZZ"; }
  // Stores the action, then hands it the locale's country ("ZZ" when blank).
  void GetCountryCode(std::function<void(const std::string&)> action);
  void OnGetCountryCode(const std::string& result);
  // The first two characters match an entry of m_EuCountry, case ignored; a code shorter
  // than two characters matches none.
  static bool IsEuCountry(std::string_view country_code);

 protected:
  void Awake() override;

 private:
  std::function<void(const std::string&)> _action_get_country_code;
};

}  // namespace Qel::Helper
