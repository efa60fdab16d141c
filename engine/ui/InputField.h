#pragma once
// A one-line text entry: its text shows in textComponent (the placeholder, when set,
// shows while it is empty). While selected and interactable it takes the window's typed
// text (any language; an input method's composition shows after the text until it
// commits) and backspace; where no text events come (headless runs fed key names) it
// types letters and digits (capitals with shift) and space from the keys. An edit asks
// for text input (the on-screen keyboard on phones) and lets it go when it ends.
// Submit (enter) ends the edit, as does losing the selection. onValueChanged follows every change of the
// text, SetTextWithoutNotify changes it quietly; characterLimit (0: none) caps its length in code points.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string value) { Set(std::move(value), true); }
  void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
  Event<const std::string&>& onValueChanged() { return onValueChanged_; }
  Event<const std::string&>& onEndEdit() { return onEndEdit_; }

  Text* textComponent() const;
  void SetTextComponent(Text* value);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* value);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int value) { characterLimit_ = value < 0 ? 0 : value; }

  // Selected and taking keys.
  bool isFocused() const { return focused_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Set(std::string value, bool notify);
  void Focus();
  // Ends the edit without the end-edit event (that is the caller's).
  void StopTyping();
  void Show();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  int characterLimit_ = 0;
  bool focused_ = false;
  std::string composition_;  // shown after the text while focused
  std::int64_t focusFrame_ = -1;
  Event<const std::string&> onValueChanged_, onEndEdit_;
};

}  // namespace engine
