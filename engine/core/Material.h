#pragma once
// Named float, colour, vector and texture-address parameters that our draw code interprets
// (rings, cracks, outlines ...). Materials are built in C++ and registered by address
// (ContentRegistry::RegisterSettings<Material>); loading gives the shared instance, and
// a component that changes its own values works on a Clone.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}
  Material(const Material&) = default;
  // Takes the other's values and a new stamp: the values changed for whoever reads this one.
  Material& operator=(const Material& other) {
    if (this != &other) {
      name_ = other.name_;
      floats_ = other.floats_;
      colors_ = other.colors_;
      textures_ = other.textures_;
      vectors_ = other.vectors_;
      Touch();
    }
    return *this;
  }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool HasFloat(const std::string& id) const { return floats_.count(id) != 0; }
  float GetFloat(const std::string& id) const;  // 0 when unset
  void SetFloat(const std::string& id, float value) {
    floats_[id] = value;
    Touch();
  }

  bool HasColor(const std::string& id) const { return colors_.count(id) != 0; }
  Color GetColor(const std::string& id) const;  // clear (0,0,0,0) when unset
  void SetColor(const std::string& id, Color value) {
    colors_[id] = value;
    Touch();
  }

  bool HasVector(const std::string& id) const { return vectors_.count(id) != 0; }
  Vector4 GetVector(const std::string& id) const;  // zero when unset
  void SetVector(const std::string& id, Vector4 value) {
    vectors_[id] = value;
    Touch();
  }

  bool HasTexture(const std::string& id) const { return textures_.count(id) != 0; }
  std::string GetTexture(const std::string& id) const;  // the sprite address, "" when unset
  void SetTexture(const std::string& id, std::string address) {
    textures_[id] = std::move(address);
    Touch();
  }

  // A private copy with the same values, named "<name> (Instance)".
  std::shared_ptr<Material> Clone() const;

  // Renewed by every change of a value. Stamps come from one rising count (NextStamp), so
  // a draw that resolved its values at stamp s has current values while the stamp is s.
  std::uint64_t stamp() const { return stamp_; }
  static std::uint64_t NextStamp() { return ++stampCounter_; }

 private:
  void Touch() { stamp_ = NextStamp(); }

  static inline std::uint64_t stampCounter_ = 0;  // main thread only, like the draws
  std::uint64_t stamp_ = NextStamp();
  std::string name_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::string> textures_;
  std::map<std::string, Vector4> vectors_;
};

}  // namespace engine
