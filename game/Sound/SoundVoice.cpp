#include "game/Sound/SoundVoice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Velkor {

engine::AudioSource& FindOrCreateVoice(engine::GameObject& host, const std::string& name, bool loop,
                                       const std::string& mixerGroup) {
  engine::GameObject* child = nullptr;
  if (engine::Transform* t = host.transform().Find(name)) child = &t->gameObject();
  if (!child) child = &engine::GameObject::Create(name, &host.transform());
  engine::AudioSource* source = child->GetComponent<engine::AudioSource>();
  if (!source) source = &child->AddComponent<engine::AudioSource>();
  source->SetLoop(loop);
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(mixerGroup);
  return *source;
}

}  // namespace Velkor
