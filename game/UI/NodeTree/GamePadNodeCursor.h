#pragma once
// Keyboard and gamepad play on the node map: arrows or d-pad move a focus from cell to
// cell (the map eases to keep it centred and the focused cell opens its description), and the
// confirm key or button presses and clicks whatever lies under the focus frame, so holding it
// on the reboot button holds the button.
// (The scene controller pans with the stick and zooms with the triggers.) Nothing moves
// while a popup is open.
//
//   cursor.img_Cursor = frame;  // the focus frame, on a canvas above the map
//   NodeSceneManager's scene: cursor.SetGamePadCursorActive(false) while a screen is open.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystems/PointerEventData.h"

class UI_Node_Slot_Default;

class GamePadNodeCursor : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> img_Cursor;
  // Where the focus may go: the map's buttons (cells, weapon buttons, the reboot button).
  engine::Ref<engine::RectTransform> targetsRoot;
  bool isActive = true;

  void SetGamePadCursorActive(bool active);
  // Moves the focus one step (-1/0/+1 per axis); false when nothing lies that way.
  bool Move(engine::Vector2 direction);
  void Focus(engine::RectTransform* target);
  engine::RectTransform* Focused() const { return focused_.Get(); }
  // Screen point of a target's centre.
  static engine::Vector2 ScreenCentre(const engine::RectTransform& target);
  // Targets that can take the focus now (shown on the map), in layout order.
  std::vector<engine::RectTransform*> Targets() const;

  void ConfirmDown();
  void ConfirmUp();

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void SetCellFocus(engine::RectTransform* target, bool focused);
  engine::GameObject* HitUnderCursor() const;

  engine::Ref<engine::RectTransform> focused_;
  engine::Ref<engine::GameObject> pressedTarget;
  bool isPointerDown = false;
  engine::PointerEventData pointerEventData;
};
