/*
 * Spawns a damage label at a target's position, fills it in and animates it until it destroys
 * itself. CreateDamageText checks the save option, loads and instantiates the template, then hands
 * the values to SetDamage, which looks up the attack kind and writes the text built by
 * FormatDamage. Start builds the tween sequence that moves, fades and scales the label, and
 * OnDestroy kills that sequence.
 */
#include "game/Visual/DebugDamageText.h"

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Weapon/Kinds/WeaponKinds.h"

DebugDamageText* DebugDamageText::CreateDamageText(engine::GameObject* target, AttackType type,
                                                   const BigDouble& damage, const BigDouble& fixedDamage,
                                                   bool isCritical, bool isCriticalFixdamage,
                                                   const std::string& extraText) {
  // Tested before any loading, so a hit costs no template lookup while the option is off; callers
  // must accept null here and from the checks below.
  if (!SaveDataManager::instance().GetDamageDebug()) return nullptr;
  if (target == nullptr) return nullptr;
  const engine::Ref<engine::GameObject> prototype =
      ResourceLoader::instance()->LoadTemplate(kTemplateAddress);
  if (!prototype) return nullptr;
  engine::GameObject* made =
      engine::Instantiate(prototype, engine::TransformOf(*target).position(), engine::Quaternion::identity);
  if (made == nullptr) return nullptr;
  auto* label = engine::FindComponent<DebugDamageText>(*made);
  if (label == nullptr) return nullptr;
  label->SetDamage(type, damage, fixedDamage, isCritical, isCriticalFixdamage, extraText);
  return label;
}

std::string DebugDamageText::FormatDamage(const std::string& tag, const BigDouble& damage,
                                          const BigDouble& fixedDamage, bool isCritical,
                                          bool isCriticalFixdamage, const std::string& extraText) {
  // The space after the tag and the one before the extra text are written even when those are
  // empty: no tag, 7 and a critical 2.5 give " 7.0 / *2.5 ".
  return fmt::format("{} {}{} / {}{} {}", tag, isCritical ? "*" : "",
                     engine::FormatFloat(damage.ToFloat(), "F1"), isCriticalFixdamage ? "*" : "",
                     engine::FormatFloat(fixedDamage.ToFloat(), "F1"), extraText);
}

void DebugDamageText::SetDamage(AttackType type, const BigDouble& damage, const BigDouble& fixedDamage,
                                bool isCritical, bool isCriticalFixdamage, const std::string& extraText) {
  attackType = type;
  std::string tag;
  // An attack type with no registered kind leaves the tag empty and keeps the colour already in
  // the field, white by default.
  if (const WeaponKind* kind = FindWeaponKind(type)) {
    tag = kind->damageTag;
    color = kind->damageColor;
  }
  if (!text) text = GetComponent<engine::TextMesh>();
  if (engine::TextMesh* label = text.Get()) {
    label->SetColor(color);
    label->SetText(FormatDamage(tag, damage, fixedDamage, isCritical, isCriticalFixdamage, extraText));
  }
}

void DebugDamageText::Start() {
  if (!text) text = GetComponent<engine::TextMesh>();
  engine::Transform& t = transform();
  startPosition = t.position();
  // With duration 1, the rise and fade span 0 to 1 s, growth to 1.2 spans 0 to 0.2 s and settling
  // back to 1.0 spans 0.2 to 1 s, ending with the rise.
  animationSequence = engine::Tweens::NewSequence();
  auto rise = engine::Tweens::Move(t, startPosition + engine::Vector3(0, speed, 0), duration);
  rise->SetEase(engine::Ease::OutQuad);
  animationSequence->Append(rise);
  const engine::Ref<engine::TextMesh> label = text;
  if (label) {
    auto fade = engine::Tweens::To<float>([label] { return label ? label->color().a : 0.0f; },
                                          [label](const float& a) {
                                            if (!label) return;
                                            // The setter rereads the colour and changes only
                                            // alpha, so the tint from SetDamage survives the fade.
                                            engine::Color c = label->color();
                                            c.a = a;
                                            label->SetColor(c);
                                          },
                                          0.0f, duration);
    fade->SetEase(engine::Ease::OutQuad);
    animationSequence->Join(fade);
  }
  auto grow = engine::Tweens::Scale(t, 1.2f, 0.2f * duration);
  grow->SetEase(engine::Ease::OutBack);
  animationSequence->Insert(0.0f, grow);
  auto settle = engine::Tweens::Scale(t, 1.0f, 0.8f * duration);
  settle->SetEase(engine::Ease::InQuad);
  animationSequence->Insert(0.2f * duration, settle);
  const engine::Ref<engine::GameObject> self(&gameObject());
  animationSequence->OnComplete([self] { engine::Destroy(self); });
}

void DebugDamageText::OnDestroy() {
  // An object destroyed early would otherwise leave tweens running on its transform.
  if (animationSequence) animationSequence->Kill();
}
