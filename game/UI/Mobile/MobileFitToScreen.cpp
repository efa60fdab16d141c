/*
 * Shrinks an element's x and y scale until its content fits the canvas's fit area, and enlarges
 * the listed descendants by the inverse so they keep their size. LateUpdate compares the canvas
 * and settings with a snapshot; a difference reverts everything and opens a settling window in
 * which FitOnce measures each frame and passes a factor to ApplyFactor. Within a window the factor
 * only falls. An original scale is put back only where the live scale still matches the last one
 * written, so a value set by other code survives.
 */
#include "game/UI/Mobile/MobileFitToScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/UI/Mobile/MobileFitUtility.h"
#include "game/UI/Mobile/MobileUIScaler.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// The limit is on the squared distance, so scales closer than about 0.00001 count as equal.
bool Same(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
}  // namespace

// Each flag warns once. Begin and Stop leave the bits set, so enabling again does not repeat a
// warning.
void MobileFitToScreen::Warn(WarnFlag flag, const std::string& text) {
  if (_warned & flag) return;
  _warned |= flag;
  engine::Log::Warning("[MobileFitToScreen] " + text);
}

void MobileFitToScreen::OnEnable() {
  _canvas = nullptr;
  if (MobilePlatform::IsMobile()) Begin();
}

void MobileFitToScreen::OnDisable() { Stop(); }

void MobileFitToScreen::OnTransformParentChanged() {
  _canvas = nullptr;
  // Forces a refit even when the new canvas has the same size and scale as the old one.
  _envValid = false;
}

// Clears the state without restoring any scale, so it must start from a reverted element;
// otherwise a shrunken scale would later be taken for the original.
void MobileFitToScreen::Begin() {
  _overwrittenStreak = 0;
  _running = true;
  _gaveUp = false;
  _modified = false;
  _factor = 1;
  _envValid = false;
  _measuring = false;
  RecordKeepTargets();
}

void MobileFitToScreen::Stop() {
  // Comes before the lists are cleared, because the revert walks them to restore the descendants.
  if (_running) RevertAll();
  _running = false;
  _measuring = false;
  _envValid = false;
  _keepTargets.clear();
  _keepOriginal.clear();
  _keepApplied.clear();
  _keepModified.clear();
}

// The four lists run in parallel and a skipped slot takes no place: A, empty, B is stored as A at
// 0 and B at 1.
void MobileFitToScreen::RecordKeepTargets() {
  _keepTargets.clear();
  _keepOriginal.clear();
  _keepApplied.clear();
  _keepModified.clear();
  for (std::size_t i = 0; i < keepScreenSize.size(); ++i) {
    engine::RectTransform* t = keepScreenSize[i].Get();
    if (!t) {
      Warn(KeepEmpty, fmt::format("'{}'의 Keep Screen Size {}번 칸이 비어 있어 건너뜁니다.", name(), i));
      continue;
    }
    if (&t->transform() == &transform() || !t->IsChildOf(transform())) {
      Warn(KeepNotChild, "'" + name() + "'의 Keep Screen Size '" + t->name() +
                             "'은(는) 이 오브젝트의 하위가 아니라 무시합니다 (하위 오브젝트만 화면 크기를 유지할 수 있음).");
      continue;
    }
    _keepTargets.emplace_back(t);
    _keepOriginal.push_back(t->localScale());
    _keepApplied.push_back(t->localScale());
    _keepModified.push_back(false);
  }
}

bool MobileFitToScreen::KeepListChanged() const {
  std::size_t n = 0;
  for (const auto& entry : keepScreenSize) {
    engine::RectTransform* t = entry.Get();
    // Must skip the same entries as RecordKeepTargets. If the two filters differed, the list would
    // look changed every frame and the fit would restart each time.
    if (!t || &t->transform() == &transform() || !t->IsChildOf(transform())) continue;
    if (n >= _keepTargets.size() || _keepTargets[n].Get() != t) return true;
    ++n;
  }
  // Catches entries removed from the end, which the loop does not meet.
  return n != _keepTargets.size();
}

void MobileFitToScreen::LateUpdate() {
  // Checked every frame, so leaving mobile mode restores the scales and entering it starts the fit
  // without a new enable.
  if (!MobilePlatform::IsMobile()) {
    if (_running) Stop();
    return;
  }
  if (!_running) Begin();
  if (_gaveUp) return;
  engine::Canvas* canvas = _canvas.Get();
  if (!canvas) {
    canvas = MobileFitUtility::RootCanvasOf(gameObject());
    _canvas = canvas;
  }
  if (!canvas) {
    Warn(NoCanvas, "'" + name() + "'이(가) 캔버스 아래에 있지 않아 화면 맞춤을 하지 않습니다.");
    return;
  }
  if (canvas->renderMode() == engine::Canvas::RenderMode::WorldSpace) {
    Warn(WorldSpace, "'" + name() + "'의 루트 캔버스 '" + canvas->name() +
                         "'이(가) World Space라(화면 px 기준이 아님) 화면 맞춤을 하지 않습니다.");
    return;
  }
  if (KeepListChanged()) {
    // Reverts through the old list first, or an enlarged scale would be recorded as a descendant's
    // original.
    RevertAll();
    RecordKeepTargets();
    _envValid = false;
  }
  const float unit = MobileUIScaler::GetCanvasUnitScale(canvas);
  const Vector2 size = engine::RectTransformOf(canvas->gameObject())->rect().size();
  const engine::Rect fit = MobileFitUtility::GetFitRect(*canvas, fitInsideSafeArea);
  if (!_envValid || unit != _envUnit || (size - _envCanvasSize).sqrMagnitude() >= 1e-10f || !(fit == _envFitRect) ||
      fitMargin != _envMargin || fitMinEffectiveScale != _envMinEffective || fitInsideSafeArea != _envSafeArea) {
    _envValid = true;
    _envUnit = unit;
    _envCanvasSize = size;
    _envFitRect = fit;
    _envMargin = fitMargin;
    _envMinEffective = fitMinEffectiveScale;
    _envSafeArea = fitInsideSafeArea;
    // Back to full size before measuring; since the factor cannot rise within a window, this is
    // what lets the element grow again on a larger screen.
    RevertAll();
    _overwrittenStreak = 0;
    _measuring = true;
    // Unscaled time keeps the window running while the game is paused. A settle time of 0 still
    // gives one fit, because FitOnce runs before the deadline is tested.
    _settleUntil = engine::Time::unscaledTime() + std::max(0.0f, settleTime);
  }
  if (_measuring) {
    FitOnce(*canvas);
    if (engine::Time::unscaledTime() >= _settleUntil) _measuring = false;
  }
}

void MobileFitToScreen::FitOnce(engine::Canvas& canvas) {
  engine::RectTransform* self = engine::RectTransformOf(gameObject());
  if (!self) return;
  if (_modified) {
    if (Same(self->localScale(), _appliedScale)) {
      _overwrittenStreak = 0;
    } else {
      // Other code has changed the scale, so its value becomes the new original and fitting waits
      // for the next frame.
      _originalScale = self->localScale();
      _modified = false;
      _factor = 1;
      for (std::size_t i = 0; i < _keepTargets.size(); ++i)
        if (engine::RectTransform* t = _keepTargets[i].Get(); t && _keepModified[i]) {
          if (Same(t->localScale(), _keepApplied[i])) t->SetLocalScale(_keepOriginal[i]);
          _keepModified[i] = false;
        }
      // The fit between two overwrites leaves the streak alone, so an animation that writes every
      // frame adds one on every second frame. Finding the written scale intact sets it back to 0.
      if (++_overwrittenStreak >= OVERWRITE_GIVE_UP) {
        _measuring = false;
        _gaveUp = true;
        Warn(GaveUp, fmt::format("다른 코드(애니메이션 등)가 '{}'의 Scale을 {}번 연달아 바꿔서 화면 맞춤을 그만둡니다. 화면을 넘칠 수 "
                                 "있습니다. (Scale을 움직이지 않는 부모 / 자식 오브젝트에 붙이세요)",
                                 name(), OVERWRITE_GIVE_UP));
      }
      return;
    }
  } else {
    _originalScale = self->localScale();
  }
  const float unit = _envUnit;
  // The margin is turned into canvas units: 20 at a unit scale of 2 is 10.
  const float m = fitMargin / unit;
  const engine::Rect fit = _envFitRect;
  const float left = fit.xMin() + m, right = fit.xMax() - m, bottom = fit.yMin() + m, top = fit.yMax() - m;
  if (!(right > left) || !(top > bottom)) {
    Warn(NoArea, fmt::format("'{}': Fit Margin {:.1f}(원래 기준 해상도 단위, 이 캔버스 단위 {:.1f})이 맞춤 영역(캔버스 단위 "
                             "{:.0f}x{:.0f})의 절반 이상이라 화면 맞춤을 하지 않습니다.",
                             name(), fitMargin, m, fit.width, fit.height));
    return;
  }
  // Kept descendants do not get smaller with the element, so counting them would ask for a shrink
  // that cannot help.
  std::vector<engine::RectTransform*> excluded;
  for (const auto& t : _keepTargets)
    if (t) excluded.push_back(t.Get());
  const Vector2 canvasSize = _envCanvasSize;
  const ContentBounds content = MobileFitUtility::MeasureContent(
      *self, canvas.transform().worldToLocalMatrix(), _factor, canvasSize.x * unit * MobileFitUtility::SCREEN_BAND_RATIO,
      canvasSize.y * unit * MobileFitUtility::SCREEN_BAND_RATIO, &excluded);
  // Scaling draws content towards the pivot, which itself stays put, so the ratio is worked out
  // around that point.
  const Vector2 pivot = MobileFitUtility::ToCanvas(canvas, self->position());
  bool outside = false;
  const float ratio = MobileFitUtility::ShrinkRatio(content, pivot, engine::Rect::MinMaxRect(left, bottom, right, top), outside);
  if (outside) {
    Warn(PivotOutside, fmt::format("'{}'의 기준점(Pivot) ({:.0f}, {:.0f})이 맞춤 영역(x {:.0f}~{:.0f}, y {:.0f}~{:.0f}, 캔버스 "
                                   "단위) 밖이라 줄여도 화면 안으로 들어오지 않아 화면 맞춤을 하지 않습니다.",
                                   name(), pivot.x, pivot.y, left, right, bottom, top));
    return;
  }
  // The smallest factor allowed: a minimum effective scale of 0.8 at a unit scale of 1.6 gives
  // 0.5. The clamp keeps it from going above 1 and enlarging the element.
  const float floor = std::clamp(fitMinEffectiveScale / unit, MIN_FIT_FACTOR, 1.0f);
  // The content was measured at the current factor, so the ratio applies on top of it: 0.9 at a
  // factor of 0.8 needs 0.72 of the original.
  const float need = std::min(1.0f, ratio * _factor);
  float next = std::max(floor, need);
  if (next >= 0.999f) next = 1;
  // Taking the smaller factor keeps the element from swelling and shrinking while its content
  // still moves.
  ApplyFactor(std::min(_factor, next));
  if (need < floor - 0.001f)
    Warn(AtFloor, fmt::format("'{}'은(는) 화면 맞춤 하한까지 줄여도 화면(안전 영역 - 여백 {:.1f})을 넘습니다. 필요한 축소 {:.3f}배, "
                              "하한 {:.3f}배 (보이는 UI 배율 {:.2f} = Fit Min Effective Scale {:.2f} / UI 배율 {:.2f}). 내용 영역 "
                              "{:.0f}x{:.0f}, 맞춤 영역 {:.0f}x{:.0f} (캔버스 단위, 지금 배율 {:.3f} 기준). Fit Min Effective "
                              "Scale을 낮추면 더 줄일 수 있습니다.",
                              name(), fitMargin, need, floor, floor * unit, fitMinEffectiveScale, unit,
                              content.xMax - content.xMin, content.yMax - content.yMin, right - left, top - bottom,
                              _factor));
}

// Relies on FitOnce having found the rectangle and set `_originalScale`.
void MobileFitToScreen::ApplyFactor(float f) {
  engine::RectTransform* self = engine::RectTransformOf(gameObject());
  if (f >= 0.999f) {
    RevertAll();
    return;
  }
  const Vector3 target(_originalScale.x * f, _originalScale.y * f, _originalScale.z);
  const Vector3 live = self->localScale();
  if (std::abs(live.x - target.x) > SCALE_WRITE_TOLERANCE || std::abs(live.y - target.y) > SCALE_WRITE_TOLERANCE ||
      live.z != target.z)
    self->SetLocalScale(target);
  // Read back rather than copied from the target: a write skipped within the tolerance leaves a
  // slightly different scale, and later comparisons need the one really there.
  _appliedScale = self->localScale();
  _modified = true;
  _factor = f;
  for (std::size_t i = 0; i < _keepTargets.size(); ++i) {
    engine::RectTransform* t = _keepTargets[i].Get();
    if (!t) continue;
    // The original is taken anew only on the first write or after other code changed the scale;
    // otherwise the inverse would build up frame by frame.
    if (!_keepModified[i] || !Same(t->localScale(), _keepApplied[i])) _keepOriginal[i] = t->localScale();
    // At a factor of 0.5 an original scale of 1 becomes 2, and 2 * 0.5 shows at the old size.
    const Vector3 keep(_keepOriginal[i].x / f, _keepOriginal[i].y / f, _keepOriginal[i].z);
    if (!Same(t->localScale(), keep)) t->SetLocalScale(keep);
    _keepApplied[i] = t->localScale();
    _keepModified[i] = true;
  }
}

void MobileFitToScreen::RevertAll() {
  engine::RectTransform* self = engine::RectTransformOf(gameObject());
  if (_modified && self && Same(self->localScale(), _appliedScale)) self->SetLocalScale(_originalScale);
  _modified = false;
  _factor = 1;
  for (std::size_t i = 0; i < _keepTargets.size(); ++i) {
    engine::RectTransform* t = _keepTargets[i].Get();
    if (t && _keepModified[i] && Same(t->localScale(), _keepApplied[i])) t->SetLocalScale(_keepOriginal[i]);
    // Cleared even when the scale was not restored, so a value set by other code becomes the
    // original at the next fit.
    _keepModified[i] = false;
  }
}
