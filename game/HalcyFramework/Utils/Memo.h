#pragma once
// A note for authors placed on an object in a scene or template; no run-time effect.
#include <string>

#include "engine/core/Component.h"

class Memo : public engine::Component {
 public:
  std::string memo;
};
