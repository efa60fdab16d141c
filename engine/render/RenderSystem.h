#pragma once
// Draws the engine's frame in the Render slot: cameras with render targets first, then
// screen cameras by depth (each base camera followed by its overlay stack), each with
// the renderers it sees and the canvases drawn with it; then the active full-screen
// passes; then overlay canvases by sorting order; last the immediate overlay's boxes and
// labels (ImmediateOverlay.h). Screenshots are written after the frame is drawn.
//
// Headless runs draw only the frames a screenshot is asked for, so logic-only runs stay
// fast; a window draws and presents every frame.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Texture2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Engine;
class Camera;
class Renderer;

// What the UI layer plugs in to draw canvases (engine/ui knows canvases; this does not).
class CanvasDrawer {
 public:
  virtual ~CanvasDrawer() = default;
  // Once per drawn frame, before any camera.
  virtual void BeginFrame() {}
  // Canvases rendered with this camera (screen-space camera mode), into the current target.
  virtual void DrawCameraCanvases(RenderDevice& device, DrawList& list, const Camera& camera) = 0;
  // Screen-space overlay canvases, above every camera.
  virtual void DrawOverlayCanvases(RenderDevice& device, DrawList& list) = 0;
};

struct FrameStats {
  int drawCalls = 0;
  std::int64_t triangles = 0;
  int renderersDrawn = 0;
};

class RenderSystem {
 public:
  RenderSystem(Engine& engine, std::unique_ptr<RenderDevice> device);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The system of the running game (null when nothing draws).
  static RenderSystem* Current();

  RenderDevice& device() { return *device_; }
  void SetCanvasDrawer(CanvasDrawer* drawer) { canvasDrawer_ = drawer; }

  // Where `screenshot NAME` writes NAME.png; empty: nowhere (requests are logged and dropped).
  void SetScreenshotDir(std::filesystem::path dir) { screenshotDir_ = std::move(dir); }
  const std::filesystem::path& screenshotDir() const { return screenshotDir_; }
  // Writes <dir>/<name>.png after this frame is drawn.
  void RequestScreenshot(const std::string& name);
  // Draws the current state now and writes it (at quit: the last frame).
  bool WriteScreenshotNow(const std::string& name);

  // Debug lines (DebugDraw.h) drawn as 1 px lines over each screen camera's output; off
  // by default, like a shipped build.
  void SetDrawDebugLines(bool value) { drawDebugLines_ = value; }
  bool drawDebugLines() const { return drawDebugLines_; }

  // Draw every frame (a window) or only for screenshots (headless).
  void SetDrawEveryFrame(bool value) { drawEveryFrame_ = value; }

  // Draws the whole frame now.
  void DrawFrame();
  // Draws and reads back the frame.
  std::optional<Texture2D> CaptureFrame();
  const FrameStats& lastFrame() const { return stats_; }

  // One camera into the current target (its own target is set by DrawFrame). Public for
  // tests and benches.
  void DrawCamera(const Camera& camera, bool clear);

 private:
  void OnRenderSlot();

  Engine& engine_;
  std::unique_ptr<RenderDevice> device_;
  CanvasDrawer* canvasDrawer_ = nullptr;
  std::filesystem::path screenshotDir_;
  std::vector<std::string> pendingShots_;
  bool drawEveryFrame_ = false;
  bool drawDebugLines_ = false;
  int slotHook_ = 0;
  DrawList list_;
  std::vector<Renderer*> visible_;
  // A visible renderer's draw order: sorting layer value and sorting order packed into
  // `order`, then its place among the visible ones (creation order).
  struct Ordered {
    std::uint64_t order;
    std::uint32_t place;
    Renderer* renderer;
  };
  std::vector<Ordered> ordered_;
  FrameStats stats_;
  RenderSystem* previous_ = nullptr;
};

// The world-to-target map of an orthographic camera drawing into a viewport of the
// given target size (y flipped: targets have their origin top-left).
Affine2D CameraToTarget(const Camera& camera, int targetWidth, int targetHeight,
                        float* pixelsPerUnit = nullptr);

}  // namespace engine
