#pragma once
// A settings asset reached as a process-wide instance, loaded through ResourceLoader on first
// use. The subclass names its address:
//
//   struct CursorSettings : SingletonSettingsAsset<CursorSettings> {
//     static std::string GetResource() { return Addresses::kCursorSettings; }
//   };
//   auto settings = CursorSettings::instance();   // nothing when the asset is missing
#include <memory>
#include <string>

#include "game/HalcyFramework/Services/ResourceLoader.h"

template <class T>
class SingletonSettingsAsset {
 public:
  static std::shared_ptr<T> instance() {
    if (!_instance) _instance = ResourceLoader::instance()->LoadSettingsAsset<T>(T::GetResource());
    return _instance;
  }
  // The base names no address.
  static std::string GetResource() { return {}; }

 private:
  inline static std::shared_ptr<T> _instance;
};
