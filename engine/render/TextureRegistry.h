#pragma once
// The table behind TextureHandle: which CPU texture or render target each id names.
// Used by TextureHandle and the render backend; other code holds handles. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Texture2D.h"

namespace engine::detail {

struct TextureEntry {
  std::weak_ptr<const Texture2D> texture;  // CPU textures
  const Texture2D* raw = nullptr;          // the key of a CPU texture while it lives
  bool renderTarget = false;
  bool live = false;
  int width = 0;
  int height = 0;
  std::uint64_t version = 1;
};

class TextureRegistry {
 public:
  static TextureRegistry& instance();

  std::uint32_t ForTexture(const std::shared_ptr<const Texture2D>& texture);
  std::uint32_t NewRenderTarget(int width, int height);
  void ResizeRenderTarget(std::uint32_t id, int width, int height);
  void Release(std::uint32_t id);
  // The entry, or null for 0 and unknown ids.
  TextureEntry* Find(std::uint32_t id);
  // Frees entries whose CPU texture has gone; returns their ids so the backend drops them.
  std::vector<std::uint32_t> CollectExpired();

 private:
  std::uint32_t Allocate();

  std::vector<TextureEntry> entries_{1};  // id 0 is "none"
  std::vector<std::uint32_t> free_;
};

}  // namespace engine::detail
