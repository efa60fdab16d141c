#pragma once
// GlobalAudioListener: the one audio listener of the game. It is made at start-up, carried
// across every scene load, so no scene places a listener of its own.
//
//   GlobalAudioListener::instance()->SetAvailable(false);  // the mix falls silent
#include "engine/audio/AudioListener.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"

class GlobalAudioListener : public SceneSingleton<GlobalAudioListener> {
 public:
  // The listener on this object, looked up once (added when the object has none).
  engine::AudioListener* listener();
  // Enables or disables the listener, only when its state differs from b.
  void SetAvailable(bool b);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::AudioListener> _listener;
};
