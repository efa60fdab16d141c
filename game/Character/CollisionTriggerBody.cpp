#include "game/Character/CollisionTriggerBody.h"

#include "engine/core/GameObject.h"

void CollisionTriggerBody::Awake() {
  if (!ownerCharacter) ownerCharacter = GetComponentInParent<BaseCharacterBehaviour>(true);
  if (!col) col = GetComponent<engine::Collider2D>();
  if (BaseCharacterBehaviour* owner = ownerCharacter.Get(); owner && !owner->_collisionTriggerBody)
    owner->_collisionTriggerBody = this;
}

void CollisionTriggerBody::SetTriggerEnabled(bool enabled) {
  engine::Collider2D* c = col.Get();
  if (!c || c->enabled() == enabled) return;
  c->SetEnabled(enabled);
  MarkBodiesChanged();
}
