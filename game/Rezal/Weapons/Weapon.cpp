/*
 * Picks a target and fires at it each frame that the cooldown allows. FindTarget runs first, so
 * TryAttack works with this frame's choice, and Attack spawns the shot, counts it, and asks for
 * the shake and the sound. The chosen target is kept between frames mainly so that only changes
 * are logged.
 */
#include "game/Rezal/Weapons/Weapon.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "game/Rezal/CameraShaker.h"
#include "game/Rezal/Weapons/WeaponEffects.h"

namespace Rezal {

void Weapon::Update() {
  FindTarget();
  TryAttack();
}

void Weapon::FindTarget() {
  const engine::Vector3 here = transform().position();
  std::vector<engine::Transform*> enemies;
  // Objects waiting for destruction are still found by the query, so they are filtered out to
  // avoid aiming at a dead enemy.
  for (engine::Transform* t : engine::FindObjectsByType<engine::Transform>())
    if (t->CompareTag(enemyTag) && !engine::IsPendingDestroy(t->gameObject())) enemies.push_back(t);
  // The stable sort keeps the query's order for enemies at equal distance. Only the front one is
  // used, so the range check needs to look at no other.
  std::stable_sort(enemies.begin(), enemies.end(), [&](const engine::Transform* a, const engine::Transform* b) {
    return engine::Vector3::Distance(here, a->position()) < engine::Vector3::Distance(here, b->position());
  });
  engine::Transform* next = nullptr;
  if (!enemies.empty() && engine::Vector3::Distance(here, enemies.front()->position()) <= attackRange)
    next = enemies.front();
  // A target destroyed since the last frame counts as lost too.
  if (next == currentTarget.Get() && (next || !hadTarget_)) return;
  currentTarget = next;
  hadTarget_ = next != nullptr;
  if (next) engine::Log::Info(fmt::format("[Weapon] 새로운 타겟 지정: {}", next->name()));
  else engine::Log::Info("[Weapon] 타겟을 잃었습니다. (범위 밖 또는 적 없음)");
}

void Weapon::TryAttack() {
  if (!currentTarget.Get() || engine::Time::time() < nextAttackTime) return;
  Attack();
  // Counted from now rather than from the last due time, so a long spell without a target doesn't
  // build up shots. An attackRate of 2 gives 0.5 seconds.
  nextAttackTime = engine::Time::time() + 1.0 / attackRate;
}

void Weapon::Attack() {
  engine::Transform* target = currentTarget.Get();
  engine::Log::Info(fmt::format("[Weapon] Attack() 메서드 실행! 타겟: {}", target ? target->name() : ""));
  // Leaves before the shot is counted, but TryAttack still starts the cooldown, so the warning
  // repeats at the firing rate and not every frame.
  if (!projectilePrefab.Get()) {
    engine::Log::Warning("[Weapon] 발사체 프리팹(Projectile Prefab)이 설정되지 않았습니다.");
    return;
  }
  const engine::Vector3 here = transform().position();
  // Forward stays world forward and the local up axis points at the target.
  engine::Quaternion aim = engine::Quaternion::identity;
  if (target) {
    const engine::Vector3 d = target->position() - here;
    // With the target on the same spot there is no direction, and the shot keeps the unrotated
    // heading. A target directly to the left gives 180 - 90 = 90 degrees.
    if (d.x != 0.0f || d.y != 0.0f)
      aim = engine::Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.0f);
  }
  engine::Instantiate(projectilePrefab, here, aim);
  ++shots_;
  // The intensity is divided by 100 for the shaker, so the default 0.1 is sent as 0.001. Without a
  // shaker the shot goes on unshaken.
  if (CameraShaker* shaker = CameraShaker::Instance())
    shaker->RequestShake(shakeDuration, shakeIntensity / 100.0f, false);
  if (fireSound) PlayOneShot(fireSound, here, "OneShotAudio");
  else engine::Log::Info("[Weapon] 발사 사운드(Fire Sound)가 할당되지 않았습니다.");
}

}  // namespace Rezal
