/*
 * Writes one float into the property blocks of a sprite, particle and line renderer, chosen by the
 * player's photosensitivity level. Start looks up the row by dataId unless one is already set,
 * then AdjustPSE picks the value and hands it to Apply for each of the three renderers.
 * ReapplyIfOptionChanged compares the level last applied with the current one, so a reuse at the
 * same level changes nothing.
 */
#include "game/Visual/PSEAdjustmentComponent.h"

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/HalcyFramework/Services/GameOption.h"

namespace {

std::string FileStem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// Writes when the material's name contains the given name, so one row can be offered to three
// renderers and lands on those using its material. Substring matching also accepts a name with an
// added suffix.
void Apply(engine::Renderer* renderer, const std::string& name, const std::string& property, float value) {
  if (renderer == nullptr || !renderer->sharedMaterial()) return;
  if (renderer->sharedMaterial()->name().find(name) == std::string::npos) return;
  engine::MaterialPropertyBlock block;
  // The existing block is fetched first so that its other values survive the write.
  renderer->GetPropertyBlock(block);
  block.SetFloat(property, value);
  renderer->SetPropertyBlock(block);
}

engine::Renderer* ParticleRenderer(engine::ParticleSystem* particle) {
  return particle ? particle->GetComponent<engine::ParticleSystemRenderer>() : nullptr;
}

}  // namespace

void PSEAdjustmentComponent::Start() {
  if (!_dataTable) {
    const auto& table = DataTableLoader::instance().PSE_Option();
    const auto it = table.find(dataId);
    // With no row for dataId, _dataTable stays null and AdjustPSE and ReapplyIfOptionChanged do
    // nothing.
    if (it != table.end()) _dataTable = it->second;
  }
  AdjustPSE();
}

void PSEAdjustmentComponent::AdjustPSE() {
  if (!_dataTable) return;
  const int level = GameOption::PSEOption();
  // Recorded before the switch, so an unknown level is remembered too and is not retried until the
  // option changes.
  appliedPSEOption = level;
  float value = 0.0f;
  switch (level) {
    case 0: value = _dataTable->v_upper; break;
    case 1: value = _dataTable->v_middle; break;
    case 2: value = _dataTable->v_lower; break;
    default: return;  // an unknown stored level leaves the effect as it is
  }
  // A path such as fx/Spark.mat becomes Spark, which is then looked for in the material names.
  const std::string name = FileStem(_dataTable->resource_path.value_or(""));
  const std::string property = _dataTable->variable_name.value_or("");
  Apply(_spriteRenderer.Get(), name, property, value);
  Apply(ParticleRenderer(_particle.Get()), name, property, value);
  Apply(_lineRenderer.Get(), name, property, value);
}

void PSEAdjustmentComponent::ReapplyIfOptionChanged() {
  if (_dataTable && appliedPSEOption != GameOption::PSEOption()) AdjustPSE();
}

void PSEAdjustmentComponent::AssignFromObject() {
  if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (!_particle) _particle = GetComponent<engine::ParticleSystem>();
  if (!_lineRenderer) _lineRenderer = GetComponent<engine::LineRenderer>();
  const engine::Renderer* renderers[] = {_spriteRenderer.Get(), ParticleRenderer(_particle.Get()),
                                         _lineRenderer.Get()};
  const auto& table = DataTableLoader::instance().PSE_Option();
  for (const engine::Renderer* renderer : renderers) {
    if (renderer == nullptr || !renderer->sharedMaterial()) continue;
    std::string name = renderer->sharedMaterial()->name();
    // Eleven is the length of the suffix, leading space included; with it left on, a resource path
    // without it would not match.
    if (const auto at = name.find(" (Instance)"); at != std::string::npos) name.erase(at, 11);
    for (const auto& [id, row] : table) {
      if (row && row->resource_path.value_or("").find(name) != std::string::npos) {
        dataId = id;
        // The break leaves the row loop alone, so a later renderer with a match replaces the
        // dataId of an earlier one.
        break;
      }
    }
  }
}
