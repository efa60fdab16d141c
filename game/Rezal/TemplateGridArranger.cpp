/*
 * Fills a rectangle centred on this object with copies of the listed templates, taken in turn, and
 * outlines the area and grid points each frame. Arrange checks its settings, clears the previous
 * copies and then places new ones row by row from the lower left. The list of arranged objects
 * links the two steps: what is recorded there is what the next clear removes.
 */
#include "game/Rezal/TemplateGridArranger.h"

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/render/Palette.h"
#include "game/Rezal/OverlayDrawing.h"

namespace Rezal {
namespace {
std::string Vec(engine::Vector2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
}  // namespace

// Steps back half the area from the centre: a 10 by 6 area at the origin starts at (-5, -3).
engine::Vector3 TemplateGridArranger::GetStartPosition() const {
  const engine::Vector3 p = transform().position();
  return {p.x - areaSize.x / 2, p.y - areaSize.y / 2, p.z};
}

void TemplateGridArranger::Arrange() {
  engine::Log::Info("Arrange 함수가 호출되었습니다.");
  if (templatesToArrange.empty()) {
    engine::Log::Warning("TemplateGridArranger: no templates are listed.");
    return;
  }
  engine::Log::Info(fmt::format("Templates: {}", templatesToArrange.size()));
  // A step of zero or less would never reach the far edge, and the loops below would not end.
  if (spacing.x <= 0.0f || spacing.y <= 0.0f) {
    engine::Log::Error("간격(Spacing)은 0보다 커야 합니다.");
    return;
  }
  engine::Log::Info(fmt::format("Area Size: {}, Spacing: {}", Vec(areaSize), Vec(spacing)));
  // Comes after the checks, so a rejected setup leaves the existing layout in place.
  ClearArrangedItems();
  // Copies go under this object when no other parent is set; their positions are worked out from
  // this object either way.
  engine::Transform& parent = arrangedItemsParent.Get() ? *arrangedItemsParent.Get() : transform();
  const engine::Vector3 start = GetStartPosition();
  engine::Log::Info(fmt::format("시작 위치: ({:.2f}, {:.2f}, {:.2f}), 부모: {}", start.x, start.y, start.z,
                                parent.name()));
  const std::size_t count = templatesToArrange.size();
  std::size_t k = 0;
  // Whole-step counters, so a spacing that does not divide the area adds no drift.
  for (int iy = 0; static_cast<float>(iy) * spacing.y < areaSize.y; ++iy) {
    // The far edge is left out: width 9 with spacing 3 gives three columns, width 10 gives four.
    // The counter k runs on across rows, so with three templates and four columns the second row
    // begins with template 1.
    for (int ix = 0; areaSize.x > 0.0f && static_cast<float>(ix) * spacing.x < areaSize.x; ++ix, ++k) {
      const engine::Ref<engine::GameObject>& t = templatesToArrange[k % count];
      if (!t.Get()) {
        engine::Log::Warning(fmt::format("TemplateGridArranger: template {} is not set.", k % count));
        // The loop still advances k, so an unset template leaves a gap and the order of the others
        // does not shift.
        continue;
      }
      const engine::Vector3 at(start.x + static_cast<float>(ix) * spacing.x, start.y + static_cast<float>(iy) * spacing.y,
                               start.z);
      if (engine::GameObject* g = engine::Instantiate(t, at, engine::Quaternion::identity, &parent)) {
        // Only copies that were really made are recorded, which keeps the final count true.
        arrangedObjects.emplace_back(g);
        engine::Log::Info(fmt::format("{} at ({:.2f}, {:.2f})", engine::NameOf(*t), at.x, at.y));
      }
    }
  }
  engine::Log::Info(fmt::format("{} objects arranged.", arrangedObjects.size()));
}

void TemplateGridArranger::Update() {
  // The area in yellow and, with a usable spacing, a faint square at every grid point.
  const engine::Color yellow(1.0f, 0.92f, 0.016f, 1.0f);
  DrawOverlayRect(transform().position(), areaSize, yellow);
  if (spacing.x <= 0 || spacing.y <= 0) return;
  const engine::Vector3 start = GetStartPosition();
  // Each mark is a tenth of the spacing, so neighbouring marks stay apart at any scale.
  const engine::Vector2 mark = spacing * 0.1f;
  for (float dy = 0; dy < areaSize.y; dy += spacing.y)
    for (float dx = 0; dx < areaSize.x; dx += spacing.x)
      DrawOverlayRect(start + engine::Vector3(dx, dy, 0), mark, engine::palette::WithAlpha(yellow, 0.5f));
}

void TemplateGridArranger::ClearArrangedItems() {
  // Removes the newest first and touches only recorded copies, so other children of the parent
  // stay.
  for (auto it = arrangedObjects.rbegin(); it != arrangedObjects.rend(); ++it) engine::Destroy(it->Get());
  arrangedObjects.clear();
}

}  // namespace Rezal
