#pragma once
// Base of every attack object a player weapon puts into the stage. Holds what the weapon
// hands over (owner, weapon function, target side, fixed target, launch angle, hit and
// kill callbacks, sound clips) and owns the one damage step all kinds share.
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Character/Enum_CharacterType.h"
#include "game/Component/CC/Enum_AttackEvent.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/Sound/SoundManager.h"

class AttackBase;
class Function_WeaponBase;

// The weapon's side of an attack's hits and kills: one listener object per weapon, so a
// hit calls through a pointer instead of building a callable.
class AttackListener {
 public:
  virtual ~AttackListener() = default;
  virtual void OnHitAction(BaseCharacterBehaviour& target, AttackBase& attack) = 0;
  virtual void OnTargetDead(BaseCharacterBehaviour& target, AttackBase& attack) = 0;
};

class AttackBase : public HalcyBehaviour {
 public:
  engine::Ref<BaseCharacterBehaviour> Owner;
  std::map<Enum_AttackEvent, Velkor::SoundManager::Clip> dict_Audio;
  std::shared_ptr<Function_WeaponBase> functionData;
  Enum_CharacterType targetType = Enum_CharacterType::None;
  engine::Ref<BaseCharacterBehaviour> target;
  float startAngle = 0.0f;
  // The weapon behind a callback, held weakly: a destroyed weapon reads as no callback.
  struct Listener {
    engine::Ref<engine::Object> alive;
    AttackListener* listener = nullptr;
    AttackListener* Get() const { return alive ? listener : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    template <class W>
    static Listener Of(W* w) {
      return w ? Listener{engine::Ref<engine::Object>(static_cast<engine::Object*>(w)), w} : Listener{};
    }
  };
  Listener onHit;
  Listener onTargetDead;

  void SetOwner(BaseCharacterBehaviour* owner) { Owner = owner; }
  void SetFunctionData(std::shared_ptr<Function_WeaponBase> data);
  Enum_CharacterType GetTargetType() const { return targetType; }
  void SetTargetType(Enum_CharacterType t) { targetType = t; }
  void SetTarget(BaseCharacterBehaviour* t) { target = t; }
  void AdjustStartAngle(float angle) { startAngle = angle; }
  void SetOnHit(Listener l) { onHit = l; }
  void SetOnTargetDead(Listener l) { onTargetDead = l; }
  std::string_view GetTargetLayer() const;

  virtual void InitFunctionData() {}
  // Deals damage + fixDamage (never below 0), runs the Impact modules as one, reports a kill.
  void ApplyDamageToTarget(BaseCharacterBehaviour& target, float damage, float fixDamage);
  virtual void OnTargetDead(BaseCharacterBehaviour& target);
  void PlayAudio(Enum_AttackEvent e) const;
};
