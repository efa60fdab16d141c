#pragma once
// Base of the UI behaviours. They get the engine's frame delta (the game speed
// applies, the behaviour factors and the global update stop do not), so HUD widgets,
// popups and buttons keep running while the game is paused.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/HalcyFramework/Base/IHalcyUIBehaviour.h"

class SelectableRectTransform;

class HalcyUIBehaviour : public IHalcyUIBehaviour {
 public:
  // The UI update stop.
  static bool updateStop;

  // The rect the keyboard and gamepad selection frame draws around this element.
  engine::Ref<SelectableRectTransform> selectableTransform;
  bool _is_init_ui = false;
  // The running delayed-release routine, if any.
  engine::RoutineHandle IEnumerator_ReleaseObject;

  virtual void OnInitButton() {}
  virtual void OnInitUIElement() = 0;
  // Starts the release routine unless one is already running.
  virtual void DelayedReleaseObject(int closeCode);
  // The base waits for the end of the frame, then releases; it ignores closeCode.
  virtual engine::Routine Routine_DelayedReleaseObjecct(int closeCode);

  // Initialises the element before its first frame (the first frame then skips it).
  void InitUIElement();

 protected:
  // Popups replace these bindings.
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
};
