/*
 * Steps through the preset names with two arrows and repaints the row each frame, so a preset
 * changed elsewhere also shows up here.
 */
#include "game/UI/Mobile/UI_Option_MobileUISize.h"

#include <algorithm>

#include "game/UI/Mobile/MobileUIScalerPreference.h"

void UI_Option_MobileUISize::Start() {
  engine::Ref<UI_Option_MobileUISize> self(this);
  if (engine::Button* prev = btn_Prev.Get())
    prev->onClick().AddListener([self] {
      // The listeners hold a Ref and test it, so a click does nothing once the row is gone.
      if (self) self->Step(-1);
    });
  if (engine::Button* next = btn_Next.Get())
    next->onClick().AddListener([self] {
      if (self) self->Step(1);
    });
  Refresh();
}

void UI_Option_MobileUISize::Update() { Refresh(); }

void UI_Option_MobileUISize::Step(int delta) {
  const int count = static_cast<int>(MobileUIScalerPreference::Names().size());
  if (count == 0) return;
  // Stops at the ends instead of wrapping: with 3 presets, index 2 and delta 1, the 3 is clamped
  // back to 2.
  const int index = std::clamp(MobileUIScalerPreference::Current() + delta, 0, count - 1);
  MobileUIScalerPreference::Choose(index);
  Refresh();
}

void UI_Option_MobileUISize::Refresh() {
  const std::vector<std::string> names = MobileUIScalerPreference::Names();
  const int index = MobileUIScalerPreference::Current();
  const std::string name = index >= 0 && index < static_cast<int>(names.size()) ? names[index] : std::string("-");
  if (engine::Text* t = t_Name.Get(); t && t->text() != name) t->SetText(name);
  if (engine::Button* prev = btn_Prev.Get()) prev->SetInteractable(index > 0);
  // Without names and with index -1 this tests 0 < 0, so both arrows are off.
  if (engine::Button* next = btn_Next.Get()) next->SetInteractable(index + 1 < static_cast<int>(names.size()));
}
