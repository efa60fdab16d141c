#include "game/Sound/OneShotAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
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
  engine::GameObject& host = engine::GameObject::Create("OneShotAudio");
  host.transform().SetPosition(position);
  engine::AudioSource& source = host.AddComponent<engine::AudioSource>();
  source.SetClip(clip);
  source.Play();
  host.AddComponent<ReleaseAfterClip>().remaining = clip->length();
}

}  // namespace OneShotAudio
