/*
 * Copies the text's settings into a style and has MeasureText work out the size; widthLimit counts
 * only with word wrapping on, otherwise the width is unbounded.
 */
#include "engine/ui/rendering/TextMeasure.h"

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Text.h"

namespace engine {

Vector2 TextPreferredSize(const Text& text, float widthLimit) {
  TextStyle style;
  style.face = Fonts::FaceFor(text.fontAddress());
  style.size = text.fontSize();
  style.wrap = text.enableWordWrapping();
  style.lineSpacing = text.lineSpacing();
  style.richText = text.richText();
  return MeasureText(text.text(), style,
                     text.enableWordWrapping() ? widthLimit : std::numeric_limits<float>::infinity());
}

}  // namespace engine
