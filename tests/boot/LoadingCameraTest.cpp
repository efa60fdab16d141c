// The loading overlay's own camera: found under its canvas, on from the show request to the
// end of the closing animation, and carried across the scene change it covers, in a scene
// without any camera of its own.
#include <gtest/gtest.h>

#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/Managers/LoadingManager.h"

namespace {

constexpr const char* kEmpty = "Tests/Boot/NoCameraScene";
constexpr const char* kOther = "Tests/Boot/OtherScene";

struct LoadingCameraTest : ::testing::Test {
  LoadingCameraTest() {
    engine::ContentRegistry::RegisterScene(kEmpty, [] { engine::CreateObject("Nothing"); });
    engine::ContentRegistry::RegisterScene(kOther, [] { engine::CreateObject("Other"); });
    // A canvas template with its camera beside the canvas; a transition without an animator
    // finishes each animation in the frame it starts.
    engine::ContentRegistry::RegisterTemplate(
        LoadingManager::canvasTemplatePath, [](engine::GameObject& root) {
          engine::Camera& camera =
              engine::AddComponentTo<engine::Camera>(engine::CreateObject("Eye", &engine::TransformOf(root)));
          camera.SetAboveOverlays(true);
          engine::GameObject& overlay = engine::CreateUIObject("Overlay", &engine::TransformOf(root));
          auto& canvas = engine::AddComponentTo<engine::Canvas>(overlay);
          canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
          canvas.SetWorldCamera(&camera);
        });
    engine::ContentRegistry::RegisterTemplate(LoadingManager::templateObjectPath,
                                              [](engine::GameObject& root) {
                                                engine::AddRectTransform(root);
                                                engine::AddComponentTo<UI_LoadingTransition>(root);
                                              });
    engine.Boot(kEmpty);
  }
  ~LoadingCameraTest() override { engine::ContentRegistry::Clear(); }
  engine::Engine engine;
};

TEST_F(LoadingCameraTest, TheCameraIsOnWhileTheOverlayShowsAndGoesOffAfterTheClosing) {
  ASSERT_TRUE(engine::Camera::allCameras().empty());
  LoadingManager* loading = LoadingManager::instance();
  loading->ShowLoading(true);
  engine::Camera* camera = loading->camera();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(engine::ActiveInHierarchy(camera->gameObject()));
  EXPECT_EQ(camera->name(), "Eye");
  // The transition sits under the canvas component, which draws with that camera.
  const auto* canvas = loading->transition()->GetComponentInParent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->worldCamera(), camera);
  engine.RunFrames(2);
  EXPECT_TRUE(loading->isShow());

  engine.scenes().LoadScene(kOther);  // the change the overlay covers
  engine.RunFrames(1);
  ASSERT_EQ(loading->camera(), camera);
  EXPECT_TRUE(LoadingManager::IsLoading());
  loading->ShowLoading(false);
  engine.RunFrames(2);
  EXPECT_FALSE(LoadingManager::IsLoading());
  EXPECT_FALSE(engine::ActiveInHierarchy(camera->gameObject()));
  loading->ShowLoading(true);  // the next change turns it on again
  EXPECT_TRUE(engine::ActiveInHierarchy(camera->gameObject()));
}

}  // namespace
