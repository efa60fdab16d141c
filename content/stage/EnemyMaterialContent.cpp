#include "content/stage/EnemyMaterialContent.h"

#include <memory>

#include "engine/core/ContentRegistry.h"
#include "engine/core/Material.h"
#include "game/Character/EnemyMaterialPropertySettings.h"

namespace content {
namespace {

// The outline art multiplies its colours by _Color: a magenta enemy turns red-orange when
// enhanced (the stronger variant) and orange towards amber (the warning hue) when corrupted;
// an alter enemy is pulled towards violet. Normal keeps the art as drawn. No tint may reach
// the pickups' green or yellow.
std::shared_ptr<engine::Material> Tint(const char* name, engine::Color tint) {
  auto m = std::make_shared<engine::Material>(name);
  m->SetColor("_Color", tint);
  return m;
}

}  // namespace

void RegisterEnemyMaterialContent() {
  engine::ContentRegistry::RegisterSettings<EnemyMaterialPropertySettings>(EnemyMaterialPropertySettings::kAddress, [] {
    auto settings = std::make_shared<EnemyMaterialPropertySettings>();
    auto& dic = settings->materialDic;
    dic[PropertyOptionType::Normal] = Tint("Enemy_Normal", {1, 1, 1, 1});
    dic[PropertyOptionType::Normal_Enhance] = Tint("Enemy_Normal_Enhance", {1, 1.5f, 0.35f, 1});
    dic[PropertyOptionType::Normal_Currupt] = Tint("Enemy_Normal_Currupt", {1, 2.0f, 0.35f, 1});
    dic[PropertyOptionType::Normal_Enhance_Currupt] = Tint("Enemy_Normal_Enhance_Currupt", {1, 1.75f, 0.35f, 1});
    dic[PropertyOptionType::Alter] = Tint("Enemy_Alter", {0.75f, 1.0f, 1.6f, 1});
    dic[PropertyOptionType::Alter_Enhance] = Tint("Enemy_Alter_Enhance", {0.85f, 1.2f, 1.3f, 1});
    dic[PropertyOptionType::Alter_Currupt] = Tint("Enemy_Alter_Currupt", {0.85f, 1.5f, 1.2f, 1});
    dic[PropertyOptionType::Alter_Enhance_Currupt] = Tint("Enemy_Alter_Enhance_Currupt", {0.9f, 1.35f, 1.1f, 1});
    return settings;
  });
}

}  // namespace content
