/*
 * Translates label-level calls into calls on the label's typing component, looked up anew each
 * time. The overload without text picks the text and passes on to the other, which turns speed
 * into a delay per character.
 */
#include "game/Visual/TypeWriterExtensions.h"

#include <cmath>
#include <utility>

#include "engine/core/Component.h"
#include "game/Visual/TextTypingEffect.h"

namespace TextLabelExtensions {

namespace {
REZAL::TextTypingEffect* RevealOf(engine::Text& obj) {
  return obj.GetComponent<REZAL::TextTypingEffect>();
}
}  // namespace

void DoPlayTypeWriter(engine::Text& obj, float speed, std::function<void()> onComplete) {
  REZAL::TextTypingEffect* reveal = RevealOf(obj);
  // The completion action is dropped here, not run.
  if (reveal == nullptr) return;
  // A blinking cursor is not part of the text.
  const std::string text = reveal->IsBlinking() ? reveal->fullText : obj.text();
  DoPlayTypeWriter(obj, text, speed, std::move(onComplete));
}

void DoPlayTypeWriter(engine::Text& obj, const std::string& text, float speed, std::function<void()> onComplete) {
  REZAL::TextTypingEffect* reveal = RevealOf(obj);
  if (reveal == nullptr) return;
  // 20 characters per second gives 0.05 seconds each; zero, negative, NaN and infinite speeds give
  // 0, which means no delay.
  const float delay = speed > 0.0f && std::isfinite(speed) ? 1.0f / speed : 0.0f;
  reveal->StartTyping(text, delay, nullptr, 0.0f, false, "", 0.0f, std::move(onComplete));
}

void SkipTypeWriter(engine::Text& obj, bool withCallbacks) {
  if (REZAL::TextTypingEffect* reveal = RevealOf(obj)) reveal->SkipTyping(withCallbacks);
}

}  // namespace TextLabelExtensions
