#pragma once
// Lets the function-test driver set a prototype enemy's numbers after spawning it.
namespace engine {
class GameObject;
}

namespace Rezal {

class IMonsterStats {
 public:
  virtual ~IMonsterStats() = default;
  virtual void SetStats(float health, float damage) = 0;
};

// The first IMonsterStats among an object's components, or nullptr.
IMonsterStats* FindMonsterStats(const engine::GameObject& object);

}  // namespace Rezal
