/*
 * Tints a new selection frame with the shared colour as it wakes, stretches it over the control it
 * sits under, and switches its opacity as the player changes device. HalcyInputManager drives it:
 * after copying the frame it calls AutoSizeFit and RefreshInputState, then RefreshInputState again
 * in each late update. Hiding goes through alpha alone, so the object stays active.
 */
#include "game/HalcyFramework/Input/GlobalSelectBox.h"

#include "engine/core/Component.h"
#include "engine/core/RuntimeInitialize.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"

namespace {
// Must stay above selectableColor, which copies it: initialisers in one file run from top to
// bottom.
const engine::Color kDefaultSelectableColor(0.0f, 175.0f / 255.0f, 240.0f / 255.0f, 1.0f);
const bool kResetRegistered =
    engine::RuntimeInitialize::Register(engine::InitializePhase::StaticReset, "GlobalSelectBox colour",
                                        [] { GlobalSelectBox::selectableColor = kDefaultSelectableColor; });
}  // namespace

engine::Color GlobalSelectBox::selectableColor = kDefaultSelectableColor;

void GlobalSelectBox::Awake() {
  HalcyBehaviour::Awake();
  // Template prototypes never wake, so only live copies take the shared colour.
  if (engine::Image* image = img.Get()) image->SetColor(selectableColor);
}

engine::Rect GlobalSelectBox::rect() const {
  const engine::RectTransform* rt = rectTransform.Get();
  return rt ? rt->rect() : engine::Rect();
}

void GlobalSelectBox::AutoSizeFit() {
  engine::RectTransform* own = rectTransform.Get();
  engine::Transform* parent = transform().parent();
  if (!own || !parent) return;
  const SelectableRectTransform* marker = parent->GetComponent<SelectableRectTransform>();
  if (!marker) return;
  own->SetAnchoredPosition(engine::Vector2(0, 0));
  // Flattens the depth only; x and y keep what the anchored position gave.
  own->SetLocalPosition(engine::Vector3(own->localPosition().x, own->localPosition().y, 0));
  const engine::Rect r = marker->rect();
  own->SetSizeDelta(engine::Vector2(r.width, r.height));
}

void GlobalSelectBox::RefreshInputState() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input) return;
  const Enum_InputType current = input->CurrentInputType();
  // The remembered kind starts as None, so a new frame gets its alpha on the first call. Later
  // calls act only on a device change, so IsGamePadOnly must be set before that first call.
  if (current == previousInputType) return;
  previousInputType = current;
  engine::Image* image = img.Get();
  if (!image) return;
  engine::Color c = image->color();
  switch (current) {
    case Enum_InputType::Mouse:
    case Enum_InputType::Touch: c.a = IsGamePadOnly ? 0.0f : 1.0f; break;
    case Enum_InputType::Keyboard:
    case Enum_InputType::Gamepad: c.a = 1.0f; break;
    default: return;
  }
  image->SetColor(c);
}
