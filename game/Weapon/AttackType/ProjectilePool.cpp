/*
 * Hands out projectiles by reusing idle ones of the same template, and instantiates a new one when
 * none is left. A released projectile waits in pendingReturns until RunReturns deactivates it and
 * puts it on its template's idle stack, where SpawnFromPool finds it again. A reused projectile is
 * activated at once, but its start waits in pendingStarts for the next RunStarts.
 */
#include "game/Weapon/AttackType/ProjectilePool.h"

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/Weapon/AttackType/ProjectileBase.h"

void ProjectilePool::ResetStatics() {
  current.Reset();
  isNullTemplateWarned = false;
}

ProjectileBase* ProjectilePool::Spawn(ProjectileBase* templ, engine::Vector3 position,
                                      engine::Quaternion rotation) {
  if (!templ) {
    if (!isNullTemplateWarned) {
      isNullTemplateWarned = true;
      engine::Log::Error(
          "[ProjectilePool] 프리팹 없이 Spawn이 불렸습니다 (투사체를 만들지 않음, null 반환). 투사체 프리팹 "
          "경로를 "
          "확인하세요. 이 에러는 한 번만 남깁니다");
    }
    return nullptr;
  }
  // The pool object is made on the first spawn that has a template and shared by later spawns
  // while the reference is live.
  if (!current) current = &engine::AddComponentTo<ProjectilePool>(engine::CreateObject("ProjectilePool"));
  return current->SpawnFromPool(*templ, position, rotation);
}

ProjectileBase* ProjectilePool::SpawnFromPool(ProjectileBase& templ, engine::Vector3 position,
                                              engine::Quaternion rotation) {
  auto it = idleByTemplate.find(engine::Ref<ProjectileBase>(&templ));
  if (it != idleByTemplate.end()) {
    auto& stack = it->second;
    while (!stack.empty()) {
      engine::Ref<ProjectileBase> top = stack.back();
      stack.pop_back();
      --idleCount;
      // A stored projectile may have been destroyed since; its dead reference is dropped, already
      // taken off idleCount, and the search goes on down the stack.
      if (ProjectileBase* p = top.Get()) {
        p->ActivateFromPool(position, rotation);
        pendingStarts.push_back(top);
        return p;
      }
    }
  }
  engine::GameObject* made =
      engine::Instantiate(engine::Ref<engine::GameObject>(&templ.gameObject()), position, rotation);
  auto* p = made ? engine::FindComponent<ProjectileBase>(*made) : nullptr;
  if (!p) return nullptr;
  p->AttachToPool(*this, templ);
  ++createdCount;
  return p;
}

void ProjectilePool::RunBatches() {
  RunStarts();
  RunReturns();
}

void ProjectilePool::RunStarts() {
  // The size is read again on each pass, so a start that spawns and appends here neither breaks
  // the loop nor is missed.
  for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
    ProjectileBase* p = pendingStarts[i].Get();
    if (p && p->isPoolStartPending) p->RunPendingPoolStart();
  }
  pendingStarts.clear();
}

void ProjectilePool::RunReturns() {
  for (std::size_t i = 0; i < pendingReturns.size(); ++i) {
    ProjectileBase* p = pendingReturns[i].Get();
    if (!p) continue;
    p->DeactivateForPool();
    idleByTemplate[p->poolTemplate].push_back(pendingReturns[i]);
    ++idleCount;
  }
  pendingReturns.clear();
}
