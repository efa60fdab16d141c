#include "engine/demos/BasicTestScenes.h"

#include "engine/core/ContentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

void RegisterEngineTestScenes() {
  if (ContentRegistry::FindScene(kBasicTestScene)) return;
  ContentRegistry::RegisterScene(kBasicTestScene, [] {
    GameObject& root = GameObject::Create("Root");
    root.SetTag("EditorOnly");
    GameObject& counter = GameObject::Create("Counter", &root.transform());
    counter.AddComponent<FrameCounter>();
    GameObject& hidden = GameObject::Create("Hidden", &root.transform());
    hidden.SetActive(false);
    hidden.AddComponent<FrameCounter>();
    GameObject& layered = GameObject::Create("Layered");
    layered.SetLayer(5);
  });
  ContentRegistry::RegisterScene(kEmptyTestScene, [] {});
}

}  // namespace engine
