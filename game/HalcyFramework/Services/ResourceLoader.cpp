/*
 * Serves assets from one map per kind and asks AssetLoadHelper on a miss. Sprites and audio pass
 * through Guarded, which turns a standard exception into a logged error and an empty handle. The
 * other kinds go straight to Cached, so an exception from their load reaches the caller.
 */
#include "game/HalcyFramework/Services/ResourceLoader.h"

#include <fmt/format.h>

namespace {

// The cached asset, loading it on a miss; a failed load stores nothing.
template <class T, class Map>
typename AssetKind<T>::Handle Cached(Map& cache, const std::string& key) {
  // A stored handle that has become empty counts as a miss, and the new asset then overwrites it
  // under the same key.
  if (const auto it = cache.find(key); it != cache.end() && it->second) return it->second;
  auto asset = AssetLoadHelper::LoadAssetSync<T>(key, false);
  if (asset) cache[key] = asset;
  return asset;
}

// Sprite and audio loads never raise: a failure is logged and gives nothing.
template <class T, class Map>
typename AssetKind<T>::Handle Guarded(Map& cache, const std::string& key) {
  try {
    return Cached<T>(cache, key);
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("Load Error : {}\r\n{}", key, e.what()));
    return {};
  }
}

}  // namespace

std::string ResourceLoader::Trim(const std::string& path) {
  const auto first = path.find_first_not_of(" \t\r\n\f\v");
  // Blank input ends here as an empty key; going on would pass npos to substr, which throws.
  if (first == std::string::npos) return {};
  // For " a/b " first is 1 and the last match is 3, so 3 characters are taken: "a/b". Spaces
  // inside the path stay.
  return path.substr(first, path.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

std::shared_ptr<const engine::Sprite> ResourceLoader::LoadSprite(const std::string& path) {
  return Guarded<engine::Sprite>(spriteDic, Trim(path));
}

std::shared_ptr<const engine::AudioClip> ResourceLoader::LoadAudio(const std::string& path) {
  return Guarded<engine::AudioClip>(audioDic, Trim(path));
}

engine::Ref<engine::GameObject> ResourceLoader::LoadTemplate(const std::string& path) {
  const std::string key = Trim(path);
  engine::Log::Info(fmt::format("LoadTemplate : {}", key));
  // Expects a trimmed key. The typed LoadTemplate overload calls it directly and so writes no log
  // line.
  return LoadTemplateQuietly(key);
}

engine::Ref<engine::GameObject> ResourceLoader::LoadTemplateQuietly(const std::string& key) {
  // A prototype the engine has destroyed reads as absent and is loaded again.
  return Cached<engine::GameObject>(templateDic, key);
}

std::shared_ptr<engine::AudioMixer> ResourceLoader::LoadAudioMixer(const std::string& path) {
  return Cached<engine::AudioMixer>(audioMixerDic, Trim(path));
}

std::shared_ptr<const TextAsset> ResourceLoader::LoadTextAsset(const std::string& path) {
  // The path is the key exactly as given, so two spellings that differ in outer spaces are cached
  // separately.
  return Cached<TextAsset>(textAssetDic, path);
}

std::shared_ptr<engine::Material> ResourceLoader::LoadMaterial(const std::string& path) {
  return Cached<engine::Material>(materialDic, path);
}
