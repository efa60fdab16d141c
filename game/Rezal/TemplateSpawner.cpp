#include "game/Rezal/TemplateSpawner.h"

#include <cmath>
#include <string>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputState.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/DebugDraw.h"

namespace Rezal {

engine::GameObject* TemplateSpawner::SpawnTemplate(const engine::Ref<engine::GameObject>& prototype) {
  if (!prototype.Get()) return nullptr;
  if (innerBounds.x >= outerBounds.x && innerBounds.y >= outerBounds.y) {
    engine::Log::Error("TemplateSpawner: the inner rectangle covers the outer one; nothing is spawned.");
    return nullptr;
  }
  float x = 0.0f;
  float y = 0.0f;
  do {
    x = engine::Random::Range(-outerBounds.x / 2, outerBounds.x / 2);
    y = engine::Random::Range(-outerBounds.y / 2, outerBounds.y / 2);
  } while (std::fabs(x) < innerBounds.x / 2 && std::fabs(y) < innerBounds.y / 2);
  return engine::Instantiate(prototype, transform().position() + engine::Vector3(x, y, 0),
                             engine::Quaternion::identity);
}

void TemplateSpawner::Update() {
  const engine::InputState& in = engine::Engine::Current().input();
  for (std::size_t i = 0; i < 10 && i < templates.size(); ++i) {
    const std::string digit = std::to_string((i + 1) % 10);
    if (in.WasPressedThisFrame(engine::InputDevice::Keyboard, digit) ||
        in.WasPressedThisFrame(engine::InputDevice::Keyboard, "numpad" + digit))
      SpawnTemplate(templates[i]);
  }
  if (!showDebugLines) return;
  const engine::Vector3 c = transform().position();
  const auto rect = [&](engine::Vector2 size, engine::Color colour) {
    const float hx = size.x / 2;
    const float hy = size.y / 2;
    const engine::Vector3 p[4] = {c + engine::Vector3(-hx, -hy, 0), c + engine::Vector3(hx, -hy, 0),
                                  c + engine::Vector3(hx, hy, 0), c + engine::Vector3(-hx, hy, 0)};
    for (int k = 0; k < 4; ++k) engine::DebugDraw::Line(p[k], p[(k + 1) % 4], colour);
  };
  rect(innerBounds, engine::Color::green);
  rect(outerBounds, engine::Color::red);
}

}  // namespace Rezal
