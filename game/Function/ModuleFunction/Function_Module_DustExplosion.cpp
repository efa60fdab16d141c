/*
 * Turns the corrosion on a character into a single blast. ApplyFunction reads the stack, shows the
 * effect, deals the damage and finally clears the corrosion; the clearing comes last because the
 * blast depends on the stack.
 */
#include "game/Function/ModuleFunction/Function_Module_DustExplosion.h"

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "game/Function/CombatAssets.h"
#include "game/Visual/DebugDamageText.h"

void Function_Module_DustExplosion::ApplyFunction(CorrosionComponent& component,
                                                  const BigDouble& damage) const {
  const int stack = component.GetCurrentStack();
  BaseCharacterBehaviour* character = component.ownerCharacter.Get();
  if (character) {
    if (engine::GameObject* fx = CombatTemplate(kEffectAddress)) {
      if (engine::GameObject* made = engine::Instantiate(fx, &character->transform())) {
        engine::TransformOf(*made).SetLocalPosition({0.0f, 0.0f, 0.0f});
        // Parenting to the character first puts the effect at its position; detaching with the
        // world pose kept then stops it from following the character. The scale is set afterwards,
        // so no parent scale distorts it.
        engine::TransformOf(*made).SetParent(nullptr, true);
        const float s = character->GetScaleTransform().localScale().x;
        engine::TransformOf(*made).SetLocalScale({s, s, s});
      }
    }
    // Five stacks, damage 10 and a factor of 0.5 give a blast of 25.
    const BigDouble blast = BigDouble(stack) * damage * moduleStat.optional_v_01;
    DebugDamageText::CreateDamageText(&character->gameObject(), attackType, BigDouble::Zero, blast, false,
                                      false, "(DustExplosion)");
    character->TakeDamage(blast);
  }
  // Runs without an owner too: then there is no blast, but the corrosion still ends.
  component.ClearCorrosion();
}
