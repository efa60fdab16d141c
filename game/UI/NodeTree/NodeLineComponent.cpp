/*
 * Redraws a connection line only when something it is built from has changed. Each LateUpdate
 * compares the ends, sizes, overlay list and polyline with the state captured at the last rebuild;
 * a difference marks the vertices dirty, and OnPopulateMesh works out the polyline anew for the
 * mesh. The overlay images are placed on every pass along the captured polyline, so CaptureState
 * has to come before UpdateOverlayImages. The swap component exchanges the overlay list and
 * colour, then marks the line dirty.
 */
#include "game/UI/NodeTree/NodeLineComponent.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace {
// Marks the pooled overlay image objects of a line.
class NodeLineOverlayImage : public engine::Component {};

bool Active(const engine::Ref<engine::RectTransform>& rt) {
  return rt && engine::ActiveInHierarchy(rt->gameObject());
}
}  // namespace

void NodeLineComponent::SetNodeLineConnect(bool connected) {
  if (auto* swap = nodeLineConnectSwapComponent.Get()) swap->SetNodeLineConnect(connected);
}

bool NodeLineComponent::EndsActive() const { return Active(start) && Active(end); }

// Goes through world space, so cells under different parents end up in this line's own
// coordinates.
engine::Vector2 NodeLineComponent::LocalCentre(const engine::RectTransform& rt) const {
  const engine::Vector2 c = rt.rect().center();
  const engine::Vector3 world = rt.TransformPoint(engine::Vector3(c.x, c.y, 0.0f));
  const engine::Vector3 local = transform().InverseTransformPoint(world);
  return {local.x, local.y};
}

// Dereferences start and end without a test, so callers check EndsActive first.
void NodeLineComponent::BuildPolyline(std::vector<engine::Vector2>& out) {
  waypointBuffer_.clear();
  for (const auto& w : waypoints) {
    if (w) {
      waypointBuffer_.emplace_back(LocalCentre(*w));
    } else {
      // An unset waypoint keeps its place as an empty entry, so the ones behind it do not shift.
      waypointBuffer_.emplace_back(std::nullopt);
    }
  }
  BuildNodeLineRoute(LocalCentre(*start), LocalCentre(*end), waypointBuffer_, horizontalFirst, points_);
  BuildNodeLinePolyline(points_, segmentAxes, horizontalFirst, out);
}

void NodeLineComponent::OnPopulateMesh(engine::VertexHelper& vh) {
  // Clearing comes before the test, so a line with a missing or hidden end draws nothing instead
  // of keeping its old mesh.
  vh.Clear();
  if (!EndsActive()) return;
  BuildPolyline(polyBuffer_);
  BuildNodeLineMesh(polyBuffer_, {thickness, cornerRadius, cornerSegments}, overlays.get(),
                    engine::Color32(color()), vh);
}

void NodeLineComponent::OnEnable() {
  SetRaycastTarget(false);
  if (!startConnectPoint && start) startConnectPoint = start->GetComponent<ConnectPoint>();
  if (!endConnectPoint && end) endConnectPoint = end->GetComponent<ConnectPoint>();
  // LateUpdate did not run while the line was disabled, so the captured state may be out of date.
  lineStateDirty_ = true;
}

bool NodeLineComponent::LineChanged() {
  if (lineStateDirty_) return true;
  const bool hasStart = static_cast<bool>(start);
  const bool hasEnd = static_cast<bool>(end);
  if (hasStart != stateHasStart_ || hasEnd != stateHasEnd_) return true;
  if (Active(start) != stateStartActive_ || Active(end) != stateEndActive_) return true;
  if (thickness != stateThickness_ || cornerRadius != stateCornerRadius_ ||
      cornerSegments != stateCornerSegments_) {
    return true;
  }
  // Only the list's address and length are compared. After editing an entry in place, call
  // MarkLineDirty to have the mesh rebuilt.
  if (overlays.get() != stateOverlays_ || (overlays ? overlays->size() : 0) != stateOverlayCount_)
    return true;
  // There is no polyline to compare without both ends, and the moment an end went away was caught
  // above. The costly build is left for last; it also reveals changes to waypoints,
  // horizontalFirst and segmentAxes.
  if (!EndsActive()) return false;
  BuildPolyline(polyBuffer_);
  if (polyBuffer_.size() != statePoly_.size()) return true;
  for (std::size_t i = 0; i < polyBuffer_.size(); ++i) {
    // The comparison is with the last captured shape, not the last frame, so slow drift adds up:
    // one step of 0.004 is ignored, but three in the same direction make 0.012 and cause a
    // rebuild.
    if (std::fabs(polyBuffer_[i].x - statePoly_[i].x) > LineStateEpsilon ||
        std::fabs(polyBuffer_[i].y - statePoly_[i].y) > LineStateEpsilon) {
      return true;
    }
  }
  return false;
}

void NodeLineComponent::CaptureState() {
  stateHasStart_ = static_cast<bool>(start);
  stateHasEnd_ = static_cast<bool>(end);
  stateStartActive_ = Active(start);
  stateEndActive_ = Active(end);
  stateThickness_ = thickness;
  stateCornerRadius_ = cornerRadius;
  stateCornerSegments_ = cornerSegments;
  stateOverlays_ = overlays.get();
  stateOverlayCount_ = overlays ? overlays->size() : 0;
  // With an end hidden, statePoly_ keeps its last shape; UpdateOverlayImages hides the images
  // before it would read it.
  if (EndsActive()) {
    BuildPolyline(polyBuffer_);
    statePoly_ = polyBuffer_;
  }
  lineStateDirty_ = false;
}

void NodeLineComponent::LateUpdate() {
  UpdatePointImages();
  if (LineChanged()) {
    SetVerticesDirty();
    ++rebuildCount_;
    CaptureState();
  }
  UpdateOverlayImages();
}

void NodeLineComponent::UpdatePointImages() {
  // The image at the start follows the end object's visibility, not that of the start.
  if (end && startConnectPoint)
    startConnectPoint->SetPointImageActive(engine::ActiveInHierarchy(end->gameObject()));
}

void NodeLineComponent::UpdateOverlayImages() {
  if (!start || !end) return;  // a missing end leaves the images as they are
  if (!EndsActive()) {
    for (auto& img : overlayImages_) {
      if (img && engine::ActiveSelf(img->gameObject())) engine::SetActive(img->gameObject(), false);
    }
    return;
  }
  // Fewer than two points make no segment to place an image on.
  if (statePoly_.size() < 2) return;
  std::size_t wanted = 0;
  const std::size_t listSize = overlays ? overlays->size() : 0;
  if (overlays) {
    for (const auto& o : *overlays) {
      if (o.enabled && o.sprite) ++wanted;
    }
  }
  // The pool is trimmed to the length of the list but grown only to the entries that are drawn.
  // With 4 images, 3 entries and 2 of them drawn, one image is destroyed, one is hidden for later
  // use and two are placed.
  while (overlayImages_.size() > listSize) {
    if (auto* img = overlayImages_.back().Get()) engine::Destroy(&img->gameObject());
    overlayImages_.pop_back();
  }
  while (overlayImages_.size() < wanted) {
    auto& obj = engine::CreateUIObject("OverlayImage", &transform());
    engine::AddComponentTo<NodeLineOverlayImage>(obj);
    auto& img = engine::AddComponentTo<engine::Image>(obj);
    img.SetRaycastTarget(false);
    overlayImages_.emplace_back(img);
  }
  for (std::size_t i = wanted; i < overlayImages_.size(); ++i) {
    if (auto* img = overlayImages_[i].Get(); img && engine::ActiveSelf(img->gameObject()))
      engine::SetActive(img->gameObject(), false);
  }
  if (!overlays) return;
  std::size_t next = 0;
  const engine::Vector2 pivot = rectTransform() ? rectTransform()->pivot() : engine::Vector2{0.5f, 0.5f};
  for (auto& o : *overlays) {
    if (!o.enabled || !o.sprite) continue;
    // next counts drawn entries only, so with the first of three entries disabled the second one
    // uses image 0. The pool holds at least wanted images by now, which keeps the index in range.
    engine::Image* img = overlayImages_[next++].Get();
    if (!img) continue;
    if (!engine::ActiveSelf(img->gameObject())) engine::SetActive(img->gameObject(), true);
    img->SetSprite(o.sprite);
    img->SetColor(o.color);
    auto* rt = img->rectTransform();
    const OverlayPlacement placement = PlaceLineOverlay(statePoly_, o);
    // Placements are in the line's local space, whose origin is its pivot. Anchoring the image at
    // that pivot makes its anchored position count from the same origin.
    rt->SetAnchorMin(pivot);
    rt->SetAnchorMax(pivot);
    rt->SetSizeDelta(o.size);
    rt->SetAnchoredPosition(placement.position + o.offset);
    rt->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, placement.rotation));
  }
}

void NodeLineConnectSwapComponent::SetNodeLineConnect(bool connected) {
  auto* line = nodeLineComponent.Get();
  if (!line) return;
  if (!isInit && line->overlays) {
    // The look the line had before the first switch is its default.
    overlaysDefault_ = std::make_shared<std::vector<LineOverlayImage>>(*line->overlays);
    isInit = true;
  }
  if (connected) {
    // The list is shared, not copied, so an edit to overlays_Change also reaches a connected line.
    line->overlays = overlays_Change;
    line->SetColor(color_Change);
  } else {
    if (!overlaysDefault_ && line->overlays) {
      overlaysDefault_ = std::make_shared<std::vector<LineOverlayImage>>(*line->overlays);
    }
    line->overlays = overlaysDefault_;
    line->SetColor(color_Default);
  }
  // Forces a rebuild even when the same list was set again, which LineChanged could not tell from
  // its address and length.
  line->MarkLineDirty();
}
