#pragma once
// A camera component: which part of the world is seen, and where on the screen it is
// drawn. It looks along its transform's forward (+z) from the transform's world
// position and rotation; scale plays no part. Viewport points run 0..1 across the
// camera's rect; screen points are pixels with the origin at the bottom-left. In both,
// z is the distance in front of the camera.
//
// Enabled cameras on active objects are kept in a registry (main(), allCameras());
// a camera leaves it when disabled, deactivated or destroyed, so neither query ever
// returns a dead one. The pointers they return are for immediate use; hold a Ref<Camera>.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class RenderTexture;

class Camera : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  Camera() = default;
  ~Camera() override;

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  // Half the height of the view, in world units (orthographic).
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float value) { orthographicSize_ = value; }
  // Vertical field of view in degrees (perspective).
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float value) { nearClipPlane_ = value; }
  float farClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float value) { farClipPlane_ = value; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color value) { backgroundColor_ = value; }
  // Layers drawn, one bit per layer; -1 draws everything.
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  // Draw order among cameras: lower first.
  float depth() const { return depth_; }
  void SetDepth(float value) { depth_ = value; }
  // The viewport as fractions of the screen.
  Rect rect() const { return rect_; }
  void SetRect(Rect value) { rect_ = value; }

  // Where the camera draws: a render target, or the screen when null. A camera with a
  // target draws only into it (it is not part of the screen's stack).
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  // A Base camera clears to its background colour and draws; an Overlay camera clears
  // nothing and draws only as part of a base camera's stack, right after that base.
  enum class RenderType { Base, Overlay };
  RenderType renderType() const { return renderType_; }
  void SetRenderType(RenderType type) { renderType_ = type; }
  // Overlay cameras drawn after this base camera, in list order (dead ones are skipped).
  const std::vector<Ref<Camera>>& cameraStack() const { return cameraStack_; }
  void AddToStack(Camera* overlay) { cameraStack_.emplace_back(overlay); }
  void RemoveFromStack(Camera* overlay);
  void ClearStack() { cameraStack_.clear(); }
  // Whether the full-screen passes apply to this camera's output.
  bool renderPostProcessing() const { return renderPostProcessing_; }
  void SetRenderPostProcessing(bool value) { renderPostProcessing_ = value; }
  // A top camera (a base camera drawing to the screen): drawn after the overlay canvases,
  // clearing nothing and taking no full-screen pass, so it and its canvases cover every
  // other camera and all screen-space UI (a loading screen). Its canvases also come first
  // for pointer hits.
  bool aboveOverlays() const { return aboveOverlays_; }
  void SetAboveOverlays(bool value) { aboveOverlays_ = value; }

  // The viewport in pixels: rect x the target texture's size, or x Screen size.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // pixelWidth / pixelHeight; 1 for an empty viewport, so projections stay finite.
  float aspect() const;

  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;

  // The first enabled camera on an active object tagged "MainCamera", in creation
  // order; nullptr when there is none.
  static Camera* main();
  // Enabled cameras on active objects, by depth, then creation order.
  static std::vector<Camera*> allCameras();

 protected:
  // Final so the registry can't be bypassed by a subclass that forgets the base call.
  void OnEnable() final;
  void OnDisable() final;

 private:
  // Half extents of the view at distance z in front of the camera.
  float HalfHeightAt(float z) const;

  bool orthographic_ = true;
  float orthographicSize_ = 5.0f;
  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  Color backgroundColor_ = Color::black;
  int cullingMask_ = -1;
  float depth_ = 0.0f;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  std::shared_ptr<RenderTexture> targetTexture_;
  RenderType renderType_ = RenderType::Base;
  std::vector<Ref<Camera>> cameraStack_;
  bool renderPostProcessing_ = false;
  bool aboveOverlays_ = false;
};

}  // namespace engine
