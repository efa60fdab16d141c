#pragma once
// A component its scene must contain; never made on demand. Reading it where the
// scene has none answers nothing and logs, at every read.
// Use: class IngameManager : public ExistSceneSingleton<IngameManager>.
#include "game/HalcyFramework/Base/SceneSingletonBase.h"

template <class T>
class ExistSceneSingleton : public SceneSingletonBase<T, false> {
 protected:
  void OnApplicationQuit() final { SceneSingletonBase<T, false>::applicationIsQuitting = true; }
};
