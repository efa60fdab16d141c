#pragma once
// Typed loading by address (AssetAddress.h). Kinds: bytes, sprites (SVG or PNG) and
// audio clips (WAV) from files under the content folder; settings assets, materials and
// audio mixers (registered C++ objects); templates and scenes (registered builders). A missing asset is
// nothing plus one log line, never a crash. Results are cached for the engine's lifetime. The built-in
// resource folder (build information, fonts) sits beside the content folder.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/AudioClip.h"
#include "engine/core/AudioMixer.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

using Bytes = std::vector<std::uint8_t>;

enum class AssetStatus { Ok, Missing, Refused, ReadError, WrongType };

struct BytesResult {
  AssetStatus status = AssetStatus::Missing;
  std::shared_ptr<const Bytes> data;
};

// A settings asset of whatever type is registered at its address.
struct SettingsResult {
  AssetStatus status = AssetStatus::Missing;
  std::type_index type = typeid(void);
  std::shared_ptr<void> asset;
  template <class T>
  std::shared_ptr<T> As() const {
    return status == AssetStatus::Ok && type == typeid(T) ? std::static_pointer_cast<T>(asset) : nullptr;
  }
};

struct SpriteResult {
  AssetStatus status = AssetStatus::Missing;
  std::shared_ptr<const Sprite> sprite;
};

struct AudioClipResult {
  AssetStatus status = AssetStatus::Missing;
  std::shared_ptr<const AudioClip> clip;
};

struct MaterialResult {
  AssetStatus status = AssetStatus::Missing;
  std::shared_ptr<Material> material;  // the shared instance; Clone() for private changes
};

struct AudioMixerResult {
  AssetStatus status = AssetStatus::Missing;
  std::shared_ptr<AudioMixer> mixer;
};

struct TemplateResult {
  AssetStatus status = AssetStatus::Missing;
  Ref<GameObject> prototype;
};

class AssetStore {
 public:
  AssetStore(std::filesystem::path contentDir, std::filesystem::path resourceDir);

  const std::filesystem::path& contentDir() const { return contentDir_; }
  const std::filesystem::path& resourceDir() const { return resourceDir_; }

  // The Try forms tell absent, refused and failed loads apart. Every failure logs one
  // line, unless the caller writes its own (logFailure false).
  BytesResult TryLoadBytes(const std::string& address, bool logFailure = true);
  std::shared_ptr<const Bytes> LoadBytes(const std::string& address) { return TryLoadBytes(address).data; }

  // Whatever settings asset the address holds; the caller checks the type (As<T>()).
  SettingsResult TryLoadSettings(const std::string& address, bool logFailure = true);
  template <class T>
  std::shared_ptr<T> LoadSettings(const std::string& address) {
    SettingsResult r = TryLoadSettings(address, false);
    if (r.status == AssetStatus::Ok && r.type != typeid(T)) r.status = AssetStatus::WrongType;
    LogFailure(r.status, "Settings asset", address);
    return r.As<T>();
  }

  // A PNG or SVG file ("<address>.svg", then ".png"), decoded once into a CPU-side
  // texture; the sprite covers the whole image, pivot in the middle, 100 pixels per unit.
  // A file that does not decode is ReadError.
  SpriteResult TryLoadSprite(const std::string& address, bool logFailure = true);
  std::shared_ptr<const Sprite> LoadSprite(const std::string& address) {
    return TryLoadSprite(address).sprite;
  }

  // A WAV file ("<address>.wav"), decoded once into float samples. A file that does not
  // decode is ReadError.
  AudioClipResult TryLoadAudioClip(const std::string& address, bool logFailure = true);
  std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& address) {
    return TryLoadAudioClip(address).clip;
  }

  // Registered with ContentRegistry::RegisterSettings<Material>/<AudioMixer>; another
  // type at the address is WrongType.
  MaterialResult TryLoadMaterial(const std::string& address, bool logFailure = true);
  std::shared_ptr<Material> LoadMaterial(const std::string& address) {
    return TryLoadMaterial(address).material;
  }
  AudioMixerResult TryLoadAudioMixer(const std::string& address, bool logFailure = true);
  std::shared_ptr<AudioMixer> LoadAudioMixer(const std::string& address) {
    return TryLoadAudioMixer(address).mixer;
  }

  // The built prototype, kept outside every scene, dormant (no hooks ever run on it).
  TemplateResult TryLoadTemplate(const std::string& address, bool logFailure = true);
  Ref<GameObject> LoadTemplate(const std::string& address) { return TryLoadTemplate(address).prototype; }
  // The template address a prototype was built from ("" for other objects).
  std::string TemplateAddressOf(const GameObject& prototype) const;

  // Whether any kind of asset answers to the address (no log line).
  bool Exists(const std::string& address) const;

  // A file of the built-in resource folder by relative name; nothing (and a log line) when absent.
  std::optional<std::string> LoadBuiltInText(const std::string& name) const;

  // The log line for a failed load of that kind; empty for Ok.
  static std::string FailureText(AssetStatus status, const char* kind, const std::string& address);

 private:
  static void LogFailure(AssetStatus status, const char* kind, const std::string& address);
  BytesResult LoadBytesQuietly(const std::string& address);
  SettingsResult LoadSettingsQuietly(const std::string& address);
  TemplateResult LoadTemplateQuietly(const std::string& address);
  SpriteResult LoadSpriteQuietly(const std::string& address);
  AudioClipResult LoadAudioClipQuietly(const std::string& address);
  // The first existing file "<normalized><ext>" for the extensions in order.
  std::optional<std::filesystem::path> FileFor(const std::string& normalized,
                                               std::initializer_list<const char*> extensions = {".bytes",
                                                                                                ""}) const;
  // A registered settings object of type T, with WrongType for another type.
  template <class T>
  std::pair<AssetStatus, std::shared_ptr<T>> LoadRegistered(const std::string& address) {
    SettingsResult r = LoadSettingsQuietly(address);
    if (r.status == AssetStatus::Ok && r.type != typeid(T)) return {AssetStatus::WrongType, nullptr};
    return {r.status, r.As<T>()};
  }

  std::filesystem::path contentDir_;
  std::filesystem::path resourceDir_;
  std::map<std::string, std::shared_ptr<const Bytes>> bytes_;
  std::map<std::string, SettingsResult> settings_;
  std::map<std::string, Ref<GameObject>> templates_;
  std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

// Instances of a template prototype: a fresh hierarchy from the template's builder,
// named "<name>(Clone)". Inside a scene build they wake with the scene.
GameObject* Instantiate(const Ref<GameObject>& prototype, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const Ref<GameObject>& prototype, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
