#pragma once
// A loaded scene: a name, the address it was built from and its root objects in order.
// The World owns scenes; the SceneManager loads and releases them. A scene is an engine
// object, so a Ref<Scene> held past its unload reads null.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

class Scene final : public Object {
 public:
  const std::string& name() const { return name_; }
  // The asset address the scene was built from ("" for the start-up and persistent scenes).
  const std::string& path() const { return address_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size() - holes_); }
  const std::vector<GameObject*>& GetRootGameObjects() const {
    if (holes_ != 0) CloseHoles();
    return roots_;
  }

 private:
  friend class World;
  friend class SceneManager;
  friend class Transform;
  // O(1): a removed root leaves a hole that the next read of the roots closes, or the
  // removal that makes the holes outnumber the roots.
  void AddRoot(GameObject& g);
  void RemoveRoot(GameObject& g);
  void CloseHoles() const;

  std::string name_;
  std::string address_;
  int handle_ = 0;
  bool loaded_ = false;
  mutable std::vector<GameObject*> roots_;
  mutable std::size_t holes_ = 0;
};

}  // namespace engine
