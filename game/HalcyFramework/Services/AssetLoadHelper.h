#pragma once
// AssetLoadHelper: the blocking load of one asset by address from the running engine's
// asset store. Every load that keeps its handle appends it to the handle list, failed loads
// included, so the asset stays loaded for the run. Main thread only.
//
//   auto sprite = AssetLoadHelper::LoadAssetSync<engine::Sprite>(Addresses::kCursorArt);
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"

// A text or raw-byte asset.
struct TextAsset {
  std::shared_ptr<const engine::Bytes> bytes;
};

// What one kind of asset is held as, and how the store loads it (without its own log line).
template <class T>
struct AssetKind {  // settings assets: any registered type
  using Handle = std::shared_ptr<T>;
  static std::pair<engine::AssetStatus, Handle> Load(engine::AssetStore& store, const std::string& key) {
    engine::SettingsResult r = store.TryLoadSettings(key, false);
    if (r.status == engine::AssetStatus::Ok && r.type != typeid(T)) r.status = engine::AssetStatus::WrongType;
    return {r.status, r.As<T>()};
  }
};
template <>
struct AssetKind<engine::Sprite> {
  using Handle = std::shared_ptr<const engine::Sprite>;
  static std::pair<engine::AssetStatus, Handle> Load(engine::AssetStore& store, const std::string& key) {
    auto r = store.TryLoadSprite(key, false);
    return {r.status, r.sprite};
  }
};
template <>
struct AssetKind<engine::AudioClip> {
  using Handle = std::shared_ptr<const engine::AudioClip>;
  static std::pair<engine::AssetStatus, Handle> Load(engine::AssetStore& store, const std::string& key) {
    auto r = store.TryLoadAudioClip(key, false);
    return {r.status, r.clip};
  }
};
template <>
struct AssetKind<engine::AudioMixer> {
  using Handle = std::shared_ptr<engine::AudioMixer>;
  static std::pair<engine::AssetStatus, Handle> Load(engine::AssetStore& store, const std::string& key) {
    auto r = store.TryLoadAudioMixer(key, false);
    return {r.status, r.mixer};
  }
};
template <>
struct AssetKind<engine::Material> {
  using Handle = std::shared_ptr<engine::Material>;
  static std::pair<engine::AssetStatus, Handle> Load(engine::AssetStore& store, const std::string& key) {
    auto r = store.TryLoadMaterial(key, false);
    return {r.status, r.material};
  }
};
template <>
struct AssetKind<engine::GameObject> {  // object templates
  using Handle = engine::Ref<engine::GameObject>;
  static std::pair<engine::AssetStatus, Handle> Load(engine::AssetStore& store, const std::string& key) {
    auto r = store.TryLoadTemplate(key, false);
    return {r.status, r.prototype};
  }
};
template <>
struct AssetKind<TextAsset> {
  using Handle = std::shared_ptr<const TextAsset>;
  static std::pair<engine::AssetStatus, Handle> Load(engine::AssetStore& store, const std::string& key) {
    auto r = store.TryLoadBytes(key, false);
    return {r.status, r.data ? std::make_shared<const TextAsset>(TextAsset{r.data}) : nullptr};
  }
};

// A settings asset of whatever type its address holds (the caller checks the type).
struct AnySettingsAsset {};
template <>
struct AssetKind<AnySettingsAsset> {
  using Handle = std::optional<engine::SettingsResult>;
  static std::pair<engine::AssetStatus, Handle> Load(engine::AssetStore& store, const std::string& key) {
    engine::SettingsResult r = store.TryLoadSettings(key, false);
    return {r.status, r};
  }
};

class AssetLoadHelper : public SceneSingleton<AssetLoadHelper> {
 public:
  struct LoadHandle {
    std::string key;
    engine::AssetStatus status = engine::AssetStatus::Missing;
  };

  // The asset at key, or nothing with the error "Failed to load asset with key: " + key.
  template <class T>
  static typename AssetKind<T>::Handle LoadAssetSync(const std::string& key, bool immediateRelease = false) {
    auto [status, asset] = AssetKind<T>::Load(engine::Engine::Current().assets(), key);
    if (status != engine::AssetStatus::Ok) {
      engine::Log::Error("Failed to load asset with key: " + key);
      asset = {};
    }
    // The store keeps what it loaded for the engine's life; the handle records the load.
    if (!immediateRelease) handles.push_back(LoadHandle{key, status});
    return asset;
  }

  // Every asset of type T that carries the label, in the order the content labelled them;
  // addresses of another type are passed over. An unknown label, a label with nothing of
  // type T, or a member that fails to load gives the error "Failed to load assets with
  // label: " + label and an empty list. One handle records the whole load.
  template <class T>
  static std::vector<typename AssetKind<T>::Handle> LoadAssetsSync(const std::string& label,
                                                                  bool immediateRelease = false) {
    std::vector<typename AssetKind<T>::Handle> assets;
    engine::AssetStatus status = engine::AssetStatus::Missing;
    engine::AssetStore& store = engine::Engine::Current().assets();
    for (const std::string& address : engine::ContentRegistry::LabelledAddresses(label)) {
      auto [one, asset] = AssetKind<T>::Load(store, address);
      // Absent as T but present as another kind (a template among sprites): not T's.
      if (one == engine::AssetStatus::Missing && store.Exists(address)) one = engine::AssetStatus::WrongType;
      if (one == engine::AssetStatus::WrongType) continue;
      status = one;
      if (one != engine::AssetStatus::Ok) break;
      assets.push_back(std::move(asset));
    }
    if (status != engine::AssetStatus::Ok) {
      engine::Log::Error("Failed to load assets with label: " + label);
      assets.clear();
    }
    if (!immediateRelease) handles.push_back(LoadHandle{label, status});
    return assets;
  }

  static void ReleaseAllHandles() { handles.clear(); }
  static std::size_t HandleCount() { return handles.size(); }

  void OnOnApplicationQuit() override {}

 private:
  inline static std::vector<LoadHandle> handles;
};
