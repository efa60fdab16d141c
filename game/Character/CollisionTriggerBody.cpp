/*
 * Fills in a body's unset collider and owner at Awake, and switches the collider so that target
 * caches notice.
 */
#include "game/Character/CollisionTriggerBody.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

void CollisionTriggerBody::Awake() {
  if (!col) col = GetComponent<engine::Collider2D>();
  if (!ownerCharacter) ownerCharacter = GetComponentInParent<BaseCharacterBehaviour>(true);
  if (BaseCharacterBehaviour* owner = ownerCharacter.Get(); owner && !owner->GetCollisionTriggerBody())
    owner->SetCollisionTriggerBody(this);
}

void CollisionTriggerBody::SetTriggerEnabled(bool enabled) {
  if (!col) col = GetComponent<engine::Collider2D>();
  engine::Collider2D* c = col.Get();
  // An unchanged state leaves the counter alone, so repeated calls do not make caches look stale.
  if (!c || c->enabled() == enabled) return;
  c->SetEnabled(enabled);
  MarkBodiesChanged();
}
