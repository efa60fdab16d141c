/*
 * Stores text settings and marks the graphic changed when one really differs. The cached character
 * count is dropped for new text or a rich-text switch, but kept for a new font, which cannot alter
 * it.
 */
#include "engine/ui/Text.h"

#include <utility>

#include "engine/ui/TextCharacters.h"

namespace engine {

void Text::SetText(std::string value) {
  if (text_ == value) return;
  text_ = std::move(value);
  characterCount_.reset();
  MarkChanged();
}

void Text::SetFontAddress(std::string value) {
  if (fontAddress_ == value) return;
  fontAddress_ = std::move(value);
  MarkChanged();
}

void Text::SetRichText(bool value) {
  if (richText_ == value) return;
  richText_ = value;
  characterCount_.reset();
  MarkChanged();
}

std::size_t Text::characterCount() const {
  if (!characterCount_) characterCount_ = CountShownCharacters(text_, richText_);
  return *characterCount_;
}

}  // namespace engine
