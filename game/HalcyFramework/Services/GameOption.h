#pragma once
// The player's device-level options, one preference key each. Every setter writes its key
// and saves the store before returning; the callers apply the effect themselves. Every
// getter reads the store (so a value written by any means is seen), except language, which
// is read once and cached, and MaxGameFrame, which lives in memory only.
//
// The progress options (game speed, noise effect, DPS counter, damage debug) are not here:
// they belong to the options save record.
#include <cstdint>

#include "engine/platform/SystemLanguage.h"

class GameOption {
 public:
  using SystemLanguage = engine::SystemLanguage;

  // The first read in a fresh installation decides the language from the device (English
  // or Korean, otherwise English with a warning) and stores it. Later reads use the cache.
  static SystemLanguage language();
  static void set_language(SystemLanguage value);

  static bool VSync();
  static void set_VSync(bool value);
  static bool WindowedMode();
  static void set_WindowedMode(bool value);
  static float BGMVolume();
  static void set_BGMVolume(float value);
  static float SFXVolume();
  static void set_SFXVolume(float value);
  // Photosensitivity level 0, 1 or 2.
  static std::int32_t PSEOption();
  static void set_PSEOption(std::int32_t value);
  static bool PostProcessing();
  static void set_PostProcessing(bool value);
  static bool CRT_Effect();
  static void set_CRT_Effect(bool value);
  static std::int32_t CameraShake();
  static void set_CameraShake(std::int32_t value);
  static std::int32_t CameraZoom();
  static void set_CameraZoom(std::int32_t value);
  // -1 until a frame-rate limit is chosen.
  // The phone's UI size preset chosen in the options; -1 while none is chosen.
  static std::int32_t MobileUIPreset();
  static void set_MobileUIPreset(std::int32_t value);
  static std::int32_t GameFrame();
  static void set_GameFrame(std::int32_t value);
  // The display's refresh rate as the start-up sequence derives it; -1 before; not stored.
  static std::int32_t MaxGameFrame() { return _MaxGameFrame; }
  static void set_MaxGameFrame(std::int32_t value) { _MaxGameFrame = value; }

  // English and Korean unchanged, English for every other language.
  static SystemLanguage GetSupportedLanguage(SystemLanguage language);

  // Start-up hook before the first scene; nothing to do.
  static void OnRuntimeInitialize() {}

  // Tests: every mirror field back to its value before the first access.
  static void ResetForTesting();

 private:
  // Mirrors of the last value read from or written to the store.
  static inline SystemLanguage _language = SystemLanguage::Unknown;
  static inline bool _VSync = false;
  static inline bool _WindowedMode = false;
  static inline float _BGMVolume = 1.0f;
  static inline float _SFXVolume = 1.0f;
  static inline std::int32_t _PSEOption = 0;
  static inline bool _PostProcessing = true;
  static inline bool _CRT_Effect = true;
  static inline std::int32_t _CameraShake = 1;
  static inline std::int32_t _CameraZoom = 1;
  static inline std::int32_t _GameFrame = -1;
  static inline std::int32_t _MaxGameFrame = -1;
};
