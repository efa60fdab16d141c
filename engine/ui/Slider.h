#pragma once
// A value between minValue and maxValue, shown by a fill rectangle (stretched from the
// start edge to the value) and a handle (placed at the value). The pointer sets the
// value where it presses and drags along the handle's parent (or the fill's); arrows
// along its direction step by 1 with whole numbers or a tenth of the range otherwise,
// and navigate on the other axis.
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  Direction direction() const { return direction_; }
  void SetDirection(Direction value);

  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float value);
  Event<float>& onValueChanged() { return onValueChanged_; }

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* value);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* value);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  int axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  }
  bool reverse() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  }
  float ClampValue(float input) const;
  void Set(float input, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
  float StepSize() const;

  float minValue_ = 0.0f, maxValue_ = 1.0f, value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_, handleRect_;
  Vector2 offset_;
  Event<float> onValueChanged_;
};

}  // namespace engine
