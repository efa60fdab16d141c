/*
 * Ties a slider to a value text and a callback, and lets a gamepad edit it. SetValue and
 * InvokeAction go through the slider, whose change event, connected in OnStart, leads to
 * UpdateValueText. In edit mode the control takes input from its current owner, OnLateUpdate moves
 * the slider, and leaving hands the input back.
 */
#include "game/UI/Options/NumberSlider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/UI/Options/OptionFormat.h"

void NumberSlider::SetMaxValue(float value) {
  if (slider) slider->SetMaxValue(value);
}

void NumberSlider::SetMinValue(float value) {
  if (slider) slider->SetMinValue(value);
}

// With clamping on, value is a fraction of the range: 0.5 over 0 to 5 gives 2.5, which rounds to
// 2. With it off, the value itself is rounded.
int NumberSlider::GetClampValue(float value) const {
  const float v = isClampValue
                      ? std::clamp(value, 0.0f, 1.0f) * static_cast<float>(clampMaxValue - clampMinValue) +
                            static_cast<float>(clampMinValue)
                      : value;
  return static_cast<int>(option_format::RoundHalfEven(v));
}

void NumberSlider::SetValue(float value) {
  if (slider) slider->SetValue(value);
}

void NumberSlider::SetValueWithoutNotify(float value) {
  if (!slider) return;
  slider->SetValueWithoutNotify(value);
  // The text is written here because no change event will do it. It uses the value read back from
  // the slider rather than the argument.
  UpdateValueText(slider->value(), false);
}

float NumberSlider::Value() const { return slider ? slider->value() : 0.0f; }

void NumberSlider::InvokeAction(float addValue) {
  if (!slider) return;
  // A step past the end stops there: 115 plus 10 with a maximum of 120 gives 120.
  slider->SetValue(std::clamp(slider->value() + addValue, slider->minValue(), slider->maxValue()));
}

bool NumberSlider::IsDigitalInput() const { return option_format::IsDigitalInput(navigateAction.Get()); }

std::string NumberSlider::FormatValue(float v) const {
  using option_format::Digits;
  const auto range = [this](float x) {
    return std::clamp(x, 0.0f, 1.0f) * static_cast<float>(clampMaxValue - clampMinValue) +
           static_cast<float>(clampMinValue);
  };
  // The percent forms scale by 100 and ignore the clamp range: with 30 to 120, a value of 0.5
  // reads 75 as Int but 50% as Int_Percent. With clamping off, the value is printed unscaled, so
  // 50 reads 50%.
  switch (type) {
    case NumberSliderType::Int: return Digits(isClampValue ? option_format::RoundHalfEven(range(v)) : v, 0);
    case NumberSliderType::Float: return Digits(isClampValue ? range(v) : v, 1);
    case NumberSliderType::Int_Percent:
      return Digits(isClampValue ? option_format::RoundHalfEven(v * 100) : v, 0) + "%";
    case NumberSliderType::Float_Percent: return Digits(isClampValue ? v * 100 : v, 1) + "%";
  }
  return Digits(v, 0);
}

void NumberSlider::UpdateValueText(float value, bool isNotify) {
  if (t_Value) {
    std::string text = FormatValue(value);
    if (t_Value->text() != text) t_Value->SetText(std::move(text));
  }
  // The callback gets the raw slider value, not the mapped one; GetClampValue does that
  // conversion.
  if (isNotify && onValueChanged) onValueChanged(value);
}

void NumberSlider::OnStart() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (input) input->RegisterInputScript(this);
  engine::Ref<NumberSlider> self(this);
  if (slider)
    sliderConnection_ = slider->onValueChanged().Connect([self](float v) {
      if (self) self->UpdateValueText(v, true);
    });
  if (btn_GamePadInput)
    editConnection_ = btn_GamePadInput->onClick().Connect([self] {
      // A second press is ignored. Entering again would find this slider as the active script and
      // could lose the owner stored in previousOwner_.
      if (self && !self->isGamePadInputMode) self->EnterGamePadInputMode();
    });
  for (const auto& action : {navigateAction, cancelAction, confirmAction}) {
    if (!action) continue;
    action->Enable();
    if (input) input->RegisterInputActionReference(this, action);
  }
}

void NumberSlider::OnOnDestroy() {
  // During shutdown the manager is left alone and the slider is not unregistered.
  if (HalcyInputManager::ApplicationIsQuitting()) return;
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnregisterInputScript(this);
}

void NumberSlider::EnterGamePadInputMode() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input) return;
  isGamePadInputMode = true;
  input->MakeGlobalSelectBox(selectableTransform.Get());
  // Input goes back to whoever had it, not to a fixed screen.
  engine::Component* owner = returnInputOwner ? returnInputOwner.Get() : input->GetCurrentActiveScript();
  // The slider never records itself as the owner, since leaving would then activate and at once
  // deactivate it.
  if (owner == this) owner = nullptr;
  previousOwner_ = owner;
  if (owner) input->SetInputScriptActive(owner, false);
  input->SetInputScriptActive(this, true);
}

void NumberSlider::LeaveGamePadInputMode() {
  // Cleared before the manager check, so the mode ends even when there is no manager to hand input
  // back.
  isGamePadInputMode = false;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input) return;
  input->DestroyGlobalSelectBox();
  if (engine::Component* owner = previousOwner_.Get()) input->SetInputScriptActive(owner, true);
  previousOwner_.Reset();
  input->SetInputScriptActive(this, false);
}

void NumberSlider::OnLateUpdate(float /*deltaTime*/) {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!isGamePadInputMode || !input || !input->IsInputScriptActive(this)) return;
  // Switching to another device ends the mode just as cancel does, so input does not stay held
  // here.
  if (input->CurrentInputType() != Enum_InputType::Gamepad ||
      (cancelAction && cancelAction->WasPressedThisFrame())) {
    LeaveGamePadInputMode();
    return;
  }
  if (!navigateAction) return;
  const float x = navigateAction->ReadVector2().x;
  if (IsDigitalInput()) {
    // Digital input moves one step per press, not per frame; on a 0 to 1 slider, 0.1 is a tenth of
    // the range.
    if (navigateAction->WasPressedThisFrame() && x > 0) InvokeAction(0.1f);
    else if (navigateAction->WasPressedThisFrame() && x < 0) InvokeAction(-0.1f);
  } else if (std::fabs(x) > 0.1f) {
    // A stick adds its x on each late update while held, so a wider tilt moves faster. Tilts up to
    // 0.1 count as rest.
    InvokeAction(x);
  }
}
