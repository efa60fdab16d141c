/*
 * Switches a background image on and off with the saved noise option and gives it a material
 * chosen from the cleared extra stages. OnStart sets both; OnUpdate afterwards follows only the
 * option, and OnOnEnable renews only the material.
 */
#include "game/Visual/ExtraStageBackgroundEffectChecker.h"

#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Visual/ExtraStageEffect.h"

void ExtraStageBackgroundEffectChecker::OnStart() {
  lastIsNoiseEffect = SaveDataManager::instance().GetNoiseEffect();
  if (engine::Image* image = image_Background.Get()) image->SetEnabled(lastIsNoiseEffect);
  started_ = true;
  ApplyBackgroundMaterial();
}

void ExtraStageBackgroundEffectChecker::OnOnEnable() {
  // An enable before OnStart does nothing, since OnStart applies the material itself; later ones
  // pick up newly cleared stages.
  if (started_) ApplyBackgroundMaterial();
}

void ExtraStageBackgroundEffectChecker::OnUpdate(float /*deltaTime*/) {
  SaveDataManager& save = SaveDataManager::instance();
  if (!save.IsInitialized()) return;
  const bool noise = save.GetNoiseEffect();
  // The image is touched only when the option changes.
  if (noise == lastIsNoiseEffect) return;
  lastIsNoiseEffect = noise;
  if (engine::Image* image = image_Background.Get()) image->SetEnabled(noise);
}

void ExtraStageBackgroundEffectChecker::ApplyBackgroundMaterial() {
  engine::Image* image = image_Background.Get();
  if (image == nullptr) return;
  const DataTable_Mode_ExtraStage* row = ExtraStageEffect::FindEffectRow(
      SaveDataManager::instance().GetClearExtraStages(), DataTableLoader::instance().Mode_ExtraStage());
  // Without a matching row or a loaded material the image keeps what it had.
  if (row == nullptr) return;
  auto material = ResourceLoader::instance()->LoadMaterial(*row->Effect_Resource);
  if (material) image->SetMaterial(std::move(material));
}
