/*
 * Hands out small ids for CPU textures and render targets and keeps one table entry per id. A
 * second map from texture address to id lets a repeated request find its existing entry. Released
 * ids go on a free list and are given out again, so an id names its texture only until Release.
 */
#include "engine/render/TextureRegistry.h"

#include <unordered_map>

namespace engine::detail {

namespace {
// Never destroyed: textures and render targets held by other statics release their
// entries during exit, after this file's statics would be gone.
std::unordered_map<const Texture2D*, std::uint32_t>& ByPointer() {
  static auto* map = new std::unordered_map<const Texture2D*, std::uint32_t>();
  return *map;
}
}  // namespace

TextureRegistry& TextureRegistry::instance() {
  static auto* registry = new TextureRegistry();
  return *registry;
}

std::uint32_t TextureRegistry::Allocate() {
  // The last id freed is the first reused: after releasing 3 and then 5, the next call returns 5.
  if (!free_.empty()) {
    const std::uint32_t id = free_.back();
    free_.pop_back();
    return id;
  }
  entries_.emplace_back();
  return static_cast<std::uint32_t>(entries_.size() - 1);
}

std::uint32_t TextureRegistry::ForTexture(const std::shared_ptr<const Texture2D>& texture) {
  if (!texture) return 0;
  auto& byPointer = ByPointer();
  auto it = byPointer.find(texture.get());
  if (it != byPointer.end()) {
    TextureEntry& e = entries_[it->second];
    // A new texture at the address of a freed one is a different texture.
    if (!e.texture.expired()) return it->second;
    // Drops the stale entry and its map key; Allocate below then takes the same id straight back.
    Release(it->second);
  }
  const std::uint32_t id = Allocate();
  TextureEntry& e = entries_[id];
  e = TextureEntry{};
  e.texture = texture;
  // The raw address is kept because the weak pointer can't give it once the texture has expired,
  // and Release needs it to find the map key.
  e.raw = texture.get();
  e.live = true;
  e.width = texture->width;
  e.height = texture->height;
  byPointer[texture.get()] = id;
  return id;
}

std::uint32_t TextureRegistry::NewRenderTarget(int width, int height) {
  const std::uint32_t id = Allocate();
  TextureEntry& e = entries_[id];
  e = TextureEntry{};
  e.renderTarget = true;
  e.live = true;
  e.width = width;
  e.height = height;
  return id;
}

void TextureRegistry::ResizeRenderTarget(std::uint32_t id, int width, int height) {
  TextureEntry* e = Find(id);
  if (e == nullptr || !e->renderTarget) return;
  e->width = width;
  e->height = height;
  ++e->version;
}

void TextureRegistry::Release(std::uint32_t id) {
  TextureEntry* e = Find(id);
  if (e == nullptr) return;
  if (e->raw != nullptr) {
    auto it = ByPointer().find(e->raw);
    // The key goes only if it still points at this id, so a newer owner of the address keeps its
    // mapping.
    if (it != ByPointer().end() && it->second == id) ByPointer().erase(it);
  }
  *e = TextureEntry{};
  free_.push_back(id);
}

// The pointer holds only until Allocate grows the vector, so don't keep it across calls that add
// entries.
TextureEntry* TextureRegistry::Find(std::uint32_t id) {
  if (id == 0 || id >= entries_.size() || !entries_[id].live) return nullptr;
  return &entries_[id];
}

std::vector<std::uint32_t> TextureRegistry::CollectExpired() {
  std::vector<std::uint32_t> gone;
  // Starts at 1 to skip the reserved entry; render targets have no weak pointer to expire and
  // leave only through Release.
  for (std::uint32_t id = 1; id < entries_.size(); ++id) {
    const TextureEntry& e = entries_[id];
    if (e.live && !e.renderTarget && e.texture.expired()) gone.push_back(id);
  }
  for (std::uint32_t id : gone) Release(id);
  return gone;
}

}  // namespace engine::detail
