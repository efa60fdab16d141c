/*
 * Keeps one shared list of awake listeners, which Awake joins and OnDestroy or the destructor
 * leaves, and works out from it whether the mix is heard.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<AudioListener*>& AwakeListeners() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}
}  // namespace

AudioListener::~AudioListener() { Forget(); }

void AudioListener::Awake() {
  // The flag keeps a listener in the list at most once, and makes the second Forget, from the
  // destructor after OnDestroy, do nothing.
  if (registered_) return;
  registered_ = true;
  AwakeListeners().push_back(this);
}

void AudioListener::OnDestroy() { Forget(); }

void AudioListener::Forget() {
  if (!registered_) return;
  registered_ = false;
  auto& all = AwakeListeners();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool AudioListener::Hearing() {
  const auto& all = AwakeListeners();
  return all.empty() ||
         std::any_of(all.begin(), all.end(), [](const AudioListener* l) { return l->isActiveAndEnabled(); });
}

std::size_t AudioListener::Count() { return AwakeListeners().size(); }

}  // namespace engine
