#pragma once
// Named commands a component type offers to scripts and tools, the way an editor offers
// menu commands on a selected component: `call OBJECT COMPONENT COMMAND` in an input script
// runs one. Main thread only.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class World;

class ComponentCommands {
 public:
  using Action = std::function<void(Component&)>;

  // Registering the same command of the same type again replaces it.
  template <class T>
  static void Register(const std::string& command, void (T::*method)()) {
    Add(typeid(T), command, [method](Component& c) { (static_cast<T&>(c).*method)(); });
  }

  // Runs `command` on the first component of type `component` (its full name such as
  // "ns::Type", or the name after the last "::") of the first object named `object`,
  // inactive ones included. Empty on success, else a sentence saying what was not found.
  static std::string Run(const World& world, const std::string& object, const std::string& component,
                         const std::string& command);

  // The commands registered for a component's type, in registration order.
  static std::vector<std::string> CommandsOf(const Component& component);

 private:
  static void Add(std::type_index type, const std::string& command, Action action);
};

}  // namespace engine
