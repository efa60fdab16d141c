/*
 * Holds the current layer list in one function-local state and answers lookups by a linear search
 * over it. SetLayers rebuilds that list from names, while the name-to-id map only grows. Lookups
 * read the list and not the map, so a dropped name counts as unknown although its id stays
 * reserved.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Layers {
  std::vector<SortingLayer> ordered{SortingLayer{0, SortingLayer::kDefaultName, 0}};
  // Every name ever seen keeps its id, so a layer dropped and set again reads the same.
  std::map<std::string, int> idsByName{{SortingLayer::kDefaultName, 0}};
  int nextId = 1;
};

Layers& State() {
  static Layers state;
  return state;
}

const SortingLayer* FindByName(const std::string& name) {
  const auto& ordered = State().ordered;
  auto it =
      std::find_if(ordered.begin(), ordered.end(), [&](const SortingLayer& l) { return l.name == name; });
  // Points into the live vector and dangles after the next SetLayers, so callers copy the field
  // they need at once.
  return it == ordered.end() ? nullptr : &*it;
}

const SortingLayer* FindById(int id) {
  const auto& ordered = State().ordered;
  auto it = std::find_if(ordered.begin(), ordered.end(), [id](const SortingLayer& l) { return l.id == id; });
  return it == ordered.end() ? nullptr : &*it;
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> namesInOrder) {
  Layers& state = State();
  std::vector<std::string> names;
  for (auto& name : namesInOrder) {
    if (name.empty()) {
      Log::Warning("Sorting layer with an empty name refused");
      continue;
    }
    if (std::find(names.begin(), names.end(), name) != names.end()) {
      Log::Warning(fmt::format("Sorting layer '{}' listed twice; the later entry is refused", name));
      continue;
    }
    names.push_back(std::move(name));
  }
  // Runs after the filtering, so an empty or wholly refused list still ends up with "Default"
  // alone.
  if (std::find(names.begin(), names.end(), kDefaultName) == names.end())
    names.insert(names.begin(), kDefaultName);

  state.ordered.clear();
  for (auto& name : names) {
    // Ids follow first sight, values follow position: {"A", "Default"} on a fresh state gives A id
    // 1, value 0 and Default id 0, value 1. A later {"B"} gives Default value 0 and B id 2, value
    // 1.
    auto [it, added] = state.idsByName.try_emplace(name, state.nextId);
    if (added) ++state.nextId;
    state.ordered.push_back(
        SortingLayer{it->second, std::move(name), static_cast<int>(state.ordered.size())});
  }
}

std::vector<SortingLayer> SortingLayer::layers() { return State().ordered; }

int SortingLayer::NameToID(const std::string& name) {
  const SortingLayer* l = FindByName(name);
  // 0 is also the id of "Default", so the result alone can't tell an unknown name from that layer.
  return l ? l->id : 0;
}

std::string SortingLayer::IDToName(int id) {
  const SortingLayer* l = FindById(id);
  return l ? l->name : std::string();
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
  const SortingLayer* l = FindByName(name);
  return l ? l->value : 0;
}

int SortingLayer::GetLayerValueFromID(int id) {
  const SortingLayer* l = FindById(id);
  return l ? l->value : 0;
}

bool SortingLayer::IsValid(int id) { return FindById(id) != nullptr; }

}  // namespace engine
