#include "game/Rezal/SimpleItemDropper.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace Rezal {

int SimpleItemDropper::TestDrop() {
  if (!testTemplate.Get()) {
    engine::Log::Warning("SimpleItemDropper: no test template is set.");
    return 0;
  }
  const engine::Vector3 at = transform().position();
  int made = 0;
  for (int i = 0; i < dropCount; ++i) {
    // A point of the unit ball: its first two parts spread the drops inside the disc.
    engine::Vector3 p;
    do {
      p = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    } while (p.sqrMagnitude() > 1.0f);
    if (engine::Instantiate(testTemplate, engine::Vector3(at.x + p.x * dropRadius, at.y + p.y * dropRadius, 0),
                            engine::Quaternion::identity))
      ++made;
  }
  return made;
}

}  // namespace Rezal
