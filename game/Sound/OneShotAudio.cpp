/*
 * Plays a clip from a throwaway object whose own component counts the clip's length down and then
 * destroys the object, so the caller has nothing to keep or release.
 */
#include "game/Sound/OneShotAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"

namespace {

// Removes its object once the clip's length has passed (game time, like the clip's voice).
class ReleaseAfterClip : public engine::Behaviour {
 public:
  float remaining = 0;

 protected:
  void Update() override {
    remaining -= engine::Time::deltaTime();
    if (remaining <= 0) engine::Destroy(&gameObject());
  }
};

}  // namespace

namespace OneShotAudio {

void PlayClip2D(const std::shared_ptr<const engine::AudioClip>& clip, engine::Vector3 position) {
  if (!clip) return;
  engine::GameObject& host = engine::CreateObject("OneShotAudio");
  engine::TransformOf(host).SetPosition(position);
  engine::AudioSource& source = engine::AddComponentTo<engine::AudioSource>(host);
  source.SetClip(clip);
  source.Play();
  // The length must be set here: with remaining left at 0, the first Update would destroy the
  // object and cut the clip.
  engine::AddComponentTo<ReleaseAfterClip>(host).remaining = clip->length();
}

}  // namespace OneShotAudio
