// The fit rectangle, fit-to-screen panels, HUD edges and rect overrides.
#include <gtest/gtest.h>

#include "PhoneFixture.h"
#include "engine/core/ObjectCalls.h"
#include "engine/ui/rendering/Mask.h"
#include "engine/ui/rendering/RectMask2D.h"
#include "game/UI/Mobile/MobileFitToScreen.h"
#include "game/UI/Mobile/MobileFitUtility.h"
#include "game/UI/Mobile/MobileMatchHudEdges.h"
#include "game/UI/Mobile/MobileRectOverride.h"
#include "game/UI/Mobile/MobileUIScaler.h"

namespace mobileui {
namespace {

// The safe area is given in screen pixels and the answer in canvas units, so each edge is carried
// over as a fraction of the pixel rectangle. Here a unit is 1.5 pixels: 80 pixels cut off on the
// left are 80 / 2400 of the width, or 53.33 units, and xMin moves from -800 to -746.67.
TEST(FitRect, SafeAreaEdgesMoveInByTheirShareOfThePixelRectangle) {
  const Rect canvasRect(-800, -360, 1600, 720);
  const Rect pixels(0, 0, 2400, 1080);
  struct Case {
    Rect safe;
    bool inside;
    Rect want;
  };
  const Case cases[] = {
      {Rect(0, 0, 2400, 1080), true, canvasRect},                            // no notch: all of it
      {Rect(80, 0, 2320, 1080), true, Rect::MinMaxRect(-800 + 1600 * 80.0f / 2400, -360, 800, 360)},
      {Rect(96, 40, 2208, 1040), true, Rect::MinMaxRect(-736, -360 + 720 * 40.0f / 1080, 736, 360)},
      {Rect(96, 40, 2208, 1040), false, canvasRect},                         // not asked
      {Rect(0, 0, 0, 0), true, canvasRect},                                  // nothing reported
  };
  for (const Case& c : cases) {
    const Rect r = MobileFitUtility::FitRectFor(canvasRect, pixels, c.safe, c.inside);
    EXPECT_NEAR(r.xMin(), c.want.xMin(), 1e-3f);
    EXPECT_NEAR(r.xMax(), c.want.xMax(), 1e-3f);
    EXPECT_NEAR(r.yMin(), c.want.yMin(), 1e-3f);
    EXPECT_NEAR(r.yMax(), c.want.yMax(), 1e-3f);
  }
}

using MeasureTest = PhoneFixture;

TEST_F(MeasureTest, OnlyTheMasksOwnRectCountsInsideAClippingMask) {
  // A list 100 high whose rows reach 300 down: clipped, only the list's rect counts.
  GameObject& panel = Box("Panel", Vector2(0, 0), Vector2(200, 100));
  GameObject& list = Box("List", Vector2(0, 0), Vector2(180, 100), &engine::TransformOf(panel));
  // Centred at -100 and 300 high, the rows span -250 to 50, while the panel and the list both span
  // -50 to 50. The lower edge alone therefore tells whether the rows were counted.
  Box("Rows", Vector2(0, -100), Vector2(180, 300), &engine::TransformOf(list));
  const Matrix4x4 toCanvas = engine::TransformOf(*canvasObject).worldToLocalMatrix();
  // Measures afresh on each call, so the same expression can be checked after every change to the
  // masks.
  const auto measure = [&] {
    return MobileFitUtility::MeasureContent(*engine::RectTransformOf(panel), toCanvas, 1, 10000, 10000,
                                            nullptr);
  };
  EXPECT_FLOAT_EQ(measure().yMin, -250) << "no mask: the rows count";
  // The list already carries an Image from Box, which is the graphic the stencil mask needs.
  Mask& stencil = engine::AddComponentTo<Mask>(list);
  EXPECT_FLOAT_EQ(measure().yMin, -50) << "a stencil mask with a graphic clips";
  engine::FindComponent<Image>(list)->SetEnabled(false);
  EXPECT_FLOAT_EQ(measure().yMin, -250) << "without its graphic it clips nothing";
  engine::FindComponent<Image>(list)->SetEnabled(true);
  // The stencil mask is switched off so that the rectangular one is the only thing that can clip
  // in the next check.
  stencil.SetEnabled(false);
  engine::AddComponentTo<RectMask2D>(list);
  EXPECT_FLOAT_EQ(measure().yMin, -50) << "a rectangular clip";
}

// Runs with the scaler on preset 3, which enlarges the UI by 1.5. The scaler exists before any
// panel is made, so panels start under that scale.
struct FitToScreenTest : PhoneFixture {
  FitToScreenTest() {
    engine::AddComponentTo<MobileUIScaler>(engine::CreateObject("MobileUIScaler")).currentPresetIndex = 3;
  }
  // Returns the fitting component; the panel object itself is handed out through the optional
  // pointer for tests that read or write its transform.
  MobileFitToScreen& Panel(float height, GameObject** out = nullptr) {
    GameObject& panel = Box("Panel", Vector2(0, 0), Vector2(200, height));
    if (out) *out = &panel;
    return engine::AddComponentTo<MobileFitToScreen>(panel);
  }
};

TEST_F(FitToScreenTest, ContentThatFitsIsNeverScaled) {
  GameObject* panel = nullptr;
  MobileFitToScreen& fit = Panel(200, &panel);
  Step();
  Step(0.1f);
  EXPECT_FLOAT_EQ(fit.factor(), 1.0f);
  EXPECT_EQ(engine::TransformOf(*panel).localScale(), Vector3(1, 1, 1));
}

TEST_F(FitToScreenTest, AtUiScaleOneAndAHalfItStopsAtTwoThirdsAndKeepTargetsKeepTheirSize) {
  GameObject* panel = nullptr;
  MobileFitToScreen& fit = Panel(600, &panel);
  GameObject& dim = StretchBox("Dim", engine::TransformOf(*panel));
  engine::AddComponentTo<Image>(dim);
  fit.keepScreenSize.emplace_back(engine::RectTransformOf(dim));
  // The component was already running when the list was filled, so it is restarted with the target
  // in place.
  fit.SetEnabled(false);
  fit.SetEnabled(true);
  Step();
  Step(0.1f);
  EXPECT_NEAR(engine::TransformOf(*panel).localScale().x, 1 / 1.5f, 1e-4f);
  EXPECT_NEAR(engine::TransformOf(dim).localScale().x, 1.5f, 1e-3f);
  EXPECT_EQ(log.Count("[MobileFitToScreen] 'Panel'은(는) 화면 맞춤 하한"), 1);
  // Switching off must undo both writes, the panel's shrink and the target's counter-scale, or the
  // next start would build on scaled values.
  fit.SetEnabled(false);
  EXPECT_EQ(engine::TransformOf(*panel).localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(engine::TransformOf(dim).localScale(), Vector3(1, 1, 1));
}

TEST_F(FitToScreenTest, AnAnimationRescalingThePanelEveryFrameMakesItGiveUpOnce) {
  GameObject* panel = nullptr;
  Panel(600, &panel);
  Step();
  Step();
  // Each write undoes the fit of the frame before; the third in a row ends it.
  for (int i = 0; i < 10; ++i) {
    // The x scale runs from 1.00 to 1.09 and differs on each pass, so every write looks like a new
    // outside change.
    engine::TransformOf(*panel).SetLocalScale(Vector3(1.0f + 0.01f * static_cast<float>(i), 1, 1));
    Step(0.05f);
  }
  EXPECT_EQ(log.Count("번 연달아 바꿔서 화면 맞춤을 그만둡니다"), 1);
  // The last value written by the loop, for i = 9, is still there: after giving up, the component
  // no longer touches the scale.
  EXPECT_NEAR(engine::TransformOf(*panel).localScale().x, 1.09f, 1e-5f);
}

struct HudEdgesTest : PhoneFixture {
  GameObject* hud = nullptr;
  // The HUD stretches over the whole canvas, so anchors on its right side lie on the canvas edge
  // and gaps can be compared with CanvasRect directly.
  HudEdgesTest() { hud = &StretchBox("Hud", engine::TransformOf(*canvasObject)); }
  // A widget pinned to the right edge, ending `gap` units before it.
  GameObject& RightWidget(float gap) {
    GameObject& g = Box("Right", Vector2(0, 0), Vector2(100, 40), &engine::TransformOf(*hud));
    engine::RectTransformOf(g)->SetAnchorMin(Vector2(1, 0.5f));
    engine::RectTransformOf(g)->SetAnchorMax(Vector2(1, 0.5f));
    // The position is measured from the anchors to the widget's centre, so it is set after them,
    // and half the width of 100 is added to the gap. A gap of 100 puts the centre at -150 and the
    // right side at -100.
    engine::RectTransformOf(g)->SetAnchoredPosition(Vector2(-gap - 50, 0));
    return g;
  }
};

// The right widget ends 100 before the canvas edge, and the left edge is taken as 100 in from the
// other side. The left inset of 10 applies to that side only, while a target's own inset applies
// to both: the fill runs from L + 116 to R - 106.
TEST_F(HudEdgesTest, WithoutALeftReferenceTheRightEdgeIsMirroredAndTargetsKeepTheirInset) {
  GameObject& right = RightWidget(100);
  GameObject& bar = Box("Bar", Vector2(0, 300), Vector2(500, 20), &engine::TransformOf(*hud));
  GameObject& fill = Box("Fill", Vector2(0, 250), Vector2(500, 20), &engine::TransformOf(*hud));
  auto& edges = engine::AddComponentTo<MobileMatchHudEdges>(*hud);
  // Kept off while its fields are filled in, so that it starts with the complete setup.
  edges.SetEnabled(false);
  edges.rightReference = engine::RectTransformOf(right);
  edges.leftEdgeInset = 10;
  edges.targets = {{engine::RectTransformOf(bar), 0}, {engine::RectTransformOf(fill), 6}};
  edges.SetEnabled(true);
  Step();
  // Brings the layout up to date before corners are read from it.
  Canvas::ForceUpdateCanvases();
  const float L = CanvasRect().xMin(), R = CanvasRect().xMax();
  auto edgesOf = [](GameObject& g) {
    const auto corners = engine::RectTransformOf(g)->GetWorldCorners();
    return std::pair<float, float>(corners[0].x, corners[2].x);
  };
  // World corners are turned into canvas units by subtracting the canvas origin and dividing by
  // the scale factor; only then do they compare with L and R.
  const float toCanvas = 1 / canvas->scaleFactor();
  const float originX = engine::TransformOf(*canvasObject).position().x;
  const auto [barL, barR] = edgesOf(bar);
  EXPECT_NEAR((barL - originX) * toCanvas, L + 100 + 10, 0.05f);
  EXPECT_NEAR((barR - originX) * toCanvas, R - 100, 0.05f);
  const auto [fillL, fillR] = edgesOf(fill);
  EXPECT_NEAR((fillL - originX) * toCanvas, L + 100 + 10 + 6, 0.05f);
  EXPECT_NEAR((fillR - originX) * toCanvas, R - 100 - 6, 0.05f);
  // Leaving the left reference unset is a valid setup and gives no warning, unlike a reference
  // that is set but inactive.
  EXPECT_EQ(edges.warned(), 0u);
  // Stopping gives back exactly what it found.
  edges.SetEnabled(false);
  EXPECT_EQ(engine::RectTransformOf(bar)->sizeDelta(), Vector2(500, 20));
  EXPECT_EQ(engine::RectTransformOf(bar)->anchoredPosition(), Vector2(0, 300));
}

TEST_F(HudEdgesTest, AnInactiveLeftReferenceWarnsOnceAndTheMirroredEdgeIsUsed) {
  GameObject& right = RightWidget(100);
  GameObject& left = Box("Left", Vector2(-600, 0), Vector2(100, 40), &engine::TransformOf(*hud));
  engine::SetActive(left, false);
  GameObject& bar = Box("Bar", Vector2(0, 300), Vector2(500, 20), &engine::TransformOf(*hud));
  auto& edges = engine::AddComponentTo<MobileMatchHudEdges>(*hud);
  edges.SetEnabled(false);
  edges.leftReference = engine::RectTransformOf(left);
  edges.rightReference = engine::RectTransformOf(right);
  edges.targets = {{engine::RectTransformOf(bar), 0}};
  // With no delay between rechecks, the second Step meets the inactive reference again, which is
  // what makes the count of one warning meaningful.
  edges.recheckInterval = 0;
  edges.SetEnabled(true);
  Step();
  Step();
  // Both sides lose 100: the right from its reference and the left from the mirror. The inactive
  // widget at -600 has no influence.
  EXPECT_NEAR(engine::RectTransformOf(bar)->sizeDelta().x, CanvasRect().width - 200, 0.05f);
  EXPECT_EQ(log.Count("대칭한 위치를 왼쪽 끝으로 씁니다"), 1);
}

TEST_F(HudEdgesTest, RectOverridesMoveEdgeAnchoredElementsOutOfTheSafeAreaCutAndRestore) {
  GameObject& edge = Box("Edge", Vector2(0, 0), Vector2(80, 40), &engine::TransformOf(*hud));
  GameObject& centre = Box("Centre", Vector2(0, 0), Vector2(80, 40), &engine::TransformOf(*hud));
  auto& over = engine::AddComponentTo<MobileRectOverride>(*hud);
  over.SetEnabled(false);
  MobileRectOverride::Entry left;
  left.target = engine::RectTransformOf(edge);
  left.anchorMin = left.anchorMax = Vector2(0, 0.5f);
  left.anchoredPosition = Vector2(50, 0);
  left.insetBySafeArea = true;
  MobileRectOverride::Entry middle;
  middle.target = engine::RectTransformOf(centre);
  middle.anchoredPosition = Vector2(0, 10);
  // It asks for the inset as well, but its expected x stays 0: an element anchored at the centre
  // is not shifted by a cut at the edge.
  middle.insetBySafeArea = true;
  // Listed twice: both apply, the lower entry's values show.
  MobileRectOverride::Entry again = middle;
  again.anchoredPosition = Vector2(0, 20);
  over.entries = {left, middle, again};
  // The results are read without a Step in between, so the overrides have to be applied during
  // enabling.
  over.SetEnabled(true);
  // The phone's 96-pixel cut-out on the left is 64 units of a 1.5-pixel canvas unit.
  EXPECT_NEAR(engine::RectTransformOf(edge)->anchoredPosition().x, 50 + 96 / 1.5f, 1e-3f);
  EXPECT_EQ(engine::RectTransformOf(centre)->anchoredPosition(), Vector2(0, 20));
  EXPECT_EQ(log.Count("두 번 이상 있습니다"), 1);
  over.SetEnabled(false);
  EXPECT_EQ(engine::RectTransformOf(edge)->anchorMin(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(engine::RectTransformOf(edge)->anchoredPosition(), Vector2(0, 0));
  // For the target listed twice, the value to restore is the one from before the first entry.
  // Saving it again at the second entry would bring back (0, 10).
  EXPECT_EQ(engine::RectTransformOf(centre)->anchoredPosition(), Vector2(0, 0));
}

}  // namespace
}  // namespace mobileui
