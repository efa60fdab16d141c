#pragma once
// The six navigation values of a NavigateBase as a settings asset and as a plain
// object; kept for the data that carries them.
#include <cstdint>

#include "engine/core/Ref.h"

struct NavigationData {
  std::int32_t groupIndex = 0;
  std::int32_t index = 0;
  engine::Ref<engine::GameObject> rightNavigateObject;
  engine::Ref<engine::GameObject> leftNavigateObject;
  engine::Ref<engine::GameObject> upNavigateObject;
  engine::Ref<engine::GameObject> downNavigateObject;
};

struct NavigationSettings : NavigationData {};
