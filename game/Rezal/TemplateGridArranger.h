#pragma once
// An authoring aid: fills a rectangle with a cycling list of templates at a fixed spacing and
// clears them again.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Rezal {

class TemplateGridArranger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> templatesToArrange;
  engine::Vector2 areaSize{10.0f, 10.0f};
  engine::Vector2 spacing{1.0f, 1.0f};
  engine::Ref<engine::Transform> arrangedItemsParent;  // none: the arranger itself
  std::vector<engine::Ref<engine::GameObject>> arrangedObjects;

  // Command 1: the grid from the lower-left corner, row by row.
  void Arrange();
  // "2. 배열된 항목 모두 삭제 (Clear All)".
  void ClearAll() { ClearArrangedItems(); }
  void ClearArrangedItems();
  engine::Vector3 GetStartPosition() const;

 protected:
  // The editor overlay, drawn with the debug lines.
  void Update() override;
};

}  // namespace Rezal
