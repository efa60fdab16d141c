#pragma once
// A button that opens a list of options and shows the chosen one in its caption.
// Show() builds the list under the dropdown as "Dropdown List" -> "Viewport" ->
// "Content", one item per option ("Item N: text") with a Toggle (the chosen one on),
// explicit up/down navigation between the items and the chosen item selected, so keys
// and gamepads move through it; the list draws above the rest through its own sorting
// canvas, and a full-screen "Blocker" below it closes the list when clicked. Picking an
// item sets the value and closes the list; cancel closes it without a change.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/math/Color.h"
#include "engine/render/Palette.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<const Sprite> image;
  };
  // How the list looks when shown.
  struct ListStyle {
    float itemHeight = 36.0f;
    float maxListHeight = 220.0f;
    float fontSize = 18.0f;
    std::string fontAddress;  // the items' font (Text::fontAddress); "" the language's default
    Color background{0.10f, 0.13f, 0.20f, 0.96f};
    Color itemColor{0.17f, 0.23f, 0.32f, 1.0f};
    Color checkColor = palette::kCyan;
    Color textColor = Color::white;
    int sortingOrder = 30000;
    // Item states: hover and the keyboard/gamepad selection brighten, press darkens.
    ColorBlock itemColors = [] {
      ColorBlock c;
      c.highlightedColor = Color(1.5f, 1.5f, 1.5f, 1.0f);
      c.selectedColor = Color(1.7f, 1.7f, 1.7f, 1.0f);
      c.pressedColor = Color(0.7f, 0.7f, 0.7f, 1.0f);
      c.fadeDuration = 0.05f;
      return c;
    }();
  };

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> value);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Rewrites one entry's text; the caption keeps what it shows until RefreshShownValue.
  void SetOptionText(int index, std::string text);

  // The chosen option's index, kept inside the options (0 when there are none).
  int value() const { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  Event<int>& onValueChanged() { return onValueChanged_; }

  Text* captionText() const;
  void SetCaptionText(Text* value);
  ListStyle& listStyle() { return style_; }

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.IsAlive(); }
  // Rewrites the caption from the chosen option.
  void RefreshShownValue();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

 protected:
  void OnDisable() override;

 private:
  void Set(int value, bool notify);
  void OnItemToggled(int index);

  std::vector<OptionData> options_;
  int value_ = 0;
  Event<int> onValueChanged_;
  Ref<Text> captionText_;
  ListStyle style_;
  Ref<GameObject> list_, blocker_;
};

// On each item of an open list: cancel there closes the list.
class DropdownItem : public Behaviour, public ICancelHandler {
 public:
  Ref<Dropdown> dropdown;
  void OnCancel(BaseEventData& /*eventData*/) override {
    if (Dropdown* d = dropdown.Get()) d->Hide();
  }
};

}  // namespace engine
