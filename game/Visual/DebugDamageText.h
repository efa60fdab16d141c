#pragma once
// A floating number per hit while the damage-debug option is on: tag and colour by attack
// kind, "damage / fixed damage" with "*" on critical parts, rising and fading over its
// duration before it removes itself.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Sequence.h"
#include "game/DataTable/Enum/AttackType.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

class BigDouble;

namespace engine {
class GameObject;
}  // namespace engine

class DebugDamageText : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateAddress = Addresses::kDamageText;

  engine::Ref<engine::TextMesh> text;
  AttackType attackType = AttackType::None;
  engine::Color color = engine::Color::white;
  float duration = 1.0f;
  float speed = 1.0f;
  engine::Vector3 startPosition;
  std::shared_ptr<engine::Sequence> animationSequence;

  // The label made, or null while the option is off (the template is then not loaded).
  static DebugDamageText* CreateDamageText(engine::GameObject* target, AttackType type,
                                           const BigDouble& damage, const BigDouble& fixedDamage,
                                           bool isCritical, bool isCriticalFixdamage,
                                           const std::string& extraText = "");
  void SetDamage(AttackType type, const BigDouble& damage, const BigDouble& fixedDamage, bool isCritical,
                 bool isCriticalFixdamage, const std::string& extraText = "");
  // The label text for a hit ("[P] *12.3 / 5.0 ").
  static std::string FormatDamage(const std::string& tag, const BigDouble& damage,
                                  const BigDouble& fixedDamage, bool isCritical, bool isCriticalFixdamage,
                                  const std::string& extraText);

 protected:
  void Start() override;
  void OnDestroy() override;
};
