// Damage-label texts and colours, named debug lines and circles, and the pixel-snapped grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/Visual/DebugDamageText.h"
#include "game/Visual/DebugDraw.h"
#include "game/Visual/UIGridRenderer.h"

using engine::Vector3;

namespace {

TEST(DebugDamageTextFormat, TagsStarsAndOneDecimal) {
  // The stars are independent: crit marks the first number, critFixed the second. The spaces
  // around the numbers stay even when the tag or the extra text is empty. 3.25 becomes 3.3, so a
  // half in the second decimal is rounded away from zero, not to even.
  const struct {
    const char* tag;
    double damage, fixed;
    bool crit, critFixed;
    const char* extra;
    const char* text;
  } cases[] = {
      {"[P]", 12.34, 5, true, false, "", "[P] *12.3 / 5.0 "},
      {"", 7, 3.25, false, true, "(Impact)", " 7.0 / *3.3 (Impact)"},
      {"[C]", 0.04, 0, false, false, "3 Stack", "[C] 0.0 / 0.0 3 Stack"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DebugDamageText::FormatDamage(c.tag, BigDouble(c.damage), BigDouble(c.fixed), c.crit,
                                            c.critFixed, c.extra),
              c.text);
  }
}

struct DebugTest : ::testing::Test {
  engine::Engine engine;
};

TEST_F(DebugTest, EachKindHasItsTagAndColourAndOthersKeepTheTemplates) {
  auto& g = engine::CreateObject("Label");
  auto& text = engine::AddComponentTo<engine::TextMesh>(g);
  auto& label = engine::AddComponentTo<DebugDamageText>(g);
  // A colour unlike the ones tied to attack types, so the check on Common can only pass if the
  // label's own colour was used.
  label.color = engine::Color(0.2f, 0.3f, 0.4f, 1.0f);
  label.SetDamage(AttackType::Common, BigDouble(1), BigDouble(0), false, false);
  EXPECT_EQ(text.color(), engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
  EXPECT_EQ(text.text().substr(0, 2), " 1");
  label.SetDamage(AttackType::Explosion, BigDouble(1), BigDouble(0), false, false);
  // The green and blue parts are 235/255 and 4/255.
  EXPECT_EQ(text.color(), engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
  EXPECT_EQ(text.text().substr(0, 3), "[X]");
  label.SetDamage(AttackType::Electric, BigDouble(1), BigDouble(0), false, false);
  EXPECT_EQ(text.color(), engine::Color(0, 0, 1, 1));
}

// The result is null although the target is valid, so callers must check it before using the
// label.
TEST_F(DebugTest, WithTheOptionOffNoLabelIsMade) {
  auto& target = engine::CreateObject("Enemy");
  EXPECT_EQ(DebugDamageText::CreateDamageText(&target, AttackType::Projectile, BigDouble(5), BigDouble(1),
                                              false, false),
            nullptr);
}

TEST_F(DebugTest, TheLabelRisesFadesAndGoes) {
  auto& g = engine::CreateObject("Label");
  engine::TransformOf(g).SetPosition({1, 1, 0});
  auto& text = engine::AddComponentTo<engine::TextMesh>(g);
  engine::AddComponentTo<DebugDamageText>(g);
  // The handle turns false when the label destroys its object, which a plain pointer could not
  // show.
  const engine::Ref<engine::GameObject> object(&g);
  // Half a second at 1/60 s a frame: the label must have risen by more than 0.5 and lost over half
  // its opacity. The 35 frames after that bring it to about 1.08 s, by which time it is gone.
  engine.RunFrames(30);
  ASSERT_TRUE(object);
  EXPECT_GT(engine::TransformOf(g).position().y, 1.5f);
  EXPECT_LT(text.color().a, 0.5f);
  engine.RunFrames(35);
  EXPECT_FALSE(object);
}

TEST_F(DebugTest, CirclesLinesAndTheirIds) {
  auto& owner = engine::CreateObject("Weapon");
  DebugDraw* draw = DebugDraw::AddOrGetDebugDraw(&owner);
  // Asking twice gives the same component, so one owner keeps a single set of named shapes.
  EXPECT_EQ(DebugDraw::AddOrGetDebugDraw(&owner), draw);

  draw->DrawCircle("Never", {0, 0, 0}, 0.0f, engine::Color::white);
  EXPECT_EQ(engine::TransformOf(owner).childCount(), 0);  // radius 0 creates nothing

  draw->DrawLine("Range", {0, 0, 0}, {1, 0, 0}, engine::Color::red);
  engine::LineRenderer* line = draw->GetOrCreateLineRenderer("Range");
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_FALSE(line->loop());
  // Lines and circles share one set of names. Drawing a circle under a line's name reuses its
  // renderer, renames the child object and closes the loop, so a shape is updated each time
  // instead of piling up children.
  draw->DrawCircle("Range", {1, 2, 0}, 2.0f, engine::Color::white, 4);
  EXPECT_EQ(draw->GetOrCreateLineRenderer("Range"), line);  // the circle replaced the line
  EXPECT_EQ(engine::TransformOf(owner).childCount(), 1);
  EXPECT_EQ(engine::TransformOf(owner).GetChild(0)->name(), "DebugCircle_Range");
  ASSERT_EQ(line->positionCount(), 4);
  EXPECT_TRUE(line->loop());
  // Four segments put points at 0, 90, 180 and 270 degrees around (1, 2) with radius 2. The first
  // point isn't repeated at the end, because the loop flag draws the closing edge.
  const Vector3 expected[] = {{3, 2, 0}, {1, 4, 0}, {-1, 2, 0}, {1, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(line->GetPosition(i).x, expected[i].x, 1e-5f);
    EXPECT_NEAR(line->GetPosition(i).y, expected[i].y, 1e-5f);
  }

  // Zero or negative segments would divide the turn by zero: drawn as nothing.
  for (const int segments : {0, -3}) {
    draw->DrawCircle("Range", {0, 0, 0}, 1.0f, engine::Color::white, segments);
    EXPECT_EQ(line->positionCount(), 0);
  }
  // A negative radius hides the existing renderer but keeps it under its name; RemoveCircle is
  // what takes it away.
  draw->DrawCircle("Range", {0, 0, 0}, -1.0f, engine::Color::white);
  EXPECT_FALSE(line->enabled());
  draw->RemoveCircle("Range");
  // The child object is destroyed with the frame, so its count is only checked afterwards.
  engine.Frame();
  EXPECT_EQ(engine::TransformOf(owner).childCount(), 0);
  EXPECT_EQ(draw->lineRenderers.count("Range"), 0u);
}

struct GridTest : ::testing::Test {
  engine::Engine engine;
  engine::CanvasScaler* scaler = nullptr;
  UIGridRenderer* grid = nullptr;
  engine::GameObject* gridObject = nullptr;

  GridTest() {
    auto& canvas = engine::CreateUIObject("Canvas");
    engine::AddComponentTo<engine::Canvas>(canvas);
    scaler = &engine::AddComponentTo<engine::CanvasScaler>(canvas);
    gridObject = &engine::CreateUIObject("Grid", &engine::TransformOf(canvas));
    // The object is switched off before the component is added, so the grid isn't built until a
    // test activates it, by which time the sprite is set.
    engine::SetActive(*gridObject, false);
    grid = &engine::AddComponentTo<UIGridRenderer>(*gridObject);
    grid->pixelSprite = std::make_shared<engine::Sprite>();
  }
};

TEST_F(GridTest, SnappingRoundsToThePixelGridWithHalvesToEven) {
  // The second row rounds in thousandths of a pixel: 0.5 * 1.5 * 1000 = 750, which goes back to
  // 0.5, while whole pixels would give round(0.75) / 1.5 = 0.667. A zero scale needs its own case
  // because snapping divides by it.
  const struct {
    float scale, value, snapped;
    bool subPixel, raw;
  } cases[] = {
      {1.5f, 2.0f, 2.0f, true, false},  // round(3) / 1.5
      {1.5f, 0.5f, 0.5f, true, false},  // round(750) / 1500
      {1.0f, 2.5f, 2.0f, true, false},  // halves to even
      {1.0f, 3.5f, 4.0f, true, false},  {1.0f, -2.5f, -2.0f, true, false},
      {1.0f, 0.4f, 0.0f, false, false},  // no sub-pixel alignment below 1
      {1.5f, 2.2f, 2.2f, true, true},    // raw coordinates pass unchanged
      {0.0f, 2.2f, 2.2f, true, false},   // a zero scale leaves the value alone
  };
  for (const auto& c : cases) {
    // The object stays inactive throughout this test, so the values set here are the ones
    // SnapToPixel works with.
    grid->canvasScaleFactor = c.scale;
    grid->useSubPixelAlignment = c.subPixel;
    grid->useRawCoordinates = c.raw;
    EXPECT_FLOAT_EQ(grid->SnapToPixel(c.value), c.snapped) << c.scale << " " << c.value;
  }
}

TEST_F(GridTest, TheGridIsCentredAndRebuildsWithoutAccumulating) {
  engine::SetActive(*gridObject, true);
  ASSERT_EQ(grid->lines.size(), 22u);  // 11 vertical and 11 horizontal
  auto* first = engine::FindComponent<engine::RectTransform>(*grid->lines.front());
  // The 11 vertical lines come first in the list and bound 10 cells of 100, from -500 to 500. A
  // line's size is its thickness of 2 and the grid's full extent of 1000.
  EXPECT_EQ(first->anchoredPosition(), engine::Vector2(-500, 0));
  EXPECT_EQ(first->sizeDelta(), engine::Vector2(2, 1000));
  auto* lastVertical = engine::FindComponent<engine::RectTransform>(*grid->lines[10]);
  EXPECT_EQ(lastVertical->anchoredPosition(), engine::Vector2(500, 0));
  EXPECT_TRUE(engine::TransformOf(*gridObject).parent()->GetComponent<engine::Canvas>()->pixelPerfect());

  grid->SetEnabled(false);
  EXPECT_TRUE(grid->lines.empty());
  grid->SetEnabled(true);
  // Destroyed lines remain children until the frame has run; after it, 22 instead of 44 shows that
  // the old set has gone.
  engine.Frame();
  EXPECT_EQ(engine::TransformOf(*gridObject).childCount(), 22);

  // Zero cells still give one bounding line in each direction, of zero length.
  grid->gridSize = {0, 0};
  grid->ForceRegenerateGrid();
  engine.Frame();
  ASSERT_EQ(grid->lines.size(), 2u);
  EXPECT_EQ(engine::FindComponent<engine::RectTransform>(*grid->lines[0])->sizeDelta(),
            engine::Vector2(2, 0));
}

TEST_F(GridTest, WithoutASpriteOnlyAWarningAndEarlierLinesStay) {
  engine::SetActive(*gridObject, true);
  grid->pixelSprite = nullptr;
  // The missing sprite has to be noticed before the old lines are cleared, or the list would end
  // up empty.
  grid->GenerateGrid();
  EXPECT_EQ(grid->lines.size(), 22u);
}

}  // namespace
