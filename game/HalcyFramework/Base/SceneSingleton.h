#pragma once
// A service component on a scene object: found in the loaded scenes, or made on
// demand on a new object named "(singleton) <type>" in the active scene. Once the
// application is quitting every read answers nothing with a warning.
// Use: class PopupManager : public SceneSingleton<PopupManager>.
#include "game/HalcyFramework/Base/SceneSingletonBase.h"

template <class T>
class SceneSingleton : public SceneSingletonBase<T, true> {
 protected:
  void OnApplicationQuit() final {
    SceneSingletonBase<T, true>::applicationIsQuitting = true;
    this->OnOnApplicationQuit();
  }
};
