#pragma once
// ResourceLoader: the cache in front of the asset store, one cache per asset kind for the
// whole run, so every address loads at most once while it loads. Addresses are trimmed
// (but for text assets and materials); a failed load stores nothing and is tried again next
// time. Addresses from data cannot leave the content root: the store refuses them. Main
// thread only.
//
//   auto icon = Singleton<ResourceLoader>::instance()->LoadSprite(Addresses::kCursorArt);
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/Singleton.h"
#include "game/HalcyFramework/Services/AssetLoadHelper.h"

class ResourceLoader : public Singleton<ResourceLoader> {
 public:
  std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path);
  std::shared_ptr<const engine::AudioClip> LoadAudio(const std::string& path);
  engine::Ref<engine::GameObject> LoadTemplate(const std::string& path);
  template <class T>
  T* LoadTemplate(const std::string& path) {
    const engine::Ref<engine::GameObject> prototype = LoadTemplateQuietly(Trim(path));
    return prototype ? engine::FindComponent<T>(*prototype) : nullptr;
  }
  template <class T>
  std::shared_ptr<T> LoadSettingsAsset(const std::string& path) {
    const std::string key = Trim(path);
    auto it = settingsAssetDic.find(key);
    if (it == settingsAssetDic.end()) {
      // Loaded as whatever type the address holds, so a wrong-type request still caches it.
      auto loaded = AssetLoadHelper::LoadAssetSync<AnySettingsAsset>(key);
      if (!loaded) return nullptr;
      it = settingsAssetDic.emplace(key, *loaded).first;
    }
    return it->second.As<T>();
  }
  std::shared_ptr<engine::AudioMixer> LoadAudioMixer(const std::string& path);
  std::shared_ptr<const TextAsset> LoadTextAsset(const std::string& path);
  std::shared_ptr<engine::Material> LoadMaterial(const std::string& path);

  static std::string Trim(const std::string& path);

 private:
  friend class Singleton<ResourceLoader>;
  ResourceLoader() = default;
  engine::Ref<engine::GameObject> LoadTemplateQuietly(const std::string& key);

  std::map<std::string, std::shared_ptr<const engine::Sprite>> spriteDic;
  std::map<std::string, std::shared_ptr<const engine::AudioClip>> audioDic;
  std::map<std::string, engine::SettingsResult> settingsAssetDic;
  std::map<std::string, std::shared_ptr<engine::AudioMixer>> audioMixerDic;
  std::map<std::string, std::shared_ptr<const TextAsset>> textAssetDic;
  std::map<std::string, std::shared_ptr<engine::Material>> materialDic;
  std::map<std::string, engine::Ref<engine::GameObject>> templateDic;
};
