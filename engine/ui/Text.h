#pragma once
// A UI text: UTF-8 text in a font asset, its size (fixed, or shrunk to fit between a
// minimum and a maximum), alignment, wrapping, rich-text tags and a limit on how many
// characters are shown (typewriter reveals). Colour comes from Graphic.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/text/TextAlignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
 public:
  Text() = default;

  const std::string& text() const { return text_; }
  void SetText(std::string value);

  // Font asset address; empty means the current language's default font.
  const std::string& fontAddress() const { return fontAddress_; }
  void SetFontAddress(std::string value);

  float fontSize() const { return fontSize_; }
  void SetFontSize(float value) { SetVisible(fontSize_, value); }
  // Shrink (or grow) the size to fit the rectangle, within fontSizeMin..fontSizeMax.
  bool enableAutoSizing() const { return enableAutoSizing_; }
  void SetEnableAutoSizing(bool value) { SetVisible(enableAutoSizing_, value); }
  float fontSizeMin() const { return fontSizeMin_; }
  void SetFontSizeMin(float value) { SetVisible(fontSizeMin_, value); }
  float fontSizeMax() const { return fontSizeMax_; }
  void SetFontSizeMax(float value) { SetVisible(fontSizeMax_, value); }

  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment value) { SetVisible(alignment_, value); }
  bool enableWordWrapping() const { return enableWordWrapping_; }
  void SetEnableWordWrapping(bool value) { SetVisible(enableWordWrapping_, value); }
  // Whether tags such as <color=#FF0000> are read as styling rather than shown.
  bool richText() const { return richText_; }
  void SetRichText(bool value);

  // What happens to lines that do not fit the rectangle's height.
  enum class Overflow { Overflow, Truncate, Ellipsis };
  Overflow overflowMode() const { return overflowMode_; }
  void SetOverflowMode(Overflow value) { SetVisible(overflowMode_, value); }
  // Extra space between lines in hundredths of the font size (negative tightens).
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float value) { SetVisible(lineSpacing_, value); }

  // Characters past this many are hidden (they still take their place in the layout).
  int maxVisibleCharacters() const { return maxVisibleCharacters_; }
  void SetMaxVisibleCharacters(int value) { SetVisible(maxVisibleCharacters_, value); }

  // Layout sizes from the measured text at fontSize (TextMeasure.h): the preferred width
  // is the one-line width, the preferred height the height wrapped at the current width.
  float preferredWidth() const override;
  float preferredHeight() const override;

  // Characters the text shows: code points, without tags when rich text is on
  // (TextCharacters.h has the rules).
  std::size_t characterCount() const;

 private:
  std::string text_;
  std::string fontAddress_;
  float fontSize_ = 36.0f;
  bool enableAutoSizing_ = false;
  float fontSizeMin_ = 18.0f;
  float fontSizeMax_ = 72.0f;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool enableWordWrapping_ = true;
  bool richText_ = true;
  int maxVisibleCharacters_ = 99999;
  Overflow overflowMode_ = Overflow::Overflow;
  float lineSpacing_ = 0.0f;
  // Counted on first ask after a change; the typewriter asks every frame.
  mutable std::optional<std::size_t> characterCount_;
  // Measured sizes, kept while nothing visible changed (and, for the height, the width).
  mutable std::uint64_t measuredVersion_ = ~std::uint64_t{0};
  mutable Vector2 oneLineSize_;
  mutable std::uint64_t heightVersion_ = ~std::uint64_t{0};
  mutable float heightForWidth_ = -1.0f;
  mutable float wrappedHeight_ = 0.0f;
};

}  // namespace engine
