/*
 * Turns digit key presses into template copies placed at random around the spawner, then draws
 * both rectangles while the debug lines are on. Update polls the keys once per frame and hands the
 * matching template to SpawnTemplate, which can also be called directly.
 */
#include "game/Rezal/TemplateSpawner.h"

#include <cmath>
#include <string>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Rezal/OverlayDrawing.h"

namespace Rezal {

engine::GameObject* TemplateSpawner::SpawnTemplate(const engine::Ref<engine::GameObject>& prototype) {
  if (!prototype.Get()) return nullptr;
  if (innerBounds.x >= outerBounds.x && innerBounds.y >= outerBounds.y) {
    engine::Log::Error("TemplateSpawner: the inner rectangle covers the outer one; nothing is spawned.");
    return nullptr;
  }
  float x = 0.0f;
  float y = 0.0f;
  // Draws points over the outer rectangle until one falls outside the inner. With sides 10 and 5,
  // a quarter of the draws are repeated. The check above keeps this loop from running forever when
  // no ring exists.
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
    // Index 0 gives "1", and index 9 gives 10 % 10, so the tenth template is on "0".
    const std::string digit = std::to_string((i + 1) % 10);
    if (in.WasPressedThisFrame(engine::InputDevice::Keyboard, digit) ||
        in.WasPressedThisFrame(engine::InputDevice::Keyboard, "numpad" + digit))
      SpawnTemplate(templates[i]);
  }
  if (!showDebugLines) return;
  DrawOverlayRect(transform().position(), innerBounds, engine::Color::green);
  DrawOverlayRect(transform().position(), outerBounds, engine::Color::red);
}

}  // namespace Rezal
