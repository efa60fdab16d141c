#pragma once
// What clips can animate and which operations their events can call, by component type
// name. Any folder can register its own component types (a sprite renderer's colour, a
// game component's "animation event" methods); the engine's core and UI types are
// registered on first use:
//   "Transform":    localPosition.x/y/z, localScale.x/y/z, localEulerAngles.x/y/z
//   "RectTransform": anchoredPosition.x/y, sizeDelta.x/y (plus the Transform ones)
//   "Graphic" (images, texts): color.r/g/b/a     "Image": fillAmount, sprite (sprite keys)
//   "CanvasGroup": alpha                          "Behaviour": enabled
//   "SpriteRenderer": color.r/g/b/a, sprite (sprite keys)
//   "GameObject": m_IsActive (above 0.5 is active)
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"

namespace engine {

class AnimationBindings {
 public:
  using Finder = std::function<Component*(GameObject&)>;
  struct FloatProperty {
    Finder find;
    std::function<void(Component&, float)> set;
  };
  struct SpriteProperty {
    Finder find;
    std::function<void(Component&, const std::shared_ptr<const Sprite>&)> set;
  };

  template <class T>
  static void RegisterFloat(const std::string& type, const std::string& property,
                            std::function<void(T&, float)> set) {
    AddFloat(type, property,
             {[](GameObject& g) -> Component* { return g.GetComponent<T>(); },
              [set = std::move(set)](Component& c, float v) { set(static_cast<T&>(c), v); }});
  }
  template <class T>
  static void RegisterSprite(const std::string& type, const std::string& property,
                             std::function<void(T&, const std::shared_ptr<const Sprite>&)> set) {
    AddSprite(type, property,
              {[](GameObject& g) -> Component* { return g.GetComponent<T>(); },
               [set = std::move(set)](Component& c, const std::shared_ptr<const Sprite>& s) {
                 set(static_cast<T&>(c), s);
               }});
  }
  // An operation that events named `functionName` call on every component of type T on
  // the animated object.
  template <class T>
  static void RegisterEvent(const std::string& functionName,
                            std::function<void(T&, const AnimationEvent&)> call) {
    AddEvent(functionName, [call = std::move(call)](Component& c, const AnimationEvent& e) {
      auto* t = dynamic_cast<T*>(&c);
      if (!t) return false;
      call(*t, e);
      return true;
    });
  }

  static const FloatProperty* FindFloat(const std::string& type, const std::string& property);
  static const SpriteProperty* FindSprite(const std::string& type, const std::string& property);
  // Calls every matching operation on the object's components; false when none took it.
  static bool SendEvent(GameObject& object, const AnimationEvent& e);

 private:
  using EventCall = std::function<bool(Component&, const AnimationEvent&)>;
  static void AddFloat(const std::string& type, const std::string& property, FloatProperty p);
  static void AddSprite(const std::string& type, const std::string& property, SpriteProperty p);
  static void AddEvent(const std::string& functionName, EventCall call);
};

}  // namespace engine
