#pragma once
// Spawns effect templates from animation events: at the component's place, or under one
// of its spawn points ("effect index;spawn point index"). Bad parameters are logged as
// errors and spawn nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace REZAL {

class AnimationEventHelper : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> effectTemplates;
  std::vector<engine::Ref<engine::Transform>> effectSpawnPoints;

  // The made object, or null when nothing was spawned.
  engine::GameObject* Anim_PlayEffectByIndex(int index);
  engine::GameObject* Anim_PlayEffectAtPoint(const std::string& parameters);

 protected:
  void Awake() override;

 private:
  bool CheckEffectIndex(int index) const;
};

}  // namespace REZAL
