/*
 * Creation and destruction go through the current engine's World, while activation, component
 * attachment and transform replacement go through the world_ pointer the object holds. GameObject
 * changes its own fields first and then notifies the World, which acts on the new state. The
 * detail functions expose the same operations as free functions, for callers that see GameObject
 * only as a declared type.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string&& name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return Engine::Current().world().CreateObject(std::move(name), parent);
}

GameObject& GameObject::CreateUI(std::string name, Transform* parent) {
  return Engine::Current().world().CreateObject(std::move(name), parent, true);
}

// The cast yields null for an object whose transform is a plain Transform.
RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

// Calling this again returns the existing RectTransform, so references to it stay valid; only the
// first call replaces the transform.
RectTransform& GameObject::AddRectTransform() {
  if (RectTransform* r = rectTransform()) return *r;
  return world_->ReplaceWithRectTransform(*this);
}

// Compares the object's own flag, not its activity in the hierarchy. Setting the same value again
// returns early and never reaches the World.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->OnHierarchyChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The reference is taken first because push_back empties the unique_ptr. The back pointers and
  // the list entry are in place before the World hears of the component.
  Component& c = *component;
  c.gameObject_ = this;
  c.transform_ = transform_;
  components_.push_back(std::move(component));
  world_->OnComponentAttached(c);
}

CancellationToken GameObject::GetCancellationTokenOnDestroy() {
  if (!destroyToken_) {
    destroyToken_ = std::make_unique<CancellationTokenSource>();
    // Asked for by a teardown hook, the token may come after the teardown fired the
    // others: an object on its way out hands out a token that has fired already.
    if (IsDestroyed() || destroying_) destroyToken_->Cancel();
  }
  return destroyToken_->Token();
}

namespace detail {
const Object* ObjectOfGameObject(const GameObject* object) { return object; }
// An unchecked downcast: the caller must already know that the Object is a GameObject.
GameObject* GameObjectOfObject(Object* object) { return static_cast<GameObject*>(object); }

ComponentSpan ComponentsOf(const GameObject& object) { return object.components(); }
bool ActiveInHierarchy(const GameObject& object) { return object.activeInHierarchy(); }
const GameObject* ParentOf(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}
std::size_t ChildCount(const GameObject& object) { return object.transform().children().size(); }
// The index is not checked and must be below ChildCount.
const GameObject& ChildAt(const GameObject& object, std::size_t index) {
  return object.transform().children()[index]->gameObject();
}
void Attach(GameObject& object, std::unique_ptr<Component> component) { object.Attach(std::move(component)); }
}  // namespace detail

void Destroy(GameObject* object) {
  if (object && !object->IsDestroyed()) Engine::Current().world().RequestDestroy(*object);
}

void Destroy(Component* component) {
  if (component && !component->IsDestroyed()) Engine::Current().world().RequestDestroy(*component);
}

}  // namespace engine
