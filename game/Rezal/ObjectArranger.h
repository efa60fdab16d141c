#pragma once
// An authoring aid: lays out copies of one object in a centred grid under a container child.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Rezal {

class ObjectArranger : public engine::Behaviour {
 public:
  static constexpr const char* CONTAINER_NAME = "ArrangedObjectsContainer";
  int columns = 5;
  int rows = 5;
  float columnSpacing = 1.0f;
  float rowSpacing = 1.0f;
  engine::Ref<engine::GameObject> objectToPlace;  // a template; none makes empty objects

  // "Arrange Objects": rows advance along x, each row's columns spread along y around the start.
  void ArrangeObjects();
  // "Clear Objects".
  void ClearObjects();
  engine::Transform& FindOrCreateContainer();
  // Columns alternate either side of y0: an even count at +d/2, -d/2, +3d/2 ...; an odd one
  // at 0, +d, -d, +2d ...
  static float CalculateYPosition(int index, int total, float y0, float spacing);
  void CreateObject(int row, int column, engine::Vector3 position, engine::Transform& parent);
};

}  // namespace Rezal
