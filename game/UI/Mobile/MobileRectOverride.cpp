/*
 * Writes phone values over each listed element and keeps a record holding both the values found
 * before and the values last written. Update polls the platform and uses _running to pair each
 * Apply with a later Restore, which OnDisable also calls. Entries are copied into the records, so
 * edits to the entry list take effect at the next Apply. Records with a safe-area inset are
 * measured again in LateUpdate and rewritten when the inset moves by more than INSET_EPSILON.
 */
#include "game/UI/Mobile/MobileRectOverride.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/platform/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/UI/Mobile/MobileFitUtility.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {
// Compares squared distance, so values closer than about 1e-5 units count as equal and small
// rounding does not look like a change made elsewhere.
bool Same(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

// Looks at the direct parent alone: an enabled group there will place the target unless the
// target's LayoutElement opts out with ignoreLayout.
bool IsLayoutChild(const engine::RectTransform& target) {
  engine::Transform* parent = target.parent();
  if (!parent) return false;
  auto* group = parent->GetComponent<engine::LayoutGroup>();
  if (!group || !group->enabled()) return false;
  auto* element = target.GetComponent<engine::LayoutElement>();
  return !(element && element->ignoreLayout());
}
}  // namespace

// Logs a given flag once per component, so a second empty entry, for example, is skipped silently.
void MobileRectOverride::Warn(WarnFlag flag, const std::string& text) {
  if (_warned & flag) return;
  _warned |= flag;
  engine::Log::Warning("[MobileRectOverride] " + text);
}

void MobileRectOverride::OnEnable() {
  if (MobilePlatform::IsMobile()) Apply();
}

void MobileRectOverride::OnDisable() { Restore(); }

void MobileRectOverride::Update() {
  const bool phone = MobilePlatform::IsMobile();
  if (phone && !_running) Apply();
  else if (!phone && _running) Restore();
}

void MobileRectOverride::Apply() {
  _running = true;
  _hasInset = false;
  // Clearing drops the saved originals, so a second Apply without a Restore in between would take
  // phone values for the found ones.
  _records.clear();
  _seenTargets.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    engine::RectTransform* t = e.target.Get();
    if (!t) {
      Warn(EmptyTarget, fmt::format("'{}'의 Entries {}번 항목의 Target이 비어 있어 건너뜁니다.", name(), i));
      continue;
    }
    // A repeated target still gets its own record. Its originals are the values written by the
    // earlier entry, which is why Restore has to undo in reverse.
    if (!_seenTargets.insert(t->GetInstanceID()).second)
      Warn(Duplicate, fmt::format("'{}'의 Entries에 '{}'이(가) 두 번 이상 있습니다. 아래 항목 값이 이깁니다 ({}번).",
                                  name(), t->name(), i));
    if (IsLayoutChild(*t))
      Warn(LayoutChild, "'" + t->name() + "'은(는) 레이아웃 그룹 '" + t->parent()->name() +
                            "'의 자식이라 그룹이 위치 / 크기를 다시 정해 덮어쓴 값이 유지되지 않습니다. 그룹 오브젝트 자체를 대상으로 "
                            "쓰세요.");
    Record r;
    r.entry = e;
    r.target = t;
    r.originalAnchorMin = t->anchorMin();
    r.originalAnchorMax = t->anchorMax();
    r.originalPivot = t->pivot();
    r.originalPosition = t->anchoredPosition();
    r.originalSize = t->sizeDelta();
    _records.push_back(r);
    Record& added = _records.back();
    // Works on the stored record rather than the local copy because ComputeInset caches the canvas
    // in it for later LateUpdate calls.
    const Vector4 inset = e.insetBySafeArea ? ComputeInset(added) : Vector4();
    if (e.insetBySafeArea) _hasInset = true;
    SetValues(added, inset);
  }
}

// Returns how far the fit area cuts into the parent as x left, y bottom, z right, w top, in the
// parent's own units. With the parent's left edge at -960, the fit edge at -900 and a parent scale
// of 2, the left inset is 60 / 2 = 30. A parent already inside the fit area gives 0.
Vector4 MobileRectOverride::ComputeInset(Record& r) {
  engine::RectTransform* t = r.target.Get();
  engine::RectTransform* parent = t ? t->parentRectTransform() : nullptr;
  if (!parent) {
    Warn(InsetNoParent, "'" + (t ? t->name() : std::string("?")) +
                            "'의 부모가 UI 요소가 아니라 안전 영역 띄우기를 하지 않습니다.");
    return {};
  }
  engine::Canvas* canvas = r.canvas.Get();
  if (!canvas) {
    canvas = MobileFitUtility::RootCanvasOf(t->gameObject());
    r.canvas = canvas;
  }
  if (!canvas || canvas->renderMode() == engine::Canvas::RenderMode::WorldSpace) {
    Warn(InsetNoCanvas, "'" + t->name() + "'이(가) 화면 공간 캔버스 아래에 있지 않아 안전 영역 띄우기를 하지 않습니다.");
    return {};
  }
  const engine::Rect fit = MobileFitUtility::GetFitRect(*canvas, true);
  const ContentBounds p = MobileFitUtility::MeasureRect(*parent, canvas->transform().worldToLocalMatrix());
  const engine::Matrix4x4 m = canvas->transform().worldToLocalMatrix() * parent->localToWorldMatrix();
  const float sx = std::abs(m.MultiplyVector(Vector3(1, 0, 0)).x);
  const float sy = std::abs(m.MultiplyVector(Vector3(0, 1, 0)).y);
  // A parent scaled to almost nothing would make the divisions below explode, so it gets no inset.
  if (sx < 1e-6f || sy < 1e-6f) return {};
  return {std::max(0.0f, fit.xMin() - p.xMin) / sx, std::max(0.0f, fit.yMin() - p.yMin) / sy,
          std::max(0.0f, p.xMax - fit.xMax()) / sx, std::max(0.0f, p.yMax - fit.yMax()) / sy};
}

// Starts again from the entry's values on each call, so a new inset replaces the old one instead
// of adding to it.
void MobileRectOverride::SetValues(Record& r, Vector4 inset) {
  engine::RectTransform* t = r.target.Get();
  if (!t) return;
  const Entry& e = r.entry;
  t->SetAnchorMin(e.anchorMin);
  t->SetAnchorMax(e.anchorMax);
  t->SetPivot(e.pivot);
  t->SetSizeDelta(e.overrideSizeDelta ? e.sizeDelta : r.originalSize);
  t->SetAnchoredPosition(e.anchoredPosition);
  if (inset.x != 0 || inset.y != 0 || inset.z != 0 || inset.w != 0) {
    // An unstretched axis anchored at an edge moves inward whole; a stretched one is trimmed at
    // each end that touches the parent's edge. Anchors 0 to 1 with insets 30 and 10 lose 40 units
    // of length, while a point anchor at 0.5 stays put.
    auto axis = [&](int a, float lowInset, float highInset) {
      const float amin = a == 0 ? e.anchorMin.x : e.anchorMin.y;
      const float amax = a == 0 ? e.anchorMax.x : e.anchorMax.y;
      if (amin == amax) {
        float move = 0;
        if (amin <= 0) move = lowInset;
        else if (amin >= 1) move = -highInset;
        if (move != 0) {
          Vector2 pos = t->anchoredPosition();
          (a == 0 ? pos.x : pos.y) += move;
          t->SetAnchoredPosition(pos);
        }
      } else {
        if (amin <= 0 && lowInset != 0) {
          Vector2 o = t->offsetMin();
          (a == 0 ? o.x : o.y) += lowInset;
          t->SetOffsetMin(o);
        }
        if (amax >= 1 && highInset != 0) {
          Vector2 o = t->offsetMax();
          (a == 0 ? o.x : o.y) -= highInset;
          t->SetOffsetMax(o);
        }
      }
    };
    axis(0, inset.x, inset.z);
    axis(1, inset.y, inset.w);
  }
  r.inset = inset;
  // Read back after the inset step, since Restore compares the live values with these to tell
  // whether they are still its own.
  r.appliedAnchorMin = t->anchorMin();
  r.appliedAnchorMax = t->anchorMax();
  r.appliedPivot = t->pivot();
  r.appliedPosition = t->anchoredPosition();
  r.appliedSize = t->sizeDelta();
  r.applied = true;
}

void MobileRectOverride::LateUpdate() {
  if (!MobilePlatform::IsMobile() || !_running || !_hasInset) return;
  for (Record& r : _records) {
    if (!r.applied || !r.entry.insetBySafeArea || !r.target) continue;
    const Vector4 inset = ComputeInset(r);
    if (std::abs(inset.x - r.inset.x) > INSET_EPSILON || std::abs(inset.y - r.inset.y) > INSET_EPSILON ||
        std::abs(inset.z - r.inset.z) > INSET_EPSILON || std::abs(inset.w - r.inset.w) > INSET_EPSILON)
      SetValues(r, inset);
  }
}

void MobileRectOverride::Restore() {
  // Undoes the newest record first. If two entries took a size from 100 to 200 to 300, going
  // backwards gives 200 and then 100; going forwards would stop at 200. Each property is checked
  // separately, so one changed elsewhere stays while the rest are given back.
  for (auto it = _records.rbegin(); it != _records.rend(); ++it) {
    Record& r = *it;
    engine::RectTransform* t = r.target.Get();
    if (!r.applied || !t) continue;
    if (Same(t->anchorMin(), r.appliedAnchorMin)) t->SetAnchorMin(r.originalAnchorMin);
    if (Same(t->anchorMax(), r.appliedAnchorMax)) t->SetAnchorMax(r.originalAnchorMax);
    if (Same(t->pivot(), r.appliedPivot)) t->SetPivot(r.originalPivot);
    if (Same(t->sizeDelta(), r.appliedSize)) t->SetSizeDelta(r.originalSize);
    if (Same(t->anchoredPosition(), r.appliedPosition)) t->SetAnchoredPosition(r.originalPosition);
    r.applied = false;
  }
  _records.clear();
  _running = false;
  _hasInset = false;
}
