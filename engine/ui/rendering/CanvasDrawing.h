#pragma once
// Draws the UI graphics of canvases: overlay canvases above every camera by sorting
// order, camera canvases with their camera; within a canvas, hierarchy order (depth
// first). Canvas groups fade their subtrees, RectMask2D and Mask clip them, nested canvases
// with overrideSorting sort on their own. Images (simple, sliced, filled, preserve
// aspect), texts with full layout, raw images and custom graphics (OnPopulateMesh).
#include <memory>

#include "engine/render/RenderSystem.h"

namespace engine {

class Canvas;
class Image;
class Text;
class VertexHelper;

class CanvasDrawing : public CanvasDrawer {
 public:
  void BeginFrame() override;
  void DrawCameraCanvases(RenderDevice& device, DrawList& list, const Camera& camera) override;
  void DrawOverlayCanvases(RenderDevice& device, DrawList& list) override;
};

// Plugs UI drawing into a render system (the drawer lives as long as the process).
void InstallCanvasDrawing(RenderSystem& system);

// The map from a canvas's root space (canvas units, y up) to target pixels (y down).
Affine2D CanvasToTarget(const Canvas& root, int targetWidth, int targetHeight);

// Meshes used by the drawer, exposed for layout code and tests: vertices in the
// element's local rect space.
void PopulateImageMesh(const Image& image, VertexHelper& vh);

}  // namespace engine
