/*
 * Forwards typed reads and writes to the engine's preference store in two key spaces. The global
 * calls hand the key on unchanged, while the per-user calls first turn it into a composed key
 * through GetCKey. Both spaces share the one store, so they are kept apart by the spelling of the
 * keys alone.
 */
#include "game/HalcyFramework/Services/Pref.h"

#include <fmt/format.h>

#include "engine/platform/Preferences.h"
#include "game/HalcyFramework/Services/ClientConfigManager.h"

using engine::Preferences;

std::string Pref::GetGlobalString(std::string_view key, std::string_view defaultValue) {
  return Preferences::GetString(key, defaultValue);
}
int Pref::GetGlobalInt(std::string_view key, int defaultValue) {
  return Preferences::GetInt(key, defaultValue);
}
float Pref::GetGlobalFloat(std::string_view key, float defaultValue) {
  return Preferences::GetFloat(key, defaultValue);
}
void Pref::SetGlobalString(std::string_view key, std::string_view value) {
  Preferences::SetString(key, value);
}
void Pref::SetGlobalInt(std::string_view key, int value) { Preferences::SetInt(key, value); }
void Pref::SetGlobalFloat(std::string_view key, float value) { Preferences::SetFloat(key, value); }

std::string Pref::GetString(std::string_view key, std::string_view defaultValue) {
  return Preferences::GetString(GetCKey(key), defaultValue);
}
int Pref::GetInt(std::string_view key, int defaultValue) {
  return Preferences::GetInt(GetCKey(key), defaultValue);
}
float Pref::GetFloat(std::string_view key, float defaultValue) {
  return Preferences::GetFloat(GetCKey(key), defaultValue);
}
// Must compose the key the same way as GetString, or the value written here would not be found
// again.
void Pref::SetString(std::string_view key, std::string_view value) {
  Preferences::SetString(GetCKey(key), value);
}
void Pref::SetInt(std::string_view key, int value) { Preferences::SetInt(GetCKey(key), value); }
void Pref::SetFloat(std::string_view key, float value) { Preferences::SetFloat(GetCKey(key), value); }

std::string Pref::GetCKey(std::string_view key) {
  // Uid "42" and key "volume" give "42_volume", which is also what a global call with that literal
  // key reaches. The uid is read on each call, so a change of player redirects later reads and
  // writes at once.
  return fmt::format("{0}_{1}", ClientConfigManager::instance()->PlayerUid, key);
}

void Pref::Save() { Preferences::Save(); }
