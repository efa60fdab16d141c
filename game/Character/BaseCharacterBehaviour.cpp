#include "game/Character/BaseCharacterBehaviour.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/Character/CollisionTriggerBody.h"

bool BaseCharacterBehaviour::TakeDamage(const BigDouble& damage) {
  if (isDead) return false;
  if (!isInvincible) currentHp = currentHp - damage;
  if (currentHp <= BigDouble::Zero) Die();
  return true;
}

engine::Transform& BaseCharacterBehaviour::GetScaleTransform() const {
  if (engine::Transform* t = scaleTransform_.Get()) return *t;
  return transform();
}

void BaseCharacterBehaviour::Die() {
  if (isDead) return;
  isDead = true;
  // The body stops being a target at once, so cached target lists drop it.
  CollisionTriggerBody::MarkBodiesChanged();
}

void BaseCharacterBehaviour::AddAbnormal(Enum_Abnormal status) {
  const auto i = static_cast<std::size_t>(status);
  if (i < abnormal_.size()) ++abnormal_[i];
}

void BaseCharacterBehaviour::RemoveAbnormal(Enum_Abnormal status) {
  const auto i = static_cast<std::size_t>(status);
  if (i >= abnormal_.size()) return;
  if (--abnormal_[i] < 0)
    engine::Log::Error(fmt::format("Abnormal count is less than 0 for {0}", static_cast<int>(i)));
}

bool BaseCharacterBehaviour::IsAbnormal(Enum_Abnormal status) const { return AbnormalCount(status) > 0; }

int BaseCharacterBehaviour::AbnormalCount(Enum_Abnormal status) const {
  const auto i = static_cast<std::size_t>(status);
  return i < abnormal_.size() ? abnormal_[i] : 0;
}

CollisionTriggerBody* BaseCharacterBehaviour::GetCollisionTriggerBody() const {
  return _collisionTriggerBody.Get();
}
