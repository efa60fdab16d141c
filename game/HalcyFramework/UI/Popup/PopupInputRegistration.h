#pragma once
// A popup's place among the input owners: Register makes the popup an owner reading its
// actions (each enabled) and asks for its activation; Release, or the popup's destruction,
// takes it out again. It keeps handles to the popup and to the manager it registered with,
// so the removal needs no manager lookup and is safe when the manager went first.
//
//   inputRegistration.Register(*this, {cancelAction, confirmAction});  // OnStart
//   inputRegistration.Release();                                        // OnClose
#include <initializer_list>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"

class HalcyInputManager;

class PopupInputRegistration {
 public:
  PopupInputRegistration() = default;
  PopupInputRegistration(const PopupInputRegistration&) = delete;
  PopupInputRegistration& operator=(const PopupInputRegistration&) = delete;
  ~PopupInputRegistration() { Release(); }

  // False (nothing registered) when the scene has no input manager. Null actions are skipped.
  bool Register(engine::Component& owner, std::initializer_list<engine::Ref<engine::InputAction>> actions);
  // Leaves the input owners; a second call does nothing.
  void Release();
  bool IsRegistered() const { return registered_; }

 private:
  engine::Ref<engine::Component> owner_;
  engine::Ref<HalcyInputManager> manager_;
  bool registered_ = false;
};
