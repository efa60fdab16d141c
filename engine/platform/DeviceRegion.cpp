/*
 * Extracts the region from a locale name as upper-case text. CountryCode picks the name, from the
 * test override or else the first non-empty locale variable, and CountryFromLocaleName walks its
 * parts.
 */
#include "engine/platform/DeviceRegion.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {
// An engaged but empty string still counts as an override and yields no country; only nullopt
// returns to the environment.
std::optional<std::string>& Override() {
  static std::optional<std::string> locale;
  return locale;
}
}  // namespace

std::string DeviceRegion::CountryFromLocaleName(std::string_view locale) {
  // language[_REGION][.codeset][@modifier]; a script may sit between ("zh-Hant-TW").
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string region;
  std::size_t at = locale.find_first_of("_-");
  // Starts after the first separator, so the language is never taken for a region. For
  // "zh-Hant-TW" the first pass sees "Hant" and moves on, the second sees "TW" and stops.
  while (at != std::string_view::npos) {
    const std::size_t next = locale.find_first_of("_-", at + 1);
    const std::string_view part = locale.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
    // A region is two letters or three digits; a four-letter part is a script.
    const bool letters = part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0])) &&
                         std::isalpha(static_cast<unsigned char>(part[1]));
    const bool digits = part.size() == 3 && std::isdigit(static_cast<unsigned char>(part[0])) &&
                        std::isdigit(static_cast<unsigned char>(part[1])) &&
                        std::isdigit(static_cast<unsigned char>(part[2]));
    if (letters || digits) {
      region.assign(part);
      break;
    }
    at = next;
  }
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return region;
}

std::string DeviceRegion::CountryCode() {
  if (Override()) return CountryFromLocaleName(*Override());
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable without a region still ends the search: LC_ALL=C gives "" even if LANG is pt_BR.
    if (value && *value) return CountryFromLocaleName(value);
  }
  return {};
}

void DeviceRegion::SetLocaleForTesting(std::optional<std::string> locale) { Override() = std::move(locale); }

}  // namespace engine
