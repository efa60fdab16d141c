#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

Rect Canvas::pixelRect() const {
  if (renderMode_ == RenderMode::ScreenSpaceCamera)
    if (const Camera* camera = worldCamera_.Get()) return camera->pixelRect();
  return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Canvas* Canvas::NearestOf(const GameObject& object) { return object.GetComponentInParent<Canvas>(true); }

}  // namespace engine
