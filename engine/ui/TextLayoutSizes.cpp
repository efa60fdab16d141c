// Text as a layout element: its sizes come from the same measuring the drawer lays text
// out with, cached by the text's change counter because measuring shapes every glyph.
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/TextMeasure.h"

namespace engine {

float Text::preferredWidth() const {
  if (measuredVersion_ != version()) {
    oneLineSize_ = TextPreferredSize(*this);
    measuredVersion_ = version();
  }
  return oneLineSize_.x;
}

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  const float width = rt ? rt->rect().width : 0.0f;
  if (heightVersion_ != version() || heightForWidth_ != width) {
    wrappedHeight_ = TextPreferredSize(*this, width > 0.0f ? width : 1.0f).y;
    heightVersion_ = version();
    heightForWidth_ = width;
  }
  return wrappedHeight_;
}

}  // namespace engine
