#pragma once
// Per-renderer overrides of material parameters: a renderer with a block reads each
// named value from the block first and from its material otherwise, so many renderers
// share one material and still flash or crack on their own.
#include <map>
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  bool isEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }
  void Clear();

  void SetFloat(const std::string& id, float value) { floats_[id] = value; }
  void SetColor(const std::string& id, Color value) { colors_[id] = value; }
  void SetVector(const std::string& id, Vector4 value) { vectors_[id] = value; }
  // A texture by its sprite address, as materials hold them.
  void SetTexture(const std::string& id, std::string address) { textures_[id] = std::move(address); }
  bool HasFloat(const std::string& id) const { return floats_.count(id) != 0; }
  bool HasColor(const std::string& id) const { return colors_.count(id) != 0; }
  bool HasVector(const std::string& id) const { return vectors_.count(id) != 0; }
  bool HasTexture(const std::string& id) const { return textures_.count(id) != 0; }
  float GetFloat(const std::string& id) const;     // 0 when unset
  Color GetColor(const std::string& id) const;     // clear when unset
  Vector4 GetVector(const std::string& id) const;  // zero when unset
  std::string GetTexture(const std::string& id) const;  // "" when unset

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, std::string> textures_;
};

}  // namespace engine
