/*
 * Each typed load normalises the address, answers from its cache if it can, and otherwise reads a
 * file or asks ContentRegistry, then stores the result under the normalised key. The public Try
 * forms add only logging to this, so code that needs a status without a log line calls the Quietly
 * forms. Failed lookups, reads and decodes are not cached and are tried again on the next call.
 * Instantiate doesn't copy a prototype: it finds the address it was built from and runs that
 * builder again, between a world hold and the wake that follows it.
 */
#include "engine/core/AssetStore.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/AssetAddress.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ImageDecoder.h"
#include "engine/core/WavDecoder.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

AssetStore::AssetStore(fs::path contentDir, fs::path resourceDir)
    : contentDir_(std::move(contentDir)), resourceDir_(std::move(resourceDir)) {}

namespace {
// Tried in order, so an SVG wins over a PNG of the same name. The final "" tries the key as it
// stands, for files whose extension Normalize doesn't know and so leaves in the key.
constexpr std::initializer_list<const char*> kSpriteExtensions = {".svg", ".png", ""};
constexpr std::initializer_list<const char*> kAudioExtensions = {".wav", ""};

// Nothing when the file can't be read to its end.
std::optional<Bytes> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes data(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return std::nullopt;
  return data;
}
}  // namespace

// Maps a key to a file: "Assets/Content/Icons/Star" with ".svg" becomes "Icons/Star.svg" below
// contentDir_. The extension is added with +=, as '/' would make it a separate path element.
// Passing ec makes a file system error count as not found instead of throwing.
std::optional<fs::path> AssetStore::FileFor(const std::string& key,
                                            std::initializer_list<const char*> extensions) const {
  const fs::path rel = AssetAddress::RelativeToContent(key);
  std::error_code ec;
  for (const char* ext : extensions) {
    fs::path p = contentDir_ / rel;
    p += ext;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::string AssetStore::FailureText(AssetStatus status, const char* kind, const std::string& address) {
  // A refused address has no normalised form, so the text as written stands in for it.
  const std::string name = AssetAddress::Normalize(address).value_or(address);
  switch (status) {
    case AssetStatus::Ok: return "";
    case AssetStatus::Refused:
      return fmt::format("Asset address '{}' refused: {}", address, AssetAddress::RefusalReason(address));
    case AssetStatus::Missing: return fmt::format("{} '{}' not found", kind, name);
    case AssetStatus::WrongType: return fmt::format("{} '{}' is of another type", kind, name);
    case AssetStatus::ReadError: return fmt::format("{} '{}' could not be read", kind, name);
  }
  return "";
}

void AssetStore::LogFailure(AssetStatus status, const char* kind, const std::string& address) {
  if (status == AssetStatus::Ok) return;
  const std::string text = FailureText(status, kind, address);
  // ReadError means something was found at the address but gave no usable asset, which ranks above
  // an address that is absent, refused or of another type.
  if (status == AssetStatus::ReadError) Log::Error(text);
  else Log::Warning(text);
}

BytesResult AssetStore::TryLoadBytes(const std::string& address, bool logFailure) {
  BytesResult r = LoadBytesQuietly(address);
  if (logFailure) LogFailure(r.status, "Asset", address);
  return r;
}

BytesResult AssetStore::LoadBytesQuietly(const std::string& address) {
  auto key = AssetAddress::Normalize(address);
  if (!key) return {AssetStatus::Refused, nullptr};
  if (auto it = bytes_.find(*key); it != bytes_.end()) return {AssetStatus::Ok, it->second};
  auto path = FileFor(*key);
  if (!path) return {AssetStatus::Missing, nullptr};
  std::ifstream in(*path, std::ios::binary);
  auto data = std::make_shared<Bytes>();
  if (in) data->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A file that couldn't be opened ends here. An empty file opens normally and is cached as zero
  // bytes with status Ok.
  if (!in && !in.eof()) return {AssetStatus::ReadError, nullptr};
  bytes_[*key] = data;
  return {AssetStatus::Ok, data};
}

SettingsResult AssetStore::TryLoadSettings(const std::string& address, bool logFailure) {
  SettingsResult r = LoadSettingsQuietly(address);
  if (logFailure) LogFailure(r.status, "Settings asset", address);
  return r;
}

SettingsResult AssetStore::LoadSettingsQuietly(const std::string& address) {
  auto key = AssetAddress::Normalize(address);
  if (!key) return {AssetStatus::Refused, typeid(void), nullptr};
  // The cached entry carries its type as well as the object, so a caller asking for the wrong type
  // still gets WrongType on a cache hit.
  if (auto it = settings_.find(*key); it != settings_.end()) return it->second;
  const auto* entry = ContentRegistry::FindSettingsAny(*key);
  if (!entry) return {AssetStatus::Missing, typeid(void), nullptr};
  // The entry pairs the registered type with a function that makes the object. Once that succeeds
  // it isn't called again for this key, and later callers share the same object, changes included.
  SettingsResult r{AssetStatus::Ok, entry->first, entry->second()};
  // Left out of the cache, so the next load calls the function again.
  if (!r.asset) return {AssetStatus::ReadError, typeid(void), nullptr};
  settings_.emplace(*key, r);
  return r;
}

SpriteResult AssetStore::TryLoadSprite(const std::string& address, bool logFailure) {
  SpriteResult r = LoadSpriteQuietly(address);
  if (logFailure) LogFailure(r.status, "Sprite", address);
  return r;
}

SpriteResult AssetStore::LoadSpriteQuietly(const std::string& address) {
  auto key = AssetAddress::Normalize(address);
  if (!key) return {AssetStatus::Refused, nullptr};
  if (auto it = sprites_.find(*key); it != sprites_.end()) return {AssetStatus::Ok, it->second};
  auto path = FileFor(*key, kSpriteExtensions);
  if (!path) return {AssetStatus::Missing, nullptr};
  auto data = ReadFile(*path);
  if (!data) return {AssetStatus::ReadError, nullptr};
  const std::string name = AssetAddress::LastSegment(*key);
  auto texture = ImageDecoder::Decode(data->data(), data->size(), name);
  if (!texture) return {AssetStatus::ReadError, nullptr};
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  // The size is taken here because the next statement moves the texture away.
  sprite->rect = Rect(0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height));
  sprite->texture = std::make_shared<const Texture2D>(std::move(*texture));
  // Only a path ending in exactly ".svg" also keeps its source text beside the decoded pixels.
  if (path->extension() == ".svg")
    sprite->svgSource = std::make_shared<const std::string>(data->begin(), data->end());
  sprites_[*key] = sprite;
  return {AssetStatus::Ok, sprite};
}

AudioClipResult AssetStore::TryLoadAudioClip(const std::string& address, bool logFailure) {
  AudioClipResult r = LoadAudioClipQuietly(address);
  if (logFailure) LogFailure(r.status, "Audio clip", address);
  return r;
}

AudioClipResult AssetStore::LoadAudioClipQuietly(const std::string& address) {
  auto key = AssetAddress::Normalize(address);
  if (!key) return {AssetStatus::Refused, nullptr};
  if (auto it = clips_.find(*key); it != clips_.end()) return {AssetStatus::Ok, it->second};
  auto path = FileFor(*key, kAudioExtensions);
  if (!path) return {AssetStatus::Missing, nullptr};
  auto data = ReadFile(*path);
  if (!data) return {AssetStatus::ReadError, nullptr};
  auto clip = WavDecoder::Decode(data->data(), data->size(), AssetAddress::LastSegment(*key));
  if (!clip) return {AssetStatus::ReadError, nullptr};
  auto shared = std::make_shared<const AudioClip>(std::move(*clip));
  clips_[*key] = shared;
  return {AssetStatus::Ok, shared};
}

MaterialResult AssetStore::TryLoadMaterial(const std::string& address, bool logFailure) {
  // Goes through the settings cache, so a material fetched here and one fetched with LoadSettings
  // from the same address are the same object.
  auto [status, material] = LoadRegistered<Material>(address);
  if (logFailure) LogFailure(status, "Material", address);
  return {status, material};
}

AudioMixerResult AssetStore::TryLoadAudioMixer(const std::string& address, bool logFailure) {
  auto [status, mixer] = LoadRegistered<AudioMixer>(address);
  if (logFailure) LogFailure(status, "Audio mixer", address);
  return {status, mixer};
}

TemplateResult AssetStore::TryLoadTemplate(const std::string& address, bool logFailure) {
  TemplateResult r = LoadTemplateQuietly(address);
  if (logFailure) LogFailure(r.status, "Template", address);
  return r;
}

TemplateResult AssetStore::LoadTemplateQuietly(const std::string& address) {
  auto key = AssetAddress::Normalize(address);
  if (!key) return {AssetStatus::Refused, {}};
  // An entry whose reference no longer holds does not count as a hit: the prototype is built again
  // and the entry is overwritten below.
  if (auto it = templates_.find(*key); it != templates_.end() && it->second)
    return {AssetStatus::Ok, it->second};
  const TemplateBuilder* builder = ContentRegistry::FindTemplate(*key);
  if (!builder) return {AssetStatus::Missing, {}};
  World& world = Engine::Current().world();
  // The hold is opened before the root is created, so that the root and whatever the builder adds
  // all fall under it. It has no scene, which keeps the prototype outside every one of them.
  world.BeginHold(nullptr, true);
  GameObject& root = world.CreateObject(AssetAddress::LastSegment(*key), nullptr);
  try {
    (*builder)(root);
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Building template '{}' threw: {}", *key, e.what()));
  } catch (...) {
    // Whatever it throws, the hold must close, or every later object would stay dormant.
    Log::Error(fmt::format("Building template '{}' threw an unknown exception", *key));
  }
  // The result of EndHold is dropped here and not passed to Wake, which is what keeps a prototype
  // dormant where Build's instances come alive.
  world.EndHold();
  templates_[*key] = Ref<GameObject>(&root);
  return {AssetStatus::Ok, Ref<GameObject>(&root)};
}

// Compares object identity, not names, in a linear search over the templates loaded so far. An
// instance made from a prototype therefore gives "".
std::string AssetStore::TemplateAddressOf(const GameObject& prototype) const {
  for (const auto& [key, ref] : templates_)
    if (ref.Get() == &prototype) return key;
  return "";
}

// Only looks things up and never loads or decodes, so it can be true for a file whose load then
// ends in ReadError.
bool AssetStore::Exists(const std::string& address) const {
  auto key = AssetAddress::Normalize(address);
  if (!key) return false;
  return ContentRegistry::FindScene(*key) || ContentRegistry::FindTemplate(*key) ||
         ContentRegistry::HasSettings(*key) || FileFor(*key).has_value() ||
         FileFor(*key, kSpriteExtensions).has_value() || FileFor(*key, kAudioExtensions).has_value();
}

std::optional<std::string> AssetStore::LoadBuiltInText(const std::string& name) const {
  // Built-in names keep their extension: the folder holds plain files.
  auto rel = AssetAddress::Normalize(name, false);
  if (!rel) {
    Log::Warning(
        fmt::format("Built-in resource name '{}' refused: {}", name, AssetAddress::RefusalReason(name)));
    return std::nullopt;
  }
  std::ifstream in(resourceDir_ / *rel, std::ios::binary);
  if (!in) {
    Log::Warning(fmt::format("Built-in resource '{}' not found", *rel));
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {
// Makes one instance by running the prototype's builder on a new object. Apart from the name
// nothing is taken from the prototype itself, so changes made to it after it was built don't show
// up in instances. Null means no builder was found; if a builder throws, the error is logged and
// the object is returned as far as it was built.
GameObject* Build(const Ref<GameObject>& prototype, Transform* parent) {
  GameObject* proto = prototype.Get();
  if (!proto) {
    Log::Error("Instantiate: the template is missing or destroyed");
    return nullptr;
  }
  Engine& engine = Engine::Current();
  std::string key = engine.assets().TemplateAddressOf(*proto);
  // An empty key means the object is no prototype of this store, for example an instance or a
  // scene object.
  const TemplateBuilder* builder = key.empty() ? nullptr : ContentRegistry::FindTemplate(key);
  if (!builder) {
    Log::Error(fmt::format("Instantiate: '{}' is not a template prototype", proto->name()));
    return nullptr;
  }
  World& world = engine.world();
  // A scene builder's instances belong to the scene being built, not the active one.
  Scene* scene = parent ? parent->gameObject().scene() : world.creationScene();
  world.BeginHold(scene, false);
  GameObject& root = world.CreateObject(proto->name() + "(Clone)", parent);
  try {
    (*builder)(root);
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Building template '{}' threw: {}", key, e.what()));
  } catch (...) {
    Log::Error(fmt::format("Building template '{}' threw an unknown exception", key));
  }
  auto held = world.EndHold();
  // Woken only after the builder has finished, so hooks find the whole hierarchy in place.
  world.Wake(held);
  return &root;
}
}  // namespace

GameObject* Instantiate(const Ref<GameObject>& prototype, Transform* parent, bool worldPositionStays) {
  // Without a parent, local and world placement are the same, so there is nothing to convert. An
  // empty prototype also goes this way, for Build's error line.
  if (!prototype || !parent || !worldPositionStays) return Build(prototype, parent);
  // The builder wrote the template's own placement as local values; it is meant as the
  // world placement. Converted before waking, so Awake already sees it.
  World& world = Engine::Current().world();
  // This outer hold is open around Build's own, so the instance doesn't wake until the placement
  // below is done.
  world.BeginHold(parent->gameObject().scene(), false);
  GameObject* g = Build(prototype, parent);
  if (g) {
    Transform& t = g->transform();
    // All three are copied before the first setter runs, since setting the world pose rewrites the
    // local values. With a template at (1, 0, 0) and an unrotated, unscaled parent at (10, 0, 0),
    // the local position goes from 1 to -9 and the object stands at 1, not 11.
    const Vector3 p = t.localPosition();
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale();
    t.SetPosition(p);
    t.SetRotation(q);
    const Vector3 ps = parent->lossyScale();
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    // Divides by the parent's world scale: 1 under a parent of 2 becomes 0.5 locally. An axis the
    // parent scales to 0 gets 0, as no local value could restore it and a division would give
    // infinity or NaN.
    t.SetLocalScale(Vector3(div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)));
  }
  // Runs even when Build gave null, because every BeginHold needs its EndHold.
  world.Wake(world.EndHold());
  return g;
}

GameObject* Instantiate(const Ref<GameObject>& prototype, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  // Returns before the hold is opened, so this path has none to close.
  if (!prototype) return Build(prototype, parent);
  // Place before waking so Awake already sees the final pose.
  Engine& engine = Engine::Current();
  World& world = engine.world();
  // The same choice of scene as in Build, so the outer and inner holds agree.
  world.BeginHold(parent ? parent->gameObject().scene() : world.creationScene(), false);
  GameObject* g = Build(prototype, parent);
  if (g) {
    // Both are world values even under a parent; the scale stays as the builder left it.
    g->transform().SetPosition(position);
    g->transform().SetRotation(rotation);
  }
  world.Wake(world.EndHold());
  return g;
}

}  // namespace engine
