#pragma once
// The fixed set of effect voices ("SFXSource_0".."SFXSource_{n-1}" under the host object).
// GetSource hands out the first idle voice; with all of them busy it cuts off the one
// handed out longest ago and hands that out again.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Velkor {

class SoundPool {
 public:
  SoundPool(engine::GameObject& parent, int initialSize, const std::string& mixerGroup);

  // nullptr only when the pool is empty or its voices were destroyed with their scene.
  engine::AudioSource* GetSource();

  int size() const { return static_cast<int>(_pool.size()); }
  engine::AudioSource* voice(int index) const { return _pool[static_cast<std::size_t>(index)].Get(); }
  // Hand-out order, oldest first; each voice at most once.
  const std::vector<int>& playingSources() const { return _playingSources; }

 private:
  void RecordHandOut(int index);

  std::vector<engine::Ref<engine::AudioSource>> _pool;
  // One entry per voice, so the record stays as long as the pool (a voice handed out
  // again moves to the back instead of being added twice).
  std::vector<int> _playingSources;
};

}  // namespace Velkor
