#pragma once
// What the prototype weapons do around a hit: a one-shot sound, a hit effect that removes
// itself with its particles, the by-name damage message and the damage interface above a shape.
#include <memory>

#include "engine/core/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace Rezal {

class IDamageable;

inline constexpr const char* kEmptyEnemyLayerWarning =
    "Enemy Layer Mask가 설정되지 않았습니다! 'Nothing'으로 되어있으면 적을 탐지할 수 없습니다.";

// Plays the clip once, not spatialised, from a temporary object that goes when the clip ends.
void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, engine::Vector3 at, const char* name);

// Makes the effect at a position; one with a non-looping particle system goes once its
// particles are done (duration plus the longest start lifetime). Null without a template.
engine::GameObject* SpawnEffect(const engine::Ref<engine::GameObject>& prototype, engine::Vector3 at,
                                engine::Quaternion rotation = engine::Quaternion::identity);

// Delivers damage to every component of the object that takes damage; nothing when none does.
void SendTakeDamage(engine::GameObject& object, float damage);

// Physics reads a moved or scaled shape only at its next step: a shape set up this frame is
// re-entered so a query at once finds it where and as large as it now is.
void ResyncShape(engine::Collider2D* shape);

// The damage interface on the object or its nearest ancestor that has one.
IDamageable* FindDamageableInParents(engine::GameObject& object);

}  // namespace Rezal
