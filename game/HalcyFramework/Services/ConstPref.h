/*
 * Names the keys under which GameOption stores its values, so that the read and the write of an
 * option share one spelling. A constant can be renamed freely, but a changed text no longer finds
 * the value already stored on a device, and the option falls back to its default.
 */
#pragma once
// The preference keys of the device-level options. The texts are the stored format.
#include <string_view>

struct ConstPref {
  static constexpr std::string_view pref_language = "Language";
  static constexpr std::string_view pref_camerashake = "CameraShake";
  static constexpr std::string_view pref_camerazoom = "CameraZoom";
  static constexpr std::string_view pref_bgm_volume = "BgmSoundVolume";
  static constexpr std::string_view pref_sfx_volume = "SfxSoundVolume";
  static constexpr std::string_view pref_autosleep = "AutoSleep";  // no option uses it
  static constexpr std::string_view pref_gameframe = "GameFrame";
  static constexpr std::string_view pref_vsync = "VSync";
  static constexpr std::string_view pref_windowedmode = "WindowedMode";
  static constexpr std::string_view pref_pseoption = "PSEOption";
  static constexpr std::string_view pref_postprocessing = "PostProcessing";
  static constexpr std::string_view pref_crt_effect = "CRT_Effect";
  static constexpr std::string_view pref_mobile_ui_preset = "MobileUIPreset";
};
