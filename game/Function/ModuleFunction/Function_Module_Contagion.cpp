/*
 * Spreads corrosion from one character to living ones nearby. ApplyFunction scales the stack
 * count, gathers body colliders around the target into a reused buffer, copies them to a fixed
 * array, and walks that array until enough characters are infected. For each one it reports the
 * hit first and then adds the stacks, passing the caller's callbacks on so that the new corrosion
 * behaves like the old.
 */
#include "game/Function/ModuleFunction/Function_Module_Contagion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/Character/CollisionTriggerBody.h"

void Function_Module_Contagion::ApplyFunction(int stack, BaseCharacterBehaviour& target, int maxStack,
                                              float damageInterval, float duration,
                                              const CorrosionComponent::TickAction& tickAction,
                                              const HitCallback& hitCallback, AttackBase* attack,
                                              const CorrosionComponent::MaxStackAction& maxStackCallback) {
  const float product = moduleStat.optional_v_01.ToFloat() * static_cast<float>(stack);
  // At least one stack is passed on. In the default rounding mode halves go to the even number: 5
  // stacks at 0.5 give 2.5 and so 2, while 3 stacks give 1.5 and also 2.
  const int startStack = std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(product))));
  const engine::Vector3 p = target.transform().position();
  const int bodyLayer = engine::LayerMask::NameToLayer("EnemyBody");
  // The module value is a diameter and the query takes a radius, hence the half.
  engine::Physics2D::OverlapCircle({p.x, p.y}, moduleStat.optional_v_02.ToFloat() * 0.5f,
                                   engine::ContactFilter2D::Layers(engine::LayerMask::Bit(bodyLayer)),
                                   _colliderBuffer);
  // The array holds 32 entries, so of 40 overlapping colliders only the first 32 are considered.
  const std::size_t n = std::min(_colliderBuffer.size(), _safeColliderArray.size());
  std::copy_n(_colliderBuffer.begin(), n, _safeColliderArray.begin());
  int remaining = moduleStat.optional_v_03.ToInt();
  for (std::size_t i = 0; i < n; ++i) {
    engine::Collider2D* col = _safeColliderArray[i].Get();
    if (!col) continue;
    auto* body = col->GetComponent<CollisionTriggerBody>();
    BaseCharacterBehaviour* owner = body ? body->OwnerCharacter() : nullptr;
    // This also passes over the target itself once it is marked dead.
    if (!owner || owner->isDead) continue;
    if (hitCallback) hitCallback(owner, attack);
    CorrosionComponent& cc =
        CorrosionComponent::GetOrAddCorrosionComponent(owner->GetScaleTransform().gameObject());
    // Set before the stacks are added, so it is already in place if this very call reaches the
    // maximum.
    cc.onMaxStack = maxStackCallback;
    cc.AddCorrosionStack(owner, startStack, maxStack, damageInterval, duration);
    cc.onCorrosionTickAction = tickAction;
    // Skipped colliders do not use up the allowance; with a limit of 3 the loop ends after the
    // third infection.
    remaining -= 1;
    if (remaining < 1) break;
  }
  // Empties the used entries so that no collider references linger until the next spread.
  std::fill_n(_safeColliderArray.begin(), n, engine::Ref<engine::Collider2D>());
}
