/*
 * Keeps groups in a list searched by exact name, and parameters in a map that SetFloat can change
 * but not extend.
 */
#include "engine/core/AudioMixer.h"

#include <cmath>

namespace engine {

bool AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
  if (FindGroup(name)) return false;
  // The parent's name is stored unchecked, so groups can be added in any order. Growing the list
  // can move its elements, so pointers from FindGroup and FindMatchingGroups must not be kept
  // across this call.
  groups_.push_back({name, parent});
  return true;
}

const AudioMixer::Group* AudioMixer::FindGroup(const std::string& name) const {
  for (const Group& g : groups_)
    if (g.name == name) return &g;
  return nullptr;
}

std::vector<const AudioMixer::Group*> AudioMixer::FindMatchingGroups(const std::string& text) const {
  std::vector<const Group*> out;
  for (const Group& g : groups_)
    if (g.name.find(text) != std::string::npos) out.push_back(&g);
  return out;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
  auto it = parameters_.find(name);
  // A NaN volume would poison every sample the mixer writes.
  if (it == parameters_.end() || std::isnan(decibels)) return false;
  it->second = decibels;
  return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
