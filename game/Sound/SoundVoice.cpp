/*
 * Gives the sound system a child object with a configured audio source, reusing the child and its
 * source where they exist, so repeated set-up does not pile up duplicates.
 */
#include "game/Sound/SoundVoice.h"

#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"

namespace Velkor {

engine::AudioSource& FindOrCreateVoice(engine::GameObject& host, const std::string& name, bool loop,
                                       const std::string& mixerGroup) {
  engine::GameObject* child = nullptr;
  if (engine::Transform* t = engine::TransformOf(host).Find(name)) child = &t->gameObject();
  if (!child) child = &engine::CreateObject(name, &engine::TransformOf(host));
  engine::AudioSource* source = engine::FindComponent<engine::AudioSource>(*child);
  if (!source) source = &engine::AddComponentTo<engine::AudioSource>(*child);
  // Applied to reused voices too, so they take on the loop flag and mixer group of the current
  // call.
  source->SetLoop(loop);
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(mixerGroup);
  return *source;
}

}  // namespace Velkor
