// The information popup's phone rules: taller action rows with larger text for touch, and a
// shift by the layout's padding that keeps the popup inside the screen's safe area.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/platform/Log.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/UI/Mobile/MobileFitUtility.h"
#include "game/UI/Mobile/MobileUIScaler.h"
#include "game/UI/ModulePanel/UI_Module_Infomation.h"

namespace {

constexpr const char* kButtonPrefix = "[UI_Module_Infomation] 모바일 버튼 크기: ";
constexpr const char* kFitPrefix = "[UI_Module_Infomation] 모바일 화면 맞춤: ";
// Entry i is paired with ButtonAt(i) in ApplyMobileButtonLayout. The names only go into warnings,
// so reordering them changes no layout but makes the log point at the wrong button.
constexpr const char* kButtonNames[] = {"btn_BreakLock", "btn_Equip", "btn_Upgrade"};

// Each launch warns about a template problem again.
const bool kResetRegistered = engine::RuntimeInitialize::Register(
    engine::InitializePhase::StaticReset, "UI_Module_Infomation", &UI_Module_Infomation::ResetStatics);

// The latch belongs to the caller, so one kind of problem is reported once. With two unset buttons
// only the first is logged, because the second finds the latch already set.
void WarnOnce(bool& latch, const char* prefix, const std::string& text) {
  if (latch) return;
  latch = true;
  engine::Log::Warning(prefix + text);
}

// A disabled group counts as missing, so the screen fit gives up with a warning instead of writing
// padding to it.
engine::HorizontalOrVerticalLayoutGroup* EnabledLayout(const engine::GameObject& g) {
  auto* layout = engine::FindComponent<engine::HorizontalOrVerticalLayoutGroup>(g);
  return layout && layout->enabled() ? layout : nullptr;
}

// A button's row: its parent when the parent wraps that button alone.
engine::Transform* RowOf(engine::Transform& button) {
  engine::Transform* parent = button.parent();
  // With siblings under the parent, a new height would change more than this button's place, so
  // the caller gets null and leaves the height alone.
  return parent && parent->childCount() == 1 ? parent : nullptr;
}

}  // namespace

void UI_Module_Infomation::ResetStatics() {
  s_isButtonWarned = false;
  s_isFitWarned = false;
}

void UI_Module_Infomation::OnAwake() {
  if (MobilePlatform::IsMobile()) ApplyMobileButtonLayout();
}

// Sets row height and font size per button, then the spacing once on the group that holds the
// rows. A height or font size of 0 or less keeps the template's value.
void UI_Module_Infomation::ApplyMobileButtonLayout() {
  const auto warn = [](const std::string& text) { WarnOnce(s_isButtonWarned, kButtonPrefix, text); };
  engine::HorizontalOrVerticalLayoutGroup* rowsLayout = nullptr;
  for (int i = 0; i < 3; ++i) {
    const char* name = kButtonNames[i];
    Button_ModuleSlot* button = ButtonAt(i);
    // One unset button skips only its own row; the other buttons are still changed.
    if (!button) {
      warn(fmt::format("{}가 비어 있어 이 버튼 줄은 바꾸지 않았습니다", name));
      continue;
    }
    engine::Transform* row = RowOf(button->transform());
    // Without a row the height is skipped and this button cannot lead to the rows' group, but its
    // font size is still applied below.
    if (!row) {
      engine::Transform* parent = button->transform().parent();
      warn(fmt::format(
          "{}의 부모 '{}'에 자식이 {}개라 버튼 하나만 감싼 칸이 아닙니다 → 줄 높이 {} / 줄 간격을 바꾸지 "
          "않았습니다",
          name, parent ? engine::NameOf(parent->gameObject()) : std::string("(없음)"),
          parent ? parent->childCount() : 0, mobileButtonHeight));
    } else {
      if (mobileButtonHeight > 0) {
        if (auto* element = engine::FindComponent<engine::LayoutElement>(row->gameObject())) {
          // Minimum and preferred height get the same value, so the row asks its layout group for
          // one fixed height.
          element->SetMinHeight(mobileButtonHeight);
          element->SetPreferredHeight(mobileButtonHeight);
        } else {
          warn(fmt::format("{}의 줄 '{}'에 LayoutElement가 없어 줄 높이 {}을(를) 적용하지 않았습니다", name,
                           engine::NameOf(row->gameObject()), mobileButtonHeight));
        }
      }
      // The first row whose parent has a layout group decides where the spacing goes; if one row
      // finds none, the next one tries.
      if (!rowsLayout && row->parent())
        rowsLayout =
            engine::FindComponent<engine::HorizontalOrVerticalLayoutGroup>(row->parent()->gameObject());
    }
    if (mobileButtonFontSize > 0)
      for (engine::Text* text :
           engine::FindComponentsInChildren<engine::Text>(button->gameObject(), /*includeInactive=*/true))
        text->SetFontSize(mobileButtonFontSize);
  }
  // Zero is a valid spacing, so only a negative value means that the template's spacing stays.
  if (mobileButtonSpacing < 0) return;
  if (rowsLayout)
    rowsLayout->SetSpacing(mobileButtonSpacing);
  else
    warn(fmt::format("버튼 줄의 부모에 가로/세로 레이아웃 그룹이 없어 줄 간격 {}을(를) 적용하지 않았습니다",
                     mobileButtonSpacing));
}

// Rebuilding starts at the parent when it has a RectTransform, otherwise at the popup. The
// fallback is dereferenced unchecked, so the caller must first make sure the popup has a
// RectTransform.
engine::RectTransform& UI_Module_Infomation::LayoutRoot() {
  engine::Transform* parent = transform().parent();
  if (engine::RectTransform* rt = parent ? engine::RectTransformOf(parent->gameObject()) : nullptr)
    return *rt;
  return *engine::RectTransformOf(gameObject());
}

// The smallest move that brings bounds into area, with y pointing up. The left and top edges are
// tested last and win when the content is too large: bounds 0 to 1200 in an area 0 to 1000 first
// give dx -200, then the left test sets it back to 0.
engine::Vector2 UI_Module_Infomation::ScreenShift(const engine::Rect& bounds, const engine::Rect& area) {
  float dx = bounds.xMax() > area.xMax() ? area.xMax() - bounds.xMax() : 0.0f;
  if (bounds.xMin() + dx < area.xMin()) dx = area.xMin() - bounds.xMin();
  float dy = bounds.yMin() < area.yMin() ? area.yMin() - bounds.yMin() : 0.0f;
  if (bounds.yMax() + dy > area.yMax()) dy = area.yMax() - bounds.yMax();
  return {dx, dy};
}

engine::Rect UI_Module_Infomation::ShrinkByMargin(const engine::Rect& area, float margin) {
  // A margin that would use up the whole width or height is ignored: 50 on a width of 100 returns
  // the area unchanged, 40 leaves 20. The negated test also returns the area when the margin is
  // NaN.
  if (!(area.width > 2 * margin && area.height > 2 * margin)) return area;
  return engine::Rect::MinMaxRect(area.xMin() + margin, area.yMin() + margin, area.xMax() - margin,
                                  area.yMax() - margin);
}

int UI_Module_Infomation::PaddingStep(float v) {
  // Padding is whole numbers, so the shift is rounded away from zero to cover the full distance:
  // 12.3 gives 13 and -12.3 gives -13. The 0.001 keeps float noise such as 12.0005 at 12.
  const float size = std::ceil(std::abs(v) - 0.001f);
  return static_cast<int>(v < 0 ? -size : size);
}

void UI_Module_Infomation::FitIntoScreenOnMobile() {
  if (!MobilePlatform::IsMobile() || !isActiveAndEnabled()) return;
  engine::RectTransform* self = engine::RectTransformOf(gameObject());
  engine::HorizontalOrVerticalLayoutGroup* layout = EnabledLayout(gameObject());
  engine::Canvas* canvas = MobileFitUtility::RootCanvasOf(gameObject());
  // A popup that is itself the root canvas has no canvas above it to be measured against.
  if (canvas && &canvas->gameObject() == &gameObject()) canvas = nullptr;
  if (!self || !layout || !canvas) {
    WarnOnce(
        s_isFitWarned, kFitPrefix,
        fmt::format("'{}'에 켜진 가로/세로 레이아웃 그룹이나 그 위의 루트 캔버스가 없어 화면 맞춤을 하지 "
                    "않았습니다",
                    engine::NameOf(gameObject())));
    return;
  }
  engine::RectTransform& root = LayoutRoot();
  // Saved once only, because on later calls the layout may already carry a shifted padding.
  if (!hasOriginalPadding) {
    originalRootPadding = layout->padding();
    hasOriginalPadding = true;
  }
  // Each fit starts from the original padding, so repeated fits do not add up. The rebuild makes
  // the sizes and child positions read below current.
  layout->SetPadding(originalRootPadding);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  const float h = engine::LayoutUtility::GetPreferredSize(*self, 1);
  // The popup only grows to its preferred height here; a taller one is left as it is.
  if (self->rect().height < h - 0.01f) {
    self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  }
  // Recorded before the early returns below, so NeedsRefit also works when no shift turns out to
  // be needed.
  fittedRootCanvas = canvas;
  isScreenFitted = true;
  fittedPreferredHeight = h;
  fittedParentPosition = MobileFitUtility::ToCanvas(*canvas, root.position());

  const engine::Matrix4x4 toCanvas = canvas->transform().worldToLocalMatrix();
  ContentBounds content;
  // The children are measured rather than the popup's own rect, because padding moves the children
  // inside that rect.
  for (engine::Transform* child : transform().children()) {
    const engine::RectTransform* rt = engine::RectTransformOf(child->gameObject());
    if (!rt || !engine::ActiveSelf(child->gameObject())) continue;
    const ContentBounds b = MobileFitUtility::MeasureRect(*rt, toCanvas);
    if (!b.hasX || !b.hasY) continue;
    content.hasX = content.hasY = true;
    content.xMin = std::min(content.xMin, b.xMin);
    content.xMax = std::max(content.xMax, b.xMax);
    content.yMin = std::min(content.yMin, b.yMin);
    content.yMax = std::max(content.yMax, b.yMax);
  }
  if (!content.hasX) return;
  const engine::Rect bounds = engine::Rect::MinMaxRect(content.xMin, content.yMin, content.xMax, content.yMax);

  // A negative setting means the scaler's margin is used. The division brings it into canvas
  // units, the same units as bounds and area.
  float margin = mobileScreenMargin >= 0 ? mobileScreenMargin : MobileUIScaler::GetAppliedFitMargin();
  margin /= MobileUIScaler::GetCanvasUnitScale(canvas);
  const engine::Rect area = ShrinkByMargin(MobileFitUtility::GetFitRect(*canvas, /*insideSafeArea=*/true), margin);
  const engine::Vector2 shift = ScreenShift(bounds, area);
  if (bounds.width > area.width || bounds.height > area.height)
    WarnOnce(isOversizeWarned, kFitPrefix,
             fmt::format("팝업 내용({:.0f}x{:.0f})이 화면 영역({:.0f}x{:.0f}, 루트 캔버스 단위)보다 커서 위쪽과 왼쪽 "
                         "가장자리에 맞추고 나머지는 화면 밖으로 넘칩니다",
                         bounds.width, bounds.height, area.width, area.height));
  if (std::abs(shift.x) < 0.01f && std::abs(shift.y) < 0.01f) return;

  // Padding counts in the popup's own units, so the shift goes from canvas to world to local. At
  // half the canvas scale, a shift of 10 becomes 20.
  const engine::Vector3 world = canvas->transform().TransformVector(engine::Vector3(shift.x, shift.y, 0));
  const engine::Vector3 local = self->InverseTransformVector(world);
  const int ox = PaddingStep(local.x), oy = PaddingStep(local.y);
  engine::RectOffset padding = originalRootPadding;
  // What one side gains the opposite side loses, so the content moves without changing its
  // preferred size. Up is positive: with oy 5, top 20 becomes 15 and bottom 20 becomes 25.
  padding.left += ox;
  padding.right -= ox;
  padding.top -= oy;
  padding.bottom += oy;
  layout->SetPadding(padding);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

// True when the preferred height changed by more than 0.5 or the parent moved more than 0.5 canvas
// units (0.25 squared). The fit's own shift keeps top plus bottom padding constant, so it does not
// ask for another fit by itself. Before the first fit the answer is false.
bool UI_Module_Infomation::NeedsRefit() const {
  engine::Canvas* canvas = fittedRootCanvas.Get();
  const engine::RectTransform* self = engine::RectTransformOf(gameObject());
  if (!isScreenFitted || !canvas || !self) return false;
  const float h = engine::LayoutUtility::GetPreferredSize(*self, 1);
  const engine::Transform* parent = transform().parent();
  const engine::Vector2 at = MobileFitUtility::ToCanvas(*canvas, (parent ? *parent : transform()).position());
  return std::abs(h - fittedPreferredHeight) > 0.5f || (at - fittedParentPosition).sqrMagnitude() > 0.25f;
}
