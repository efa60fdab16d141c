// Popup fitting: open popups shrink about their pivot into the safe area minus the margin,
// never below the on-screen floor, their rectangle growing by the inverse factor.
#include <gtest/gtest.h>

#include "PhoneFixture.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"
#include "game/UI/Mobile/MobileFitBounds.h"
#include "game/UI/Mobile/MobileUIScaler.h"

namespace mobileui {
namespace {

class TestPopup : public PopupBaseBehaviour {
 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float) override {}
};

// At "D 1.5" the 2400x1080 phone's canvas is 1066.7 x 480 units and its safe area
// (40 px off the bottom) 462.2 units high; the margin is 16 / 1.5 units.
constexpr float kSafeHeight = (1080.0f - 40.0f) / 2.25f;

struct PopupFitTest : PhoneFixture {
  MobileUIScaler* sizes = nullptr;
  void UsePreset(int index) {
    sizes = &engine::AddComponentTo<MobileUIScaler>(engine::CreateObject("MobileUIScaler"));
    sizes->currentPresetIndex = index;
  }
  // A full-screen popup root with one centred panel of the given height.
  RectTransform& OpenPopup(const std::string& name, float panelHeight, bool withBounds, RectTransform** panel = nullptr,
                           Transform* parent = nullptr) {
    GameObject& root = StretchBox(name, parent ? *parent : engine::TransformOf(*canvasObject));
    engine::AddComponentTo<TestPopup>(root);
    GameObject& p = Box("Panel", Vector2(0, 0), Vector2(600, panelHeight), &engine::TransformOf(root));
    if (withBounds) engine::AddComponentTo<MobileFitBounds>(p);
    if (panel) *panel = engine::RectTransformOf(p);
    return *engine::RectTransformOf(root);
  }
};

TEST_F(PopupFitTest, APopupTwiceTheSafeAreaStopsAtTheFloorAndItsRectangleGrows) {
  UsePreset(3);
  RectTransform& root = OpenPopup("Tall", 2 * kSafeHeight, /*withBounds=*/true);
  Step();
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(root.localScale().x, 0.8f, 1e-4f);  // 1.2 / 1.5, not 0.5
  EXPECT_NEAR(root.localScale().y, 0.8f, 1e-4f);
  EXPECT_FLOAT_EQ(root.localScale().z, 1.0f);
  EXPECT_NEAR(root.rect().width, CanvasRect().width / 0.8f, 0.05f);
  EXPECT_NEAR(root.rect().height, CanvasRect().height / 0.8f, 0.05f);
  EXPECT_EQ(log.Count("화면 맞춤 하한"), 1);
  // A second one is fitted alike without a second warning.
  RectTransform& again = OpenPopup("Tall2", 2 * kSafeHeight, true);
  Step();
  EXPECT_NEAR(again.localScale().x, 0.8f, 1e-4f);
  EXPECT_EQ(log.Count("화면 맞춤 하한"), 1);
}

TEST_F(PopupFitTest, WithBoundsItIsFittedOnlyWhenItOpens) {
  UsePreset(3);
  RectTransform* panel = nullptr;
  RectTransform& root = OpenPopup("Bounded", 400, true, &panel);
  Step();
  const float opened = root.localScale().x;
  panel->SetSizeDelta(Vector2(600, 470));
  Step(0.6f);  // a scan, and the settle time would be running
  Step(0.6f);
  EXPECT_FLOAT_EQ(root.localScale().x, opened);
}

TEST_F(PopupFitTest, MeasuredPopupsShrinkWhileSettlingAndNeverGrowBack) {
  UsePreset(3);
  RectTransform* panel = nullptr;
  RectTransform& root = OpenPopup("Measured", 500, false, &panel);
  Step();
  // The bottom edge binds: 211.6 units of room below the pivot for 250 of content.
  const float bottomRoom = kSafeHeight - 240 - 16 / 1.5f;
  EXPECT_NEAR(root.localScale().x, bottomRoom / 250, 2e-3f);
  panel->SetSizeDelta(Vector2(600, 540));  // the opening animation grows it
  Step(0.1f);
  EXPECT_NEAR(root.localScale().x, 0.8f, 1e-4f);
  panel->SetSizeDelta(Vector2(600, 300));
  Step(0.1f);
  Step(0.6f);
  EXPECT_NEAR(root.localScale().x, 0.8f, 1e-4f);
}

TEST_F(PopupFitTest, NestedPopupsAndPresetsAtTheFloorAreLeftAlone) {
  UsePreset(1);  // "B 1.2": the floor is 1.2 / 1.2
  RectTransform& outer = OpenPopup("Outer", 2 * kSafeHeight, true);
  Step();
  EXPECT_FLOAT_EQ(outer.localScale().x, 1.0f);

  sizes->currentPresetIndex = 3;
  RectTransform& inner = OpenPopup("Inner", 2 * kSafeHeight, true, nullptr, &outer);
  Step();
  Step(0.6f);
  EXPECT_NEAR(outer.localScale().x, 0.8f, 1e-4f);
  EXPECT_FLOAT_EQ(inner.localScale().x, 1.0f);  // shrinks with its outer popup only
}

TEST_F(PopupFitTest, APopupOnItsOwnCanvasHasItsContentFittedAndTheDimmerStillCoversTheScreen) {
  UsePreset(3);
  GameObject& root = engine::CreateUIObject("OwnCanvas");
  engine::AddComponentTo<Canvas>(root).SetSortingOrder(50);
  engine::AddComponentTo<CanvasScaler>(root).SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  engine::AddComponentTo<TestPopup>(root);
  GameObject& dim = StretchBox("Dim", engine::TransformOf(root));
  engine::AddComponentTo<Image>(dim);
  GameObject& panel = Box("Panel", Vector2(0, 0), Vector2(600, 2 * kSafeHeight), &engine::TransformOf(root));
  engine::AddComponentTo<MobileFitBounds>(panel);
  Step();
  Canvas::ForceUpdateCanvases();
  RectTransform* content = engine::RectTransformOf(panel)->parentRectTransform();
  ASSERT_NE(content, engine::RectTransformOf(root));
  EXPECT_NEAR(content->localScale().x, 0.8f, 1e-4f);
  EXPECT_EQ(engine::TransformOf(dim).parent(), &content->transform());
  EXPECT_NEAR(engine::RectTransformOf(dim)->rect().height * 0.8f,
              engine::RectTransformOf(root)->rect().height, 0.05f);
}

}  // namespace
}  // namespace mobileui
