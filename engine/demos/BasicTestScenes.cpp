/*
 * Registers two small built-in scenes with ContentRegistry: one with a few tagged, nested,
 * inactive and layered objects, and one that creates no objects at all.
 */
#include "engine/demos/BasicTestScenes.h"

#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"

namespace engine {

void RegisterEngineTestScenes() {
  // Both scenes are registered together, so finding the first is enough to skip both.
  if (ContentRegistry::FindScene(kBasicTestScene)) return;
  ContentRegistry::RegisterScene(kBasicTestScene, [] {
    GameObject& root = engine::CreateObject("Root");
    engine::SetTag(root, "EditorOnly");
    GameObject& counter = engine::CreateObject("Counter", &engine::TransformOf(root));
    engine::AddComponentTo<FrameCounter>(counter);
    GameObject& hidden = engine::CreateObject("Hidden", &engine::TransformOf(root));
    engine::SetActive(hidden, false);
    engine::AddComponentTo<FrameCounter>(hidden);
    GameObject& layered = engine::CreateObject("Layered");
    engine::SetLayer(layered, 5);
  });
  ContentRegistry::RegisterScene(kEmptyTestScene, [] {});
}

}  // namespace engine
