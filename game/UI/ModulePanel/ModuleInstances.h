#pragma once
// Creates a copy of a template by address under a parent at local position zero, and hands
// back one component of it; none (logged by the loader) when the template is missing.
#include <string>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"

template <class T>
T* InstantiateTemplate(const std::string& address, engine::Transform* parent) {
  engine::Ref<engine::GameObject> prototype = ResourceLoader::instance()->LoadTemplate(address);
  if (!prototype) return nullptr;
  engine::GameObject* copy = engine::Instantiate(prototype, parent);
  if (!copy) return nullptr;
  engine::TransformOf(*copy).SetLocalPosition(engine::Vector3(0, 0, 0));
  return engine::FindComponent<T>(*copy);
}
