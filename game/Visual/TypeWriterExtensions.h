#pragma once
// The typewriter shorthands of TextLabelExtensions: they act through the label's
// REZAL::TextTypingEffect and do nothing on a label without one. Speed is in characters
// per second; 0 or less shows the text at once.
//
//   TextLabelExtensions::DoPlayTypeWriter(label, "ACCESS GRANTED", 20.0f, [] { /* shown */ });
//   TextLabelExtensions::SkipTypeWriter(label, true);  // all at once, completion action runs
#include <functional>
#include <string>

#include "engine/ui/Text.h"

namespace TextLabelExtensions {

// Reveals the label's current text.
void DoPlayTypeWriter(engine::Text& obj, float speed, std::function<void()> onComplete);
void DoPlayTypeWriter(engine::Text& obj, const std::string& text, float speed, std::function<void()> onComplete);
// Shows the whole text now; the completion action runs only with withCallbacks.
void SkipTypeWriter(engine::Text& obj, bool withCallbacks);

}  // namespace TextLabelExtensions
