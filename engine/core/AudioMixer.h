#pragma once
// The one mixer: named output groups and exposed parameters in decibels (group
// volumes the settings screen drives). Built in C++ and registered by address
// (ContentRegistry::RegisterSettings<AudioMixer>); loading gives the shared instance.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioMixer {
 public:
  struct Group {
    std::string name;
    std::string parent;  // "" for the master group
  };

  AudioMixer() = default;
  explicit AudioMixer(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // False when a group of that name exists already.
  bool AddGroup(const std::string& name, const std::string& parent = "");
  const Group* FindGroup(const std::string& name) const;
  // Groups whose name contains the text, in the order they were added ("" gives all).
  std::vector<const Group*> FindMatchingGroups(const std::string& text) const;

  // Exposes a parameter with its starting value (replaces the value if already exposed).
  void ExposeParameter(const std::string& name, float decibels) { parameters_[name] = decibels; }
  // False (value untouched) when the parameter is not exposed or the value is NaN.
  bool SetFloat(const std::string& name, float decibels);
  // Nothing when the parameter is not exposed.
  std::optional<float> GetFloat(const std::string& name) const;

 private:
  std::string name_;
  std::vector<Group> groups_;
  std::map<std::string, float> parameters_;
};

}  // namespace engine
