/*
 * Runs the options popup: shows the current settings in their rows, applies changes to them and
 * moves a selection by keys or pad. At start it counts the rows, fills the widgets silently and
 * only then connects their actions, so loading a value triggers nothing. Each frame it looks for a
 * changed window mode, then reads navigation, submit and cancel. The selected index decides which
 * widget a horizontal step or a submit reaches. While specialNavigate is 1, vertical steps, submit
 * and cancel go to the open language list instead.
 */
#include "game/UI/Options/UI_Options.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/FramePacing.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "game/DataMining/DataMiningManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Global.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Localization/TextTranslateManager.h"
#include "game/HalcyFramework/Screen/AspectRatioController.h"
#include "game/HalcyFramework/Screen/HalcyStatic.h"
#include "game/HalcyFramework/Services/ClientInfo.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Options/OptionFormat.h"
#include "game/UI/Options/Popup_ResetSaveData.h"
#include "game/Visual/RenderFeatureController.h"

using engine::Log;

namespace {

bool IsFullScreen(engine::WindowMode mode) { return mode != engine::WindowMode::Windowed; }

// On mobile and Steam Deck the window mode row gets neither its starting state nor its action.
bool DesktopWindowRow() { return !MobilePlatform::IsMobile() && !HalcyStatic::IsSteamDeck(); }

}  // namespace

// Rebuilds the list in the order of kLanguages, so a list index is also an index into that table.
// OnLanguageChanged relies on this.
void UI_Options::OnInitUIElement() {
  if (!option_Language || !option_Language->dropdown_Language) return;
  engine::Dropdown& list = *option_Language->dropdown_Language;
  list.ClearOptions();
  std::vector<std::string> labels;
  labels.reserve(kLanguages.size());
  for (const auto& e : kLanguages) labels.emplace_back(e.label);
  list.AddOptions(labels);
  const int stored = static_cast<int>(GameOption::language());
  // A stored language that is not in the table shows as entry 0; the stored option itself is left
  // as it is.
  int index = 0;
  for (int i = 0; i < static_cast<int>(kLanguages.size()); ++i)
    if (kLanguages[i].code == stored) index = i;
  list.SetValueWithoutNotify(index);
}

void UI_Options::OnStart() {
  itemCount = 0;
  // A row counts once if one of its direct children has a SelectableRectTransform; the break keeps
  // a second such child from counting it again. StepRow takes its last index from this count.
  if (layout_Items)
    for (engine::Transform* row : layout_Items->children())
      for (engine::Transform* child : row->children())
        if (child->GetComponent<SelectableRectTransform>()) {
          ++itemCount;
          break;
        }

  inputRegistration.Register(*this, {input_Navigate, input_Submit, input_Cancel});

  if (!audioMixer) audioMixer = ResourceLoader::instance()->LoadAudioMixer(Addresses::kGameAudioMixer);
  // Recording the mode now keeps the first OnUpdate from reporting a change that never happened.
  previousFullScreenMode = engine::Display::windowMode();
  previousFullScreenState = IsFullScreen(previousFullScreenMode);

  if (DesktopWindowRow()) CheckWindowedMode();
  CheckVSync();
  CheckPostProcessing();
  CheckCRT_Effect();
  CheckBGMVolume();
  CheckSFXVolume();
  CheckFPSLimit();
  BindRows();
  // Must follow BindRows, which on mobile moves firstItemIndex past the hidden window mode row.
  SelectUI(firstItemIndex);
}

// Each row is optional: a widget that is not assigned is skipped. Actions that touch this popup go
// through a Ref and test it when they run, so they do nothing once it is empty.
void UI_Options::BindRows() {
  engine::Ref<UI_Options> self(this);
  if (btn_WindowedMode && DesktopWindowRow()) {
    btn_WindowedMode->SetOnValueChangedAction([](bool on) {
      AspectRatioController* aspect = AspectRatioController::instance();
      if (on) aspect->SetWindowedMode();
      else aspect->SetFullScreen();
      GameOption::set_WindowedMode(on);
    });
  }
  if (MobilePlatform::IsMobile()) {
    // The window mode row is index 0, so selection and wrapping start at 1 when it is hidden.
    firstItemIndex = 1;
    HideWindowedModeRow();
  }
  if (btn_VSync)
    btn_VSync->SetOnValueChangedAction([](bool on) {
      GameOption::set_VSync(on);
      engine::FramePacing::SetVSyncCount(on ? 1 : 0);
    });
  if (btn_PostProcessing)
    btn_PostProcessing->SetOnValueChangedAction([](bool on) {
      GameOption::set_PostProcessing(on);
      RenderFeatureController::instance()->SetAllCamerasPostProcessingEnabled(on);
    });
  if (btn_CRT_Effect)
    btn_CRT_Effect->SetOnValueChangedAction([](bool on) {
      GameOption::set_CRT_Effect(on);
      RenderFeatureController::instance()->SetRenderFeatureEnabled(on);
    });
  // Without a mixer the volume sliders get no action, just as CheckBGMVolume and CheckSFXVolume
  // then leave their values alone.
  if (slider_BGMVolume && audioMixer)
    slider_BGMVolume->SetOnValueChangedAction([self](float v) {
      if (self) self->SetBGMVolume(v);
    });
  if (slider_SFXVolume && audioMixer)
    slider_SFXVolume->SetOnValueChangedAction([self](float v) {
      if (self) self->SetSFXVolume(v);
    });
  if (slider_FPSLimit)
    slider_FPSLimit->SetOnValueChangedAction([self](float v) {
      if (self) self->SetFPSLimit(v);
    });
  if (option_Language && option_Language->dropdown_Language) {
    languageConnection_ = option_Language->dropdown_Language->onValueChanged().Connect([self](int index) {
      if (self) self->OnLanguageChanged(index);
    });
    BindResetHold();
  }
  if (option_PSE) {
    // A button's position in the list is the level it stores. StepHorizontal clicks these same
    // buttons through InvokePSEOption, so keys and pointer share this action.
    for (int level = 0; level < static_cast<int>(option_PSE->btn_PSEOption.size()); ++level) {
      if (!option_PSE->btn_PSEOption[level]) continue;
      option_PSE->btn_PSEOption[level]->SetClickAction([self, level] {
        if (!self) return;
        GameOption::set_PSEOption(level);
        if (self->option_PSE) self->option_PSE->ShowMark(level);
      });
    }
    option_PSE->ShowMark(GameOption::PSEOption());
  }
}

// Wires the hold-to-reset button: ticks fill the bar while it is held, the hold action resets the
// save, and both the start and the end of a hold clear the fill and the fired flag.
void UI_Options::BindResetHold() {
  if (!option_Reset || !option_Reset->holdBtn_Reset) return;
  HoldButton& hold = *option_Reset->holdBtn_Reset;
  // One second, unless entry 1 of the global table gives its own hold time.
  float holdTime = 1.0f;
  const auto& global = DataTableLoader::instance().Global();
  if (global.contains(1)) holdTime = global.at(1)->Key_HoldTime;
  hold.SetInitialTriggerInterval(holdTime);
  engine::Ref<UI_Options> self(this);
  hold.SetHoldTickAction([self, holdTime](float held) {
    // With a hold time of 2, half a second held gives 0.25, and anything past 2 stays at 1. A hold
    // time of 0 shows a full bar and avoids the division.
    if (self && self->option_Reset && !self->resetFiredThisHold_)
      self->option_Reset->SetFill(holdTime > 0 ? std::min(held / holdTime, 1.0f) : 1.0f);
  });
  const auto clear = [self] {
    if (!self) return;
    self->resetFiredThisHold_ = false;
    if (self->option_Reset) self->option_Reset->SetFill(0);
  };
  hold.SetHoldStartAction(clear);
  hold.SetHoldEndAction([self, clear] {
    // An early release also passes here, so no partly filled bar is left behind.
    clear();
    if (self) self->keyHoldRunning_ = false;
  });
  hold.SetHoldAction([self] {
    // One reset per hold: the button repeats while held, the reset must not.
    if (!self || self->resetFiredThisHold_) return;
    // Set before the reset runs, so later ticks of the same hold cannot refill the bar that
    // ResetSaveData empties.
    self->resetFiredThisHold_ = true;
    self->ResetSaveData();
  });
}

// Hides the whole row, not just the button, by climbing from the button to the ancestor directly
// under layout_Items. If the parents run out first, or either reference is missing, it logs a
// warning and hides nothing.
void UI_Options::HideWindowedModeRow() {
  engine::Transform* row = btn_WindowedMode ? &btn_WindowedMode->transform() : nullptr;
  while (row && layout_Items && row->parent() != layout_Items.Get()) row = row->parent();
  if (!row || !layout_Items) {
    Log::Warning(
        fmt::format("[UI_Options] 모바일: 창모드 줄을 숨기지 못했습니다. btn_WindowedMode({0})가 "
                    "layout_Items({1})의 하위에 "
                    "없습니다.",
                    btn_WindowedMode ? btn_WindowedMode->name() : "null",
                    layout_Items ? layout_Items->name() : "null"));
    return;
  }
  engine::SetActive(row->gameObject(), false);
}

void UI_Options::CheckWindowedMode() {
  if (btn_WindowedMode) btn_WindowedMode->SetValueWithoutNotify(!IsFullScreen(engine::Display::windowMode()));
}
// Reads the live pacing state rather than the stored option; a count above 0 shows as on.
void UI_Options::CheckVSync() {
  if (btn_VSync) btn_VSync->SetValueWithoutNotify(engine::FramePacing::vSyncCount() > 0);
}
void UI_Options::CheckPostProcessing() {
  if (btn_PostProcessing) btn_PostProcessing->SetValueWithoutNotify(GameOption::PostProcessing());
}
void UI_Options::CheckCRT_Effect() {
  if (btn_CRT_Effect) btn_CRT_Effect->SetValueWithoutNotify(GameOption::CRT_Effect());
}

void UI_Options::CheckBGMVolume() {
  if (!audioMixer || !slider_BGMVolume) return;
  float v = 0.8f;
  // The slider shows the sound manager's current volume. When the read fails it shows 0.8,
  // whatever the call left in v.
  if (!Velkor::SoundManager::instance()->GetBGMVolume(v)) {
    v = 0.8f;
    Log::Warning("[UI_Options] The mixer's exposed 'BGM' parameter cannot be found");
  }
  slider_BGMVolume->SetValueWithoutNotify(v);
}

// Works like CheckBGMVolume, with the same fallback of 0.8.
void UI_Options::CheckSFXVolume() {
  if (!audioMixer || !slider_SFXVolume) return;
  float v = 0.8f;
  if (!Velkor::SoundManager::instance()->GetSFXVolume(v)) {
    v = 0.8f;
    Log::Warning("[UI_Options] The mixer's exposed 'SFX' parameter cannot be found");
  }
  slider_SFXVolume->SetValueWithoutNotify(v);
}

void UI_Options::CheckFPSLimit() {
  if (!slider_FPSLimit) return;
  // The upper limit cannot fall below the lower one: a MaxGameFrame of 24 gives the range 30 to
  // 30, one of 144 gives 30 to 144.
  const float max = static_cast<float>(std::max(GameOption::MaxGameFrame(), 30));
  slider_FPSLimit->SetClampMinValue(30);
  slider_FPSLimit->SetClampMaxValue(static_cast<int>(max));
  slider_FPSLimit->SetMinValue(30);
  slider_FPSLimit->SetMaxValue(max);
  // Set last, once the range it belongs to is in place.
  slider_FPSLimit->SetValueWithoutNotify(static_cast<float>(GameOption::GameFrame()));
}

void UI_Options::SetBGMVolume(float v) { Velkor::SoundManager::instance()->SetBGMVolume(v); }
void UI_Options::SetSFXVolume(float v) { Velkor::SoundManager::instance()->SetSFXVolume(v); }

void UI_Options::SetFPSLimit(float v) {
  if (!slider_FPSLimit) return;
  // Stores the slider's clamped value instead of the raw v. The pacing then gets what GameOption
  // reports back, so the stored and the applied limit agree.
  GameOption::set_GameFrame(slider_FPSLimit->GetClampValue(v));
  engine::FramePacing::SetTargetFrameRate(GameOption::GameFrame());
}

// 1 gives 0 dB and 0.1 gives -20 dB. From 0.001 down the result is cut to -80, which also keeps
// log10 away from 0, where it has no finite value.
float UI_Options::NormalizedToDB(float v) { return v <= 0.001f ? -80.0f : 20.0f * std::log10(v); }
// Reverses NormalizedToDB above its cut: -20 dB gives 0.1. At -80 and below the result is exactly
// 0, where the formula would give 0.0001.
float UI_Options::DBToNormalized(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

// Ignores an index outside kLanguages. The new language is stored first, so the locale, global
// text and translation calls after it run with the option already changed.
void UI_Options::OnLanguageChanged(int index) {
  if (index < 0 || index >= static_cast<int>(kLanguages.size())) return;
  GameOption::set_language(static_cast<engine::SystemLanguage>(kLanguages[index].code));
  ClientInfo::instance()->GetLocaleISOCode(true);
  GlobalText::ResetGlobalText();
  TextTranslateManager::instance()->ChangeLanguage();
}

void UI_Options::SelectUI(int index) {
  // Choosing the selected row again does nothing, so its select box is not rebuilt.
  if (index == selectedUIIndex) return;
  selectedUIIndex = index;
  HalcyInputManager* input = HalcyInputManager::instance();
  // The old box goes before the lookup, so a row without a widget does not leave the box on the
  // previous row.
  if (input) input->DestroyGlobalSelectBox();
  HalcyUIBehaviour* widget = nullptr;
  // These numbers are the positions StepRow walks through. StepHorizontal and SubmitPressed switch
  // on the same ones, so moving or adding a row means changing all three.
  switch (index) {
    case 0: widget = btn_WindowedMode.Get(); break;
    case 1: widget = btn_VSync.Get(); break;
    case 2: widget = btn_PostProcessing.Get(); break;
    case 3: widget = btn_CRT_Effect.Get(); break;
    case 4: widget = slider_BGMVolume.Get(); break;
    case 5: widget = slider_SFXVolume.Get(); break;
    case 6: widget = slider_FPSLimit.Get(); break;
    case 7: widget = option_PSE.Get(); break;
    case 8: widget = option_Language.Get(); break;
    case 9: widget = option_Reset.Get(); break;
    case kNoiseRow:
    case kDamageNumbersRow:
    case kDPSCounterRow: widget = AdditionalToggle(index); break;
    case kGameSpeedRow: widget = additionalOption ? additionalOption->slider_GameSpeed.Get() : nullptr; break;
    default: break;
  }
  if (!widget) return;
  if (input && widget->selectableTransform) input->MakeGlobalSelectBox(widget->selectableTransform.Get());
  // The language row also becomes the event system's selected object; the other rows get the
  // select box alone.
  if (index == 8 && option_Language && option_Language->dropdown_Language)
    if (engine::EventSystem* es = engine::EventSystem::current())
      es->SetSelectedGameObject(&option_Language->dropdown_Language->gameObject());
}

// Finds the widget of a toggle row in the second panel. Another row or a missing panel gives null,
// which the callers take as nothing to do.
ToggleButton* UI_Options::AdditionalToggle(int row) const {
  if (!additionalOption) return nullptr;
  switch (row) {
    case kNoiseRow: return additionalOption->btn_NoiseEffect.Get();
    case kDamageNumbersRow: return additionalOption->btn_DamageDebug.Get();
    case kDPSCounterRow: return additionalOption->btn_DPSCounter.Get();
    default: return nullptr;
  }
}

bool UI_Options::IsDigitalInput() const { return option_format::IsDigitalInput(input_Navigate.Get()); }

void UI_Options::OnUpdate(float /*deltaTime*/) {
  DetectScreenModeChange();
  // Unscaled time keeps the repeat delays at normal speed when the game's time scale is changed or
  // zero.
  UpdateUINavigate(engine::Time::unscaledDeltaTime());
}

void UI_Options::DetectScreenModeChange() {
  const engine::WindowMode mode = engine::Display::windowMode();
  const bool full = IsFullScreen(mode);
  // A switch between two full screen modes leaves `full` the same but still counts as a change
  // through the mode.
  if (full == previousFullScreenState && mode == previousFullScreenMode) return;
  OnScreenModeChanged(full, mode);
}

// Brings the toggle in line with the display silently, so its action does not set the mode again.
// Storing both values ends the report; otherwise DetectScreenModeChange would call this every
// frame.
void UI_Options::OnScreenModeChanged(bool isFullScreen, engine::WindowMode screenMode) {
  Log::Info(fmt::format("[UI_Options] Display mode changed: full screen {} mode {}", isFullScreen,
                        static_cast<int>(screenMode)));
  if (btn_WindowedMode) btn_WindowedMode->SetValueWithoutNotify(!isFullScreen);
  previousFullScreenState = isFullScreen;
  previousFullScreenMode = screenMode;
}

bool UI_Options::IsLanguageListOpen() const {
  return option_Language && option_Language->dropdown_Language &&
         option_Language->dropdown_Language->IsExpanded();
}

// Hiding and clearing specialNavigate belong together: left at 1, it would keep sending steps and
// submit to a closed list.
void UI_Options::CloseLanguageList() {
  if (option_Language && option_Language->dropdown_Language) option_Language->dropdown_Language->Hide();
  specialNavigate = 0;
}

// Selects the entry that matches the dropdown's current value, not simply the first. Inactive
// children are left out, so positions count active toggles alone. If the list or its toggles
// cannot be found, the selection stays where it was.
void UI_Options::SelectFirstDropdownItem(engine::Dropdown& dropdown) {
  engine::Transform* content = dropdown.transform().Find("Dropdown List");
  if (content) content = content->Find("Viewport/Content");
  if (!content) return;
  std::vector<engine::Toggle*> toggles;
  for (engine::Transform* child : content->children())
    if (engine::ActiveInHierarchy(child->gameObject()))
      if (auto* t = child->GetComponent<engine::Toggle>()) toggles.push_back(t);
  if (toggles.empty()) return;
  // Clamped so that a value past the end still lands on an entry: value 5 with 4 toggles picks
  // index 3.
  engine::Toggle* target = toggles[std::clamp(dropdown.value(), 0, static_cast<int>(toggles.size()) - 1)];
  lastLanguageToggle = target;
  if (engine::EventSystem* es = engine::EventSystem::current())
    es->SetSelectedGameObject(&target->gameObject());
}

// Takes one step, up for positive y and down otherwise. In the open language list it follows the
// links between selectables and stays put where there is no neighbour; among the rows it wraps
// around.
void UI_Options::StepRow(float y) {
  if (specialNavigate == 1) {
    engine::EventSystem* es = engine::EventSystem::current();
    engine::GameObject* current = es ? es->currentSelectedGameObject() : nullptr;
    auto* selectable = current ? engine::FindComponent<engine::Selectable>(*current) : nullptr;
    if (!selectable) return;
    engine::Selectable* next = y > 0 ? selectable->FindSelectableOnUp() : selectable->FindSelectableOnDown();
    if (!next) return;
    es->SetSelectedGameObject(&next->gameObject());
    // SubmitPressed falls back to this toggle when the selected object has none.
    if (auto* toggle = next->GetComponent<engine::Toggle>()) lastLanguageToggle = toggle;
    return;
  }
  // With 10 rows starting at 0, last is 9: up from 0 goes to 9, down from 9 goes to 0. When the
  // first row is 1, the wrap lands on 1. The max keeps last from falling below the first row when
  // nothing was counted.
  const int last = std::max(itemCount - 1, firstItemIndex);
  int index = selectedUIIndex;
  if (y > 0) index = index <= firstItemIndex ? last : index - 1;
  else index = index >= last ? firstItemIndex : index + 1;
  SelectUI(index);
}

void UI_Options::StepHorizontal(float x, bool digital) {
  // A key or d-pad counts at any deflection, while a stick must pass half way: 0.4 does nothing.
  const bool right = digital ? x > 0 : x > 0.5f;
  const bool left = digital ? x < 0 : x < -0.5f;
  if (!right && !left) return;
  const float sign = right ? 1.0f : -1.0f;
  // Keys and d-pad move ten times as far per press as a stick: 0.1 against 0.01 for the volumes
  // and game speed, 10 against 1 for the frame limit.
  switch (selectedUIIndex) {
    case 4:
    case 5: {
      NumberSlider* s = selectedUIIndex == 4 ? slider_BGMVolume.Get() : slider_SFXVolume.Get();
      if (s) s->InvokeAction(sign * (digital ? 0.1f : 0.01f));
      break;
    }
    case 6:
      if (slider_FPSLimit) slider_FPSLimit->InvokeAction(sign * (digital ? 10.0f : 1.0f));
      break;
    case kGameSpeedRow:
      if (additionalOption && additionalOption->slider_GameSpeed)
        additionalOption->slider_GameSpeed->InvokeAction(sign * (digital ? 0.1f : 0.01f));
      break;
    // From level 1, right gives 0 and left gives 2. At level 0 another step right is clamped and
    // clicks button 0 again.
    case 7:
      // Right lowers the level, left raises it.
      if (option_PSE)
        option_PSE->InvokePSEOption(std::clamp(GameOption::PSEOption() - static_cast<int>(sign), 0, 2));
      break;
    default: break;
  }
}

void UI_Options::SubmitPressed() {
  // In the open list, submit switches on the highlighted entry's toggle, then closes the list even
  // if nothing was selected.
  if (specialNavigate == 1) {
    engine::EventSystem* es = engine::EventSystem::current();
    engine::GameObject* current = es ? es->currentSelectedGameObject() : nullptr;
    if (current) {
      engine::Toggle* toggle = engine::FindComponent<engine::Toggle>(*current);
      if (!toggle) toggle = lastLanguageToggle.Get();
      if (toggle) toggle->SetIsOn(true);
    }
    CloseLanguageList();
    return;
  }
  // The sliders and the level buttons have no submit action. Row 9 is missing here because it
  // needs submit held down, which UpdateUINavigate handles.
  switch (selectedUIIndex) {
    case 0:
      if (btn_WindowedMode) btn_WindowedMode->InvokeAction();
      break;
    case 1:
      if (btn_VSync) btn_VSync->InvokeAction();
      break;
    case 2:
      if (btn_PostProcessing) btn_PostProcessing->InvokeAction();
      break;
    case 3:
      if (btn_CRT_Effect) btn_CRT_Effect->InvokeAction();
      break;
    case kNoiseRow:
    case kDamageNumbersRow:
    case kDPSCounterRow:
      if (ToggleButton* toggle = AdditionalToggle(selectedUIIndex)) toggle->InvokeAction();
      break;
    case 8:
      if (option_Language && option_Language->dropdown_Language) {
        // The list must be open before SelectFirstDropdownItem looks for its entries.
        option_Language->dropdown_Language->Show();
        specialNavigate = 1;
        SelectFirstDropdownItem(*option_Language->dropdown_Language);
      }
      break;
    default: break;
  }
}

void UI_Options::UpdateUINavigate(float deltaTime) {
  // Sits out as many calls as elapsedFrame holds, reading no input: a value of 2 skips two.
  if (elapsedFrame > 0) {
    --elapsedFrame;
    return;
  }
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this)) return;
  const Enum_InputType type = input->CurrentInputType();
  if (type == Enum_InputType::Mouse) return;
  const bool keysOrPad = type == Enum_InputType::Keyboard || type == Enum_InputType::Gamepad;
  // A change to an input type other than keys, pad or mouse closes the list. Mouse input has
  // already returned above, so it leaves the list open.
  if (!keysOrPad && specialNavigate == 1) CloseLanguageList();

  if (input_Navigate) {
    const engine::Vector2 v = input_Navigate->ReadVector2();
    const bool digital = IsDigitalInput();
    // Horizontal steps come once per press, do not repeat while held, and are ignored while the
    // language list is open.
    if (specialNavigate == 0 && input_Navigate->WasPressedThisFrame()) StepHorizontal(v.x, digital);
    // Falling below the threshold resets the repeat state, so the next push steps at once.
    if (std::fabs(v.y) < NavigateThreshold) {
      repeatCount = 0;
      previousNavigateY = 0;
      navigateInputTimer = 0;
      isHoldingNavigate = false;
    } else {
      bool step = false;
      // Keys and d-pad step on the first frame, again after InitialRepeatDelay, then once per
      // RepeatInterval for as long as they are held.
      if (digital) {
        if (!isHoldingNavigate) {
          step = true;
          isHoldingNavigate = true;
          navigateInputTimer = 0;
          repeatCount = 0;
        } else {
          navigateInputTimer += deltaTime;
          if (repeatCount == 0 && navigateInputTimer >= InitialRepeatDelay) {
            step = true;
            navigateInputTimer = 0;
            repeatCount = 1;
          } else if (repeatCount > 0 && navigateInputTimer >= RepeatInterval) {
            step = true;
            ++repeatCount;
            // Subtracting keeps the overshoot: if the interval were 0.1 and the timer stood at
            // 0.13, 0.03 would carry over, so uneven frames do not slow the repeat.
            navigateInputTimer -= RepeatInterval;
          }
        }
      } else {
        // A stick steps only when it crosses the threshold. Holding it does not repeat; it has to
        // come back below first.
        step = std::fabs(previousNavigateY) < NavigateThreshold;
      }
      if (step) StepRow(v.y);
      previousNavigateY = v.y;
    }
  }

  if (input_Submit) {
    HoldButton* hold = option_Reset ? option_Reset->holdBtn_Reset.Get() : nullptr;
    if (input_Submit->WasPressedThisFrame()) {
      SubmitPressed();
    } else if (input_Submit->IsPressed()) {
      // The frame of the press went to SubmitPressed, so the hold starts on a later frame if
      // submit is still down. The IsHolding check keeps a running hold from being started again.
      if (specialNavigate == 0 && selectedUIIndex == 9 && hold && !hold->IsHolding()) {
        hold->StartHold();
        keyHoldRunning_ = true;
      }
    } else if (hold && hold->IsHolding() && keyHoldRunning_) {
      // Only the hold submit started ends here; a touch or pointer hold ends with its pointer.
      hold->EndHold();
    }
  }

  if (input_Cancel && input_Cancel->WasPressedThisFrame()) {
    // Cancel backs out one level at a time: the first press closes the list, the next one the
    // popup.
    if (specialNavigate == 1) CloseLanguageList();
    else PopupClose(kCancelCode);
  }
}

// Returns the one shared hook by reference, so a caller can assign it. It starts empty, and
// ResetSaveData skips it while it is.
std::function<void()>& UI_Options::ResetTutorialData() {
  static std::function<void()> hook;
  return hook;
}

// Clears the saved and in-memory data, then shows a notice. Closing the notice leads to the title
// scene or, if a title scene is already active, back to this popup.
void UI_Options::ResetSaveData() {
  SaveDataManager::instance().ResetSaveData();
  if (ResetTutorialData()) ResetTutorialData()();
  // The converter keeps its amounts in memory and saves them again later: clear them too.
  if (DataMiningManager* mining = DataMiningManager::instance()) mining->ResetData();
  if (option_Reset) option_Reset->SetFill(0);
  PopupManager* popups = PopupManager::instance();
  HalcyInputManager* input = HalcyInputManager::instance();
  Popup_ResetSaveData* notice =
      popups ? popups->InstantiatePopup<Popup_ResetSaveData>(kResetNoticeAddress) : nullptr;
  if (notice) {
    engine::Ref<UI_Options> self(this);
    notice->SetCloseAction([self] {
      if (!self) return;
      if (self->option_Reset) self->option_Reset->SetFill(0);
      // Read when the notice closes, not when the reset ran, so the choice follows the scene
      // active at that moment.
      const std::string scene = engine::Engine::Current().scenes().ActiveSceneName();
      if (scene != "TitleScene" && scene != "TitleScene_First") {
        self->ReturnTitleScene();
      } else if (HalcyInputManager* in = HalcyInputManager::instance()) {
        // Undoes the switch-off at the end of ResetSaveData; without it this popup would stay open
        // but ignore keys and pad.
        in->SetInputScriptActive(self.Get(), true);
      }
    });
  }
  if (input) input->SetInputScriptActive(this, false);
}

// Returns at once and lets the task preload the title scene, then activate it. The lambda captures
// nothing, so the task can outlive this popup when the scene is replaced.
void UI_Options::ReturnTitleScene() {
  []() -> engine::Task<> {
    SceneAssetLoader& loader = SceneAssetLoader::instance();
    co_await loader.PreloadSceneAsync(Addresses::kTitleScene, engine::LoadSceneMode::Single);
    co_await loader.ActivateLoadedSceneAsync();
  }()
              .Forget();
}

void UI_Options::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  if (HalcyInputManager* input = HalcyInputManager::instance()) {
    // The box was made through the input manager, outside this popup's own objects, so closing has
    // to remove it explicitly.
    input->DestroyGlobalSelectBox();
  }
  inputRegistration.Release();
}
