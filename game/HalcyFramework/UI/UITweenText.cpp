/*
 * Reveals a string through one tween; the direction flag is ignored, so reverse play also types
 * forwards.
 */
#include "game/HalcyFramework/UI/UITweenText.h"

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"

void UITweenText::Awake() { text = GetComponent<engine::Text>(); }

void UITweenText::Play(bool /*isReverse*/) {
  Stop();
  engine::Text* t = text.Get();
  if (!t) return;
  t->SetText("");
  tweener = engine::Tweens::Reveal(*t, stringValue, duration);
  Configure(*tweener, true);
}

void UITweenText::Complete() {
  // With no active tween the text stays as it is.
  if (tweener && tweener->IsActive()) tweener->Complete();
}
