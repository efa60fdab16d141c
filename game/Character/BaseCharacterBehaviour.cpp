/*
 * Supplies the defaults a plain character starts from, and counts abnormal states per kind in two
 * arrays indexed by the enum value. AddAbnormal and RemoveAbnormal must be paired by the callers,
 * since a state lasts until its count is back to 0.
 */
#include "game/Character/BaseCharacterBehaviour.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

namespace {
const char* AbnormalName(Enum_Abnormal a) {
  switch (a) {
    case Enum_Abnormal::Shock: return "Shock";
    case Enum_Abnormal::Knockback: return "Knockback";
    default: return "None";
  }
}
}  // namespace

CollisionTriggerBody* BaseCharacterBehaviour::GetCollisionTriggerBody() const {
  return _collisionTriggerBody.Get();
}

void BaseCharacterBehaviour::SetCollisionTriggerBody(CollisionTriggerBody* body) {
  _collisionTriggerBody = body;
}

bool BaseCharacterBehaviour::TakeDamage(const BigDouble& /*damage*/) { return true; }
BigDouble BaseCharacterBehaviour::GetDefense() const { return BigDouble::Zero; }
BigDouble BaseCharacterBehaviour::GetResist() const { return BigDouble::Zero; }

engine::Transform& BaseCharacterBehaviour::GetScaleTransform() const { return transform(); }

void BaseCharacterBehaviour::AddAbnormal(Enum_Abnormal status) {
  const std::size_t i = Slot(status);
  // A status outside the array is ignored; a negative value turns into a huge index, so one
  // comparison covers both ends.
  if (i >= abnormalCount_.size()) return;
  // Stays set from the first add on, so RemoveAbnormal can tell a status that was never added.
  abnormalPresent_[i] = true;
  ++abnormalCount_[i];
}

void BaseCharacterBehaviour::RemoveAbnormal(Enum_Abnormal status) {
  const std::size_t i = Slot(status);
  if (i >= abnormalCount_.size() || !abnormalPresent_[i]) return;
  // One add followed by two removes gives -1 and logs.
  if (--abnormalCount_[i] < 0)
    engine::Log::Error(fmt::format("Abnormal count is less than 0 for {0}", AbnormalName(status)));
}

int BaseCharacterBehaviour::AbnormalCount(Enum_Abnormal status) const {
  const std::size_t i = Slot(status);
  return i < abnormalCount_.size() ? abnormalCount_[i] : 0;
}
