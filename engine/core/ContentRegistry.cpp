/*
 * Holds the process-wide tables that map content addresses to builders, plus the labels and the
 * first scene. The three kinds of registration go through one Add, which normalises the address
 * and refuses a bad or taken one, so scenes, templates and settings each have their own set of
 * addresses. The Find methods look the key up as given, so callers must pass it already
 * normalised; a miss gives null.
 */
#include "engine/core/ContentRegistry.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/AssetAddress.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
using Settings = std::pair<std::type_index, SettingsFactory>;
struct Registry {
  std::map<std::string, SceneBuilder> scenes;
  std::map<std::string, TemplateBuilder> templates;
  std::map<std::string, Settings> settings;
  std::map<std::string, std::vector<std::string>> labels;
  std::string firstScene;
};
Registry& R() {
  static Registry r;
  return r;
}

// The first registration of an address stays; a second is logged and dropped, even when its
// spelling differs but normalises to the same key.
template <class Map, class Value>
bool Add(Map& map, const std::string& address, Value value, const char* kind) {
  auto key = AssetAddress::Normalize(address);
  if (!key) {
    Log::Error(
        fmt::format("{} address '{}' refused: {}", kind, address, AssetAddress::RefusalReason(address)));
    return false;
  }
  if (map.count(*key)) {
    Log::Error(fmt::format("{} '{}' is registered twice", kind, *key));
    return false;
  }
  map.emplace(*key, std::move(value));
  return true;
}
}  // namespace

bool ContentRegistry::RegisterScene(const std::string& address, SceneBuilder builder) {
  return Add(R().scenes, address, std::move(builder), "Scene");
}
bool ContentRegistry::RegisterTemplate(const std::string& address, TemplateBuilder builder) {
  return Add(R().templates, address, std::move(builder), "Template");
}
bool ContentRegistry::RegisterSettingsErased(const std::string& address, std::type_index type,
                                             SettingsFactory factory) {
  // The type is stored beside the factory because the factory yields a shared_ptr<void>, which no
  // longer tells what it points to.
  return Add(R().settings, address, Settings{type, std::move(factory)}, "Settings asset");
}

const SceneBuilder* ContentRegistry::FindScene(const std::string& key) {
  auto it = R().scenes.find(key);
  // Map nodes do not move, so this pointer survives later registrations, but not Clear().
  return it == R().scenes.end() ? nullptr : &it->second;
}
const TemplateBuilder* ContentRegistry::FindTemplate(const std::string& key) {
  auto it = R().templates.find(key);
  return it == R().templates.end() ? nullptr : &it->second;
}
const SettingsFactory* ContentRegistry::FindSettings(const std::string& key, std::type_index type) {
  auto it = R().settings.find(key);
  // A type mismatch reads as a miss, which keeps a caller from casting the void pointer to the
  // wrong type.
  if (it == R().settings.end() || it->second.first != type) return nullptr;
  return &it->second.second;
}
const std::pair<std::type_index, SettingsFactory>* ContentRegistry::FindSettingsAny(const std::string& key) {
  auto it = R().settings.find(key);
  return it == R().settings.end() ? nullptr : &it->second;
}
bool ContentRegistry::HasSettings(const std::string& key) { return R().settings.count(key) != 0; }

std::vector<std::string> ContentRegistry::SceneAddresses() {
  std::vector<std::string> out;
  // The map is ordered by key, so addresses come out sorted, not in registration order.
  for (const auto& [k, v] : R().scenes) out.push_back(k);
  return out;
}

bool ContentRegistry::AddLabel(const std::string& label, const std::string& address) {
  auto key = AssetAddress::Normalize(address);
  if (!key || label.empty()) {
    Log::Error(fmt::format("Label '{}' for address '{}' refused: {}", label, address,
                           key ? "the label is empty" : AssetAddress::RefusalReason(address)));
    return false;
  }
  // Nothing checks that the address is registered, so labels may be added before or after the
  // content they name.
  std::vector<std::string>& list = R().labels[label];
  if (std::find(list.begin(), list.end(), *key) == list.end()) list.push_back(*key);
  return true;
}

std::vector<std::string> ContentRegistry::LabelledAddresses(const std::string& label) {
  auto it = R().labels.find(label);
  return it == R().labels.end() ? std::vector<std::string>{} : it->second;
}

void ContentRegistry::SetFirstScene(const std::string& address) {
  // A refused address is not logged here; it clears any earlier choice to "".
  R().firstScene = AssetAddress::Normalize(address).value_or("");
}
const std::string& ContentRegistry::FirstScene() { return R().firstScene; }

void ContentRegistry::Clear() { R() = Registry{}; }

}  // namespace engine
