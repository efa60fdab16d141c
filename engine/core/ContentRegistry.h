#pragma once
// Scenes, object templates and settings assets are C++ builders registered by
// address (content code registers them at start-up). The registry is process-wide;
// addresses are normalised, so "X.prefab" and "X" name the same entry.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

using SceneBuilder = std::function<void()>;                // makes the scene's objects (GameObject::Create)
using TemplateBuilder = std::function<void(GameObject&)>;  // fills the given root object
using SettingsFactory = std::function<std::shared_ptr<void>()>;

class ContentRegistry {
 public:
  // False (and a logged error) when the address is refused or already taken.
  static bool RegisterScene(const std::string& address, SceneBuilder builder);
  static bool RegisterTemplate(const std::string& address, TemplateBuilder builder);
  template <class T>
  static bool RegisterSettings(const std::string& address, std::function<std::shared_ptr<T>()> factory) {
    return RegisterSettingsErased(address, typeid(T),
                                  [f = std::move(factory)] { return std::shared_ptr<void>(f()); });
  }

  static const SceneBuilder* FindScene(const std::string& normalized);
  static const TemplateBuilder* FindTemplate(const std::string& normalized);
  static const SettingsFactory* FindSettings(const std::string& normalized, std::type_index type);
  // The registered type and factory at the address, whatever the type.
  static const std::pair<std::type_index, SettingsFactory>* FindSettingsAny(const std::string& normalized);
  static bool HasSettings(const std::string& normalized);
  static std::vector<std::string> SceneAddresses();

  // Labels group addresses of any kind (files or registered builders) for loading together.
  // An address joins a label once; false (and a logged error) for a refused address or an
  // empty label.
  static bool AddLabel(const std::string& label, const std::string& address);
  // The normalised addresses that carry the label, in the order they were labelled.
  static std::vector<std::string> LabelledAddresses(const std::string& label);

  // The scene the game starts in, set by the game's content; "" when none.
  static void SetFirstScene(const std::string& address);
  static const std::string& FirstScene();

  static void Clear();  // tests only

 private:
  static bool RegisterSettingsErased(const std::string& address, std::type_index type,
                                     SettingsFactory factory);
};

}  // namespace engine
