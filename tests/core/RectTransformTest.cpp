// UI rectangles placed by anchors: sizes, anchored positions kept across parent changes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

struct RectTransforms : ::testing::Test {
  engine::Engine engine;
  RectTransform& panel = *engine::RectTransformOf(engine::CreateUIObject("panel"));

  RectTransforms() { panel.SetSizeDelta({1000, 500}); }

  RectTransform& Child(const char* name, Vector2 anchorMin, Vector2 anchorMax, Transform* parent = nullptr) {
    RectTransform& rt = *engine::RectTransformOf(
        engine::CreateUIObject(name, parent ? parent : static_cast<Transform*>(&panel)));
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    return rt;
  }
};

TEST_F(RectTransforms, SizeFollowsAnchorsAndOffsetsSetTheInsets) {
  RectTransform& stretched = Child("stretched", {0, 0}, {1, 1});
  stretched.SetSizeDelta({-20, -40});
  EXPECT_EQ(stretched.rect(), Rect(-490, -230, 980, 460));

  // Insets from the parent's edges: left 10, bottom 20, right 30, top 40.
  stretched.SetOffsetMin({10, 20});
  stretched.SetOffsetMax({-30, -40});
  EXPECT_EQ(stretched.rect().size(), Vector2(960, 440));
  EXPECT_EQ(stretched.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(stretched.offsetMax(), Vector2(-30, -40));
  // Its lower-left corner in the panel's space: panel's corner (-500, -250) plus the insets.
  const auto corners = stretched.GetWorldCorners();
  EXPECT_EQ(corners[0], Vector3(-490, -230, 0));
  EXPECT_EQ(corners[2], Vector3(470, 210, 0));

  stretched.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_FLOAT_EQ(stretched.rect().width, 300);
  EXPECT_FLOAT_EQ(stretched.sizeDelta().x, -700);
}

TEST_F(RectTransforms, ChildrenKeepTheirAnchoredPositionsWhenTheParentChanges) {
  RectTransform& corner = Child("corner", {1, 1}, {1, 1});
  corner.SetAnchoredPosition({-10, -10});
  EXPECT_EQ(corner.localPosition(), Vector3(490, 240, 0));
  RectTransform& stretched = Child("stretched", {0, 0}, {1, 1});
  stretched.SetSizeDelta({0, 0});
  RectTransform& inner = Child("inner", {0, 1}, {0, 1}, &stretched);
  inner.SetAnchoredPosition({5, -5});

  panel.SetSizeDelta({1200, 600});
  EXPECT_EQ(corner.anchoredPosition(), Vector2(-10, -10));
  EXPECT_EQ(corner.localPosition(), Vector3(590, 290, 0));
  // A grandchild follows through a stretched child.
  EXPECT_EQ(stretched.rect().size(), Vector2(1200, 600));
  EXPECT_EQ(inner.localPosition(), Vector3(-595, 295, 0));

  // Moving the pivot moves the rectangle, not the pivot's anchored position.
  panel.SetPivot({0, 0});
  EXPECT_EQ(panel.rect(), Rect(0, 0, 1200, 600));
  EXPECT_EQ(corner.localPosition(), Vector3(1190, 590, 0));
}

TEST_F(RectTransforms, ReparentingKeepsLocalValuesOrWorldPlacement) {
  RectTransform& other = *engine::RectTransformOf(engine::CreateUIObject("other"));
  other.SetSizeDelta({200, 100});
  other.SetLocalPosition({1000, 0, 0});
  RectTransform& item = Child("item", {0, 0}, {0, 0});
  item.SetAnchoredPosition({50, 50});

  // As a template goes under a panel: the anchored position is kept.
  item.SetParent(&other, false);
  EXPECT_EQ(item.anchoredPosition(), Vector2(50, 50));
  EXPECT_EQ(item.localPosition(), Vector3(-50, 0, 0));

  // Kept in place in the world: the anchored position follows.
  item.SetParent(&panel, true);
  EXPECT_EQ(item.position(), Vector3(950, 0, 0));
  EXPECT_EQ(item.anchoredPosition(), Vector2(1450, 250));

  // A parent that is no rect transform counts as an empty rectangle.
  GameObject& plain = engine::CreateObject("plain");
  item.SetParent(&engine::TransformOf(plain), false);
  EXPECT_EQ(item.parentRectTransform(), nullptr);
  EXPECT_EQ(item.rect(), Rect(-50, -50, 100, 100));
}

TEST_F(RectTransforms, AnObjectBecomesAUiElementInPlace) {
  GameObject& root = engine::CreateObject("root", &panel);
  engine::TransformOf(root).SetLocalPosition({7, 8, 9});
  GameObject& child = engine::CreateObject("child", &engine::TransformOf(root));
  engine::Ref<engine::Transform> old(&engine::TransformOf(root));

  RectTransform& rt = engine::AddRectTransform(root);
  EXPECT_FALSE(old);  // the plain transform is gone, and its handles read null
  EXPECT_EQ(&engine::TransformOf(root), &rt);
  EXPECT_EQ(&engine::AddRectTransform(root), &rt) << "a second call changes nothing";
  EXPECT_EQ(rt.parent(), &panel);
  EXPECT_EQ(panel.GetChild(0), &rt);
  EXPECT_EQ(engine::TransformOf(child).parent(), &rt);
  EXPECT_EQ(rt.localPosition(), Vector3(7, 8, 9));
  engine.Frame();
  engine::Destroy(&panel.gameObject());
  engine.Frame();  // tearing down the converted subtree is clean under the sanitizers
}

}  // namespace
