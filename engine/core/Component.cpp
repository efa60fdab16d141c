/*
 * Forwards name and tag reads to the owning game object, so they need an attached component, and
 * names the object's dynamic type.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace engine {

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }
std::string Component::TypeName() const { return DemangledName(typeid(*this)); }

}  // namespace engine
