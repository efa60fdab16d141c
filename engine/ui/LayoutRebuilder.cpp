/*
 * Lists the active objects of a subtree with parents first, then walks the list backwards to
 * measure and forwards to place, once for widths and once for heights. Heights come second so that
 * they can depend on widths already set, as wrapped text does. When both are done, the behaviours
 * are asked to check their dimensions.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/ScratchVectors.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

namespace {

// A plain global without locking, so layout passes have to stay on one thread.
bool g_rebuilding = false;

// The kind bit is tested before the cast to Behaviour. A component that is not one has no enabled
// state and counts as active until destroyed.
bool Active(const Component& c, unsigned kind) {
  return !c.IsDestroyed() &&
         (!(kind & ui_kinds::kBehaviour) || static_cast<const Behaviour&>(c).isActiveAndEnabled());
}

// The active objects of the subtree, parents before children.
void Collect(GameObject& g, std::vector<GameObject*>& out) {
  // Stops the walk for the whole branch, since nothing under an inactive object is active.
  if (!g.activeInHierarchy()) return;
  out.push_back(&g);
  for (Transform* child : g.transform().children()) Collect(child->gameObject(), out);
}

template <class Fn>
void ForEachElement(GameObject& g, Fn fn) {
  for (const auto& c : g.components()) {
    const unsigned kind = ui_kinds::KindOf(*c);
    if (!(kind & ui_kinds::kLayoutElement) || !Active(*c, kind)) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) fn(*e);
  }
}

template <class Fn>
void ForEachController(GameObject& g, Fn fn) {
  // Self controllers first: an object's own size is settled before it places children.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& c : g.components()) {
      const unsigned kind = ui_kinds::KindOf(*c);
      if (!(kind & ui_kinds::kLayoutController) || !Active(*c, kind)) continue;
      if (auto* l = dynamic_cast<ILayoutController*>(c.get()); l && l->isSelfController() == (pass == 0))
        fn(*l);
    }
}

}  // namespace

bool LayoutRebuilder::IsRebuildingLayout() { return g_rebuilding; }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  static ScratchVectors<GameObject*> objectScratch;
  static ScratchVectors<Ref<UIBehaviour>> listenerScratch;
  auto objects = objectScratch.Borrow();
  Collect(root.gameObject(), *objects);
  // A pass started from inside another finds the flag already set and leaves it so; the outermost
  // one clears it, and IsRebuildingLayout stays true until then.
  const bool outer = !g_rebuilding;
  g_rebuilding = true;
  // Backwards means children first, so a group can add up sizes its children have just worked out.
  for (auto it = objects->rbegin(); it != objects->rend(); ++it)
    ForEachElement(**it, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  // Forwards means a parent sets its children's widths before they divide their own among theirs.
  for (GameObject* g : objects) ForEachController(*g, [](ILayoutController& l) { l.SetLayoutHorizontal(); });
  for (auto it = objects->rbegin(); it != objects->rend(); ++it)
    ForEachElement(**it, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  for (GameObject* g : objects) ForEachController(*g, [](ILayoutController& l) { l.SetLayoutVertical(); });
  if (outer) g_rebuilding = false;
  // Size changes are told after the pass, so a listener sees the final layout.
  // Handles first: a hook may add components or objects.
  auto listeners = listenerScratch.Borrow();
  for (GameObject* g : objects)
    for (const auto& c : g->components())
      if (const unsigned kind = ui_kinds::KindOf(*c); (kind & ui_kinds::kUIBehaviour) && Active(*c, kind))
        listeners->emplace_back(static_cast<UIBehaviour*>(c.get()));
  // A hook run earlier in this loop may destroy or disable a later listener, so each one is
  // checked again at its turn.
  for (const Ref<UIBehaviour>& u : listeners)
    if (UIBehaviour* live = u.Get(); live && live->isActiveAndEnabled()) live->CheckDimensions();
}

}  // namespace engine
