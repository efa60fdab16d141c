/*
 * Keeps the device options in the preference store, with static members mirroring the last value
 * read or written. A getter asks the store and supplies the default for a missing key; a setter
 * updates the mirror, writes the key and saves at once. Language differs: its mirror serves as a
 * real cache, and its first read may itself choose and store a value. Booleans are stored as 0 or
 * 1, and any number above 0 reads as true.
 */
#include "game/HalcyFramework/Services/GameOption.h"

#include <string>

#include <fmt/format.h>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/HalcyFramework/Services/ConstPref.h"

using engine::Preferences;

namespace {

int ReadInt(std::string_view key, int defaultValue) { return Preferences::GetInt(key, defaultValue); }

void WriteInt(std::string_view key, int value) {
  Preferences::SetInt(key, value);
  // Saving on each write keeps a changed option even if the game ends abruptly afterwards, at the
  // cost of one save per setter call.
  Preferences::Save();
}

void WriteFloat(std::string_view key, float value) {
  Preferences::SetFloat(key, value);
  Preferences::Save();
}

}  // namespace

GameOption::SystemLanguage GameOption::language() {
  // Unknown marks both an unread cache and a missing stored value, so a first run passes this
  // test, finds nothing stored and goes on to the device language.
  if (_language == SystemLanguage::Unknown) {
    _language = static_cast<SystemLanguage>(
        ReadInt(ConstPref::pref_language, static_cast<int>(SystemLanguage::Unknown)));
  }
  if (_language == SystemLanguage::Unknown) {
    const SystemLanguage device = engine::DeviceLanguage::Get();
    if (device == SystemLanguage::English || device == SystemLanguage::Korean) {
      _language = device;
    } else {
      engine::Log::Warning(
          fmt::format("지원하지 않는 언어입니다. 기본값(영어)으로 설정합니다. 시스템 언어: {0}",
                      engine::SystemLanguageName(device)));
      _language = SystemLanguage::English;
    }
    // The choice is stored even when it is the fallback: a French device gets English once with a
    // warning, and later runs read English without asking the device.
    WriteInt(ConstPref::pref_language, static_cast<int>(_language));
  }
  return _language;
}

// Any language is accepted here, not only English and Korean. Passing Unknown clears both the
// cache and the stored choice, so the next read decides from the device again.
void GameOption::set_language(SystemLanguage value) {
  _language = value;
  WriteInt(ConstPref::pref_language, static_cast<int>(value));
}

bool GameOption::VSync() { return _VSync = ReadInt(ConstPref::pref_vsync, 0) > 0; }
void GameOption::set_VSync(bool value) {
  _VSync = value;
  WriteInt(ConstPref::pref_vsync, value ? 1 : 0);
}

bool GameOption::WindowedMode() { return _WindowedMode = ReadInt(ConstPref::pref_windowedmode, 0) > 0; }
void GameOption::set_WindowedMode(bool value) {
  _WindowedMode = value;
  WriteInt(ConstPref::pref_windowedmode, value ? 1 : 0);
}

float GameOption::BGMVolume() { return _BGMVolume = Preferences::GetFloat(ConstPref::pref_bgm_volume, 1.0f); }
void GameOption::set_BGMVolume(float value) {
  _BGMVolume = value;
  WriteFloat(ConstPref::pref_bgm_volume, value);
}

float GameOption::SFXVolume() { return _SFXVolume = Preferences::GetFloat(ConstPref::pref_sfx_volume, 1.0f); }
void GameOption::set_SFXVolume(float value) {
  _SFXVolume = value;
  WriteFloat(ConstPref::pref_sfx_volume, value);
}

std::int32_t GameOption::PSEOption() { return _PSEOption = ReadInt(ConstPref::pref_pseoption, 0); }
void GameOption::set_PSEOption(std::int32_t value) {
  _PSEOption = value;
  WriteInt(ConstPref::pref_pseoption, value);
}

// The default of 1 makes a missing key read as on, unlike VSync and WindowedMode, which default to
// off.
bool GameOption::PostProcessing() { return _PostProcessing = ReadInt(ConstPref::pref_postprocessing, 1) > 0; }
void GameOption::set_PostProcessing(bool value) {
  _PostProcessing = value;
  WriteInt(ConstPref::pref_postprocessing, value ? 1 : 0);
}

bool GameOption::CRT_Effect() { return _CRT_Effect = ReadInt(ConstPref::pref_crt_effect, 1) > 0; }
void GameOption::set_CRT_Effect(bool value) {
  _CRT_Effect = value;
  WriteInt(ConstPref::pref_crt_effect, value ? 1 : 0);
}

std::int32_t GameOption::CameraShake() { return _CameraShake = ReadInt(ConstPref::pref_camerashake, 1); }
void GameOption::set_CameraShake(std::int32_t value) {
  _CameraShake = value;
  WriteInt(ConstPref::pref_camerashake, value);
}

std::int32_t GameOption::CameraZoom() { return _CameraZoom = ReadInt(ConstPref::pref_camerazoom, 1); }
void GameOption::set_CameraZoom(std::int32_t value) {
  _CameraZoom = value;
  WriteInt(ConstPref::pref_camerazoom, value);
}

// This option has no mirror member; the value lives in the store alone.
std::int32_t GameOption::MobileUIPreset() { return ReadInt(ConstPref::pref_mobile_ui_preset, -1); }
void GameOption::set_MobileUIPreset(std::int32_t value) { WriteInt(ConstPref::pref_mobile_ui_preset, value); }

std::int32_t GameOption::GameFrame() { return _GameFrame = ReadInt(ConstPref::pref_gameframe, -1); }
void GameOption::set_GameFrame(std::int32_t value) {
  _GameFrame = value;
  WriteInt(ConstPref::pref_gameframe, value);
}

GameOption::SystemLanguage GameOption::GetSupportedLanguage(SystemLanguage language) {
  if (language == SystemLanguage::English || language == SystemLanguage::Korean) return language;
  return SystemLanguage::English;
}

// Resets the members only and leaves the store alone, so the next getter call still returns a
// stored value. For language, the reset to Unknown is what forces that new read.
void GameOption::ResetForTesting() {
  _language = SystemLanguage::Unknown;
  _VSync = false;
  _WindowedMode = false;
  _BGMVolume = 1.0f;
  _SFXVolume = 1.0f;
  _PSEOption = 0;
  _PostProcessing = true;
  _CRT_Effect = true;
  _CameraShake = 1;
  _CameraZoom = 1;
  _GameFrame = -1;
  _MaxGameFrame = -1;
}
