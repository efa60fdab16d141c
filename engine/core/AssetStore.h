#pragma once
// Typed loading by address (AssetAddress.h). Kinds so far: bytes (files under the
// content folder), settings assets (registered C++ structs), templates and scenes
// (registered builders). A missing asset is nothing plus one log line, never a crash.
// Results are cached for the engine's lifetime. The built-in resource folder (build
// information, fonts) sits beside the content folder.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ContentRegistry.h"
#include "engine/core/Ref.h"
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

  // The built prototype, kept outside every scene, dormant (no hooks ever run on it).
  TemplateResult TryLoadTemplate(const std::string& address, bool logFailure = true);
  Ref<GameObject> LoadTemplate(const std::string& address) { return TryLoadTemplate(address).prototype; }
  // The template address a prototype was built from ("" for other objects).
  std::string TemplateAddressOf(const GameObject& prototype) const;

  // Whether any kind of asset answers to the address (no log line).
  bool Exists(const std::string& address) const;

  // A file of the built-in resource folder by relative name; nothing (and a log line) when absent.
  std::optional<std::string> LoadBuiltInText(const std::string& name) const;

 private:
  static void LogFailure(AssetStatus status, const char* kind, const std::string& address);
  BytesResult LoadBytesQuietly(const std::string& address);
  SettingsResult LoadSettingsQuietly(const std::string& address);
  TemplateResult LoadTemplateQuietly(const std::string& address);
  std::optional<std::filesystem::path> FileFor(const std::string& normalized) const;

  std::filesystem::path contentDir_;
  std::filesystem::path resourceDir_;
  std::map<std::string, std::shared_ptr<const Bytes>> bytes_;
  std::map<std::string, SettingsResult> settings_;
  std::map<std::string, Ref<GameObject>> templates_;
};

// Instances of a template prototype: a fresh hierarchy from the template's builder,
// named "<name>(Clone)". Inside a scene build they wake with the scene.
GameObject* Instantiate(const Ref<GameObject>& prototype, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const Ref<GameObject>& prototype, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
