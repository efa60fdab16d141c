#pragma once
// Object templates of the fighting code (attack objects, hit effects, module effects) by
// address, cached for the run. A missing template is reported once per address and then
// answers null quietly, so a hit never logs per frame. Addresses resolve only inside the
// content store (the store refuses "..", absolute and other out-of-root paths).
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

engine::GameObject* CombatTemplate(const std::string& address);
// Forgets the cache (a new run, or a test that registers templates).
void ResetCombatTemplates();
