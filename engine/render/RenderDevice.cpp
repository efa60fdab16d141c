/*
 * Wraps one SDL renderer and draws each frame into a texture of its own, which Present copies to
 * the window and ReadFrame reads back. Both factories fill a half-built object and return null on
 * failure, leaving the destructor to release whatever was made. A drawn texture id passes through
 * Upload, which keeps an SDL copy in natives_ and refreshes it when the registry's version number
 * changes. target_ holds the current render target, with the null handle standing for the frame. A
 * frame runs SyncSize, BeginFrame, SetTarget and Draw as needed, then Present.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "engine/platform/NativeWindow.h"
#include "engine/render/TextureRegistry.h"

namespace engine {

// Draw hands its vertex array to SDL by reinterpret_cast, without copying, so a changed size or
// field order must stop the build here.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

SDL_BlendMode ToSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
  }
  return SDL_BLENDMODE_BLEND;
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(int width, int height) {
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  d->width_ = std::max(1, width);
  d->height_ = std::max(1, height);
  d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, d->width_, d->height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (d->surface_ == nullptr) {
    Log::Error(fmt::format("Offscreen surface failed: {}", SDL_GetError()));
    return nullptr;
  }
  d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
  if (d->renderer_ == nullptr || !d->CreateFrame()) {
    Log::Error(fmt::format("Offscreen renderer failed: {}", SDL_GetError()));
    return nullptr;
  }
  return d;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const WindowOptions& options) {
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning(fmt::format("No video driver, running without a window: {}", SDL_GetError()));
    return nullptr;
  }
  // Set right after the init succeeds, so a later early return quits the video subsystem through
  // the destructor, while a failed init does not.
  d->ownsVideo_ = true;
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  d->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
  if (d->window_ == nullptr) {
    Log::Warning(fmt::format("The window could not be opened: {}", SDL_GetError()));
    return nullptr;
  }
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!options.forceSoftware)
    d->renderer_ =
        SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
  if (d->renderer_ != nullptr) {
    d->accelerated_ = true;
  } else {
    d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (d->renderer_ == nullptr) {
    Log::Error(fmt::format("No renderer for the window: {}", SDL_GetError()));
    return nullptr;
  }
  // The output size is in pixels, not window units: a 1280x720 window on a display scaled by two
  // can give a 2560x1440 frame.
  SDL_GetRendererOutputSize(d->renderer_, &d->width_, &d->height_);
  if (!d->CreateFrame()) return nullptr;
  SetNativeWindow(d->window_);
  return d;
}

// Order matters: SDL_DestroyRenderer also frees the renderer's textures, so they go first, while
// their pointers are still good. The surface and the window outlive the renderer that draws to
// them.
RenderDevice::~RenderDevice() {
  for (auto& [id, n] : natives_)
    if (n.texture != nullptr) SDL_DestroyTexture(n.texture);
  if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (window_ != nullptr) {
    if (NativeWindow() == window_) SetNativeWindow(nullptr);
    SDL_DestroyWindow(window_);
  }
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Replaces the frame texture at width_ by height_. It does not select the new texture as the
// render target; the next BeginFrame or SetTarget({}) does that.
bool RenderDevice::CreateFrame() {
  if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (frame_ == nullptr) {
    Log::Error(fmt::format("Frame target failed: {}", SDL_GetError()));
    return false;
  }
  // Present's copy then overwrites the window's pixels whatever alpha the frame has gathered.
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  return true;
}

bool RenderDevice::SyncSize() {
  if (window_ == nullptr || sizeLocked_) return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w <= 0 || h <= 0 || (w == width_ && h == height_)) return false;
  width_ = w;
  height_ = h;
  CreateFrame();
  return true;
}

// The lock holds even when the size is refused or unchanged: LockFrameSize(0, 0) freezes the frame
// at its present size.
void RenderDevice::LockFrameSize(int width, int height) {
  sizeLocked_ = true;
  if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
  width_ = width;
  height_ = height;
  CreateFrame();
}

void RenderDevice::SetFullscreen(bool fullscreen) {
  if (window_ != nullptr) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void RenderDevice::SetVSync(bool vsync) {
  if (window_ != nullptr) SDL_RenderSetVSync(renderer_, vsync ? 1 : 0);
}

void RenderDevice::BeginFrame() {
  if (++framesSinceCollect_ >= 60) DropExpired();
  SetTarget({});
}

void RenderDevice::DropExpired() {
  framesSinceCollect_ = 0;
  for (std::uint32_t id : detail::TextureRegistry::instance().CollectExpired()) {
    auto it = natives_.find(id);
    if (it == natives_.end()) continue;
    if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
    natives_.erase(it);
  }
}

// Returns the SDL copy of a registry entry, making or refreshing it first, or null if that can't
// be done. The pointer leads into natives_, whose elements stay put until erased, so it holds
// until DropExpired removes the id.
RenderDevice::Native* RenderDevice::Upload(std::uint32_t id) {
  detail::TextureEntry* e = detail::TextureRegistry::instance().Find(id);
  if (e == nullptr) return nullptr;
  Native& n = natives_[id];
  if (n.texture != nullptr && n.version == e->version) return &n;
  // A version change on a render target means a new texture, which loses the old contents; there
  // are no source pixels to reload.
  if (e->renderTarget) {
    if (n.texture != nullptr) SDL_DestroyTexture(n.texture);
    n.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, e->width, e->height);
    n.width = e->width;
    n.height = e->height;
    if (n.texture != nullptr) {
      SDL_SetTextureBlendMode(n.texture, SDL_BLENDMODE_BLEND);
      // A new target starts transparent.
      SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
      SDL_SetRenderTarget(renderer_, n.texture);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      // Upload can run in the middle of Draw, so the target in use there has to come back.
      SDL_SetRenderTarget(renderer_, previous);
    }
  } else {
    // The image is held weakly, so its owner may have let it go. The pixel buffer must cover width
    // * height * 4 bytes, 16 for a 2x2 image, or SDL_UpdateTexture would read past its end.
    auto tex = e->texture.lock();
    if (!tex || tex->width <= 0 || tex->height <= 0 ||
        tex->pixels.size() < static_cast<std::size_t>(tex->width) * static_cast<std::size_t>(tex->height) * 4)
      return nullptr;
    if (n.texture == nullptr || n.width != tex->width || n.height != tex->height) {
      if (n.texture != nullptr) SDL_DestroyTexture(n.texture);
      n.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->width,
                                    tex->height);
      n.width = tex->width;
      n.height = tex->height;
      if (n.texture != nullptr) {
        SDL_SetTextureBlendMode(n.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(n.texture, SDL_ScaleModeLinear);
      }
    }
    if (n.texture != nullptr) SDL_UpdateTexture(n.texture, nullptr, tex->pixels.data(), tex->width * 4);
  }
  // Stored even if creation failed; the texture is then null, so the check at the top fails and
  // the next call tries again.
  n.version = e->version;
  return n.texture != nullptr ? &n : nullptr;
}

SDL_Texture* RenderDevice::NativeTexture(TextureHandle handle) {
  if (!handle) return nullptr;
  Native* n = Upload(handle.id());
  return n != nullptr ? n->texture : nullptr;
}

void RenderDevice::SetTarget(TextureHandle target) {
  SDL_Texture* t = target ? NativeTexture(target) : frame_;
  if (t == nullptr) t = frame_;
  // When the texture can't be had, drawing falls back to the frame, and target_ must say so or
  // targetWidth and targetHeight would give the wrong size.
  target_ = t == frame_ ? TextureHandle() : target;
  SDL_SetRenderTarget(renderer_, t);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

int RenderDevice::targetWidth() const {
  if (!target_) return width_;
  auto it = natives_.find(target_.id());
  return it != natives_.end() ? it->second.width : width_;
}

int RenderDevice::targetHeight() const {
  if (!target_) return height_;
  auto it = natives_.find(target_.id());
  return it != natives_.end() ? it->second.height : height_;
}

void RenderDevice::Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  if (countOnly_) return;  // filling the target is rasterising too
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  SDL_RenderClear(renderer_);
}

void RenderDevice::Draw(const DrawList& list) {
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
  const int vertexCount = static_cast<int>(list.vertices().size());
  std::optional<ClipRect> clip;
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawCommand& c : list.commands()) {
    if (c.indexCount == 0) continue;
    if (c.clip != clip) {
      clip = c.clip;
      if (clip) {
        const SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
        if (r.w <= 0 || r.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &r);
      } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
      }
    }
    // Later commands with the same empty clip skip the block above, so they are dropped here.
    if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
    if (countOnly_) {
      ++drawCalls_;
      triangles_ += c.indexCount / 3;
      continue;
    }
    SDL_Texture* tex = NativeTexture(c.texture);
    const SDL_BlendMode blend = ToSdl(c.blend);
    // SDL takes the blend mode from the texture for textured geometry and from the renderer for
    // plain geometry.
    if (tex != nullptr) SDL_SetTextureBlendMode(tex, blend);
    else SDL_SetRenderDrawBlendMode(renderer_, blend);
    // SDL refuses a textured draw when any vertex it is handed has a uv outside 0..1, so
    // each command gets only the vertices its indices use: one line's scrolled uvs then
    // can't blank every other textured draw of the frame.
    const int* indices = list.indices().data() + c.firstIndex;
    const int indexCount = static_cast<int>(c.indexCount);
    // Indices 4,5,6,4,6,7 give lo 4 and hi 7: SDL gets four vertices from vertex 4 on, and the
    // indices become 0,1,2,0,2,3. The range is never empty, as commands without indices were
    // skipped.
    const auto [lo, hi] = std::minmax_element(indices, indices + indexCount);
    // One index outside the vertex array drops the whole command, uncounted.
    if (*lo < 0 || *hi >= vertexCount) continue;
    scratchIndices_.assign(indices, indices + indexCount);
    for (int& i : scratchIndices_) i -= *lo;
    SDL_RenderGeometry(renderer_, tex, vertices + *lo, *hi - *lo + 1, scratchIndices_.data(), indexCount);
    ++drawCalls_;
    triangles_ += c.indexCount / 3;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderDevice::Present() {
  if (window_ == nullptr) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Null rectangles stretch the whole frame over the window, so a locked frame of another shape is
  // distorted rather than letterboxed.
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, frame_);
  target_ = {};
}

// Reads the frame whichever target is selected, then puts that target back. Rows are packed at
// width_ * 4 bytes, so 1280x720 takes 3,686,400 bytes.
std::optional<Texture2D> RenderDevice::ReadFrame() {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, frame_);
  Texture2D image;
  image.name = "frame";
  image.width = width_;
  image.height = height_;
  image.pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  const int ok =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width_ * 4);
  SDL_SetRenderTarget(renderer_, previous);
  if (ok != 0) {
    Log::Error(fmt::format("Reading the frame failed: {}", SDL_GetError()));
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
