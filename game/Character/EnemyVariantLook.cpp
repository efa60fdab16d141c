// The enemy's variant material and its one-shot clip player.
#include "engine/core/ObjectCalls.h"
#include "engine/render/Renderer.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/EnemyMaterialPropertySettings.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/Sound/OneShotAudio.h"

// Picks one material from the four state flags and shares it with the whole look, not just the
// main renderer. A missing renderer, settings asset or match returns before anything is set, so
// the old materials stay.
void EnemyCharacterBehaviour::RefreshMaterial() {
  engine::Renderer* main = spriteRenderer.Get();
  if (!main) return;
  const std::shared_ptr<EnemyMaterialPropertySettings> settings =
      Singleton<ResourceLoader>::instance()->LoadSettingsAsset<EnemyMaterialPropertySettings>(
          EnemyMaterialPropertySettings::kAddress);
  if (!settings) return;
  std::shared_ptr<engine::Material> material =
      settings->Find(PropertyOptionFor(IsNormal(), IsAlter(), IsEnhance(), IsCurrupt()));
  if (!material) return;
  main->SetSharedMaterial(material);
  // The walk covers the direct children of the parent, this renderer's own object among them;
  // renderers deeper down keep theirs. Without a parent only the main renderer changes.
  if (engine::Transform* group = main->transform().parent())
    for (engine::Transform* child : group->children())
      for (engine::Renderer* r : child->GetComponents<engine::Renderer>()) r->SetSharedMaterial(material);
}

void EnemyCharacterBehaviour::PlayClip2D(const Velkor::SoundManager::Clip& clip, engine::Vector3 position) {
  OneShotAudio::PlayClip2D(clip, position);
}
