#pragma once
// Named debug lines and circles on an object (a weapon's attack range, for one): one
// child line renderer per id, named "DebugCircle_" + id, redrawn in place.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class GameObject;
}  // namespace engine

class DebugDraw : public engine::Behaviour {
 public:
  std::map<std::string, engine::Ref<engine::LineRenderer>> lineRenderers;

  static DebugDraw* AddOrGetDebugDraw(engine::GameObject* object);

  void DrawLine(const std::string& id, engine::Vector3 start, engine::Vector3 end, engine::Color color);
  void RemoveLine(const std::string& id);
  // Radius <= 0 hides the id (and creates nothing); zero or negative segments draw nothing.
  void DrawCircle(const std::string& id, engine::Vector3 center, float radius, engine::Color color,
                  int segments = 32);
  void HideCircle(const std::string& id);
  void RemoveCircle(const std::string& id);
  engine::LineRenderer* GetOrCreateLineRenderer(const std::string& id);

 protected:
  void OnDestroy() override;

 private:
  static void Style(engine::LineRenderer& line, engine::Color color, bool looped);
};
