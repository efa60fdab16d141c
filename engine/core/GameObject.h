#pragma once
// A scene object: name, tag, layer, own active flag, a transform with parent and
// children, its components and the scene it belongs to. The World owns it; hold it
// through Ref<GameObject>. Destroy() is deferred to the end of the frame. Code outside
// engine/core uses the free functions of ObjectCalls.h instead of these members, so that a
// change here rebuilds only the units that need the definition.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AddComponent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform;
class Scene;
class World;

class GameObject final : public Object {
 public:
  // The transform first, then the others in the order they were added.
  using ComponentList = std::vector<std::unique_ptr<Component>, detail::StorageAllocator<std::unique_ptr<Component>>>;

  // Makes an object in the active scene (or under parent, in the parent's scene).
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The same, with a RectTransform: a UI element.
  static GameObject& CreateUI(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer != layer_) ++layerChanges_;
    layer_ = layer;
  }
  // How many times any object's layer changed: a per-step reader sees that no layer changed
  // without reading every object.
  static std::uint64_t layerChanges() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs Awake/OnEnable or OnDisable inside the call for every component of the
  // subtree whose activity changes; deactivation stops their routines.
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  // Null unless the object is a UI element.
  RectTransform* rectTransform() const;
  // Makes the object a UI element, keeping its place, parent and children (a template
  // builder does this to its root). Call it before anything holds the old transform:
  // the old one is destroyed on the spot.
  RectTransform& AddRectTransform();
  // The scene the object lives in (its root's); null for template prototypes.
  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return AddComponentTo<T>(*this, std::forward<Args>(args)...);
  }

  // First component of type T (derived types count), or nullptr.
  template <class T>
  T* GetComponent() const {
    return detail::FirstOf<T>(components_);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    detail::AppendAll(detail::ComponentSpan(components_), out);
    return out;
  }
  // This object first, then its ancestors; inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    return detail::FirstInParent<T>(*this, includeInactive);
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return detail::FirstInChildren<T>(*this, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    detail::AppendInChildren(*this, out, includeInactive);
    return out;
  }
  const ComponentList& components() const { return components_; }

  // Fires when this object is destroyed (after its OnDisable hooks, before OnDestroy).
  CancellationToken GetCancellationTokenOnDestroy();

  bool IsPendingDestroy() const { return pendingDestroy_; }
  // Object from a template prototype or a preloaded scene: its hooks wait.
  bool IsDormant() const { return dormant_; }

 private:
  friend class World;
  friend class Transform;
  friend class Scene;
  explicit GameObject(std::string&& name);
  void Attach(std::unique_ptr<Component> component);
  friend void detail::Attach(GameObject& object, std::unique_ptr<Component> component);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline std::uint64_t layerChanges_ = 0;  // main thread only, like the objects
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool destroying_ = false;  // its destruction hooks are running
  bool dormant_ = false;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  World* world_ = nullptr;
  std::int64_t sequence_ = 0;     // creation order
  std::uint32_t objectSlot_ = 0;  // place in the World's object list
  std::uint32_t rootSlot_ = 0;    // place among its scene's roots, one up; 0 when not a root
  ComponentList components_;
  std::unique_ptr<CancellationTokenSource> destroyToken_;
};

}  // namespace engine
