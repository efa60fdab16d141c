// Text: every language's characters come from a real face (no boxes), rich-text tags
// are kept whole, and layout wraps, aligns, limits and auto-sizes as asked.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DrawFixture.h"
#include "engine/render/TextMesh.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"

using namespace engine;

namespace {

TEST(Text, EveryLanguageDrawsFromARealFace) {
  struct Case {
    const char* language;
    FontFace face;
    const char* sample;
  };
  const Case cases[] = {
      {"ko", FontFace::Korean, "시스템 방어 프로그램"},
      {"en", FontFace::Sans, "System defence"},
      {"ja", FontFace::Japanese, "システム防御プログラム"},
      {"zh", FontFace::Chinese, "系统防御程序"},
      {"ru", FontFace::Sans, "Защита системы"},
      {"pt", FontFace::Sans, "Proteção do sistema"},
      {"digits", FontFace::Mono, "0123456789 +-%"},
  };
  for (const Case& c : cases) {
    for (char32_t cp : DecodeUtf8(c.sample))
      EXPECT_TRUE(GlyphAtlas::instance().Get(c.face, 20, false, cp).found)
          << c.language << " U+" << std::hex << static_cast<unsigned>(cp);
  }
  // A box drawn for missing glyphs would give every CJK character the same bitmap.
  std::set<std::vector<std::uint8_t>> bitmaps;
  for (char32_t cp : DecodeUtf8("中文한국日本")) {
    const Glyph& g = GlyphAtlas::instance().Get(FontFace::Chinese, 24, false, cp);
    auto page = g.page.texture();
    ASSERT_TRUE(page);
    std::vector<std::uint8_t> alpha;
    const int x0 = static_cast<int>(g.u0 * GlyphAtlas::kPageSize),
              y0 = static_cast<int>(g.v0 * GlyphAtlas::kPageSize);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        alpha.push_back(
            page->pixels[(static_cast<std::size_t>(y0 + y) * GlyphAtlas::kPageSize + x0 + x) * 4 + 3]);
    bitmaps.insert(alpha);
  }
  EXPECT_EQ(bitmaps.size(), 6u);
}

TEST(Text, RichTextTagsAreKeptWhole) {
  struct Case {
    const char* text;
    std::size_t shown;
  };
  const Case cases[] = {
      {"<color=#FF0000>ab</color>c", 3},
      {"<b>x</b>", 1},
      {"a<size=50%>b</size>", 2},
      {"<foo>x", 6},
      {"<sprite name=\"coin\">5", 2},
      {"<noparse><b></noparse>", 3},
      {"1<br>2", 3},
      {"<color=#12>x</color>", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, true).size(), c.shown) << c.text;
  const auto styled = ParseRichText("<color=#FF0000>a</color><b>b</b><size=10>c</size><sprite=coin>", true);
  ASSERT_EQ(styled.size(), 4u);
  EXPECT_TRUE(styled[0].hasColor);
  EXPECT_FLOAT_EQ(styled[0].color.r, 1.0f);
  EXPECT_FALSE(styled[1].hasColor);
  EXPECT_TRUE(styled[1].bold);
  EXPECT_FLOAT_EQ(styled[2].size, 10.0f);
  EXPECT_EQ(styled[3].sprite, "coin");
  EXPECT_EQ(ParseRichText("<b>x</b>", false).size(), 8u);
  // A broken byte shows as one replacement character, never swallowing the next one.
  const auto broken = ParseRichText("a\xC3(", true);
  ASSERT_EQ(broken.size(), 3u);
  EXPECT_EQ(broken[1].code, 0xFFFDu);
  EXPECT_EQ(broken[2].code, U'(');
}

TEST(Text, LayoutWrapsAlignsLimitsAndAutoSizes) {
  TextStyle style;
  style.size = 20;
  const float oneLine = MeasureText("alpha beta gamma", style, 1e9f).x;
  // Wrapping at spaces; CJK wraps between characters.
  auto wrapped = LayoutText("alpha beta gamma", style, oneLine * 0.6f, 1e9f);
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.width, oneLine * 0.6f + 0.5f);
  style.face = FontFace::Japanese;
  EXPECT_GE(LayoutText("システム防御プログラム", style, 60.0f, 1e9f).lineCount, 3);
  style.face = FontFace::Sans;
  style.wrap = false;
  EXPECT_EQ(LayoutText("alpha beta gamma", style, 10.0f, 1e9f).lineCount, 1);
  style.wrap = true;
  // A "\r\n" pair is one break and the carriage return draws no glyph.
  const auto crlf = LayoutText("ab\r\ncd", style, 200, 100);
  EXPECT_EQ(crlf.lineCount, 2);
  EXPECT_EQ(crlf.glyphs.size(), 4u);

  // Alignment: centred and right lines move right by half and all of the spare width.
  const float w = MeasureText("abc", style, 1e9f).x;
  float left = LayoutText("abc", style, 200, 100).glyphs.front().x0;
  style.alignment = TextAlignment::Center;
  EXPECT_NEAR(LayoutText("abc", style, 200, 100).glyphs.front().x0 - left, (200 - w) / 2, 1.0f);
  style.alignment = TextAlignment::BottomRight;
  const auto br = LayoutText("abc", style, 200, 100);
  EXPECT_NEAR(br.glyphs.front().x0 - left, 200 - w, 1.0f);
  EXPECT_GT(br.glyphs.front().y0, 50.0f);
  style.alignment = TextAlignment::TopLeft;

  // Visible-character limit hides glyphs but keeps their places.
  style.maxVisibleCharacters = 2;
  const auto limited = LayoutText("a<color=red>bcd</color>", style, 200, 100);
  EXPECT_EQ(limited.glyphs.size(), 2u);
  style.maxVisibleCharacters = 1 << 30;

  // Auto-size: the largest size within min..max that fits; min when nothing fits.
  style.autoSize = true;
  style.autoSizeMin = 8;
  style.autoSizeMax = 60;
  const auto fitted = LayoutText("alpha beta gamma delta", style, 120, 50);
  EXPECT_LE(fitted.height, 50.5f);
  EXPECT_GT(fitted.size, 8.0f);
  EXPECT_LT(fitted.size, 60.0f);
  EXPECT_FLOAT_EQ(LayoutText("alpha beta gamma delta", style, 5, 5).size, 8.0f);
  style.autoSize = false;

  // Truncation drops lines past the box; an ellipsis marks it.
  style.overflow = TextOverflow::Truncate;
  const auto cut = LayoutText("one\ntwo\nthree\nfour", style, 200, 50);
  EXPECT_TRUE(cut.truncated);
  EXPECT_LT(cut.glyphs.size(), 15u);
  style.overflow = TextOverflow::Ellipsis;
  EXPECT_EQ(LayoutText("one\ntwo\nthree\nfour", style, 200, 50).glyphs.size(), cut.glyphs.size() + 1);
}

struct TextMeshDraw : drawtest::DrawFixture {};

TEST_F(TextMeshDraw, WorldTextDrawsInkAtItsPlaceInItsColour) {
  MakeCamera(engine::Color::black);
  GameObject& g = engine::CreateObject("label");
  auto& text = engine::AddComponentTo<TextMesh>(g);
  text.SetText("中");
  text.SetFontAddress("Fonts/zh");
  text.SetFontSize(3.0f);  // 54 px
  text.SetColor(Color(1.0f, 0.82f, 0.24f));
  const auto image = Capture();
  // The vertical stroke of 中 crosses the centre: some pixel of the centre column is ink.
  int ink = 0;
  for (int y = 70; y < 110; ++y) {
    const Color32 p = drawtest::Pixel(image, 160, y);
    if (p.r > 200 && p.g > 150 && p.b < 120) ++ink;
  }
  EXPECT_GT(ink, 10);
  EXPECT_TRUE(drawtest::Near(drawtest::Pixel(image, 10, 10), {0, 0, 0, 255}));
}

}  // namespace

namespace {

TEST(Text, AutoSizeRasterisesOnlyTheSizeItPicks) {
  GlyphAtlas::instance().Clear();
  TextStyle style;
  style.face = FontFace::Korean;
  style.autoSize = true;
  style.autoSizeMin = 8;
  style.autoSizeMax = 90;
  const auto result = LayoutText("방어 가동", style, 150, 60);
  // Four distinct syllables (the space has no bitmap but is still a glyph entry): one size only.
  EXPECT_EQ(GlyphAtlas::instance().glyphCount(), 5u);
  EXPECT_EQ(result.glyphs.size(), 4u);
  // The same text again adds nothing: numbers that change every frame reuse their digits.
  LayoutText("방어 가동", style, 150, 60);
  EXPECT_EQ(GlyphAtlas::instance().glyphCount(), 5u);
}

}  // namespace
