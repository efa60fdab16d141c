#pragma once
// A UI behaviour navigated by explicit links to the scene objects right, left, above and
// below it. A link reads as the INavigate on the linked object; setting a link to
// something that is not a scene component clears it.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/Input/INavigate.h"

class NavigateBase : public HalcyUIBehaviour, public INavigate {
 public:
  std::int32_t navigateGroupIndex = 0;
  std::int32_t navigateIndex = 0;
  engine::Ref<engine::GameObject> rightKeyNavigateObject;
  engine::Ref<engine::GameObject> leftKeyNavigateObject;
  engine::Ref<engine::GameObject> upKeyNavigateObject;
  engine::Ref<engine::GameObject> downKeyNavigateObject;

  INavigate* Right() const override { return Linked(rightKeyNavigateObject); }
  void SetRight(INavigate* value) override { rightKeyNavigateObject = ObjectOf(value); }
  INavigate* Left() const override { return Linked(leftKeyNavigateObject); }
  void SetLeft(INavigate* value) override { leftKeyNavigateObject = ObjectOf(value); }
  INavigate* Up() const override { return Linked(upKeyNavigateObject); }
  void SetUp(INavigate* value) override { upKeyNavigateObject = ObjectOf(value); }
  INavigate* Down() const override { return Linked(downKeyNavigateObject); }
  void SetDown(INavigate* value) override { downKeyNavigateObject = ObjectOf(value); }
  std::int32_t NavigateGroupIndex() const override { return navigateGroupIndex; }
  void SetNavigateGroupIndex(std::int32_t value) override { navigateGroupIndex = value; }
  std::int32_t NavigateIndex() const override { return navigateIndex; }
  void SetNavigateIndex(std::int32_t value) override { navigateIndex = value; }

 private:
  static INavigate* Linked(const engine::Ref<engine::GameObject>& object);
  static engine::GameObject* ObjectOf(INavigate* value);
};
