/*
 * Keeps a widget's look in step with its input and finds its neighbours for directional moves.
 * Pointer and selection handlers set flags, currentSelectionState ranks them into one state, and
 * DoStateTransition shows that state by tint or sprite. Update catches state changes that came
 * without an event and advances the colour fade. For a move, OnMove finds a neighbour and Navigate
 * selects it through the event system. Flags must be set before the transition is asked for,
 * because the state is worked out from them at that moment.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/ActiveRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Scales alpha along with the colour channels.
Color Multiply(Color a, float m) { return Color(a.r * m, a.g * m, a.b * m, a.a * m); }

Color LerpColor(Color a, Color b, float t) {
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// The point on the rectangle's edge in a local direction.
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 dir) {
  if (!rect) return Vector3::zero;
  // Dividing by the larger component stretches the direction to the edge of a square before it is
  // scaled to the rectangle. For (0.6, 0.8) that gives (0.75, 1), and in a 200 by 100 rectangle
  // centred on 0 the point is (75, 50), on the top edge. A zero direction gives the centre.
  const float m = std::max(std::fabs(dir.x), std::fabs(dir.y));
  if (m > 0.0f) dir = dir / m;
  const Rect r = rect->rect();
  const Vector2 p = r.center() + Vector2::Scale(r.size(), dir * 0.5f);
  return Vector3(p.x, p.y, 0.0f);
}

}  // namespace

void Selectable::Awake() {
  // A graphic assigned beforehand wins over the one on this object.
  if (!targetGraphic_.Get()) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  ActiveRegistry<Selectable>::Add(this);
  // This object may have been selected before it was enabled, so the flag is read from the event
  // system rather than awaited from OnSelect.
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
    hasSelection_ = true;
  DoStateTransition(true);
}

void Selectable::OnDisable() {
  ActiveRegistry<Selectable>::Remove(this);
  // Cleared so that a press or hover cut off by disabling doesn't show again on the next enable.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  // Back to the plain look: a disabled widget shows no hover or press.
  if (Graphic* g = targetGraphic_.Get()) g->SetTint(Color::white);
  if (baseSpriteKept_)
    if (auto* image = dynamic_cast<Image*>(targetGraphic_.Get())) image->SetSprite(baseSprite_);
  fading_ = false;
  shownOnce_ = false;
}

ScratchVectors<Selectable*>::Borrowed Selectable::allSelectables() { return ActiveRegistry<Selectable>::Snapshot(); }

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  // Set before the selection is dropped, so code run by the deselection already finds this widget
  // not interactable.
  interactable_ = value;
  if (!value) {
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
      es->SetSelectedGameObject(nullptr);
  }
  DoStateTransition(false);
}

// Walks from this object up to the root. An active group that forbids interaction ends the walk
// with false.
bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    bool stop = false;
    // Walked in place: this runs for every selectable every frame.
    for (const auto& c : t->gameObject().components()) {
      if (c->IsDestroyed() || !(ui_kinds::KindOf(*c) & ui_kinds::kCanvasGroup)) continue;
      // The cast relies on the kind bit tested above.
      const auto* g = static_cast<const CanvasGroup*>(c.get());
      if (!g->isActiveAndEnabled()) continue;
      if (!g->interactable()) return false;
      // The flag ends the walk after this object, not at once, so another group on the same object
      // can still forbid interaction. A group that ignores its parents still applies its own
      // setting.
      if (g->ignoreParentGroups()) stop = true;
    }
    if (stop) break;
  }
  return true;
}

// The order of the tests is the ranking: a selected widget under the pointer shows Selected, and
// pressing it shows Pressed. Leaving with the button held keeps Pressed, as OnPointerExit doesn't
// clear that flag.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Update() {
  // A canvas group may change interactability without telling: follow it.
  const SelectionState state = currentSelectionState();
  if (!shownOnce_ || state != shownState_) DoStateTransition(false);
  if (!fading_) return;
  Graphic* g = targetGraphic_.Get();
  if (!g) {
    fading_ = false;
    return;
  }
  fadeElapsed_ += Time::unscaledDeltaTime();
  // Capped at 1 so a long frame can't overshoot the target colour; 0.05 seconds into a 0.1 second
  // fade gives 0.5. A zero duration finishes at once without a division.
  const float t = fadeDuration_ > 0.0f ? std::min(fadeElapsed_ / fadeDuration_, 1.0f) : 1.0f;
  g->SetTint(LerpColor(fadeFrom_, fadeTo_, t));
  if (t >= 1.0f) fading_ = false;
}

void Selectable::DoStateTransition(bool instant) {
  const SelectionState state = currentSelectionState();
  // Recorded before the early returns, so a widget with no graphic doesn't make Update ask for the
  // same transition again each frame.
  shownState_ = state;
  shownOnce_ = true;
  Graphic* g = targetGraphic_.Get();
  if (!g || !isActiveAndEnabled()) return;
  if (transition_ == Transition::ColorTint) {
    Color c = colors_.normalColor;
    switch (state) {
      case SelectionState::Normal: c = colors_.normalColor; break;
      case SelectionState::Highlighted: c = colors_.highlightedColor; break;
      case SelectionState::Pressed: c = colors_.pressedColor; break;
      case SelectionState::Selected: c = colors_.selectedColor; break;
      case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    const Color target = Multiply(c, colors_.colorMultiplier);
    if (instant || colors_.fadeDuration <= 0.0f) {
      g->SetTint(target);
      fading_ = false;
    } else {
      // Starts from the tint on show, so a change of state in mid-fade goes on without a jump.
      fadeFrom_ = g->tint();
      fadeTo_ = target;
      fadeElapsed_ = 0.0f;
      fadeDuration_ = colors_.fadeDuration;
      fading_ = true;
    }
  } else if (transition_ == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(g);
    if (!image) return;
    // The plain sprite is taken once, before the first swap; taken later, it could be a hover or
    // press sprite.
    if (!baseSpriteKept_) {
      baseSprite_ = image->sprite();
      baseSpriteKept_ = true;
    }
    std::shared_ptr<const Sprite> sprite = baseSprite_;
    switch (state) {
      case SelectionState::Normal: break;
      case SelectionState::Highlighted: sprite = spriteState_.highlightedSprite; break;
      case SelectionState::Pressed: sprite = spriteState_.pressedSprite; break;
      case SelectionState::Selected: sprite = spriteState_.selectedSprite; break;
      case SelectionState::Disabled: sprite = spriteState_.disabledSprite; break;
    }
    // A state with no sprite of its own shows the plain one.
    image->SetSprite(sprite ? sprite : baseSprite_);
  }
}

// Searches from the point on this widget's edge that faces dir to the centres of the others. Those
// that can't be interacted with, or whose navigation mode is None, are passed over. On equal
// scores the first one found stays. Null means that nothing qualified.
Selectable* Selectable::FindSelectable(Vector3 dir) const {
  dir = dir.normalized();
  // The edge point is worked out in local space, so the world direction is first turned back by
  // this widget's rotation.
  const Vector3 localDir = Quaternion::Inverse(transform().rotation()) * dir;
  const Vector3 pos =
      transform().TransformPoint(PointOnRectEdge(rectTransform(), Vector2(localDir.x, localDir.y)));
  float bestScore = -std::numeric_limits<float>::infinity();
  float bestFurthest = -std::numeric_limits<float>::infinity();
  Selectable* best = nullptr;
  Selectable* bestWrap = nullptr;
  for (Selectable* sel : allSelectables()) {
    if (sel == this || !sel->IsInteractable() || sel->navigation_.mode == Navigation::Mode::None) continue;
    const RectTransform* rt = sel->rectTransform();
    const Vector2 c = rt ? rt->rect().center() : Vector2(0, 0);
    const Vector3 toSel = sel->transform().TransformPoint(Vector3(c.x, c.y, 0.0f)) - pos;
    const float dot = Vector3::Dot(dir, toSel);
    if (navigation_.wrapAround && dot < 0.0f) {
      // The furthest one behind is where a wrapped search lands.
      const float score = -dot * toSel.sqrMagnitude();
      if (score > bestFurthest) {
        bestFurthest = score;
        bestWrap = sel;
      }
      continue;
    }
    // Drops those behind or exactly sideways, and also keeps a zero distance out of the division
    // below.
    if (dot <= 0.0f) continue;
    // Equals the cosine of the angle divided by the distance, so near and well aligned both count.
    // A neighbour 200 straight ahead scores 0.005, while one 50 ahead and 50 aside scores 0.01 and
    // wins.
    const float score = dot / toSel.sqrMagnitude();
    if (score > bestScore) {
      bestScore = score;
      best = sel;
    }
  }
  return best ? best : bestWrap;
}

Selectable* Selectable::FindSelectableOnLeft() const {
  // An explicit link is returned as it is, even when null, with no search and no interactable
  // test.
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnLeft.Get();
  if (navigation_.mode == Navigation::Mode::Horizontal || navigation_.mode == Navigation::Mode::Automatic)
    return FindSelectable(transform().rotation() * Vector3::left);
  return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnRight.Get();
  if (navigation_.mode == Navigation::Mode::Horizontal || navigation_.mode == Navigation::Mode::Automatic)
    return FindSelectable(transform().rotation() * Vector3::right);
  return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnUp.Get();
  if (navigation_.mode == Navigation::Mode::Vertical || navigation_.mode == Navigation::Mode::Automatic)
    return FindSelectable(transform().rotation() * Vector3::up);
  return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
  if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnDown.Get();
  if (navigation_.mode == Navigation::Mode::Vertical || navigation_.mode == Navigation::Mode::Automatic)
    return FindSelectable(transform().rotation() * Vector3::down);
  return nullptr;
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // A request made while the event system is already changing the selection is ignored rather than
  // nested.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(&gameObject());
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
  // Without an active target the event is left unused and the selection stays.
  if (target && target->IsActive()) {
    eventData.Use();
    target->Select();
  }
}

void Selectable::OnMove(AxisEventData& eventData) {
  switch (eventData.moveDir) {
    case MoveDirection::Right: Navigate(eventData, FindSelectableOnRight()); break;
    case MoveDirection::Up: Navigate(eventData, FindSelectableOnUp()); break;
    case MoveDirection::Left: Navigate(eventData, FindSelectableOnLeft()); break;
    case MoveDirection::Down: Navigate(eventData, FindSelectableOnDown()); break;
    case MoveDirection::None: break;
  }
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  DoStateTransition(false);
}
void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  DoStateTransition(false);
}
void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // A widget that isn't interactable, or has navigation mode None, isn't selected by a press, but
  // the press is still recorded. If it becomes interactable while held, Update then shows it as
  // pressed.
  if (IsInteractable() && navigation_.mode != Navigation::Mode::None)
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject(), &eventData);
  pointerDown_ = true;
  DoStateTransition(false);
}
void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  DoStateTransition(false);
}
void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  DoStateTransition(false);
}
void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  DoStateTransition(false);
}

}  // namespace engine
