#pragma once
// The settings popup of the title and node scenes: ten rows (window mode, vertical sync,
// post-processing, screen effect, music and effect volume, frame-rate limit,
// photosensitivity, language, hold-to-reset) driven by pointer/touch through their widgets
// and by keyboard/gamepad through a row cursor with hold-repeat. Every change applies and
// is stored at once.
//
//   auto* options = PopupManager::instance()->InstantiatePopup<UI_Options>(UI_Options::kAddress);
//   options->SetCloseAction([this] { input->SetInputScriptActive(this, true); });
#include <array>
#include <functional>
#include <memory>

#include "engine/core/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/platform/Display.h"
#include "engine/ui/Toggle.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"
#include "game/UI/Options/NumberSlider.h"
#include "game/UI/Options/OptionRows.h"
#include "game/UI/Options/ToggleButton.h"
#include "game/UI/Options/UI_AdditionalOption.h"

class UI_Options : public PopupBaseBehaviour {
 public:
  static constexpr const char* kAddress = Addresses::kOptionPopup;
  static constexpr const char* kResetNoticeAddress = Addresses::kOptionResetNotice;
  static constexpr float NavigateThreshold = 0.3f;
  static constexpr float InitialRepeatDelay = 0.5f;
  static constexpr float RepeatInterval = 0.1f;
  static constexpr int kCancelCode = 745;
  // Language list entries: label and the stored system-language code.
  struct LanguageEntry {
    const char* label;
    int code;
  };
  static constexpr std::array<LanguageEntry, 6> kLanguages{{{"English", 10},
                                                            {"한국어", 23},
                                                            {"日本語", 22},
                                                            {"简体中文", 40},
                                                            {"Русский", 30},
                                                            {"Português(BR)", 28}}};

  engine::Ref<engine::InputAction> input_Navigate;
  engine::Ref<engine::InputAction> input_Submit;
  engine::Ref<engine::InputAction> input_Cancel;
  engine::Ref<ToggleButton> btn_WindowedMode;
  engine::Ref<ToggleButton> btn_VSync;
  engine::Ref<ToggleButton> btn_PostProcessing;
  engine::Ref<ToggleButton> btn_CRT_Effect;
  engine::Ref<NumberSlider> slider_BGMVolume;
  engine::Ref<NumberSlider> slider_SFXVolume;
  engine::Ref<NumberSlider> slider_FPSLimit;
  engine::Ref<Option_PSE> option_PSE;
  engine::Ref<Option_Language> option_Language;
  engine::Ref<Option_Reset> option_Reset;
  // The gameplay panel whose four rows follow the ten above in the row cursor: noise
  // effect 10, game speed 11, damage numbers 12, DPS counter 13.
  engine::Ref<UI_AdditionalOption> additionalOption;
  std::shared_ptr<engine::AudioMixer> audioMixer;
  engine::Ref<engine::Transform> layout_Items;
  int itemCount = 0;
  bool previousFullScreenState = false;
  engine::WindowMode previousFullScreenMode = engine::WindowMode::Windowed;
  int selectedUIIndex = -1;
  int firstItemIndex = 0;
  float previousNavigateY = 0;
  float navigateInputTimer = 0;
  bool isHoldingNavigate = false;
  int repeatCount = 0;
  int specialNavigate = 0;
  int elapsedFrame = 5;
  engine::Ref<engine::Toggle> lastLanguageToggle;

  static constexpr int kNoiseRow = 10, kGameSpeedRow = 11, kDamageNumbersRow = 12, kDPSCounterRow = 13;
  void SelectUI(int index);
  void UpdateUINavigate(float deltaTime);
  bool IsDigitalInput() const;
  void SelectFirstDropdownItem(engine::Dropdown& dropdown);
  void CheckWindowedMode();
  void CheckVSync();
  void CheckPostProcessing();
  void CheckCRT_Effect();
  void CheckBGMVolume();
  void CheckSFXVolume();
  void CheckFPSLimit();
  void HideWindowedModeRow();
  void SetBGMVolume(float v);
  void SetSFXVolume(float v);
  void SetFPSLimit(float v);
  static float NormalizedToDB(float v);
  static float DBToNormalized(float db);
  void DetectScreenModeChange();
  void OnScreenModeChanged(bool isFullScreen, engine::WindowMode screenMode);
  void OnLanguageChanged(int index);
  void ResetSaveData();
  // The save reset's step for the tutorial queue (it forgets the hub's cells); set by the
  // queue, which sits above this popup.
  static std::function<void()>& ResetTutorialData();
  void ReturnTitleScene();
  // The reset hold has fired during the current hold; it fires again only after a release.
  bool HasResetFiredThisHold() const { return resetFiredThisHold_; }

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnLateUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override;
  void OnClose(int closeCode) override;

 private:
  void BindRows();
  void BindResetHold();
  void StepRow(float y);
  void StepHorizontal(float x, bool digital);
  void SubmitPressed();
  bool IsLanguageListOpen() const;
  void CloseLanguageList();
  // The additional panel's toggle on a row, or null.
  ToggleButton* AdditionalToggle(int row) const;

  engine::Connection languageConnection_;
  bool resetFiredThisHold_ = false;
  // The reset hold the keyboard/gamepad started; only that one ends on releasing submit.
  bool keyHoldRunning_ = false;
};
