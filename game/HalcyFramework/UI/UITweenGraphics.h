#pragma once
// The graphics a per-graphic UI tween works on: those of its own object, or of its
// object and all its descendants (inactive ones included).
#include <vector>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

inline std::vector<engine::Ref<engine::Graphic>> CollectTweenGraphics(engine::GameObject& object,
                                                                      bool includeChildren) {
  std::vector<engine::Ref<engine::Graphic>> out;
  const auto found = includeChildren ? engine::FindComponentsInChildren<engine::Graphic>(object, true)
                                     : engine::FindComponents<engine::Graphic>(object);
  out.reserve(found.size());
  for (engine::Graphic* g : found) out.emplace_back(g);
  return out;
}
