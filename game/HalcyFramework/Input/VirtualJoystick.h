#pragma once
// The on-screen stick of the phone build: a finger pressed on it and dragged gives a
// direction of length 0..1 with a dead zone; the ring can stay put or centre under the
// press, the knob follows the finger within the radius, and the anchors keep inside the
// display's safe area. Only the pointer that pressed it drives it; it lets go when the
// game pauses, input is blocked, or the app pauses or loses focus. The player movement
// reads the stick enabled last through Current().
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystems/EventHandlers.h"

enum class Enum_JoystickMode : std::int32_t { Fixed = 0, Floating = 1 };

class VirtualJoystick : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IInitializePotentialDragHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
 public:
  static constexpr float MIN_RADIUS = 1.0f;
  static constexpr float MIN_DEAD_ZONE_SPAN = 0.0001f;

  // Presses must start inside it; none: any press on the joystick's graphics.
  engine::Ref<engine::RectTransform> activationArea;
  // The ring; without it the joystick ignores input.
  engine::Ref<engine::RectTransform> background;
  // Optional: values are produced without it.
  engine::Ref<engine::RectTransform> knob;
  Enum_JoystickMode mode = Enum_JoystickMode::Floating;
  // Knob travel in the ring's local units.
  float radius = 90.0f;
  // Fraction of the radius (clamped to 0..1) below which the value is zero.
  float deadZone = 0.1f;
  // Floating mode: the ring hides while not pressed.
  bool hideWhenIdle = false;
  bool respectSafeArea = true;

  static VirtualJoystick* Current() { return current_.Get(); }
  engine::Vector2 Value() const { return _value; }
  bool IsPressed() const { return _isPressed; }
  bool isConfigured() const { return _isConfigured; }

  void Release();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTransformParentChanged() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  static bool IsInputSuspended();
  void ValidateReferences();
  void CenterBackgroundAt(engine::Vector2 screenPoint, const engine::Camera* camera);
  void UpdateValue(engine::Vector2 screenPoint, const engine::Camera* camera);
  void ShowBackground(bool show);
  void ApplySafeArea();
  void WarnOnce(bool& flag, const std::string& text);

  inline static engine::Ref<VirtualJoystick> current_;
  inline static bool s_isDuplicateWarned = false;
  friend struct VirtualJoystickReset;

  bool _isPressed = false;
  int _pointerId = 0;
  engine::Vector2 _value;
  bool _isConfigured = false;
  engine::Vector2 _backgroundRestPosition;
  engine::Vector2 _knobRestPosition;
  engine::Ref<engine::Canvas> _rootCanvas;
  engine::Vector2 _authoredAnchorMin;
  engine::Vector2 _authoredAnchorMax;
  bool _safeAreaApplied = false;
  engine::Rect _lastSafeArea;
  engine::Rect _lastPixelRect;
  bool _isMissingAreaWarned = false;
  bool _isMissingBackgroundWarned = false;
  bool _isMissingKnobWarned = false;
  bool _isRadiusWarned = false;
  bool _isMissingCanvasWarned = false;
};
