/*
 * Creates the voices once and afterwards only lends them out, keeping the order of lending in
 * _playingSources. That record holds pool indices, not pointers, and is not trimmed when a sound
 * ends; idleness is asked of the voice itself.
 */
#include "game/Sound/SoundPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/Sound/SoundVoice.h"

namespace Velkor {

SoundPool::SoundPool(engine::GameObject& parent, int initialSize, const std::string& mixerGroup) {
  const int n = std::max(initialSize, 0);
  _pool.reserve(static_cast<std::size_t>(n));
  _playingSources.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    _pool.emplace_back(&FindOrCreateVoice(parent, fmt::format("SFXSource_{}", i), false, mixerGroup));
}

// Moves the index to the back, so the front is the voice lent longest ago.
void SoundPool::RecordHandOut(int index) {
  auto it = std::find(_playingSources.begin(), _playingSources.end(), index);
  if (it != _playingSources.end()) _playingSources.erase(it);
  _playingSources.push_back(index);
}

engine::AudioSource* SoundPool::GetSource() {
  for (std::size_t i = 0; i < _pool.size(); ++i) {
    engine::AudioSource* s = _pool[i].Get();
    if (s && !s->isPlaying()) {
      RecordHandOut(static_cast<int>(i));
      return s;
    }
  }
  if (_playingSources.empty()) return nullptr;
  // With voices 0, 1 and 2 lent in that order and all still playing, voice 0 is stopped and
  // returned, and the record becomes 1, 2, 0.
  const int oldest = _playingSources.front();
  engine::AudioSource* s = _pool[static_cast<std::size_t>(oldest)].Get();
  if (s) s->Stop();
  RecordHandOut(oldest);
  return s;
}

}  // namespace Velkor
