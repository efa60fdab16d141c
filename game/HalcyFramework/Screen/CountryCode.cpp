/*
 * Reports the device's country through a callback and tests codes against the EU list.
 * GetCountryCode stores the action and passes the locale's country to OnGetCountryCode, which runs
 * the action before GetCountryCode returns. The action stays stored, so a later direct call of
 * OnGetCountryCode reaches it again.
 */
#include "game/HalcyFramework/Screen/CountryCode.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/platform/DeviceRegion.h"

namespace Qel::Helper {

namespace {
bool Blank(const std::string& s) {
  // An empty string counts as blank too, since all_of is true for an empty range.
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void CountryCode::Awake() { SetDontDestroy(true); }

std::string CountryCode::AOSGetLocaleCountryCode() const {
  const std::string code = engine::DeviceRegion::CountryCode();
  return code.empty() ? "ZZ" : code;
}

void CountryCode::GetCountryCode(std::function<void(const std::string&)> action) {
  _action_get_country_code = std::move(action);
  std::string code = AOSGetLocaleCountryCode();
  if (Blank(code)) code = "ZZ";
  OnGetCountryCode(code);
}

void CountryCode::OnGetCountryCode(const std::string& result) {
  // Checked here as well because this method is public and can be called without GetCountryCode.
  const std::string code = Blank(result) ? "ZZ" : result;
  if (_action_get_country_code) _action_get_country_code(code);
}

bool CountryCode::IsEuCountry(std::string_view country_code) {
  // Keeps the two index reads below in range; further characters are ignored, so "fr-CA" matches
  // "FR".
  if (country_code.size() < 2) return false;
  auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  };
  return std::any_of(m_EuCountry.begin(), m_EuCountry.end(), [&](std::string_view eu) {
    return same(country_code[0], eu[0]) && same(country_code[1], eu[1]);
  });
}

}  // namespace Qel::Helper
