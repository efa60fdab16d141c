// Popup fitting, the second half of MobileUIScaler: every open popup is shrunk about its
// pivot until its visible content fits the safe area minus the margin, never below the
// on-screen scale floor, while its own rectangle grows by the inverse factor so dimmers
// and click blockers still cover the screen.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/UI/Mobile/MobileFitBounds.h"
#include "game/UI/Mobile/MobileFitUtility.h"
#include "game/UI/Mobile/MobileUIScaler.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The limit is on the squared distance, so two values match when they are less than 0.00001 apart.
// This is how a value written here is told from a foreign write.
bool Same(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
bool Same(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace

// Clearing the rejected ids as well gives elements that were once judged not to be popups another
// look. With fitting off, both lists stay empty.
void MobileUIScaler::RefreshPopupParents() {
  _popupParents.clear();
  _nonPopupIds.clear();
  if (!_appliedFit) return;
  for (PopupManager* manager : engine::Engine::Current().world().FindObjectsByType<PopupManager>(false)) {
    engine::Transform* parent = manager->defaultPopupParent.Get();
    if (!parent) continue;
    const bool listed = std::any_of(_popupParents.begin(), _popupParents.end(),
                                    [parent](const engine::Ref<engine::Transform>& p) { return p.Get() == parent; });
    if (!listed) _popupParents.emplace_back(parent);
  }
}

void MobileUIScaler::CollectPopups(engine::Canvas& canvas) {
  for (PopupBaseBehaviour* popup : canvas.GetComponentsInChildren<PopupBaseBehaviour>(false))
    if (engine::RectTransform* rt = engine::RectTransformOf(popup->gameObject())) TrackPopup(*rt);
}

// Starts a record for a popup not yet known. The record is keyed by the popup's own id even when
// the fit scales a different element, so later lookups must use the popup and not `r.root`.
void MobileUIScaler::TrackPopup(engine::RectTransform& root) {
  const std::int64_t id = root.GetInstanceID();
  if (_nonPopupIds.contains(id)) return;
  // The id alone is not enough: the entry must also still refer to this live object, otherwise a
  // new record replaces it in the index.
  if (const auto it = _popupIndex.find(id); it != _popupIndex.end() && _popups[it->second].popup.Get() == &root) return;
  // A popup inside another popup already shrinks with its ancestor. Fitting both would multiply
  // the factors, for example 0.8 * 0.8 = 0.64.
  for (engine::Transform* t = root.parent(); t; t = t->parent())
    if (t->GetComponent<PopupBaseBehaviour>()) {
      _nonPopupIds.insert(id);
      return;
    }
  // This may create an element and move children, so it runs after the checks that can reject the
  // popup.
  engine::RectTransform& target = FitTargetOf(root);
  PopupRecord r;
  r.popup = &root;
  r.root = &target;
  r.originalScale = r.appliedScale = target.localScale();
  r.originalSizeDelta = r.appliedSizeDelta = target.sizeDelta();
  // The size before the push is the position the new record will get.
  _popupIndex[id] = _popups.size();
  _popups.push_back(r);
}

// A popup that draws on a canvas of its own (it is one, or its first canvas child is) cannot
// be scaled as a whole: its content moves into one full-screen element the fit scales.
engine::RectTransform& MobileUIScaler::FitTargetOf(engine::RectTransform& popup) {
  constexpr const char* kFitContent = "MobileFitContent";
  // With a canvas somewhere above, the popup's transform can be scaled directly, even if it
  // carries a nested canvas itself.
  for (engine::Transform* t = popup.parent(); t; t = t->parent())
    if (t->GetComponent<engine::Canvas>()) return popup;
  engine::Transform* canvas = popup.GetComponent<engine::Canvas>() ? &popup.transform() : nullptr;
  if (!canvas)
    for (engine::Transform* child : popup.children())
      if (child->GetComponent<engine::Canvas>()) {
        canvas = child;
        break;
      }
  if (!canvas) return popup;
  // A wrapper left from earlier tracking is reused, since reverting does not remove it. Otherwise
  // a popup tracked again would gain one more nesting level each time.
  for (engine::Transform* child : canvas->children())
    if (child->name() == kFitContent && engine::RectTransformOf(child->gameObject()))
      return *engine::RectTransformOf(child->gameObject());
  // The list is copied before the wrapper exists, so the wrapper is not moved into itself and
  // reparenting does not disturb the loop.
  const std::vector<engine::Transform*> content = canvas->children();
  engine::GameObject& wrapper = engine::CreateUIObject(kFitContent, canvas);
  engine::RectTransform& rt = *engine::RectTransformOf(wrapper);
  // Full-stretch anchors with zero size delta make the wrapper cover the canvas rectangle, so the
  // moved children's anchors resolve against the same area as before.
  rt.SetAnchorMin(Vector2(0, 0));
  rt.SetAnchorMax(Vector2(1, 1));
  rt.SetSizeDelta(Vector2(0, 0));
  rt.SetAnchoredPosition(Vector2(0, 0));
  for (engine::Transform* child : content) child->SetParent(&rt, false);
  return rt;
}

// Looks in two places, the managers' own lists and the direct children of the default parents.
// Known popups drop out early, so this can run every frame.
void MobileUIScaler::DetectPopupsUnderParents() {
  // Popups the managers opened this frame, wherever they were put.
  for (PopupManager* manager : engine::Engine::Current().world().FindObjectsByType<PopupManager>(false))
    for (const auto& ref : manager->ManagedPopupList)
      if (PopupBaseBehaviour* popup = ref.Get(); popup && engine::ActiveInHierarchy(popup->gameObject()))
        if (engine::RectTransform* rt = engine::RectTransformOf(popup->gameObject())) TrackPopup(*rt);
  for (const auto& parentRef : _popupParents) {
    engine::Transform* parent = parentRef.Get();
    if (!parent || !engine::ActiveInHierarchy(parent->gameObject())) continue;
    for (engine::Transform* child : parent->children()) {
      engine::GameObject& g = child->gameObject();
      const std::int64_t id = engine::TransformOf(g).GetInstanceID();
      // The child's own flag is enough here because the parent was just found active in the
      // hierarchy.
      if (!engine::ActiveSelf(g) || _nonPopupIds.contains(id)) continue;
      if (const auto it = _popupIndex.find(id); it != _popupIndex.end() && _popups[it->second].popup.Get() == child)
        continue;
      // A child without a popup component or rectangle is remembered, which spares the component
      // lookup until the set is cleared.
      if (engine::FindComponent<PopupBaseBehaviour>(g) && engine::RectTransformOf(g))
        TrackPopup(*engine::RectTransformOf(g));
      else _nonPopupIds.insert(id);
    }
  }
}

// Takes the popup's own transform, not the element the fit scales. The first active component that
// belongs to this popup decides: if its rectangle is unusable, the search ends and the popup is
// measured by its graphics instead.
MobileFitBounds* MobileUIScaler::FindFitBounds(engine::RectTransform& root) {
  for (MobileFitBounds* bounds : root.GetComponentsInChildren<MobileFitBounds>(false)) {
    if (!bounds->isActiveAndEnabled()) continue;
    // Bounds whose nearest popup is a nested one describe that popup and are passed over.
    auto* nearest = bounds->GetComponentInParent<PopupBaseBehaviour>(true);
    if (!nearest || &nearest->transform() != &root) continue;
    engine::RectTransform* rect = bounds->BoundsRect();
    std::string reason;
    if (!rect) reason = "Bounds Rect가 비어 있고 오브젝트에 UI 요소가 없습니다";
    else if (rect == &root) reason = "Bounds Rect가 팝업 루트 자체(화면 전체)입니다";
    else if (!rect->IsChildOf(root))
      reason = "Bounds Rect '" + rect->name() + "'이(가) 팝업 밖 오브젝트라 팝업 배율을 따라가지 않습니다";
    else if (rect->rect().width <= 0.01f || rect->rect().height <= 0.01f)
      reason = fmt::format("Bounds Rect '{}'의 크기가 {:.2f}x{:.2f}이라 넓이가 없습니다", rect->name(),
                           rect->rect().width, rect->rect().height);
    if (reason.empty()) return bounds;
    Warn(FitBoundsInvalid, fmt::format("팝업 '{}'의 MobileFitBounds('{}')를 쓰지 않고 기존 방식(그래픽 측정, 열린 뒤 {:.2f}초 동안 "
                                       "다시 잼)으로 맞춥니다: {}. (첫 번째만 경고)",
                                       root.name(), bounds->name(), popupSettleTime, reason));
    return nullptr;
  }
  return nullptr;
}

// Finds new popups, then fits those that just opened, are still settling or are due for a
// remeasure. A settled popup is otherwise left alone, so later changes to its content do not refit
// it.
void MobileUIScaler::UpdatePopups() {
  // The request is consumed before the early return, so it lasts for one update and does not
  // linger while fitting is off.
  const bool remeasure = _popupRemeasureDue;
  _popupRemeasureDue = false;
  if (!_appliedFit) return;
  DetectPopupsUnderParents();
  const double now = engine::Time::unscaledTime();
  bool laidOut = false;
  // Runs backwards because removal moves the last record into the gap, and from this direction
  // that record has already been handled.
  for (std::size_t i = _popups.size(); i-- > 0;) {
    PopupRecord& r = _popups[i];
    engine::RectTransform* root = r.root.Get();
    if (!root || !r.popup) {
      RemoveAtSwapBack(_popups, i);
      // The swap changes a record's position, which would leave the id index pointing at the wrong
      // slot.
      RebuildIndex();
      continue;
    }
    if (engine::ActiveInHierarchy(root->gameObject())) {
      if (!r.wasActive) {
        r.wasActive = true;
        r.needsLayout = true;
        // The popup may have been moved to another canvas while closed, so the cached one is
        // looked up again in the fit.
        r.rootCanvas = nullptr;
        r.fitBounds = FindFitBounds(*r.popup.Get());
        // Explicit bounds are measured once on opening. Without them an opening animation can
        // change the graphics, so measuring goes on: opened at 10 s with a settle time of 1.5, it
        // is repeated until 11.5 s.
        r.settleUntil = r.fitBounds ? now : now + popupSettleTime;
      }
      r.settling = r.needsLayout || (!r.fitBounds && now < r.settleUntil);
      if (!r.settling && !(remeasure && !r.fitBounds)) continue;
      if (r.needsLayout) {
        r.needsLayout = false;
        // A popup that just opened may have stale rectangles. One forced layout serves all popups
        // that opened in this update.
        if (!laidOut) {
          laidOut = true;
          engine::Canvas::ForceUpdateCanvases();
        }
      }
      FitPopup(r);
    } else if (r.wasActive) {
      // Closing does not restore the scale. The applied values stay on the popup and are checked
      // against the live ones at its next fit.
      r.wasActive = false;
      r.settling = false;
    }
  }
}

// Settles who owns the live values, measures the content in root canvas units, derives the factor
// and applies it. A popup given up on is skipped here even after reopening, until its record is
// dropped.
void MobileUIScaler::FitPopup(PopupRecord& r) {
  if (r.result == FitResult::Ignored) return;
  engine::RectTransform& root = *r.root.Get();
  if (r.modified) {
    const Vector3 liveScale = root.localScale();
    const Vector2 liveSize = root.sizeDelta();
    if (Same(liveScale, r.appliedScale) && Same(liveSize, r.appliedSizeDelta)) {
      r.overwrittenStreak = 0;
    } else {
      // Scale and size are judged separately. If an animation sets the scale to 1.1 but the size
      // is still the applied one, 1.1 becomes the new original scale and the size returns to its
      // original.
      if (Same(liveScale, r.appliedScale)) root.SetLocalScale(r.originalScale);
      else r.originalScale = liveScale;
      if (Same(liveSize, r.appliedSizeDelta)) root.SetSizeDelta(r.originalSizeDelta);
      else r.originalSizeDelta = liveSize;
      r.modified = false;
      r.factor = 1;
      r.result = FitResult::None;
      // The streak counts consecutive fits that found foreign values and restarts once the applied
      // values survive to the next fit. At the third in a row the popup is given up.
      if (++r.overwrittenStreak >= FIT_OVERWRITE_GIVE_UP) {
        r.result = FitResult::Ignored;
        Warn(FitIgnored, fmt::format("다른 코드(애니메이션 등)가 팝업 '{}' 루트의 Scale / Size Delta를 {}번 연달아 바꿔서 이 팝업은 "
                                     "화면 맞춤을 하지 않습니다. 화면을 넘칠 수 있습니다.",
                                     root.name(), FIT_OVERWRITE_GIVE_UP));
        return;
      }
      // Popups measured by graphics wait for a later fit while settling. One with explicit bounds
      // gets a single fit per opening, so it must carry on now.
      if (!r.fitBounds) return;
    }
  } else {
    // While nothing is applied, the live values are the originals, including changes made since
    // tracking began.
    r.originalScale = root.localScale();
    r.originalSizeDelta = root.sizeDelta();
  }
  engine::Canvas* canvas = r.rootCanvas.Get();
  if (!canvas) {
    canvas = MobileFitUtility::RootCanvasOf(root.gameObject());
    r.rootCanvas = canvas;
  }
  if (!canvas || canvas->renderMode() == engine::Canvas::RenderMode::WorldSpace) {
    RevertPopup(r);
    r.result = FitResult::None;
    return;
  }
  if (&canvas->transform() == static_cast<engine::Transform*>(&root)) {
    RevertPopup(r);
    r.result = FitResult::RootCanvas;
    Warn(FitRootCanvas, "팝업 '" + root.name() +
                            "'의 루트가 루트 캔버스라(위치/배율을 Canvas가 정함) 화면 맞춤을 하지 않습니다. 팝업을 PopupManager의 "
                            "Default Popup Parent 아래에 만들면 맞춥니다.");
    return;
  }
  const float unit = GetCanvasUnitScale(canvas);
  const engine::Rect fit = MobileFitUtility::GetFitRect(*canvas, _appliedSafeArea);
  // The floor keeps the visible scale at the configured minimum: 1.2 / 1.5 = 0.8, and 1.5 * 0.8 is
  // 1.2 again. At a UI scale of 1.2 or less the floor is 1, which leaves no room to shrink, so the
  // fit is undone below.
  const float floor = std::clamp(_appliedFitMinEffective / unit, MIN_FIT_FACTOR, 1.0f);
  if (floor >= 0.999f) {
    RevertPopup(r);
    r.result = FitResult::None;
    return;
  }
  // The margin is set in unscaled units, while a canvas unit is drawn larger by the UI scale. 16
  // at scale 1.5 becomes about 10.7 canvas units.
  const float margin = _appliedFitMargin / unit;
  const float left = fit.xMin() + margin, right = fit.xMax() - margin;
  const float bottom = fit.yMin() + margin, top = fit.yMax() - margin;
  // Written as a negated comparison so that a NaN edge also ends up here.
  if (!(right > left) || !(top > bottom)) {
    RevertPopup(r);
    r.result = FitResult::NoArea;
    Warn(FitNoArea, fmt::format("Fit Margin {:.1f}(원래 기준 해상도 단위, 이 캔버스 단위 {:.1f})이 맞춤 영역(루트 캔버스 단위 "
                                "{:.0f}x{:.0f})의 절반 이상이라 팝업 화면 맞춤을 하지 않습니다. (예: '{}')",
                                _appliedFitMargin, margin, fit.width, fit.height, root.name()));
    return;
  }
  const engine::Matrix4x4 toCanvas = canvas->transform().worldToLocalMatrix();
  ContentBounds content;
  if (MobileFitBounds* bounds = r.fitBounds.Get(); bounds && bounds->BoundsRect()) {
    content = MobileFitUtility::MeasureRect(*bounds->BoundsRect(), toCanvas);
  } else {
    // Dividing the reference resolution made the canvas smaller in its own units. Multiplying by
    // the UI scale undoes that, for example 1280 * 1.5 = 1920, so the band limits do not depend on
    // the preset.
    const engine::Rect canvasRect = engine::RectTransformOf(canvas->gameObject())->rect();
    content = MobileFitUtility::MeasureContent(root, toCanvas, r.factor,
                                               unit * canvasRect.width * MobileFitUtility::SCREEN_BAND_RATIO,
                                               unit * canvasRect.height * MobileFitUtility::SCREEN_BAND_RATIO, nullptr);
  }
  // Scaling leaves the pivot where it is, so the ratio is computed about this point, and a pivot
  // outside the area rules the fit out.
  const Vector2 pivot = MobileFitUtility::ToCanvas(*canvas, root.position());
  bool outside = false;
  const float ratio = MobileFitUtility::ShrinkRatio(content, pivot, engine::Rect::MinMaxRect(left, bottom, right, top), outside);
  if (outside) {
    RevertPopup(r);
    r.result = FitResult::PivotOutside;
    Warn(FitPivotOutside, fmt::format("팝업 '{}'의 기준점(Pivot) ({:.0f}, {:.0f})이 맞춤 영역(x {:.0f}~{:.0f}, y {:.0f}~{:.0f}, 루트 "
                                      "캔버스 단위) 밖이라 줄여도 화면 안으로 들어오지 않아 화면 맞춤을 하지 않습니다.",
                                      root.name(), pivot.x, pivot.y, left, right, bottom, top));
    return;
  }
  // The content was measured with the current factor already applied, so the ratio is a further
  // step: 0.9 now and a ratio of 0.9 need 0.81.
  const float need = std::min(1.0f, r.factor * ratio);
  float next = std::max(floor, need);
  if (next >= 0.999f) next = 1;
  // Without explicit bounds an applied factor may only fall, so a popup does not grow back and
  // forth while its graphics move. Explicit bounds may also enlarge it again.
  if (!r.fitBounds) next = std::min(next, r.factor);
  ApplyPopupFactor(r, next);
  // With a floor of 0.8 and a need of 0.7 the popup is left at 0.8 and still overflows. The small
  // tolerance keeps rounding from being reported as overflow.
  if (need < floor - 0.001f) {
    r.result = FitResult::AtFloor;
    Warn(FitFloor, fmt::format("팝업 '{}'은(는) 화면 맞춤 하한까지 줄여도 화면(안전 영역 - 여백 {:.1f})을 넘습니다. 필요한 축소 "
                               "{:.3f}배, 하한 {:.3f}배 (보이는 UI 배율 {:.2f} = Fit Min Effective Scale {:.2f} / UI 배율 {:.2f}). "
                               "Fit Min Effective Scale을 낮추면 더 줄일 수 있습니다. (첫 번째 팝업만 경고)",
                               root.name(), _appliedFitMargin, need, floor, unit * floor,
                               _appliedFitMinEffective, unit));
  } else {
    r.result = r.modified ? FitResult::Fitted : FitResult::None;
  }
}

// Works from the stored originals and not from the live values, so repeated calls do not compound.
// A factor of nearly 1 counts as no fit and restores the popup.
void MobileUIScaler::ApplyPopupFactor(PopupRecord& r, float f) {
  engine::RectTransform& root = *r.root.Get();
  if (f >= 0.999f) {
    RevertPopup(r);
    return;
  }
  const Vector3 target(r.originalScale.x * f, r.originalScale.y * f, r.originalScale.z);
  const Vector3 live = root.localScale();
  if (std::abs(live.x - target.x) > FIT_SCALE_WRITE_TOLERANCE || std::abs(live.y - target.y) > FIT_SCALE_WRITE_TOLERANCE ||
      live.z != target.z)
    root.SetLocalScale(target);
  const engine::Rect rect = root.rect();
  const Vector2 d = root.sizeDelta();
  // `rect.width - d.x` is the part of the width that comes from the anchors, so the bracket is the
  // unfitted width and the result makes it 1 / f as wide. A stretched popup 1280 wide with size
  // delta 0 and f = 0.8 gets 0.25 * 1280 = 320. It is then 1600 wide and covers 1600 * 0.8 = 1280
  // again.
  const Vector2 size(r.originalSizeDelta.x + (1 / f - 1) * (r.originalSizeDelta.x + rect.width - d.x),
                     r.originalSizeDelta.y + (1 / f - 1) * (r.originalSizeDelta.y + rect.height - d.y));
  if (std::abs(size.x - d.x) > FIT_SIZE_WRITE_TOLERANCE || std::abs(size.y - d.y) > FIT_SIZE_WRITE_TOLERANCE)
    root.SetSizeDelta(size);
  // The live values are read back because a write within tolerance was skipped. Storing the
  // targets instead could fail the much tighter `Same` check and look like a foreign write.
  r.appliedScale = root.localScale();
  r.appliedSizeDelta = root.sizeDelta();
  r.modified = true;
  r.factor = f;
}

// Restores scale and size independently, leaving alone whichever was changed by other code. The
// result is not touched, so callers set it afterwards.
void MobileUIScaler::RevertPopup(PopupRecord& r) {
  if (engine::RectTransform* root = r.root.Get(); r.modified && root) {
    if (Same(root->localScale(), r.appliedScale)) root->SetLocalScale(r.originalScale);
    if (Same(root->sizeDelta(), r.appliedSizeDelta)) root->SetSizeDelta(r.originalSizeDelta);
  }
  r.modified = false;
  r.factor = 1;
}

// The originals live in the records, so values must be restored before the lists are cleared.
// Dropping the records also forgets which popups were given up.
void MobileUIScaler::RevertPopups() {
  for (PopupRecord& r : _popups) RevertPopup(r);
  _popups.clear();
  _popupIndex.clear();
  _popupParents.clear();
  _nonPopupIds.clear();
  _popupRemeasureDue = false;
}
