#pragma once
// Preference access for global keys (used as given) and per-user keys (prefixed with the
// player's uid, see GetCKey). No setter saves; Save persists the pending writes. Nothing
// in the game calls it.
#include <string>
#include <string_view>

class Pref {
 public:
  static std::string GetGlobalString(std::string_view key, std::string_view defaultValue);
  static int GetGlobalInt(std::string_view key, int defaultValue);
  static float GetGlobalFloat(std::string_view key, float defaultValue);
  static void SetGlobalString(std::string_view key, std::string_view value);
  static void SetGlobalInt(std::string_view key, int value);
  static void SetGlobalFloat(std::string_view key, float value);

  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  // "{uid}_{key}" with the uid of ClientConfigManager; "_{key}" while the uid is empty.
  static std::string GetCKey(std::string_view key);

  static void Save();
};
