#pragma once
// A post-process volume: its profile lists the effect overrides it holds. An override
// is a named full-screen pass; its active flag is that pass's flag, so switching an
// override switches what is drawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class VolumeProfile {
 public:
  VolumeProfile() = default;
  explicit VolumeProfile(std::vector<std::string> overrides) : overrides_(std::move(overrides)) {}

  bool Has(const std::string& overrideName) const;
  // Both do nothing (false) for an override the profile does not hold.
  bool IsActive(const std::string& overrideName) const;
  void SetActive(const std::string& overrideName, bool active) const;

 private:
  std::vector<std::string> overrides_;
};

class PostProcessVolume : public engine::Behaviour {
 public:
  bool isGlobal = true;
  std::shared_ptr<VolumeProfile> profile;
};
