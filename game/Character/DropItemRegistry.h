#pragma once
// A process-wide list of pickup transforms for code that wants every lying pickup without a
// physics query. Nothing in the game registers pickups in it yet; the run controller keeps
// its own sets of lying pickups.
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DropItemRegistry {
 public:
  // A null transform is ignored; a transform already listed is listed once.
  static void Add(engine::Transform* item);
  static void Remove(engine::Transform* item);
  // Empties the buffer, then fills it with the current items (destroyed ones are left out).
  static void GetSnapshot(std::vector<engine::Transform*>& buffer);
  static std::size_t Count();
  static void Clear();

 private:
  static std::vector<engine::Ref<engine::Transform>>& Items();
};
