#pragma once
// An on/off selectable: a click or submit flips it; its graphic (the check mark) is
// enabled while it is on. In a ToggleGroup turning one on turns the others off, and the
// last one on cannot be turned off unless the group allows switching off.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  Event<bool>& onValueChanged() { return onValueChanged_; }

  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* value);
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* value);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void InternalToggle();
  void ShowGraphic();

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  Event<bool> onValueChanged_;
};

}  // namespace engine
