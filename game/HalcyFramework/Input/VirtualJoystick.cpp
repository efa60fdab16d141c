/*
 * Turns the pointer events of one captured finger into a direction value and a knob position.
 * OnPointerDown captures the pointer, OnDrag goes through UpdateValue, and Release, reached from
 * pointer up, enabling, disabling, pause, focus loss or suspended input, puts everything back to
 * rest. Awake records the authored positions and anchors that Release and ApplySafeArea start
 * from, so it has to run before them. The current stick is shared through a static reference that
 * OnEnable sets and OnDisable clears.
 */
#include "game/HalcyFramework/Input/VirtualJoystick.h"

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"

using engine::Mathf;
using engine::Vector2;

struct VirtualJoystickReset {
  static void Run() {
    VirtualJoystick::current_.Reset();
    VirtualJoystick::s_isDuplicateWarned = false;
  }
};

namespace {
const bool kResetRegistered = engine::RuntimeInitialize::Register(
    engine::InitializePhase::StaticReset, "VirtualJoystick", [] { VirtualJoystickReset::Run(); });

std::string SceneName(const engine::GameObject& g) {
  return engine::SceneOf(g) ? engine::SceneOf(g)->name() : std::string();
}
}  // namespace

void VirtualJoystick::Awake() {
  if (engine::RectTransform* own = engine::RectTransformOf(gameObject())) {
    _authoredAnchorMin = own->anchorMin();
    _authoredAnchorMax = own->anchorMax();
  }
  if (background) _backgroundRestPosition = background->anchoredPosition();
  if (knob) _knobRestPosition = knob->anchoredPosition();
}

void VirtualJoystick::WarnOnce(bool& flag, const std::string& text) {
  if (flag) return;
  flag = true;
  engine::Log::Warning(text);
}

// Only a missing background stops the joystick; a missing area or knob just warns. Runs at each
// enable, so a reference assigned while the stick is off is picked up at the next one.
void VirtualJoystick::ValidateReferences() {
  const std::string head = "[VirtualJoystick] '" + name();
  if (!activationArea)
    WarnOnce(_isMissingAreaWarned, head +
                                       "'의 Activation Area가 비어 있어 영역 확인 없이 이 오브젝트 아래 "
                                       "그래픽에서 시작한 터치를 모두 받습니다.");
  if (!knob)
    WarnOnce(_isMissingKnobWarned,
             head + "'의 Knob이 비어 있어 손잡이를 표시하지 않습니다 (이동 값은 만듦).");
  if (!background)
    WarnOnce(_isMissingBackgroundWarned, head +
                                             "'의 Background가 비어 있어 조이스틱이 동작하지 않습니다 → "
                                             "플레이어는 터치 따라가기로 이동합니다.");
  _isConfigured = background.IsAlive();
}

void VirtualJoystick::OnEnable() {
  ValidateReferences();
  // An unconfigured stick does not take the current slot, so a working one stays in use.
  if (_isConfigured) {
    VirtualJoystick* previous = current_.Get();
    if (previous && previous != this && !s_isDuplicateWarned) {
      s_isDuplicateWarned = true;
      const std::string mine = name();
      engine::Log::Warning("[VirtualJoystick] 켜진 조이스틱이 2개 이상입니다 ('" +
                           previous->name() + "' 씬 '" + SceneName(previous->gameObject()) +
                           "', '" + mine + "' 씬 '" + SceneName(gameObject()) + "'). 나중에 켜진 '" + mine +
                           "'을(를) 사용합니다.");
    }
    current_ = this;
  }
  _rootCanvas.Reset();
  _safeAreaApplied = false;
  Release();
}

void VirtualJoystick::OnDisable() {
  Release();
  // The test keeps a stick that was enabled later in place when an older one goes off.
  if (current_.Get() == this) current_.Reset();
}

void VirtualJoystick::OnTransformParentChanged() {
  _rootCanvas.Reset();
  _safeAreaApplied = false;
}

void VirtualJoystick::OnApplicationPause(bool paused) {
  if (paused) Release();
}

void VirtualJoystick::OnApplicationFocus(bool focused) {
  if (!focused) Release();
}

void VirtualJoystick::ShowBackground(bool show) {
  engine::RectTransform* bg = background.Get();
  if (bg && engine::ActiveSelf(bg->gameObject()) != show) engine::SetActive(bg->gameObject(), show);
}

// Also works without a knob or background. The ring is hidden only in Floating mode with
// hideWhenIdle; a Fixed ring stays visible whatever that flag says.
void VirtualJoystick::Release() {
  _isPressed = false;
  _value = Vector2(0, 0);
  if (engine::RectTransform* k = knob.Get()) k->SetAnchoredPosition(_knobRestPosition);
  if (engine::RectTransform* bg = background.Get()) {
    bg->SetAnchoredPosition(_backgroundRestPosition);
    ShowBackground(!(mode == Enum_JoystickMode::Floating && hideWhenIdle));
  }
}

bool VirtualJoystick::IsInputSuspended() {
  if (HalcyBehaviour::BehaviourUpdateStop) return true;
  const HalcyInputManager* input = HalcyInputManager::instance();
  return input && input->IsInputBlocked();
}

void VirtualJoystick::OnPointerDown(engine::PointerEventData& e) {
  if (!_isConfigured || _isPressed || IsInputSuspended() ||
      e.button != engine::PointerEventData::InputButton::Left)
    return;
  if (const engine::RectTransform* area = activationArea.Get();
      area &&
      !engine::RectTransformUtility::RectangleContainsScreenPoint(*area, e.position, e.pressEventCamera()))
    return;
  _isPressed = true;
  _pointerId = e.pointerId;
  // Centring comes before UpdateValue, which measures from the ring's new centre: the press then
  // starts at offset 0 instead of with a jump.
  if (mode == Enum_JoystickMode::Floating) CenterBackgroundAt(e.position, e.pressEventCamera());
  ShowBackground(true);
  UpdateValue(e.position, e.pressEventCamera());
}

void VirtualJoystick::OnInitializePotentialDrag(engine::PointerEventData& e) {
  // The stick moves from the first pixel, not after the UI's drag threshold.
  if (_isPressed && e.pointerId == _pointerId) e.useDragThreshold = false;
}

void VirtualJoystick::OnDrag(engine::PointerEventData& e) {
  if (!_isPressed || e.pointerId != _pointerId || e.button != engine::PointerEventData::InputButton::Left)
    return;
  UpdateValue(e.position, e.pressEventCamera());
}

void VirtualJoystick::OnPointerUp(engine::PointerEventData& e) {
  if (!_isPressed || e.pointerId != _pointerId || e.button != engine::PointerEventData::InputButton::Left)
    return;
  Release();
}

// Puts the ring's visual centre, not its pivot, under the press, in the parent's local space.
// Example: a 200 wide ring with its pivot at the left edge (xMin 0) and scale 0.5 has its centre
// 50 right of the pivot, so a press at x = 300 sets local x to 250. Without a RectTransform parent
// the ring stays where it is.
void VirtualJoystick::CenterBackgroundAt(Vector2 screenPoint, const engine::Camera* camera) {
  engine::RectTransform* bg = background.Get();
  if (!bg || !bg->parent()) return;
  auto* parentRect = dynamic_cast<engine::RectTransform*>(bg->parent());
  if (!parentRect) return;
  Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, screenPoint, camera,
                                                                        local))
    return;
  const engine::Rect r = bg->rect();
  const engine::Vector3 scale = bg->localScale();
  bg->SetLocalPosition(engine::Vector3(local.x - (r.xMin() + r.width * 0.5f) * scale.x,
                                       local.y - (r.yMin() + r.height * 0.5f) * scale.y,
                                       bg->localPosition().z));
}

// Works in the ring's local units. With radius 90 and dead zone 0.1, a finger 45 right of the
// centre gives m = 0.5 and t = (0.5 - 0.1) / 0.9 = 0.44, so the value is (0.44, 0); at 180 the
// offset is cut to 90 and the value is (1, 0). If the point cannot be converted, the last value
// stays.
void VirtualJoystick::UpdateValue(Vector2 screenPoint, const engine::Camera* camera) {
  engine::RectTransform* bg = background.Get();
  if (!bg) return;
  Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*bg, screenPoint, camera, local))
    return;
  float r = radius;
  if (r < MIN_RADIUS) {
    if (!_isRadiusWarned) {
      _isRadiusWarned = true;
      engine::Log::Warning(fmt::format("[VirtualJoystick] Radius {}이(가) 하한 {}보다 작아 {}로 계산합니다.",
                                       radius, MIN_RADIUS, MIN_RADIUS));
    }
    r = MIN_RADIUS;
  }
  const engine::Rect rect = bg->rect();
  // Local points count from the pivot, so the rectangle's centre is subtracted; this makes the
  // result independent of the pivot.
  Vector2 offset = local - (rect.min() + rect.size() * 0.5f);
  if (offset.sqrMagnitude() > r * r) offset = offset.normalized() * r;
  if (engine::RectTransform* k = knob.Get()) k->SetAnchoredPosition(_knobRestPosition + offset);
  const Vector2 n = offset / r;
  const float m = n.magnitude();
  const float dz = Mathf::Clamp01(deadZone);
  if (m <= 0 || m <= dz) {
    _value = Vector2(0, 0);
    return;
  }
  float t;
  // Rescaling from the dead zone's edge lets the value grow from 0 instead of jumping to the
  // edge's own size. With a dead zone close to 1 the divisor nearly vanishes, so the stick becomes
  // a switch: full at the rim, else zero.
  if (1 - dz > MIN_DEAD_ZONE_SPAN) t = Mathf::Clamp01((m - dz) / (1 - dz));
  else t = m >= 1 ? 1.0f : 0.0f;
  _value = (n / m) * t;
}

// The suspension is polled, since no pointer event tells a held stick that input was blocked.
void VirtualJoystick::Update() {
  ApplySafeArea();
  if (_isPressed && IsInputSuspended()) Release();
}

void VirtualJoystick::ApplySafeArea() {
  engine::RectTransform* own = engine::RectTransformOf(gameObject());
  if (!own) return;
  if (!respectSafeArea) {
    if (_safeAreaApplied) {
      own->SetAnchorMin(_authoredAnchorMin);
      own->SetAnchorMax(_authoredAnchorMax);
      _safeAreaApplied = false;
    }
    return;
  }
  if (!_rootCanvas) {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    _rootCanvas = canvas ? canvas->rootCanvas() : nullptr;
  }
  engine::Canvas* canvas = _rootCanvas.Get();
  if (!canvas) {
    WarnOnce(_isMissingCanvasWarned,
             "[VirtualJoystick] '" + name() +
                 "'의 부모에 Canvas가 없어 안전 영역을 적용하지 않습니다 (터치도 받을 수 없음).");
    return;
  }
  const engine::Rect safe = engine::Screen::safeArea();
  const engine::Rect pixels = canvas->pixelRect();
  // Nothing changed since the anchors were placed, so the conversion is skipped. While
  // _safeAreaApplied is false it is tried again each frame, for example until the parent has a
  // size.
  if (_safeAreaApplied && safe == _lastSafeArea && pixels == _lastPixelRect) return;
  _lastSafeArea = safe;
  _lastPixelRect = pixels;
  auto* parent = dynamic_cast<engine::RectTransform*>(own->parent());
  if (!parent || safe.width <= 0 || safe.height <= 0) return;
  const engine::Camera* camera = canvas->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay
                                     ? nullptr
                                     : canvas->worldCamera();
  Vector2 lo, hi;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, Vector2(safe.x, safe.y),
                                                                        camera, lo) ||
      !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *parent, Vector2(safe.x + safe.width, safe.y + safe.height), camera, hi))
    return;
  const engine::Rect pr = parent->rect();
  if (pr.width <= 0 || pr.height <= 0) return;
  auto fraction = [&](Vector2 p) {
    return Vector2(Mathf::Clamp01((p.x - pr.x) / pr.width), Mathf::Clamp01((p.y - pr.y) / pr.height));
  };
  const Vector2 smin = fraction(lo), smax = fraction(hi);
  if (!(smax.x > smin.x && smax.y > smin.y)) return;
  const Vector2 span = smax - smin;
  auto place = [&](Vector2 authored) {
    return Vector2(smin.x + span.x * Mathf::Clamp01(authored.x),
                   smin.y + span.y * Mathf::Clamp01(authored.y));
  };
  own->SetAnchorMin(place(_authoredAnchorMin));
  own->SetAnchorMax(place(_authoredAnchorMax));
  _safeAreaApplied = true;
}
