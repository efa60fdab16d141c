// Graphics: defaults, the change counter the renderer caches by, and the fill clamp.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;

namespace {

// Checks the defaults of images and texts, what their setters store, and when their version
// counters move. The fixture makes one Image and one Text on separate objects. The version test
// writes through the setters and compares the counters before and after, because a renderer that
// caches by version would redraw for nothing on a needless bump and show stale output on a missed
// one.
struct Graphics : ::testing::Test {
  engine::Engine engine;
  Image& image = engine::AddComponentTo<Image>(engine::CreateUIObject("icon"));
  Text& text = engine::AddComponentTo<Text>(engine::CreateUIObject("label"));
};

TEST_F(Graphics, DefaultsAndTheRectTransform) {
  EXPECT_EQ(image.color(), Color::white);
  EXPECT_TRUE(image.raycastTarget());
  EXPECT_FLOAT_EQ(text.fontSize(), 36.0f);
  EXPECT_EQ(text.maxVisibleCharacters(), 99999);
  EXPECT_TRUE(text.enableWordWrapping());
  EXPECT_EQ(image.rectTransform(), engine::RectTransformOf(image.gameObject()));
  EXPECT_NE(image.rectTransform(), nullptr);
  // A plain object has no RectTransform, so callers of rectTransform() have to expect null.
  EXPECT_EQ(engine::AddComponentTo<Image>(engine::CreateObject("plain")).rectTransform(), nullptr);
}

TEST_F(Graphics, VersionMovesOnlyWhenWhatIsDrawnChanges) {
  struct Step {
    const char* label;
    std::function<void()> write;
    bool bumps;
  };
  auto sprite = std::make_shared<engine::Sprite>();
  // The steps build on each other and cannot be reordered: "past full" expects no bump only
  // because the step before it left the amount at 1, the value that 7 clamps to.
  const Step steps[] = {
      {"same colour", [&] { image.SetColor(Color::white); }, false},
      {"new colour", [&] { image.SetColor(Color(1, 1, 1, 0.5f)); }, true},
      // Color's == would call this equal; the drawn alpha still differs.
      {"tiny alpha step", [&] { image.SetColor(Color(1, 1, 1, 0.500001f)); }, true},
      {"raycast flags are not drawn",
       [&] {
         image.SetRaycastTarget(false);
         image.SetRaycastPadding({1, 2, 3, 4});
       },
       false},
      {"sprite set", [&] { image.SetSprite(sprite); }, true},
      {"same sprite", [&] { image.SetSprite(sprite); }, false},
      {"fill type", [&] { image.SetType(Image::Type::Filled); }, true},
      {"same type", [&] { image.SetType(Image::Type::Filled); }, false},
      {"fill amount", [&] { image.SetFillAmount(0.25f); }, true},
      {"full", [&] { image.SetFillAmount(1.0f); }, true},
      {"past full clamps to the same value", [&] { image.SetFillAmount(7.0f); }, false},
      {"text", [&] { text.SetText("1,500"); }, true},
      {"same text", [&] { text.SetText("1,500"); }, false},
      {"font size", [&] { text.SetFontSize(24); }, true},
      {"same alignment", [&] { text.SetAlignment(engine::TextAlignment::TopLeft); }, false},
      {"visible characters", [&] { text.SetMaxVisibleCharacters(3); }, true},
  };
  for (const Step& step : steps) {
    // Adding the two counters lets one check cover steps on either graphic.
    const auto before = image.version() + text.version();
    step.write();
    const auto after = image.version() + text.version();
    EXPECT_EQ(after != before, step.bumps) << step.label;
  }
}

TEST_F(Graphics, FillAmountStaysWithinZeroToOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float in, out;
  } cases[] = {{0.4f, 0.4f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {inf, 1.0f}, {-inf, 0.0f}, {nan, 0.0f}};
  // NaN needs care of its own: it compares false with both bounds, so a plain clamp would pass it
  // through. The comparison is exact because in-range values such as 0.4 must be stored unchanged.
  for (const auto& c : cases) {
    image.SetFillAmount(c.in);
    EXPECT_EQ(image.fillAmount(), c.out) << c.in;
  }
}

}  // namespace
