#pragma once
// Lets the function-test driver set a prototype enemy's numbers after spawning it.
namespace Rezal {

class IMonsterStats {
 public:
  virtual ~IMonsterStats() = default;
  virtual void SetStats(float health, float damage) = 0;
};

}  // namespace Rezal
