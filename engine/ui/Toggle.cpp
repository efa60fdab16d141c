/*
 * Flips an on/off state and keeps grouped toggles exclusive. Clicks and submits pass through
 * InternalToggle to Set, which checks the group's rule for switching off, stores the state, has
 * the group turn the others off and raises the event last. OnEnable and OnDisable keep the group's
 * list to enabled toggles.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGraphic(Graphic* value) {
  graphic_ = value;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* value) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = value;
  // A disabled toggle just remembers its group; OnEnable registers it later.
  if (value && isActiveAndEnabled()) {
    value->RegisterToggle(this);
    if (isOn_) value->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* g = group_.Get();
  // The group's last toggle on stays on unless the group allows none.
  if (!value && g && isActiveAndEnabled() && !g->allowSwitchOff()) {
    const auto on = g->ActiveToggles();
    if (on.size() == 1 && on.front() == this) return;
  }
  // Stored before the group is told, so listeners of the toggles it turns off already see this one
  // on.
  isOn_ = value;
  if (value && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  ShowGraphic();
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) { InternalToggle(); }

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  const Ref<Toggle> ref(toggle);
  if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  const Ref<Toggle> ref(toggle);
  // Entries whose toggle no longer exists are swept out along the way.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t == ref || !t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* live = t.Get()) out.push_back(live);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // toggles() returns a copy, so a listener that registers or unregisters toggles does not
  // invalidate this loop.
  for (Toggle* t : toggles()) {
    if (t == toggle || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged_.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Set refuses to turn off the last toggle on, so switching off is allowed for the loop and the
  // group's own setting is put back afterwards.
  const bool old = allowSwitchOff_;
  allowSwitchOff_ = true;
  for (Toggle* t : toggles()) {
    if (notify) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = old;
}

}  // namespace engine
