#pragma once
// The options row of the phone's UI size: the preset's name between a previous and a next
// arrow. A choice is stored with the options and applied by the size adapter next frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UI_Option_MobileUISize : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn_Prev;
  engine::Ref<engine::Button> btn_Next;
  engine::Ref<engine::Text> t_Name;

  // Steps the preset by delta within the list.
  void Step(int delta);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Refresh();
};
