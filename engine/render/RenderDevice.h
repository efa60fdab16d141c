#pragma once
// The SDL renderer everything is drawn with: a window (accelerated where available,
// software otherwise) or an offscreen software target for headless runs. Every frame
// is drawn into one frame texture of the window's pixel size, so screenshots read the
// same picture from a window and from an offscreen run; Present() shows it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Texture2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/TextureHandle.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;  // borderless desktop full screen
  bool vsync = true;
  bool resizable = true;
  bool forceSoftware = false;
};

class RenderDevice {
 public:
  // A software renderer on a memory surface: no video driver needed.
  static std::unique_ptr<RenderDevice> CreateOffscreen(int width, int height);
  // A window registered with SetNativeWindow; null (and a log line) when no window can
  // be opened.
  static std::unique_ptr<RenderDevice> CreateWindowed(const WindowOptions& options);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  bool windowed() const { return window_ != nullptr; }
  bool accelerated() const { return accelerated_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Follows the window's pixel size (a resize, a full-screen switch); true when it changed.
  // A locked frame size never follows the window.
  bool SyncSize();
  // Draws every frame at this size whatever the window's, stretched over the window when
  // presented (the phone simulation draws a phone-shaped screen in a desktop window).
  void LockFrameSize(int width, int height);
  void SetFullscreen(bool fullscreen);
  void SetVSync(bool vsync);

  // The frame texture becomes the target.
  void BeginFrame();
  // Targets: a render texture's handle, or the null handle for the frame.
  void SetTarget(TextureHandle target);
  TextureHandle target() const { return target_; }
  int targetWidth() const;
  int targetHeight() const;
  void Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  // One SDL_RenderGeometry call per command.
  void Draw(const DrawList& list);
  // The frame (or a render target) drawn as a textured rectangle, for passes.
  SDL_Texture* frameTexture() const { return frame_; }
  SDL_Texture* NativeTexture(TextureHandle handle);

  // Shows the frame in the window (nothing offscreen).
  void Present();
  // The frame's pixels, RGBA rows top to bottom.
  std::optional<Texture2D> ReadFrame();

  // Counts geometry calls without rasterising them (measuring the CPU side alone).
  void SetCountOnly(bool value) { countOnly_ = value; }

  // Geometry calls since the last ResetStats.
  int drawCalls() const { return drawCalls_; }
  std::int64_t trianglesDrawn() const { return triangles_; }
  void ResetStats() {
    drawCalls_ = 0;
    triangles_ = 0;
  }

 private:
  RenderDevice() = default;
  bool CreateFrame();
  struct Native {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };
  Native* Upload(std::uint32_t id);
  void DropExpired();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  bool accelerated_ = false;
  bool ownsVideo_ = false;
  bool sizeLocked_ = false;
  int width_ = 0;
  int height_ = 0;
  TextureHandle target_;
  std::unordered_map<std::uint32_t, Native> natives_;
  int drawCalls_ = 0;
  std::int64_t triangles_ = 0;
  int framesSinceCollect_ = 0;
  bool countOnly_ = false;
  // A command's own indices, rebased onto the vertices it uses (Draw).
  std::vector<int> scratchIndices_;
};

}  // namespace engine
