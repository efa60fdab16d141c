/*
 * Sets the horizontal size and position of target UI elements so that they span from the visible
 * left edge of one reference to the visible right edge of another. LateUpdate drives it: it starts
 * a run, watches the canvas and calls Check right after a change or otherwise at an interval.
 * Check measures both edges in root canvas units, and ApplyRecord converts that span into the
 * space of a target's parent. The records hold the values found and the values written, which lets
 * Stop put back what was there before. Vertical values are left alone.
 */
#include "game/UI/Mobile/MobileMatchHudEdges.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/rendering/Mask.h"
#include "engine/ui/rendering/RectMask2D.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/UI/Mobile/MobileFitToScreen.h"
#include "game/UI/Mobile/MobileFitUtility.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// Ends a warning when a check is given up. Nothing is written then, so targets keep their last
// fitted values, or their own layout if they were never fitted.
constexpr const char* SKIP_THIS_CHECK =
    "이번 검사는 맞추지 않습니다 (맞춘 적이 있으면 마지막 값, 없으면 원래 배치 그대로)";
// Ends a warning about the left reference when the check still goes on with the mirrored right
// edge.
constexpr const char* USE_MIRROR =
    "오른쪽 기준 끝을 캔버스 가운데 기준으로 대칭한 위치를 왼쪽 끝으로 씁니다 (Mirror Right Edge When Left Missing)";

// The smallest x-min or largest x-max of the visible graphics under node.
void WalkVisible(engine::RectTransform& node, const engine::Matrix4x4& toCanvas, bool left, bool& found, float& edge) {
  const auto* graphic = node.GetComponent<engine::Graphic>();
  const auto* mask = node.GetComponent<engine::RectMask2D>();
  const auto* stencil = node.GetComponent<engine::Mask>();
  const bool activeGraphic = graphic && graphic->isActiveAndEnabled();
  const bool activeMask = mask && mask->isActiveAndEnabled();
  const bool clips = activeMask || (activeGraphic && stencil && stencil->enabled());
  if (activeGraphic || activeMask) {
    const ContentBounds b = MobileFitUtility::MeasureRect(node, toCanvas);
    // A graphic without area on either axis is invisible, so it must not move the edge.
    if (b.hasX && b.hasY) {
      found = true;
      edge = left ? std::min(edge, b.xMin) : std::max(edge, b.xMax);
    }
  }
  // Children cannot show outside a clipping node, so its own rectangle already bounds them.
  if (clips) return;
  for (engine::Transform* child : node.children()) {
    auto* rt = engine::RectTransformOf(child->gameObject());
    if (rt && engine::ActiveSelf(child->gameObject())) WalkVisible(*rt, toCanvas, left, found, edge);
  }
}
}  // namespace

void MobileMatchHudEdges::Warn(WarnFlag flag, const std::string& text) {
  // One bit covers one kind of problem for the whole component, so a second target with the same
  // problem is not logged.
  if (_warned & flag) return;
  _warned |= flag;
  engine::Log::Warning("[MobileMatchHudEdges] " + text);
}

// Fitting does not start here; the next LateUpdate calls Begin, since OnDisable left _running
// false.
void MobileMatchHudEdges::OnEnable() {
  _canvas = nullptr;
  _envValid = false;
  _checkNow = true;
}

void MobileMatchHudEdges::OnDisable() { Stop(); }

// The new parent may belong to another canvas, so the cached one is dropped. The records and their
// original values stay.
void MobileMatchHudEdges::OnTransformParentChanged() {
  _canvas = nullptr;
  _envValid = false;
  _checkNow = true;
}

// Builds the records from a snapshot of the target list, so later edits to the list take effect
// only after a Stop and another Begin. Invalid entries are skipped with a warning and the rest
// still work.
void MobileMatchHudEdges::Begin() {
  _running = true;
  _checkNow = true;
  _envValid = false;
  _records.clear();
  if (targets.empty()) Warn(NoTargets, "'" + name() + "'의 Targets 목록이 비어 있어 아무것도 맞추지 않습니다.");
  for (std::size_t i = 0; i < targets.size(); ++i) {
    engine::RectTransform* t = targets[i].target.Get();
    if (!t) {
      Warn(EmptyTarget, fmt::format("'{}'의 Targets {}번 항목의 Target이 비어 있어 건너뜁니다.", name(), i));
      continue;
    }
    if (!engine::SceneOf(t->gameObject())) {
      Warn(TargetNotInScene, fmt::format("'{}'의 Targets {}번 항목은 씬 오브젝트가 아니라 건너뜁니다.", name(), i));
      continue;
    }
    if (!t->parentRectTransform()) {
      Warn(TargetNoParent, "'" + t->name() + "'의 부모가 UI 요소가 아니라 가로 끝을 맞추지 않습니다.");
      continue;
    }
    // A second record for one target would take the first record's fitted values for the
    // originals, and Stop could then restore the wrong layout.
    const bool dup = std::any_of(_records.begin(), _records.end(), [t](const Record& r) { return r.target.Get() == t; });
    if (dup) {
      Warn(Duplicate, fmt::format("'{}'의 Targets에 '{}'이(가) 두 번 이상 있어 {}번 항목을 건너뜁니다 (먼저 나온 항목만 씀).",
                                  name(), t->name(), i));
      continue;
    }
    // This warning and the next do not skip the entry; the target is still recorded and fitted.
    auto* group = t->parent()->GetComponent<engine::LayoutGroup>();
    auto* element = t->GetComponent<engine::LayoutElement>();
    if (group && group->enabled() && !(element && element->ignoreLayout()))
      Warn(LayoutChild, "'" + t->name() + "'은(는) 레이아웃 그룹 '" + t->parent()->name() +
                            "'의 자식이라 그룹이 위치 / 크기를 다시 정해 맞춘 값이 유지되지 않습니다. 그룹 오브젝트 자체를 대상으로 쓰세요.");
    if (auto* fit = t->GetComponentInParent<MobileFitToScreen>(true); fit && fit->enabled())
      Warn(FitToScreenParent, "'" + fit->name() + "'의 MobileFitToScreen이 '" + t->name() +
                                  "'을(를) 포함한 계층 전체를 Scale로 줄여 두께와 글자가 줄어듭니다. '" + fit->name() +
                                  "'에서 MobileFitToScreen을 떼어 내세요.");
    // The original size and position are not read yet; ApplyRecord takes them just before its
    // first write.
    Record r;
    r.entry = targets[i];
    r.target = t;
    _records.push_back(r);
  }
}

// Undoes the fitting and ends the run. A value is restored only if it still equals what was last
// written, so a change made by other code in the meantime survives.
void MobileMatchHudEdges::Stop() {
  for (auto it = _records.rbegin(); it != _records.rend(); ++it) {
    engine::RectTransform* t = it->target.Get();
    if (!it->applied || !t) continue;
    Vector2 size = t->sizeDelta();
    // Exact comparison works because the applied values were read back from the transform after
    // writing.
    if (size.x == it->appliedSizeX && size.x != it->originalSizeX) {
      size.x = it->originalSizeX;
      t->SetSizeDelta(size);
    }
    Vector2 pos = t->anchoredPosition();
    if (pos.x == it->appliedPosX && pos.x != it->originalPosX) {
      pos.x = it->originalPosX;
      t->SetAnchoredPosition(pos);
    }
    it->applied = false;
  }
  _records.clear();
  _running = false;
  _envValid = false;
}

void MobileMatchHudEdges::LateUpdate() {
  if (!MobilePlatform::IsMobile()) {
    // Restores the layout if the platform stops counting as mobile during a run.
    if (_running) Stop();
    return;
  }
  if (!_running) Begin();
  engine::Canvas* canvas = _canvas.Get();
  if (!canvas) {
    // A failed lookup leaves _canvas null, so it is tried again on the next frame while the
    // warning appears once.
    canvas = MobileFitUtility::RootCanvasOf(gameObject());
    _canvas = canvas;
    if (!canvas) Warn(NoCanvas, "'" + name() + "'이(가) 캔버스 아래에 있지 않아 가로 끝을 맞추지 않습니다.");
  }
  if (canvas && canvas->renderMode() == engine::Canvas::RenderMode::WorldSpace) {
    Warn(WorldSpace, "'" + name() + "'의 루트 캔버스 '" + canvas->name() +
                         "'이(가) World Space라 가로 끝을 맞추지 않습니다.");
    // Clears just the local pointer: the cached canvas stays, and the check starts working if its
    // render mode changes later.
    canvas = nullptr;
  }
  if (canvas) {
    const Vector2 size = engine::RectTransformOf(canvas->gameObject())->rect().size();
    const float factor = canvas->scaleFactor();
    const engine::Rect fit = MobileFitUtility::GetFitRect(*canvas, true);
    // The fit rectangle serves purely as a change signal here, since Check measures the references
    // themselves. A move of the safe area can shift the references, so it calls for a check
    // without waiting for the interval.
    if (!_envValid || (size - _envCanvasSize).sqrMagnitude() >= 1e-10f || factor != _envScaleFactor ||
        !(fit == _envFitRect)) {
      _envValid = true;
      _envCanvasSize = size;
      _envScaleFactor = factor;
      _envFitRect = fit;
      _checkNow = true;
    }
  }
  const double now = engine::Time::unscaledTime();
  // An interval of 0 or less gives a check on every frame. Unscaled time keeps the checks going
  // while the game is paused through the time scale.
  if (_checkNow || now >= _nextCheckTime) {
    _checkNow = false;
    _nextCheckTime = now + std::max(0.0f, recheckInterval);
    if (canvas) Check();
  }
}

// Finds one edge in root canvas units. The edge output is written only on success, and the ending
// tells the log what the caller will do after a failure.
bool MobileMatchHudEdges::MeasureReference(engine::RectTransform* reference, bool left, const char* ending,
                                           float& edge) {
  const std::string side = left ? "왼쪽 기준(Left Reference)" : "오른쪽 기준(Right Reference)";
  const std::string head = "'" + name() + "'의 " + side;
  if (!reference) {
    Warn(left ? LeftMissing : RightMissing, head + "이 비어 있어 " + ending + ". 씬 인스턴스에서 채우세요.");
    return false;
  }
  if (!engine::ActiveInHierarchy(reference->gameObject())) {
    Warn(left ? LeftInactive : RightInactive, head + " '" + reference->name() + "'이(가) 꺼져 있어 " + ending + ".");
    return false;
  }
  engine::Canvas* other = MobileFitUtility::RootCanvasOf(reference->gameObject());
  // Edges under different root canvases are in different units and cannot be compared.
  if (other != _canvas.Get()) {
    Warn(left ? LeftOtherCanvas : RightOtherCanvas,
         head + " '" + reference->name() + "'이(가) 다른 루트 캔버스('" +
             (other ? other->name() : std::string("없음")) + "', 이 컴포넌트는 '" +
             (_canvas ? _canvas->name() : std::string("없음")) + "') 아래에 있어 " + ending + ".");
    return false;
  }
  bool found = false;
  // Starts at the far infinity so that the first visible graphic replaces it.
  float value = left ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  WalkVisible(*reference, _canvas->transform().worldToLocalMatrix(), left, found, value);
  if (!found) {
    Warn(left ? LeftNoGraphic : RightNoGraphic,
         head + " '" + reference->name() + "'과(와) 그 하위에 넓이가 있는 보이는 그래픽이 없어 " + ending + ".");
    return false;
  }
  edge = value;
  return true;
}

void MobileMatchHudEdges::Check() {
  if (_records.empty() || !_canvas) return;
  const engine::Rect canvasRect = engine::RectTransformOf(_canvas->gameObject())->rect();
  const float L = canvasRect.xMin(), R = canvasRect.xMax();
  float right = 0;
  // The right edge is measured first because the left one may have to be mirrored from it.
  const bool hasRight = MeasureReference(rightReference.Get(), false, SKIP_THIS_CHECK, right);
  float left = 0;
  bool mirrored = false;
  if (leftReference) {
    // Mirroring a left reference that is set but unusable needs a valid right edge; otherwise the
    // check ends here.
    const bool canMirror = mirrorRightEdgeWhenLeftMissing && hasRight;
    if (!MeasureReference(leftReference.Get(), true, canMirror ? USE_MIRROR : SKIP_THIS_CHECK, left)) {
      if (!canMirror) return;
      // Keeps the same gap on both sides: on a canvas from -960 to 960 with the right edge at 900,
      // the left becomes -960 + 60 = -900.
      left = L + (R - right);
      mirrored = true;
    }
  } else if (mirrorRightEdgeWhenLeftMissing) {
    if (!hasRight) return;
    left = L + (R - right);
    mirrored = true;
  } else {
    Warn(LeftMissing, "'" + name() + "'의 왼쪽 기준(Left Reference)이 비어 있어 " + SKIP_THIS_CHECK +
                          ". 씬 인스턴스에서 채우세요.");
    return;
  }
  if (!hasRight) return;
  // Positive insets pull both edges inwards.
  const float l0 = left + leftEdgeInset, r0 = right - rightEdgeInset;
  if (r0 - l0 <= 0.01f) {
    Warn(BadSpan, fmt::format("'{}': 오른쪽 끝이 왼쪽 끝보다 오른쪽에 있지 않아 {}. {} 끝 {:.2f} + Left Edge Inset {:.2f} = {:.2f}, "
                              "오른쪽 기준 '{}' 끝 {:.2f} - Right Edge Inset {:.2f} = {:.2f} (루트 캔버스 '{}' 단위, 캔버스 x {:.2f} "
                              "~ {:.2f}).",
                              name(), SKIP_THIS_CHECK,
                              mirrored ? std::string("오른쪽 끝 대칭")
                                       : "왼쪽 기준 '" + leftReference->name() + "'",
                              left, leftEdgeInset, l0, rightReference->name(), right, rightEdgeInset, r0,
                              _canvas->name(), L, R));
    return;
  }
  for (Record& r : _records) ApplyRecord(r, l0, r0);
}

void MobileMatchHudEdges::ApplyRecord(Record& r, float l0, float r0) {
  engine::RectTransform* t = r.target.Get();
  if (!t) return;
  const float liveSize = t->sizeDelta().x, livePos = t->anchoredPosition().x;
  // A live value that differs from the last written one was set by other code and becomes the new
  // original. If 500 was fitted to 620 and is now 540, Stop will later restore 540.
  if (r.applied) {
    if (liveSize != r.appliedSizeX) r.originalSizeX = liveSize;
    if (livePos != r.appliedPosX) r.originalPosX = livePos;
  } else {
    r.originalSizeX = liveSize;
    r.originalPosX = livePos;
  }
  // The parent is looked up again because it may have changed since Begin.
  engine::RectTransform* parent = t->parentRectTransform();
  if (!parent) {
    Warn(TargetNoParent, "'" + t->name() + "'의 부모가 UI 요소가 아니라 가로 끝을 맞추지 않습니다.");
    return;
  }
  const engine::Matrix4x4 toCanvas = _canvas->transform().worldToLocalMatrix();
  // Canvas units covered by one parent unit along x. Near zero, the conversion into parent space
  // below would have no usable inverse.
  const float parentScale = std::abs(toCanvas.MultiplyVector(parent->TransformVector(Vector3(1, 0, 0))).x);
  if (parentScale < MIN_SCALE) {
    Warn(ParentZeroScale, fmt::format("'{}'의 부모 '{}'의 Scale X가 0에 가까워(부모 1단위 = 캔버스 {} 단위) 폭을 계산할 수 없어 {}.",
                                      t->name(), parent->name(), parentScale, SKIP_THIS_CHECK));
    return;
  }
  const engine::Matrix4x4 toParent = parent->worldToLocalMatrix() * _canvas->transform().localToWorldMatrix();
  const float a = toParent.MultiplyPoint3x4(Vector3(l0, 0, 0)).x;
  const float b = toParent.MultiplyPoint3x4(Vector3(r0, 0, 0)).x;
  // A parent with a negative x scale swaps the ends, so they are sorted again.
  const float lo = std::min(a, b), hi = std::max(a, b);
  const float s = t->localScale().x;
  if (std::abs(s) < MIN_SCALE) {
    Warn(ZeroScale, fmt::format("'{}'의 Scale X가 {}라 폭을 계산할 수 없어 {}.", t->name(), s, SKIP_THIS_CHECK));
    return;
  }
  // The inset is in the target's own units, so its scale brings it into parent units. With scale
  // 0.5 and inset 20, c is 10, and a span from -900 to 800 leaves d = 1680.
  const float c = std::abs(s) * r.entry.insetEachSide;
  const float d = (hi - c) - (lo + c);
  if (d / std::abs(s) <= 0.01f) {
    Warn(TooNarrow, fmt::format("'{}': 맞출 범위 폭 {:.2f}(대상 단위)에서 양쪽 Inset Each Side {:.2f}를 빼면 {:.2f}라 {}. Inset Each "
                                "Side를 줄이세요.",
                                t->name(), (hi - lo) / std::abs(s), r.entry.insetEachSide, d / std::abs(s),
                                SKIP_THIS_CHECK));
    return;
  }
  const engine::Rect pr = parent->rect();
  const float anchorLeft = pr.xMin() + pr.width * t->anchorMin().x;
  const float anchorSpan = pr.width * (t->anchorMax().x - t->anchorMin().x);
  const float p = t->pivot().x;
  // The width of a RectTransform is its anchor span plus sizeDelta, in its own units. In the
  // example above, centred anchors have span 0 and give 1680 / 0.5 = 3360.
  const float newSize = d / std::abs(s) - anchorSpan;
  // Finds where the pivot must lie and subtracts its anchor reference point. A negative scale
  // flips the element about its pivot, hence 1 - p. In the example, with pivot 0.5 and a parent
  // centred on 0, this is -890 + 840 = -50.
  const float newPos = lo + c + d * (s >= 0 ? p : 1 - p) - (anchorLeft + p * anchorSpan);
  // Skipping tiny differences avoids needless layout changes on repeated checks.
  if (std::abs(newSize - liveSize) > WRITE_TOLERANCE) t->SetSizeDelta(Vector2(newSize, t->sizeDelta().y));
  if (std::abs(newPos - livePos) > WRITE_TOLERANCE) t->SetAnchoredPosition(Vector2(newPos, t->anchoredPosition().y));
  // Values are read back rather than taken from newSize and newPos, because a write may have been
  // skipped and later comparisons are exact.
  r.appliedSizeX = t->sizeDelta().x;
  r.appliedPosX = t->anchoredPosition().x;
  r.applied = true;
}
