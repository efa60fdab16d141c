/*
 * Keeps a flag and its visuals in step; a click takes the same path as SetIsOn, ending in the
 * optional action.
 */
#include "game/UI/Options/ToggleButton.h"

#include "game/HalcyFramework/Utils/SceneObjectExtensions.h"

void ToggleButton::SetIsOn(bool value) {
  SetValueWithoutNotify(value);
  // Comes last, so the action already sees the new state in IsOn().
  if (onValueChanged) onValueChanged(isOn);
}

void ToggleButton::SetValueWithoutNotify(bool value) {
  isOn = value;
  if (t_On) SceneObjectExtensions::SetActiveObject(&t_On->gameObject(), value);
  if (t_Off) SceneObjectExtensions::SetActiveObject(&t_Off->gameObject(), !value);
  if (obj_On) SceneObjectExtensions::SetActiveObject(obj_On.Get(), value);
}

void ToggleButton::OnStart() {
  if (!button) return;
  engine::Ref<ToggleButton> self(this);
  button->SetClickAction([self] {
    if (self) self->InvokeAction();
  });
}
