#pragma once
// The effect templates of this folder, registered by address: the electric chain's bolt,
// the expanding ring, the damage-debug label, the decorative shard projectile and the
// dash of a dashed circle.
namespace VisualTemplates {
// The damage label lives at DebugDamageText::kTemplateAddress.

// Safe to call more than once.
void Register();

}  // namespace VisualTemplates
