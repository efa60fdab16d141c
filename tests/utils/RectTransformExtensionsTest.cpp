// Anchor presets and edge insets on UI rectangles.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Utils/RectTransformExtensions.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Presets = RectTransformExtensions::AnchorPresets;

namespace {

// A 1000 by 500 parent with a child anchored to its lower-left corner. The members are built in
// the order written, so the engine exists before the rectangles are created and outlives the
// references, and the parent is there when the child asks for it.
struct RectTransformExtensionsTest : ::testing::Test {
  engine::Engine engine;
  RectTransform& parent = *engine::RectTransformOf(engine::CreateUIObject("parent"));
  RectTransform& child = *engine::RectTransformOf(engine::CreateUIObject("child", &parent));

  RectTransformExtensionsTest() {
    parent.SetSizeDelta({1000, 500});
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0, 0});
    child.SetAnchoredPosition({100, 50});
  }
};

TEST_F(RectTransformExtensionsTest, PresetsMoveTheAnchorsNotTheElement) {
  const engine::Vector3 before = child.position();
  RectTransformExtensions::SetAnchoredPositionForNewAnchorPreset(child, Presets::MiddleCenter);
  EXPECT_EQ(child.anchorMin(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(child.anchorMax(), Vector2(0.5f, 0.5f));
  // The anchor moves from the corner to the parent's middle at (500, 250), so the same place is
  // now 100 - 500 = -400 and 50 - 250 = -200 from it.
  EXPECT_EQ(child.anchoredPosition(), Vector2(-400, -200));
  EXPECT_EQ(child.position(), before);

  struct Case {
    Presets preset;
    Vector2 min, max;
  };
  // The cases share one child, so each starts from the anchors the previous one left; the last
  // step also covers going from stretched back to a single anchor point.
  for (const Case& c :
       {Case{Presets::TopRight, {1, 1}, {1, 1}}, Case{Presets::BottomCenter, {0.5f, 0}, {0.5f, 0}},
        Case{Presets::StretchLeft, {0, 0}, {0, 1}}, Case{Presets::StretchAll, {0, 0}, {1, 1}},
        Case{Presets::TopLeft, {0, 1}, {0, 1}}}) {
    // The rectangle is relative to the element's own position, so adding the position gives a
    // centre that can be compared across presets. This works because nothing here rotates or
    // scales the element.
    const Vector2 center = child.rect().center() + Vector2(child.position().x, child.position().y);
    RectTransformExtensions::SetAnchoredPositionForNewAnchorPreset(child, c.preset);
    const std::string name = RectTransformExtensions::PresetName(c.preset);
    EXPECT_EQ(child.anchorMin(), c.min) << name;
    EXPECT_EQ(child.anchorMax(), c.max) << name;
    // The centre stays put, whatever the anchors' span does to the size.
    EXPECT_EQ(child.rect().center() + Vector2(child.position().x, child.position().y), center) << name;
  }
}

TEST_F(RectTransformExtensionsTest, UnsupportedPresetsAndPlainParentsChangeNothing) {
  engine::LogCapture capture;
  RectTransformExtensions::SetAnchoredPositionForNewAnchorPreset(child, Presets::BottomStretch);
  // A value outside the named presets is refused too, and the warning then shows its number
  // instead of a name.
  RectTransformExtensions::SetAnchoredPositionForNewAnchorPreset(child, static_cast<Presets>(17));
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "지원하지 않는 AnchorPreset: BottomStretch"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "지원하지 않는 AnchorPreset: 17"));
  EXPECT_EQ(child.anchorMin(), Vector2(0, 0));
  EXPECT_EQ(child.anchoredPosition(), Vector2(100, 50));

  RectTransform& loose = *engine::RectTransformOf(engine::CreateUIObject("loose"));
  loose.SetAnchoredPosition({3, 4});
  // Without a parent rectangle there is no size to convert with, so the current position comes
  // back unchanged along with an error in the log.
  EXPECT_EQ(RectTransformExtensions::GetAnchoredPositionForNewAnchors(loose, {1, 1}, {1, 1}), Vector2(3, 4));
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "RectTransform의 부모가 RectTransform이 아닙니다."));
}

TEST_F(RectTransformExtensionsTest, EdgeInsetsOfAStretchedElement) {
  child.SetAnchorMin({0, 0});
  child.SetAnchorMax({1, 1});
  child.SetSizeDelta({0, 0});
  child.SetAnchoredPosition({0, 0});
  RectTransformExtensions::SetLeft(child, 10);
  RectTransformExtensions::SetRight(child, 20);
  RectTransformExtensions::SetTop(child, 30);
  RectTransformExtensions::SetBottom(child, 40);
  // Insets count inwards from each edge: left and bottom go into offsetMin as they are, right and
  // top into offsetMax negated.
  EXPECT_EQ(child.offsetMin(), Vector2(10, 40));
  EXPECT_EQ(child.offsetMax(), Vector2(-20, -30));
  // What the insets leave of the parent: 1000 - 10 - 20 = 970 wide and 500 - 30 - 40 = 430 high.
  EXPECT_EQ(child.rect().size(), Vector2(970, 430));
}

}  // namespace
