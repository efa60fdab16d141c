/*
 * Enlarges the UI on mobile by shrinking canvas reference resolutions, raising small font sizes
 * and widening touch areas through raycast padding, and keeps popups fitted to the screen. One
 * instance at a time owns the work through s_owner. Update resolves the preset and compares it
 * with the _applied snapshot; a change, the interval or a request leads to RescanNow, which
 * collects records and then applies scalers, texts and touch areas in that order. Records keep the
 * found and the written value, so repeated scans do not compound and RevertAll can undo them.
 * Popups are updated in LateUpdate.
 */
#include "game/UI/Mobile/MobileUIScaler.h"

#include "game/UI/Mobile/MobileFitUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/EventSystems/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/UI/Button/ButtonBaseBehaviour.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// Unscaled time keeps rescans coming while the game is paused with a time scale of zero.
double Now() { return engine::Time::unscaledTime(); }

bool SameVector(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
bool SameVector(Vector4 a, Vector4 b) {
  const float d = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z) +
                  (a.w - b.w) * (a.w - b.w);
  return d < 1e-10f;
}

// Indices 0 to 3 mean left, bottom, right and top when the vector is a raycast padding; padL,
// padR, padB and padT hold such indices.
float& Component4(Vector4& v, int i) {
  switch (i) {
    case 0: return v.x;
    case 1: return v.y;
    case 2: return v.z;
    default: return v.w;
  }
}

// The found-value step of a remembered write: unless the record still owns the live value
// (it wrote it and nothing changed it since), the live value is the new found value. True
// when the value was taken fresh.
template <class T, class Same>
bool AdoptLive(const T& live, const T& applied, T& original, bool& modified, Same same) {
  // With a scale of 1.2, a found width of 1920 is written as 1600. Reading 1600 at the next scan
  // means the record still owns it and 1920 stays the base; otherwise 1600 would shrink again to
  // 1333. Reading 1280 means other code set it, so 1280 becomes the base.
  if (modified && same(live, applied)) return false;
  original = live;
  modified = false;
  return true;
}

// The write step: the wanted target is written (through `write`, which skips an unchanged
// value) and remembered; otherwise an owned value gets the found one back.
template <class T, class Write>
void WriteOrGiveBack(bool wanted, const T& target, bool fresh, const T& original, T& applied, bool& modified,
                     Write write) {
  if (wanted) {
    write(target);
    applied = target;
    modified = true;
  } else if (!fresh) {
    // Not fresh means the live value is still the one this record wrote. A fresh value is already
    // the found one and needs no write.
    write(original);
    modified = false;
  }
}

std::string NameOf(const engine::Component* c) { return c ? c->name() : std::string("?"); }

// Canvases are roots when no ancestor, inactive ones included, carries a canvas.
bool IsRoot(const engine::Canvas& canvas) { return canvas.isRootCanvas(); }

}  // namespace

std::vector<SizePreset> MobileUIScaler::DefaultPresets() {
  // A minimum of 0 switches that step off, so the first preset leaves scalers, fonts and touch
  // areas as found.
  return {{"A 1.0 current", 1.0f, 0, 0}, {"B 1.2", 1.2f, 28, 100}, {"C 1.35", 1.35f, 32, 110}, {"D 1.5", 1.5f, 0, 120}};
}

// Tells callers how much larger one unit of this canvas is than before scaling. It falls back to 1
// unless the current owner has a record for the canvas's scaler that is still modified.
float MobileUIScaler::GetCanvasUnitScale(engine::Canvas* rootCanvas) {
  MobileUIScaler* owner = s_owner.Get();
  if (!owner || !rootCanvas || !owner->_isApplying || !owner->_hasSnapshot) return 1;
  auto* scaler = rootCanvas->GetComponent<engine::CanvasScaler>();
  if (!scaler) return 1;
  const auto it = owner->_scalerIndex.find(scaler->GetInstanceID());
  if (it == owner->_scalerIndex.end() || it->second >= owner->_scalers.size()) return 1;
  const ScalerRecord& r = owner->_scalers[it->second];
  // The record is checked against the scaler itself as well, because the index found in the map is
  // just a position in a vector whose records move when others are removed.
  return r.scaler.Get() == scaler && r.modified ? owner->_appliedScale : 1;
}

float MobileUIScaler::GetAppliedFitMargin() {
  MobileUIScaler* owner = s_owner.Get();
  if (!owner || !owner->_isApplying || !owner->_hasSnapshot || !owner->_appliedFit) return 0;
  return std::max(0.0f, owner->_appliedFitMargin);
}

void MobileUIScaler::RequestRescan(float delay) {
  // Keeps the earliest pending time: with a scan due at 10.0, a request for 10.5 changes nothing.
  // RescanNow resets it to infinity.
  _requestedRescanTime = std::min(_requestedRescanTime, Now() + static_cast<double>(delay));
}

void MobileUIScaler::Warn(WarnFlag flag, const std::string& text) {
  // The scan warnings are raised again after each rescan, so without this bit the same text would
  // fill the log.
  if (_warned & flag) return;
  _warned |= flag;
  engine::Log::Warning("[MobileUIScaler] " + text);
}

// Succeeds when nobody holds ownership or this instance already does. Update retries each frame,
// so a waiting duplicate takes over once the owner lets go.
bool MobileUIScaler::TryAcquireOwnership() {
  MobileUIScaler* owner = s_owner.Get();
  if (!owner || owner == this) {
    s_owner = this;
    return true;
  }
  Warn(Duplicate, fmt::format("다른 MobileUIScaler('{}')가 이미 적용 중이라 '{}'은(는) 동작하지 않습니다. 동시에 적용되는 "
                              "인스턴스는 1개뿐입니다.",
                              owner->name(), name()));
  return false;
}

void MobileUIScaler::StopApplying() {
  // Values go back before ownership is released; otherwise the next owner could record this one's
  // enlarged values as the found ones.
  RevertAll();
  _isApplying = false;
  _hasSnapshot = false;
  if (s_owner.Get() == this) s_owner = nullptr;
}

MobileUIScaler::~MobileUIScaler() { engine::ImmediateOverlay::RemovePainter(_guidePainter); }

void MobileUIScaler::OnEnable() {
  // Removing first keeps a repeated enable from leaving two painters registered. The painter holds
  // a Ref and does nothing once the component is gone.
  engine::ImmediateOverlay::RemovePainter(_guidePainter);
  _guidePainter = engine::ImmediateOverlay::AddPainter([self = engine::Ref<MobileUIScaler>(this)](engine::ImmediateOverlay& o) {
    if (self) self->PaintGuide(o);
  });
  // Just moves the due time forward; the scan itself runs from Update. The callback captures this
  // directly, so OnDisable has to disconnect it.
  _sceneLoaded = engine::Engine::Current().scenes().ConnectSceneLoaded(
      [this](engine::Scene&, engine::LoadSceneMode) { _requestedRescanTime = std::min(_requestedRescanTime, Now()); });
  if (MobilePlatform::IsMobile() && !_isApplying && TryAcquireOwnership()) {
    _isApplying = true;
    _hasSnapshot = false;
  }
}

void MobileUIScaler::OnDisable() {
  engine::ImmediateOverlay::RemovePainter(_guidePainter);
  _sceneLoaded.Disconnect();
  if (_isApplying) StopApplying();
}

// Turns the settings into usable values, or returns false when there is no preset. With 4 presets
// an index of 7 becomes 3, and currentPresetIndex itself is left unchanged.
bool MobileUIScaler::ResolvePreset(int& index, float& scale, float& minFont, float& minTouch) {
  if (presets.empty()) {
    Warn(EmptyPresets, "프리셋 목록(Presets)이 비어 있어 아무것도 적용하지 않습니다.");
    return false;
  }
  const int count = static_cast<int>(presets.size());
  index = std::clamp(currentPresetIndex, 0, count - 1);
  if (index != currentPresetIndex)
    Warn(PresetIndex, fmt::format("Current Preset Index {}이(가) 프리셋 개수 {}의 범위를 벗어나 {}번을 사용합니다.",
                                  currentPresetIndex, count, index));
  const SizePreset& p = presets[static_cast<std::size_t>(index)];
  scale = p.uiScale;
  // NaN needs its own test because comparing it with the lower bound gives false. Dividing the
  // reference resolution by a tiny or zero scale is what the bound prevents.
  if (std::isnan(scale) || scale < MIN_UI_SCALE) {
    Warn(ScaleClamp, fmt::format("프리셋 '{}'의 Ui Scale {}이(가) 하한 {}보다 작아 {}로 적용합니다.", p.name, scale,
                                 MIN_UI_SCALE, MIN_UI_SCALE));
    scale = MIN_UI_SCALE;
  }
  // With 0 as the first argument, std::max also turns NaN into 0, since the comparison fails and
  // the first argument is returned.
  minFont = std::max(0.0f, p.minFontSize);
  minTouch = std::max(0.0f, p.minTouchSize);
  return true;
}

void MobileUIScaler::Update() {
  if (!MobilePlatform::IsMobile()) {
    if (_isApplying) StopApplying();
    _state = State::Inactive;
    return;
  }
  // Covers a platform switch after OnEnable as well as a duplicate whose rival has since stopped.
  if (!_isApplying) {
    if (!TryAcquireOwnership()) {
      _state = State::Duplicate;
      return;
    }
    _isApplying = true;
    _hasSnapshot = false;
  }
  int index = 0;
  float scale = 1, minFont = 0, minTouch = 0;
  if (!ResolvePreset(index, scale, minFont, minTouch)) {
    // Ownership is kept while presets are missing; clearing the snapshot makes the next valid
    // preset count as a change.
    if (_hasSnapshot) {
      RevertAll();
      _hasSnapshot = false;
    }
    _state = State::NoPreset;
    return;
  }
  _state = State::Applying;
  const double now = Now();
  // Exact float comparison is enough here because the snapshot holds plain copies of the same
  // settings.
  if (_hasSnapshot && index == _appliedIndex && scale == _appliedScale && minFont == _appliedMinFont &&
      minTouch == _appliedMinTouch && clampToSiblingGap == _appliedClamp && fitPopupsToScreen == _appliedFit &&
      fitMargin == _appliedFitMargin && fitMinEffectiveScale == _appliedFitMinEffective &&
      fitInsideSafeArea == _appliedSafeArea) {
    if ((rescanInterval > 0 && now - _lastRescanTime >= rescanInterval) || now >= _requestedRescanTime) RescanNow();
    return;
  }
  // The snapshot has to be complete before RescanNow, since the collect and apply steps read the
  // _applied fields and not the public settings.
  _hasSnapshot = true;
  _appliedIndex = index;
  _appliedScale = scale;
  _appliedMinFont = minFont;
  _appliedMinTouch = minTouch;
  _appliedClamp = clampToSiblingGap;
  _appliedFit = fitPopupsToScreen;
  _appliedFitMargin = fitMargin;
  _appliedFitMinEffective = fitMinEffectiveScale;
  _appliedSafeArea = fitInsideSafeArea;
  RevertPopups();
  RescanNow();
  // Rects can still be moving in the frame of the change, so a second scan measures them after the
  // settle delay.
  RequestRescan(layoutSettleDelay);
}

void MobileUIScaler::LateUpdate() {
  if (_isApplying && _hasSnapshot && _state == State::Applying) UpdatePopups();
}

// Maps instance IDs to positions in the record vectors. Swap-back removal changes those positions,
// so the maps must be rebuilt after records are dropped and before anything looks them up.
void MobileUIScaler::RebuildIndex() {
  _scalerIndex.clear();
  _textIndex.clear();
  _hitIndex.clear();
  _popupIndex.clear();
  // Records of destroyed components stay out of the maps until the next scan drops them.
  for (std::size_t i = 0; i < _scalers.size(); ++i)
    if (auto* c = _scalers[i].scaler.Get()) _scalerIndex[c->GetInstanceID()] = i;
  for (std::size_t i = 0; i < _texts.size(); ++i)
    if (auto* c = _texts[i].text.Get()) _textIndex[c->GetInstanceID()] = i;
  for (std::size_t i = 0; i < _hits.size(); ++i)
    if (auto* c = _hits[i].graphic.Get()) _hitIndex[c->GetInstanceID()] = i;
  for (std::size_t i = 0; i < _popups.size(); ++i)
    if (auto* c = _popups[i].popup.Get()) _popupIndex[c->GetInstanceID()] = i;
}

void MobileUIScaler::RescanNow() {
  _lastRescanTime = Now();
  // Reset before the work starts, so a follow-up requested during this scan is not wiped out.
  _requestedRescanTime = std::numeric_limits<double>::infinity();
  // Drop the records of destroyed components.
  for (std::size_t i = _scalers.size(); i-- > 0;)
    if (!_scalers[i].scaler) RemoveAtSwapBack(_scalers, i);
  // Walking down from the end means the record swapped into slot i has already been checked.
  for (std::size_t i = _texts.size(); i-- > 0;)
    if (!_texts[i].text) RemoveAtSwapBack(_texts, i);
  for (std::size_t i = _hits.size(); i-- > 0;)
    if (!_hits[i].graphic) RemoveAtSwapBack(_hits, i);
  for (std::size_t i = _popups.size(); i-- > 0;)
    if (!_popups[i].root || !_popups[i].popup) RemoveAtSwapBack(_popups, i);
  RebuildIndex();

  // Counts and examples describe a single scan, so they start from zero each time.
  _rootCanvases = _worldCanvases = _rootsWithoutScaler = _otherModeScalers = _supportedScalers = 0;
  _noHitGraphic = _alphaSkipped = _shortCount = _waitingCount = _unstableCount = _inactiveCount = _rotatedCount = 0;
  _worstShortfall = 0;
  _exampleNoScaler.clear();
  _exampleOtherMode.clear();
  _exampleNoHit.clear();
  _exampleAlpha.clear();
  _exampleShort.clear();
  _exampleRotated.clear();

  RefreshPopupParents();
  int created = 0;
  for (engine::Canvas* canvas : engine::Engine::Current().world().FindObjectsByType<engine::Canvas>(true)) {
    if (!IsRoot(*canvas)) continue;
    ++_rootCanvases;
    if (canvas->renderMode() == engine::Canvas::RenderMode::WorldSpace) {
      ++_worldCanvases;
      continue;
    }
    // These raw pointers are used within this scan alone and cleared near its end.
    _scanCanvases.push_back(canvas);
    CollectCanvas(*canvas);
    created += CollectTouchTargets(*canvas);
    if (_appliedFit && engine::ActiveInHierarchy(canvas->gameObject())) CollectPopups(*canvas);
  }
  // Scalers go first because the unit table below depends on which of them ended up modified, and
  // the touch step reads that table.
  ApplyScalers();
  _canvasUnit.clear();
  for (engine::Canvas* canvas : _scanCanvases) {
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    float unit = 1;
    if (scaler) {
      const auto it = _scalerIndex.find(scaler->GetInstanceID());
      if (it != _scalerIndex.end() && _scalers[it->second].modified) unit = _appliedScale;
    }
    // A canvas whose scaler was not changed gets 1, so its touch minimum is not divided by a scale
    // it never received.
    _canvasUnit[canvas->GetInstanceID()] = unit;
  }
  ApplyTexts();
  ApplyTouchAreas();
  _scanCanvases.clear();
  _popupRemeasureDue = true;
  // A touch area can grow only after two scans read nearly the same scale. New controls have no
  // earlier reading, so another scan is requested, and again for as long as some remain unstable.
  if (created > 0 || _unstableCount > 0) RequestRescan(layoutSettleDelay);
  EmitScanWarnings();
  ++_guideVersion;
}

// Adds records for scalers and texts not seen before. Known ones are skipped, which keeps their
// found values across scans.
void MobileUIScaler::CollectCanvas(engine::Canvas& canvas) {
  auto* scaler = canvas.GetComponent<engine::CanvasScaler>();
  if (!scaler) {
    // Testing the count before it is raised keeps the first canvas as the example while later ones
    // are just counted.
    if (_rootsWithoutScaler++ == 0) _exampleNoScaler = canvas.name();
  } else if (scaler->uiScaleMode() != engine::CanvasScaler::ScaleMode::ScaleWithScreenSize) {
    if (_otherModeScalers++ == 0) _exampleOtherMode = canvas.name();
  } else {
    ++_supportedScalers;
    if (!_scalerIndex.contains(scaler->GetInstanceID())) {
      _scalerIndex[scaler->GetInstanceID()] = _scalers.size();
      ScalerRecord r;
      r.scaler = scaler;
      r.original = r.applied = scaler->referenceResolution();
      _scalers.push_back(r);
    }
  }
  for (engine::Text* text : canvas.GetComponentsInChildren<engine::Text>(true)) {
    if (_textIndex.contains(text->GetInstanceID())) continue;
    _textIndex[text->GetInstanceID()] = _texts.size();
    TextRecord r;
    r.text = text;
    r.autoSize = text->enableAutoSizing();
    _texts.push_back(r);
  }
}

// Finds the graphic that receives presses for each control and returns how many new records were
// made.
int MobileUIScaler::CollectTouchTargets(engine::Canvas& canvas) {
  int created = 0;
  auto add = [&](engine::Graphic* hit, engine::Component& source, engine::RectTransform* owner) {
    if (!hit) {
      if (_noHitGraphic++ == 0) _exampleNoHit = source.name();
      return;
    }
    // One graphic gets one record even if several controls use it. Selectables are collected
    // first, so an EventTrigger on the same graphic does not replace the owner chosen for the
    // button.
    if (_hitIndex.contains(hit->GetInstanceID())) return;
    _hitIndex[hit->GetInstanceID()] = _hits.size();
    HitRecord r;
    r.graphic = hit;
    r.owner = owner ? owner : engine::RectTransformOf(source.gameObject());
    r.originalPadding = r.appliedPadding = hit->raycastPadding();
    _hits.push_back(r);
    ++created;
  };
  for (engine::Selectable* control : canvas.GetComponentsInChildren<engine::Selectable>(true)) {
    // Sliders are passed over here without being counted as controls that lack a hit graphic.
    if (dynamic_cast<engine::Slider*>(control)) continue;
    engine::Graphic* hit = nullptr;
    engine::Graphic* target = control->targetGraphic();
    // The target graphic counts when it takes raycasts and sits on the control or below it.
    // Otherwise the control's own graphic is tried, since padding on a graphic elsewhere would not
    // enlarge this control.
    if (target && target->raycastTarget() &&
        (&target->transform() == &control->transform() || target->transform().IsChildOf(control->transform())))
      hit = target;
    else if (auto* own = control->GetComponent<engine::Graphic>(); own && own->raycastTarget())
      hit = own;
    engine::RectTransform* owner = nullptr;
    // The nearest ancestor whose button is this control becomes the owner, and MeasureHit starts
    // its search for neighbours there. Without one, the control's own rect is used.
    for (engine::Transform* t = &control->transform(); t && !owner; t = t->parent())
      if (auto* base = t->GetComponent<ButtonBaseBehaviour>(); base && base->button.Get() == control)
        owner = engine::RectTransformOf(t->gameObject());
    add(hit, *control, owner);
  }
  for (engine::EventTrigger* trigger : canvas.GetComponentsInChildren<engine::EventTrigger>(true)) {
    auto* own = trigger->GetComponent<engine::Graphic>();
    add(own && own->raycastTarget() ? own : nullptr, *trigger, nullptr);
  }
  return created;
}

// Dividing the reference resolution enlarges everything on the canvas: 1920 x 1080 at a scale of
// 1.2 becomes 1600 x 900.
void MobileUIScaler::ApplyScalers() {
  const float s = _appliedScale;
  for (ScalerRecord& r : _scalers) {
    engine::CanvasScaler* scaler = r.scaler.Get();
    if (!scaler) continue;
    const Vector2 live = scaler->referenceResolution();
    const bool fresh =
        AdoptLive(live, r.applied, r.original, r.modified, [](Vector2 a, Vector2 b) { return SameVector(a, b); });
    // A scale of about 1, or a scaler since switched to another mode, is not wanted, so a value
    // still owned goes back.
    const bool wanted =
        std::abs(s - 1) > SCALE_EPSILON && scaler->uiScaleMode() == engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    WriteOrGiveBack(wanted, Vector2(r.original.x / s, r.original.y / s), fresh, r.original, r.applied, r.modified,
                    [&](Vector2 v) {
                      if (!SameVector(live, v)) scaler->SetReferenceResolution(v);
                    });
  }
}

// Uses the mode that was active at the time of the write, not the live one, and leaves alone sizes
// that other code has changed since.
void MobileUIScaler::RevertText(TextRecord& r) {
  engine::Text* text = r.text.Get();
  if (r.modified && text) {
    if (r.autoSize) {
      if (text->fontSizeMin() == r.appliedMin) text->SetFontSizeMin(r.originalMin);
      if (text->fontSizeMax() == r.appliedMax) text->SetFontSizeMax(r.originalMax);
    } else if (text->fontSize() == r.appliedSize) {
      text->SetFontSize(r.originalSize);
    }
  }
  r.modified = false;
}

void MobileUIScaler::ApplyTexts() {
  const float m = _appliedMinFont;
  for (TextRecord& r : _texts) {
    engine::Text* text = r.text.Get();
    if (!text) continue;
    // The two modes remember different fields, so the old mode's values must be given back before
    // the record switches to the new one.
    if (text->enableAutoSizing() != r.autoSize) {
      RevertText(r);
      r.autoSize = text->enableAutoSizing();
    }
    if (r.autoSize) {
      // The auto-size range is one remembered value, written and given back as a pair.
      using Range = std::pair<float, float>;
      const Range live(text->fontSizeMin(), text->fontSizeMax());
      Range original(r.originalMin, r.originalMax), applied(r.appliedMin, r.appliedMax);
      const bool fresh = AdoptLive(live, applied, original, r.modified, std::equal_to<Range>());
      // Both ends are raised so that the minimum cannot pass the maximum: with m = 28, a range of
      // 18 to 72 becomes 28 to 72 and 10 to 20 becomes 28 to 28.
      const Range target = m > 0 ? Range(std::max(original.first, m), std::max(original.second, m)) : original;
      WriteOrGiveBack(target != original, target, fresh, original, applied, r.modified, [&](Range v) {
        if (live.first != v.first) text->SetFontSizeMin(v.first);
        if (live.second != v.second) text->SetFontSizeMax(v.second);
      });
      // The helpers worked on local pairs, so the results have to be copied back into the record.
      std::tie(r.originalMin, r.originalMax) = original;
      std::tie(r.appliedMin, r.appliedMax) = applied;
    } else {
      const float live = text->fontSize();
      const bool fresh = AdoptLive(live, r.appliedSize, r.originalSize, r.modified, std::equal_to<float>());
      // Raises sizes above 0 and below m: 24 becomes 28, 40 stays. The minimum is in canvas units
      // and is not divided by the UI scale, so at 1.2 a size of 28 looks like 33.6 did before.
      WriteOrGiveBack(m > 0 && r.originalSize > 0 && r.originalSize < m, m, fresh, r.originalSize, r.appliedSize,
                      r.modified, [&](float v) {
                        if (live != v) text->SetFontSize(v);
                      });
    }
  }
}

void MobileUIScaler::RevertHit(HitRecord& r) {
  engine::Graphic* g = r.graphic.Get();
  if (r.modified && g && SameVector(g->raycastPadding(), r.appliedPadding)) g->SetRaycastPadding(r.originalPadding);
  r.modified = false;
  // A last scale of -1 means no earlier reading, so the next measurement counts as unstable.
  r.lastScaleX = r.lastScaleY = -1;
}

// Measures a record's pressable area in root-canvas space; false when it takes no part.
bool MobileUIScaler::MeasureHit(HitRecord& r) {
  engine::Graphic& g = *r.graphic.Get();
  engine::Canvas* canvas = MobileFitUtility::RootCanvasOf(g.gameObject());
  if (!canvas) {
    r.lastScaleX = r.lastScaleY = -1;
    return false;
  }
  if (canvas->renderMode() == engine::Canvas::RenderMode::WorldSpace) {
    RevertHit(r);
    return false;
  }
  const Vector4 live = g.raycastPadding();
  // Same rule as AdoptLive: padding changed by other code becomes the new base.
  if (!r.modified || !SameVector(live, r.appliedPadding)) {
    r.originalPadding = live;
    r.modified = false;
  }
  const Vector3 cs = canvas->transform().lossyScale();
  if (std::abs(cs.x) < 1e-6f || std::abs(cs.y) < 1e-6f) return false;
  engine::RectTransform* rt = g.rectTransform();
  if (!rt) return false;
  // Maps the graphic's local space into root-canvas space, so u and v show where its local x and y
  // axes point and how long one unit is there.
  const engine::Matrix4x4 m = canvas->transform().worldToLocalMatrix() * rt->localToWorldMatrix();
  const Vector3 u = m.MultiplyVector(Vector3(1, 0, 0));
  const Vector3 v = m.MultiplyVector(Vector3(0, 1, 0));
  const engine::Rect rect = rt->rect();
  // Pressable rectangle in local units: x left, y bottom, z right, w top insets.
  const Vector4 p = r.originalPadding;
  const float localW = rect.width - p.x - p.z;
  const float localH = rect.height - p.y - p.w;
  // Local x runs along canvas x. If it is mirrored, the canvas left side is the graphic's right
  // side, so padL picks component 2 instead of 0.
  if (std::abs(u.y) <= AXIS_ALIGN_TOLERANCE * std::abs(u.x) && std::abs(v.x) <= AXIS_ALIGN_TOLERANCE * std::abs(v.y)) {
    r.kx = std::abs(u.x);
    r.ky = std::abs(v.y);
    r.padL = u.x > 0 ? 0 : 2;
    r.padR = u.x > 0 ? 2 : 0;
    r.padB = v.y > 0 ? 1 : 3;
    r.padT = v.y > 0 ? 3 : 1;
    r.axisAligned = true;
    r.width = r.kx * localW;
    r.height = r.ky * localH;
  } else if (std::abs(u.x) <= AXIS_ALIGN_TOLERANCE * std::abs(u.y) &&
             std::abs(v.y) <= AXIS_ALIGN_TOLERANCE * std::abs(v.x)) {
    // A quarter turn swaps the axes, so canvas width comes from local height. Turned 90°
    // counterclockwise, u is (0, 1) and v is (-1, 0): the canvas left side is the graphic's top,
    // and padL becomes 3.
    r.kx = std::abs(v.x);
    r.ky = std::abs(u.y);
    r.padL = v.x > 0 ? 1 : 3;
    r.padR = v.x > 0 ? 3 : 1;
    r.padB = u.y > 0 ? 0 : 2;
    r.padT = u.y > 0 ? 2 : 0;
    r.axisAligned = true;
    r.width = r.kx * localH;
    r.height = r.ky * localW;
  } else {
    // At other angles width and height are measured along the graphic's own axes and the sides
    // keep their local meaning, so canvas-aligned gaps cannot limit them.
    r.kx = std::sqrt(u.x * u.x + u.y * u.y);
    r.ky = std::sqrt(v.x * v.x + v.y * v.y);
    r.padL = 0;
    r.padR = 2;
    r.padB = 1;
    r.padT = 3;
    r.axisAligned = false;
    r.width = r.kx * localW;
    r.height = r.ky * localH;
  }
  // Growth is later divided by kx and ky, so a control shrunk to almost nothing, as in an opening
  // animation, would get enormous padding.
  if (r.kx < MIN_RELATIVE_SCALE || r.ky < MIN_RELATIVE_SCALE) {
    r.lastScaleX = r.lastScaleY = -1;
    return false;
  }
  const float x0 = rect.xMin() + p.x, x1 = rect.xMax() - p.z, y0 = rect.yMin() + p.y, y1 = rect.yMax() - p.w;
  // Starting from inverted infinities lets the four corners form a canvas-space bounding box,
  // which also works for rotated graphics.
  r.xMin = r.yMin = std::numeric_limits<float>::infinity();
  r.xMax = r.yMax = -std::numeric_limits<float>::infinity();
  for (const Vector3 c : {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)}) {
    const Vector3 q = m.MultiplyPoint3x4(c);
    r.xMin = std::min(r.xMin, q.x);
    r.xMax = std::max(r.xMax, q.x);
    r.yMin = std::min(r.yMin, q.y);
    r.yMax = std::max(r.yMax, q.y);
  }
  const auto unit = _canvasUnit.find(canvas->GetInstanceID());
  r.unitScale = unit == _canvasUnit.end() ? 1 : unit->second;
  // Group: climb through wrappers that hold only this control.
  engine::Transform* node = r.owner ? static_cast<engine::Transform*>(r.owner.Get()) : &g.transform();
  // With Row > SlotA > ButtonA and Row > SlotB > ButtonB, both buttons climb to their slots and
  // share Row as the key, so they count as neighbours. Canvases, scroll views and popup roots end
  // the climb, so controls are not grouped across them.
  while (engine::Transform* parent = node->parent()) {
    if (parent->children().size() != 1 || node->GetComponent<engine::Canvas>() ||
        parent->GetComponent<engine::Canvas>() || parent->GetComponent<engine::ScrollRect>() ||
        node->GetComponent<PopupBaseBehaviour>())
      break;
    node = parent;
  }
  r.groupKey = node->parent() ? node->parent()->GetInstanceID() : node->GetInstanceID();
  // Infinity stands for no neighbour on that side until ApplyTouchAreas finds one.
  r.limL = r.limR = r.limB = r.limT = std::numeric_limits<float>::infinity();
  return true;
}

// Works in three passes: measure all controls, find the room between neighbours, then write the
// padding. Limits depend on the neighbours' boxes, so measuring has to finish before the limits
// are worked out.
void MobileUIScaler::ApplyTouchAreas() {
  const float m = _appliedMinTouch;
  std::vector<HitRecord*> pass;
  for (HitRecord& r : _hits) {
    engine::Graphic* g = r.graphic.Get();
    if (!g) continue;
    if (m <= 0) {
      RevertHit(r);
      continue;
    }
    if (auto* image = dynamic_cast<engine::Image*>(g); image && image->alphaHitTestMinimumThreshold() > 0) {
      if (_alphaSkipped++ == 0) _exampleAlpha = g->name();
      RevertHit(r);
      continue;
    }
    // A disabled control keeps its current padding but loses its scale reading, so after being
    // enabled it must be seen stable again before it grows.
    if (!g->isActiveAndEnabled()) {
      r.lastScaleX = r.lastScaleY = -1;
      ++_inactiveCount;
      continue;
    }
    if (MeasureHit(r)) pass.push_back(&r);
  }
  if (_appliedClamp && pass.size() >= 2) {
    // Sorting puts members of a group next to each other so the loop can take them as runs;
    // controls with equal keys keep their scan order.
    std::stable_sort(pass.begin(), pass.end(), [](const HitRecord* a, const HitRecord* b) { return a->groupKey < b->groupKey; });
    for (std::size_t start = 0; start < pass.size();) {
      std::size_t end = start + 1;
      while (end < pass.size() && pass[end]->groupKey == pass[start]->groupKey) ++end;
      if (end - start >= 2) {
        for (std::size_t i = start; i < end; ++i) {
          HitRecord& a = *pass[i];
          // A rotated control gets no limits of its own, but its bounding box still limits its
          // aligned neighbours.
          if (!a.axisAligned) {
            if (_rotatedCount++ == 0) _exampleRotated = NameOf(a.graphic.Get());
            continue;
          }
          for (std::size_t j = start; j < end; ++j) {
            if (i == j) continue;
            const HitRecord& b = *pass[j];
            // A neighbour limits a side when the two boxes overlap on exactly one axis, meaning it
            // lies straight beside, above or below. Diagonal and already overlapping ones set no
            // limit.
            const bool onX = b.xMax > a.xMin && b.xMin < a.xMax;
            const bool onY = b.yMax > a.yMin && b.yMin < a.yMax;
            if (onY && !onX) {
              // Each side may take half the gap: 20 units between two buttons allow 10 each, so
              // they can meet but not overlap.
              if (b.xMin >= a.xMax) a.limR = std::min(a.limR, (b.xMin - a.xMax) / 2);
              else a.limL = std::min(a.limL, (a.xMin - b.xMax) / 2);
            } else if (onX && !onY) {
              if (b.yMin >= a.yMax) a.limT = std::min(a.limT, (b.yMin - a.yMax) / 2);
              else a.limB = std::min(a.limB, (a.yMin - b.yMax) / 2);
            }
          }
        }
      }
      start = end;
    }
  }
  for (HitRecord* rp : pass) {
    HitRecord& r = *rp;
    engine::Graphic& g = *r.graphic.Get();
    const float u = r.unitScale > 0 ? r.unitScale : 1;
    // Shares the missing length n between two sides with room a and b, and returns what does not
    // fit. It starts with half each and then hands over what one side cannot take: n = 40 with
    // room 100 and 5 gives 20, then 5, then 35 and nothing short. Room 5 and 10 leaves 25 short.
    auto split = [](float n, float a, float b, float& low, float& high) {
      a = std::max(0.0f, a);
      b = std::max(0.0f, b);
      low = std::min(n / 2, a);
      high = std::min(n - low, b);
      low = std::min(n - high, a);
      return n - low - high;
    };
    float lowX = 0, highX = 0, lowY = 0, highY = 0;
    // The minimum is in units from before scaling, so it is divided by the canvas unit: 120 at a
    // scale of 1.5 needs 80. A button 60 wide then lacks 20, or 10 on each side if there is room.
    const float shortX = split(std::max(0.0f, m / u - r.width), r.limL, r.limR, lowX, highX);
    const float shortY = split(std::max(0.0f, m / u - r.height), r.limB, r.limT, lowY, highY);
    const float shortfall = std::max(shortX, shortY);
    if (shortfall > SHORTFALL_REPORT_THRESHOLD) {
      ++_shortCount;
      // Multiplying by the unit brings the shortfall back to the units in which the minimum is
      // set, so canvases of different scale compare fairly.
      if (shortfall * u > _worstShortfall) {
        _worstShortfall = shortfall * u;
        _exampleShort = g.name();
      }
    }
    Vector4 target = r.originalPadding;
    // Padding is an inset, so subtracting enlarges the area. Dividing by the scale turns canvas
    // units into local ones: 10 units at kx = 0.5 take 20 off the padding.
    Component4(target, r.padL) -= lowX / r.kx;
    Component4(target, r.padR) -= highX / r.kx;
    Component4(target, r.padB) -= lowY / r.ky;
    Component4(target, r.padT) -= highY / r.ky;
    // Stable means both scales are close to those of the previous scan; a last scale of -1 fails
    // the test at once.
    const bool stable = r.lastScaleX > 0 && std::abs(r.kx - r.lastScaleX) <= SCALE_STABLE_TOLERANCE * r.lastScaleX &&
                        std::abs(r.ky - r.lastScaleY) <= SCALE_STABLE_TOLERANCE * r.lastScaleY;
    r.lastScaleX = r.kx;
    r.lastScaleY = r.ky;
    Vector4 result = target;
    if (!stable) {
      ++_unstableCount;
      const Vector4 basis = r.modified ? r.appliedPadding : r.originalPadding;
      // More padding means a smaller area, so taking the larger value per side lets an unstable
      // control shrink but not grow. Padding worked out in the middle of a scale animation could
      // otherwise end up far too wide.
      result = Vector4(std::max(target.x, basis.x), std::max(target.y, basis.y), std::max(target.z, basis.z),
                       std::max(target.w, basis.w));
      if (!SameVector(result, target)) ++_waitingCount;
    }
    // When nothing is left to change, the record gives up ownership, and later padding changes by
    // other code are taken as the new base.
    if (SameVector(result, r.originalPadding)) {
      if (r.modified) {
        g.SetRaycastPadding(r.originalPadding);
        r.modified = false;
      }
    } else {
      if (!SameVector(g.raycastPadding(), result)) g.SetRaycastPadding(result);
      r.appliedPadding = result;
      r.modified = true;
    }
  }
}

// Puts back values that still match what was written, then drops the scaler, text and hit records
// so that the next scan reads everything anew.
void MobileUIScaler::RevertAll() {
  for (ScalerRecord& r : _scalers) {
    if (engine::CanvasScaler* s = r.scaler.Get(); s && r.modified && SameVector(s->referenceResolution(), r.applied))
      s->SetReferenceResolution(r.original);
    r.modified = false;
  }
  for (TextRecord& r : _texts) RevertText(r);
  for (HitRecord& r : _hits) RevertHit(r);
  RevertPopups();
  _scalers.clear();
  _texts.clear();
  _hits.clear();
  _scalerIndex.clear();
  _textIndex.clear();
  _hitIndex.clear();
  _canvasUnit.clear();
  ++_guideVersion;
}

// Relies on the counts of the scan just finished, so RescanNow calls it last among the steps that
// fill them.
void MobileUIScaler::EmitScanWarnings() {
  // Same tolerance as in ApplyScalers, so the scaler warnings appear when a scale was really meant
  // to be applied.
  const bool scaled = std::abs(_appliedScale - 1) > SCALE_EPSILON;
  if (scaled && _supportedScalers == 0)
    Warn(NoScaler, fmt::format("UI 배율 {:.2f}을(를) 적용할 Scale With Screen Size 캔버스가 없습니다 (화면 공간 루트 캔버스 {}개, "
                               "스케일러 없음 {}개, 다른 모드 {}개, World Space {}개).",
                               _appliedScale, _rootCanvases - _worldCanvases, _rootsWithoutScaler, _otherModeScalers,
                               _worldCanvases));
  if (scaled && _rootsWithoutScaler > 0)
    Warn(RootWithoutScaler, fmt::format("스케일러가 없는 루트 캔버스 {}개에는 UI 배율을 적용하지 않습니다 (예: '{}').",
                                        _rootsWithoutScaler, _exampleNoScaler));
  if (scaled && _otherModeScalers > 0)
    Warn(UnsupportedScaler, fmt::format("Scale With Screen Size가 아닌 스케일러 {}개에는 UI 배율을 적용하지 않습니다 (예: '{}').",
                                        _otherModeScalers, _exampleOtherMode));
  if (_appliedMinTouch > 0 && _noHitGraphic > 0)
    Warn(NoHitGraphic, fmt::format("터치를 받는 그래픽이 없는 컨트롤 {}개는 터치 영역을 넓히지 않습니다 (예: '{}').",
                                   _noHitGraphic, _exampleNoHit));
  if (_appliedMinTouch > 0 && _alphaSkipped > 0)
    Warn(AlphaHitTest, fmt::format("알파 히트 테스트를 쓰는 이미지 {}개는 터치 영역을 넓히지 않습니다 (예: '{}').", _alphaSkipped,
                                   _exampleAlpha));
  // Without neighbour limits the split leaves nothing over, so this count rises only while Clamp
  // To Sibling Gap is on.
  if (_shortCount > 0)
    Warn(Clamped, fmt::format("이웃 버튼과의 간격 때문에 최소 터치 크기 {:.1f}(원래 기준 해상도 단위 화면 크기)에 못 미친 버튼 {}개 "
                              "(가장 많이 모자란 값 {:.1f}, 예: '{}'). Clamp To Sibling Gap을 끄면 겹침을 허용하고 최소 크기를 채웁니다.",
                              _appliedMinTouch, _shortCount, _worstShortfall, _exampleShort));
  // Counted inside the neighbour search, so a rotated control with no others in its group does not
  // show up here.
  if (_rotatedCount > 0)
    Warn(Rotated, fmt::format("90° 단위가 아닌 각도로 회전한 버튼 {}개는 Clamp To Sibling Gap 제한 없이 터치 영역을 넓혔습니다. 이웃 "
                              "버튼을 덮을 수 있습니다. (예: '{}')",
                              _rotatedCount, _exampleRotated));
  const bool applies = scaled || _appliedMinFont > 0 || _appliedMinTouch > 0;
  // Without an interval, scans still follow scene loads, setting changes and explicit requests, so
  // the text includes counts of what was recorded so far.
  if (applies && rescanInterval <= 0)
    Warn(NoPeriodicRescan,
         fmt::format("Rescan Interval이 {}이라 씬 로드/프리셋 변경 때만 캔버스를 검사합니다. 그 뒤에 새로 생기거나 다시 켜진 버튼/글자는 "
                     "다음 검사 전까지 적용되지 않고, 팝업 화면 맞춤은 열린 뒤 Popup Settle Time({:.2f}초) 동안만 내용 변화를 "
                     "따라갑니다. (꺼진 컨트롤 {}개, 기록된 컨트롤 {}개, 글자 {}개, 스케일러 {}개, 팝업 {}개)",
                     rescanInterval, popupSettleTime, _inactiveCount, _hits.size(), _texts.size(), _scalers.size(),
                     _popups.size()));
}
