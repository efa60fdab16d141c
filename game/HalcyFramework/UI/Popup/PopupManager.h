#pragma once
// The scene's popup stack: the last entry is on top and holds the focus. Made on demand
// in a scene without one, and dies with its scene.
//
//   auto* popup = PopupManager::instance()->InstantiatePopup<PopupCommon>(address);
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

class PopupManager : public SceneSingleton<PopupManager> {
 public:
  // Parent of instantiated popups (scene data); none puts them at the scene's top level.
  engine::Ref<engine::Transform> defaultPopupParent;
  std::vector<engine::Ref<PopupBaseBehaviour>> ManagedPopupList;
  engine::Ref<PopupBaseBehaviour> currentFocusPopup;

  // The template's component T at address, instantiated; nothing when it cannot load.
  template <class T>
  T* InstantiatePopup(const std::string& address) {
    T* prototype = ResourceLoader::instance()->LoadTemplate<T>(address);
    return prototype ? InstantiatePopup<T>(*prototype) : nullptr;
  }
  // A copy of the template's object, named "<name>(Clone)", under defaultPopupParent.
  template <class T>
  T* InstantiatePopup(T& prototype) {
    engine::GameObject* copy = engine::Instantiate(engine::Ref<engine::GameObject>(&prototype.gameObject()),
                                                   defaultPopupParent.Get());
    return copy ? engine::FindComponent<T>(*copy) : nullptr;
  }

  // Moves the popup to the top, or appends it.
  void AddManaged(PopupBaseBehaviour& popup);
  void RemoveManaged(const PopupBaseBehaviour& popup);
  void RemoveData(const PopupBaseBehaviour& popup) { RemoveManaged(popup); }
  void SetFocus(PopupBaseBehaviour& popup);
  // Hands out the removal step bound to this manager; it does nothing once the manager is gone.
  void SetPopupDefaultCloseAction(PopupBaseBehaviour& popup,
                                  std::function<void(PopupBaseBehaviour&)>& action);
  bool isPopupAllClear() const { return ManagedPopupList.empty(); }
  // Closes every popup with code 200, bottom first.
  void CloseAllPopup();

  PopupBaseBehaviour* Top() const;

 private:
  void OnPopupLeaving(PopupBaseBehaviour& popup);
  bool Contains(const PopupBaseBehaviour& popup) const;
};
