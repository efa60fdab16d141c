#pragma once
// Where popups and buttons play their event clips: the sound system's effect voices at
// volume 1 and pitch 1. An observer (tests, debug overlays) sees every clip asked for.
#include <functional>
#include <utility>

#include "game/Sound/SoundManager.h"

class UIClipPlayer {
 public:
  using Clip = Velkor::SoundManager::Clip;
  using Observer = std::function<void(const Clip&)>;

  static void Play(const Clip& clip) {
    if (!clip) return;
    if (observer()) observer()(clip);
    Velkor::SoundManager::instance()->PlaySFX(clip, 1.0f, 1.0f);
  }
  static void SetObserver(Observer o) { observer() = std::move(o); }

 private:
  static Observer& observer() {
    static Observer o;
    return o;
  }
};
