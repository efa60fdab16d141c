#pragma once
// Music on two voices under the host object: the looping main track, which changes
// with a fade-out and fade-in, and the secondary track, which starts at once and fades
// out when stopped. Every operation is a task the sound manager starts and drops; fades
// run on scaled frame time and nothing cancels them.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Velkor {

class BGMController {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  BGMController(engine::GameObject& parent, const std::string& mixerGroup);

  // The same clip already playing changes nothing; another clip fades the current one
  // out, then starts the new one from volume 0 and fades it in.
  engine::Task<> PlayMainBGM(Clip audioClip, float fadeDuration);
  engine::Task<> PlayMainBGM(std::string bgmKey, float fadeDuration);
  engine::Task<> StopMainBGM(float fadeDuration);
  // The same clip already playing only takes the loop flag and volume; otherwise restarts.
  engine::Task<> PlaySubBGM(Clip audioClip, bool loop, float volume);
  engine::Task<> PlaySubBGM(std::string bgmKey, bool loop, float volume);
  engine::Task<> StopSubBGM(float fadeDuration);

  // Fades hold the voice by handle, so a fade outlives this controller and ends quietly
  // when its voice is destroyed.
  static engine::Task<> FadeIn(engine::Ref<engine::AudioSource> audioSource, float duration);
  static engine::Task<> FadeOut(engine::Ref<engine::AudioSource> audioSource, float duration);

  engine::AudioSource* mainSource() const { return _mainBGMSource.Get(); }
  engine::AudioSource* subSource() const { return _subBGMSource.Get(); }

 private:
  engine::Ref<engine::AudioSource> _mainBGMSource;
  engine::Ref<engine::AudioSource> _subBGMSource;
};

}  // namespace Velkor
