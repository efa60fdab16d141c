/*
 * Makes its object a root that survives scene loads and gives it an audio listener, which
 * SetAvailable later switches on or off.
 */
#include "game/HalcyFramework/Services/GlobalAudioListener.h"

#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"

void GlobalAudioListener::Awake() {
  // Only a root object can be carried across scene loads.
  if (transform().parent() != nullptr) transform().SetParent(nullptr);
  SetDontDestroy(true);
  // Called for its effect, so the listener exists as soon as Awake ends.
  listener();
}

engine::AudioListener* GlobalAudioListener::listener() {
  if (!_listener) {
    _listener = GetComponent<engine::AudioListener>();
    if (!_listener) _listener = &engine::AddComponentTo<engine::AudioListener>(gameObject());
  }
  return _listener.Get();
}

void GlobalAudioListener::SetAvailable(bool b) {
  engine::AudioListener* l = listener();
  if (l != nullptr && l->enabled() != b) l->SetEnabled(b);
}
