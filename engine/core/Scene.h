#pragma once
// A loaded scene: a name, the address it was built from and its root objects in order.
// The World owns scenes; the SceneManager loads and releases them.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  const std::string& name() const { return name_; }
  // The asset address the scene was built from ("" for the start-up and persistent scenes).
  const std::string& path() const { return address_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

 private:
  friend class World;
  friend class SceneManager;
  friend class Transform;
  std::string name_;
  std::string address_;
  int handle_ = 0;
  bool loaded_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
