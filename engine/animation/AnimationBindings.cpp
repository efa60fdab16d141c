/*
 * Maps the type and property names used by animation clips to code that finds a component and sets
 * a value on it, and maps event names to callable operations. The templates in the header wrap
 * typed setters and pass them to the Add functions, which store them in one shared registry; the
 * Find functions hand back entries and SendEvent runs operations straight away. Each of these
 * entry points first makes sure the built-in bindings exist, so callers need no setup step.
 */
#include "engine/animation/AnimationBindings.h"

#include <map>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Floats and sprites hold one setter per (type, property) pair, while an event name holds a list,
// so several component types can answer the same event.
struct Registry {
  std::map<std::pair<std::string, std::string>, AnimationBindings::FloatProperty> floats;
  std::map<std::pair<std::string, std::string>, AnimationBindings::SpriteProperty> sprites;
  std::map<std::string, std::vector<std::function<bool(Component&, const AnimationEvent&)>>> events;
};

// Registers three float properties for one vector, for example "localScale.x", "localScale.y" and
// "localScale.z". A curve drives a single axis, so each setter reads the whole vector, replaces
// one element and writes it back, leaving the other two as they were.
template <class T>
void Vector3Axes(const std::string& type, const std::string& name, Vector3 (T::*get)() const,
                 void (T::*set)(Vector3)) {
  const char* axes[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i)
    AnimationBindings::RegisterFloat<T>(type, name + "." + axes[i], [get, set, i](T& t, float v) {
      Vector3 value = (t.*get)();
      value[i] = v;
      (t.*set)(value);
    });
}

void RegisterBuiltIns() {
  // The type string is only a lookup key; the component is found through the template argument.
  // Both names therefore reach the object's Transform, and a clip may use either.
  for (const char* type : {"Transform", "RectTransform"}) {
    Vector3Axes<Transform>(type, "localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    Vector3Axes<Transform>(type, "localScale", &Transform::localScale, &Transform::SetLocalScale);
    Vector3Axes<Transform>(type, "localEulerAngles", &Transform::localEulerAngles,
                           &Transform::SetLocalEulerAngles);
  }
  const char* xy[] = {"x", "y"};
  for (int i = 0; i < 2; ++i) {
    AnimationBindings::RegisterFloat<RectTransform>("RectTransform", std::string("anchoredPosition.") + xy[i],
                                                    [i](RectTransform& r, float v) {
                                                      Vector2 p = r.anchoredPosition();
                                                      p[i] = v;
                                                      r.SetAnchoredPosition(p);
                                                    });
    AnimationBindings::RegisterFloat<RectTransform>("RectTransform", std::string("sizeDelta.") + xy[i],
                                                    [i](RectTransform& r, float v) {
                                                      Vector2 s = r.sizeDelta();
                                                      s[i] = v;
                                                      r.SetSizeDelta(s);
                                                    });
  }
  const char* rgba[] = {"r", "g", "b", "a"};
  // All three names resolve to the object's Graphic, so a clip that says "Image" or "Text" sets
  // colour through the base class.
  for (const char* type : {"Graphic", "Image", "Text"})
    for (int i = 0; i < 4; ++i)
      AnimationBindings::RegisterFloat<Graphic>(type, std::string("color.") + rgba[i],
                                                [i](Graphic& g, float v) {
                                                  Color c = g.color();
                                                  c[i] = v;
                                                  g.SetColor(c);
                                                });
  for (int i = 0; i < 4; ++i)
    AnimationBindings::RegisterFloat<SpriteRenderer>("SpriteRenderer", std::string("color.") + rgba[i],
                                                     [i](SpriteRenderer& r, float v) {
                                                       Color c = r.color();
                                                       c[i] = v;
                                                       r.SetColor(c);
                                                     });
  AnimationBindings::RegisterSprite<SpriteRenderer>(
      "SpriteRenderer", "sprite",
      [](SpriteRenderer& r, const std::shared_ptr<const Sprite>& s) { r.SetSprite(s); });
  AnimationBindings::RegisterFloat<Image>("Image", "fillAmount",
                                          [](Image& img, float v) { img.SetFillAmount(v); });
  AnimationBindings::RegisterSprite<Image>(
      "Image", "sprite", [](Image& img, const std::shared_ptr<const Sprite>& s) { img.SetSprite(s); });
  AnimationBindings::RegisterFloat<CanvasGroup>("CanvasGroup", "alpha",
                                                [](CanvasGroup& g, float v) { g.SetAlpha(v); });
  // Curves carry floats, so the switch is a threshold: 0.51 enables, while exactly 0.5 disables.
  AnimationBindings::RegisterFloat<Behaviour>("Behaviour", "enabled",
                                              [](Behaviour& b, float v) { b.SetEnabled(v > 0.5f); });
}

// A function-local static is built on first use, so registrations made during another file's
// static initialisation still find a constructed registry.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The built-ins register through the same entry points, so the flag is set first.
void EnsureBuiltIns() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterBuiltIns();
}

}  // namespace

void AnimationBindings::AddFloat(const std::string& type, const std::string& property, FloatProperty p) {
  // Built-ins go in before the caller's entry, so registering an existing key replaces the
  // built-in instead of being overwritten by it later.
  EnsureBuiltIns();
  TheRegistry().floats[{type, property}] = std::move(p);
}

void AnimationBindings::AddSprite(const std::string& type, const std::string& property, SpriteProperty p) {
  EnsureBuiltIns();
  TheRegistry().sprites[{type, property}] = std::move(p);
}

void AnimationBindings::AddEvent(const std::string& functionName, EventCall call) {
  EnsureBuiltIns();
  // Appends without checking for duplicates: registering the same operation twice makes it run
  // twice per event.
  TheRegistry().events[functionName].push_back(std::move(call));
}

const AnimationBindings::FloatProperty* AnimationBindings::FindFloat(const std::string& type,
                                                                     const std::string& property) {
  EnsureBuiltIns();
  const auto& m = TheRegistry().floats;
  auto it = m.find({type, property});
  // Map nodes do not move on insertion, so the pointer stays valid as more properties are
  // registered; registering the same key again changes the entry it points to.
  return it == m.end() ? nullptr : &it->second;
}

const AnimationBindings::SpriteProperty* AnimationBindings::FindSprite(const std::string& type,
                                                                       const std::string& property) {
  EnsureBuiltIns();
  const auto& m = TheRegistry().sprites;
  auto it = m.find({type, property});
  return it == m.end() ? nullptr : &it->second;
}

// Offers the event to each live component in turn, running the operations in registration order.
// An operation reports false when the component is not its type, so a known name can still end up
// untaken.
bool AnimationBindings::SendEvent(GameObject& object, const AnimationEvent& e) {
  EnsureBuiltIns();
  auto& m = TheRegistry().events;
  auto it = m.find(e.functionName);
  if (it == m.end()) return false;
  // Copies: an operation may register more, or add components.
  const auto calls = it->second;
  std::vector<Component*> components;
  for (const auto& c : object.components())
    if (!c->IsDestroyed()) components.push_back(c.get());
  bool taken = false;
  // The call stands left of the || so that it still runs once taken is true; swapped,
  // short-circuiting would stop after the first success.
  for (Component* c : components)
    for (const auto& call : calls) taken = call(*c, e) || taken;
  return taken;
}

}  // namespace engine
