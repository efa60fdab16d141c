#pragma once
// The ears of the game: sound reaches the output only while an enabled listener sits on an
// active object. A world without any listener hears everything (tests, tools, scenes that
// never place one); once one has woken in a scene, disabling it silences the mix
// (click-free, at the mixer's next block). Main thread only.
#include <cstddef>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  AudioListener() = default;
  ~AudioListener() override;

  // Whether the mix is heard now: no listener is awake, or one is active and enabled.
  static bool Hearing();
  // Listeners awake in the loaded scenes, active or not.
  static std::size_t Count();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Forget();
  bool registered_ = false;
};

}  // namespace engine
