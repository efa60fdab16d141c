// The size presets' on-screen guide: its box and label sizes from the screen, its lines for
// each state, and that it is drawn only while asked for on a phone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhoneFixture.h"
#include "engine/render/ImmediateOverlay.h"
#include "engine/ui/Button.h"
#include "game/UI/Mobile/MobileUIScaler.h"
#include "tests/support/TextLines.h"

namespace mobileui {
namespace {

// The font size is the screen height divided by 50, with a floor of 12. The box takes 40 font
// sizes in width unless the screen less 16 is narrower: at 600 wide, 40 * 20 = 800 gives way to
// 584.
TEST(GuideGeometry, FontBoxAndLabelFollowTheScreen) {
  const struct {
    int width, height, lines;
    int font;
    float boxWidth, boxHeight;
  } cases[] = {
      {2400, 1080, 7, 21, 840, 1.35f * 21 * 7 + 10},  // 40 x font size
      {1280, 720, 7, 14, 560, 1.35f * 14 * 7 + 10},
      {320, 480, 1, 12, 304, 1.35f * 12 + 10},        // font floor 12, screen width - 16
      {600, 1049, 7, 20, 584, 1.35f * 20 * 7 + 10},   // integer division: 1049 / 50 = 20
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const MobileUIScaler::GuideLayout g = MobileUIScaler::GuideGeometry(c.width, c.height, c.lines);
    EXPECT_EQ(g.fontSize, c.font);
    EXPECT_FLOAT_EQ(g.box.x, 8);
    EXPECT_FLOAT_EQ(g.box.y, 8);
    EXPECT_FLOAT_EQ(g.box.width, c.boxWidth);
    EXPECT_FLOAT_EQ(g.box.height, c.boxHeight);
    // The label sits 6 inside the box horizontally and 5 vertically, and therefore loses twice
    // that in width and height.
    EXPECT_FLOAT_EQ(g.label.x, 14);
    EXPECT_FLOAT_EQ(g.label.y, 13);
    EXPECT_FLOAT_EQ(g.label.width, c.boxWidth - 12);
    EXPECT_FLOAT_EQ(g.label.height, c.boxHeight - 10);
  }
}

struct GuideTest : PhoneFixture {
  // The fields are set after the component is created, so the chosen preset shows its effect from
  // the next Step on.
  MobileUIScaler& AddScaler(const std::string& name, int preset) {
    auto& s = engine::AddComponentTo<MobileUIScaler>(engine::CreateObject(name));
    s.currentPresetIndex = preset;
    s.showGuide = true;
    return s;
  }
  // Paints the overlay and returns the items by value, so a result kept by a test does not change
  // with later painting.
  static std::vector<ImmediateOverlay::Item> Painted() { return ImmediateOverlay::Paint().items(); }
};

TEST_F(GuideTest, ApplyingShowsSevenLinesOfWhatTheScanFound) {
  MobileUIScaler& s = AddScaler("Scaler", 3);
  // At 40 by 40 the button is below the preset's minimum touch size of 120, which makes it the one
  // touch target in the counts.
  GameObject& b = Box("Small", Vector2(0, 0), Vector2(40, 40));
  engine::AddComponentTo<Button>(b).SetTargetGraphic(engine::FindComponent<Image>(b));
  Step();
  const std::vector<std::string> lines = Lines(s.GuideText());
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "MobileUIScaler  preset [3] D 1.5");
  EXPECT_EQ(lines[1], "scale x1.50   min font off   min touch 120 (on-screen ref px)");
  EXPECT_EQ(lines[2], "adjusted: scalers 1/1   texts 0/0   touch 0/1");  // a new button widens a scan later
  EXPECT_EQ(lines[3], "popup fit: on   open 0   fitted 0   settling 0");
  EXPECT_EQ(lines[4], "popup fit: at floor 0   pivot off-screen 0   given up 0   root canvas 0   no area 0");
  // The button found while the scale is still moving is listed as waiting, which is why the
  // adjusted line says 0/1 at this point.
  EXPECT_EQ(lines[5], "touch: below min by neighbours 0   waiting (scale moving) 1   no hit graphic 0   alpha test skip 0");
  EXPECT_EQ(lines[6], "canvas: root 1   no scaler 0   other scale mode 0   world space (skipped) 0");
  // Gives the scale time to settle, after which the waiting button is widened.
  Wait(0.3f);
  EXPECT_EQ(Lines(s.GuideText())[2], "adjusted: scalers 1/1   texts 0/0   touch 1/1");

  // Changing the index on a running scaler is enough; the next Step applies the new preset.
  s.currentPresetIndex = 1;
  Step();
  EXPECT_EQ(Lines(s.GuideText())[1], "scale x1.20   min font 28   min touch 100 (on-screen ref px)");

  // Drawn as one box with one white label at the guide's geometry for the phone's screen.
  const std::vector<ImmediateOverlay::Item> items = Painted();
  // The order matters: the box comes first, so the label is drawn over it.
  ASSERT_EQ(items.size(), 2u);
  const MobileUIScaler::GuideLayout g = MobileUIScaler::GuideGeometry(2400, 1080, 7);
  EXPECT_EQ(items[0].kind, ImmediateOverlay::Item::Kind::Box);
  EXPECT_FLOAT_EQ(items[0].rect.height, g.box.height);
  EXPECT_EQ(items[1].kind, ImmediateOverlay::Item::Kind::Label);
  EXPECT_FLOAT_EQ(items[1].rect.width, g.label.width);
  EXPECT_EQ(items[1].fontSize, 21);
  EXPECT_EQ(items[1].color, Color::white);
  EXPECT_EQ(items[1].text, s.GuideText());

  // Hiding the guide works at the next paint, without a Step.
  s.showGuide = false;
  EXPECT_TRUE(Painted().empty());
}

// Only one scaler applies its preset at a time. The second reports who is applying instead of
// competing, and each guide adds a box and a label, hence four items.
TEST_F(GuideTest, OtherStatesShowOneLine) {
  MobileUIScaler& owner = AddScaler("Owner", 3);
  Step();
  MobileUIScaler& second = AddScaler("Second", 3);
  Step();
  EXPECT_EQ(second.GuideText(), "MobileUIScaler: inactive (another MobileUIScaler is applying: Owner)");
  EXPECT_EQ(Painted().size(), 4u) << "each instance draws its own guide";

  owner.presets.clear();
  Step();
  EXPECT_EQ(owner.GuideText(), "MobileUIScaler: preset list is empty (nothing applied)");
  // Only a lower bound is checked, because the second scaler may still draw its own guide.
  ASSERT_GE(Painted().size(), 2u);
  // One line of text gives a box of 1.35 * 21 + 10 = 38.35, so the height follows the number of
  // lines shown.
  EXPECT_FLOAT_EQ(Painted()[0].rect.height, MobileUIScaler::GuideGeometry(2400, 1080, 1).box.height);
}

// The guide is switched on by AddScaler, so the platform alone keeps it from being drawn.
TEST_F(GuideTest, ADesktopShowsNothing) {
  Platform::SimulateDesktop();  // before anything asks which platform this is
  AddScaler("Scaler", 3);
  Step();
  EXPECT_TRUE(Painted().empty());
}

}  // namespace
}  // namespace mobileui
