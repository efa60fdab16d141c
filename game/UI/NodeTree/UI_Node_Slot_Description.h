#pragma once
// One titled entry of a node cell's information panel: a keyword of the description and
// what it means.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UI_Node_Slot_Description : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> t_Title, t_Description;

  // Keys are text member names; one that names no text shows as written, with an error.
  void Init(const std::string& titleKey, const std::string& descriptionKey);
};
