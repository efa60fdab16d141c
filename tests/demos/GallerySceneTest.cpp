// The UI gallery scene builds, lays out and answers the pointer.
#include <gtest/gtest.h>

#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/demos/UIGalleryScene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystems/EventSystem.h"

namespace {

using namespace engine;

TEST(GalleryScene, LoadsWithItsListStackedAndClickable) {
  // The size is fixed before the engine boots because the pointer positions below are pixels of a
  // 1280x720 screen.
  Screen::SetSize(1280, 720);
  Engine engine;
  RegisterUIGalleryScene();
  ASSERT_TRUE(engine.Boot(kUIGalleryTestScene));
  engine.RunFrames(2);
  GameObject* canvas = engine.world().FindByName("Canvas");
  ASSERT_NE(nullptr, canvas);
  Transform* content = engine::TransformOf(*canvas).Find("Scroll View/Viewport/Content");
  ASSERT_NE(nullptr, content);
  // Guards the GetChild calls below, which need at least two rows.
  ASSERT_EQ(30, content->childCount());
  // Rows 52 high with 6 between, top to bottom.
  const float top0 = engine::RectTransformOf(content->GetChild(0)->gameObject())->GetWorldCorners()[1].y;
  const float top1 = engine::RectTransformOf(content->GetChild(1)->gameObject())->GetWorldCorners()[1].y;
  // The 58 is one row and one gap, 52 + 6. It is positive because y grows upward.
  EXPECT_NEAR(58.0f, top0 - top1, 0.01f);
  std::vector<RaycastResult> hits;
  // Half of 52 is 26, so the pointer lands in the middle of the first row.
  EventSystem::RaycastAll(Vector2(900, top0 - 26), hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ("Row 0", engine::NameOf(*hits.front().gameObject));
  // Rows scrolled below the viewport take no hits.
  EventSystem::RaycastAll(Vector2(900, 40), hits);
  // The list is reused, so this relies on RaycastAll dropping the earlier Row 0 hit. Hits on other
  // objects are allowed, and so is no hit.
  for (const RaycastResult& h : hits)
    EXPECT_EQ(std::string::npos, engine::NameOf(*h.gameObject).find("Row")) << engine::NameOf(*h.gameObject);
}

}  // namespace
