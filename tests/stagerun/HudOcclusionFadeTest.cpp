// Which HUD panels give way to the ship: a face counts as covering the ship when the ship's
// centre, or a point `margin` pixels beside it, lies on it; faceless holders lend their
// children's faces.
#include <gtest/gtest.h>

#include "content/stage/HudOcclusionFade.h"
#include "tests/support/CanvasFixture.h"

namespace {

struct HudOcclusionFadeTest : CanvasFixture {};

TEST_F(HudOcclusionFadeTest, AShipOnOrBesideAFaceIsCovered) {
  engine::GameObject& panel = Box("Earned", 1170, 620, 200, 170);  // x 1070..1270, y 535..705
  engine::Canvas::ForceUpdateCanvases();
  const engine::RectTransform& rect = *engine::RectTransformOf(panel);
  const struct {
    float x, y;
    bool covered;
  } cases[] = {{1170, 620, true}, {1050, 620, true},  // 20 px left of the edge, within the margin
               {1030, 620, false}, {1170, 500, false}, {1170, 510, true}};
  for (const auto& c : cases)
    EXPECT_EQ(HudOcclusionFade::Covers(rect, engine::Vector2(c.x, c.y), 28), c.covered) << c.x << "," << c.y;
}

TEST_F(HudOcclusionFadeTest, PanelsAreTheCanvasChildrenWithAFaceOrFacedChildren) {
  Box("Earned", 1170, 620, 200, 170);
  engine::GameObject& holder = engine::CreateUIObject("PlayerHP", &engine::TransformOf(*canvasObject));
  Box("HPBar", 250, 690, 460, 30, &engine::TransformOf(holder));
  engine::CreateUIObject("Empty", &engine::TransformOf(*canvasObject));
  auto& fade = engine::AddComponentTo<HudOcclusionFade>(*canvasObject);
  engine.Frame();
  EXPECT_EQ(fade.PanelCount(), 2u);
  EXPECT_NE(engine::FindComponent<engine::CanvasGroup>(holder), nullptr) << "the holder fades as one";
}

}  // namespace
