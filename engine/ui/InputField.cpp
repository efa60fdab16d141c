/*
 * Edits a string from keyboard input while focused and mirrors it to the text and placeholder
 * graphics. Each change of the text runs through Set, which cuts, compares, stores, redraws and
 * then notifies; Update builds a candidate string and hands it there. Selection, a click or submit
 * begins an edit through Focus. Deselection, submit, disabling or loss of interactability ends it
 * through StopTyping, but onEndEdit is raised just for deselection and submit.
 */
#include "engine/ui/InputField.h"

#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/Time.h"
#include "engine/platform/OnScreenKeyboard.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Cuts to at most limit code points, never inside a UTF-8 sequence.
std::string Truncate(std::string s, std::size_t limit) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a code point and are not counted. With limit 2, "aéb" (4
    // bytes) is cut at i = 3, which keeps both bytes of the é.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (n == limit) {
      s.resize(i);
      break;
    }
    ++n;
  }
  return s;
}

// Typed text less control characters (a pasted line break, a stray tab).
void AppendPrintable(std::string& s, const std::string& typed) {
  for (const char c : typed) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so multi-byte UTF-8 text survives.
    if (u >= 0x20 && u != 0x7F) s.push_back(c);
  }
}

void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    const auto c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Continuation bytes go until the lead byte has gone too, so one backspace removes a whole
    // code point.
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

Text* InputField::textComponent() const { return textComponent_.Get(); }

void InputField::SetTextComponent(Text* value) {
  textComponent_ = value;
  Show();
}

void InputField::SetPlaceholder(Graphic* value) {
  placeholder_ = value;
  Show();
}

void InputField::Set(std::string value, bool notify) {
  // Cut before comparing: typing past the limit then gives the text already held, and no event
  // fires.
  if (characterLimit_ > 0) value = Truncate(std::move(value), static_cast<std::size_t>(characterLimit_));
  if (value == text_) return;
  text_ = std::move(value);
  Show();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::Show() {
  if (Text* t = textComponent_.Get()) t->SetText(text_ + composition_);
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty() && composition_.empty());
}

void InputField::Focus() {
  const bool was = focused_;
  focused_ = IsActive() && IsInteractable();
  focusFrame_ = Time::frameCount();
  if (focused_ && !was) OnScreenKeyboard::Show();
}

void InputField::StopTyping() {
  if (!focused_) return;
  focused_ = false;
  OnScreenKeyboard::Hide();
  if (!composition_.empty()) {
    composition_.clear();
    Show();
  }
}

void InputField::OnDisable() {
  StopTyping();
  Selectable::OnDisable();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  Focus();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  // StopTyping clears focused_, so its value is kept first. An edit already ended by submit does
  // not raise onEndEdit again here.
  const bool was = focused_;
  StopTyping();
  Selectable::OnDeselect(eventData);
  if (was) onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
  if (!focused_) Focus();
}

void InputField::OnSubmit(BaseEventData& /*eventData*/) {
  if (!IsActive() || !IsInteractable()) return;
  // Enter (or the gamepad's south button) starts an edit, and ends the one under way.
  if (!focused_) {
    Focus();
    return;
  }
  StopTyping();
  onEndEdit_.Invoke(text_);
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  if (!IsInteractable()) {
    StopTyping();
    return;
  }
  if (Time::frameCount() == focusFrame_) return;  // the key that focused it is not typed
  const InputState& in = Engine::Current().input();
  auto pressed = [&](const std::string& key) { return in.WasPressedThisFrame(InputDevice::Keyboard, key); };
  // Works on a copy, so typing and a backspace in the same frame reach Set as one change with one
  // event.
  std::string next = text_;
  if (in.receivesTextInput()) {
    AppendPrintable(next, in.typedText());
  } else {
    const bool shift =
        in.IsPressed(InputDevice::Keyboard, "leftShift") || in.IsPressed(InputDevice::Keyboard, "rightShift");
    for (char c = 'a'; c <= 'z'; ++c)
      if (pressed(std::string(1, c))) next.push_back(shift ? static_cast<char>(c - 'a' + 'A') : c);
    for (char c = '0'; c <= '9'; ++c)
      if (pressed(std::string(1, c))) next.push_back(c);
    if (pressed("space")) next.push_back(' ');
  }
  // While composing, backspace belongs to the input method.
  if (pressed("backspace") && in.compositionText().empty()) PopCodePoint(next);
  // Redrawn here because Set returns early when the text itself is unchanged, as it is during
  // composition.
  if (in.compositionText() != composition_) {
    composition_ = in.compositionText();
    Show();
  }
  // Past the limit, what does not fit is dropped (Set cuts it).
  SetText(std::move(next));
}

}  // namespace engine
