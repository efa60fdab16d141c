#pragma once
// The scene's store of death-effect fragments: a burst takes resting pieces and a piece
// that has faded goes back to rest (inactive) instead of being destroyed, so once the pool
// has grown to the largest burst load no more objects are made. Past `maxPieces` live at
// once a burst simply throws fewer pieces.
//
//   if (DeathFragment* piece = DeathFragmentPool::instance()->Acquire()) piece->Launch(...);
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"

class DeathFragment;

class DeathFragmentPool : public SceneSingleton<DeathFragmentPool> {
 public:
  std::size_t maxPieces = 768;

  // A resting piece, or a new one while below the cap; nothing at the cap.
  DeathFragment* Acquire();
  void Release(DeathFragment& piece);
  // Makes resting pieces up to `count` in all.
  void Prewarm(std::size_t count);

  std::size_t TotalCount() const { return total_; }
  std::size_t RestingCount() const { return resting_.size(); }

 private:
  DeathFragment* Make();
  std::vector<engine::Ref<DeathFragment>> resting_;
  std::size_t total_ = 0;
};

// One flying piece of a death burst; rests in the pool when faded out.
class DeathFragment : public HalcyBehaviour {
 public:
  static constexpr float kLifeTime = 0.4f;
  engine::Vector3 velocity;

  // Shows the piece at `at` as a short line along `dir`, flying out with `speed`.
  void Launch(engine::Vector3 at, engine::Vector3 dir, float halfLength, float speed, engine::Color color);

 protected:
  void OnStart() override {}
  void OnUpdate(float deltaTime) override;

 private:
  float age_ = 0.0f;
  engine::Color color_;
};
