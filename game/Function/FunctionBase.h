#pragma once
// Common base of module functions and weapon functions: the behaviour name that attacks
// and formulas look functions up by, and which of the two kinds it is.
#include <string>

#include "game/Function/Enum_FunctionType.h"

class FunctionBase {
 public:
  std::string functionName;
  Enum_FunctionType functionType = Enum_FunctionType::None;

  virtual ~FunctionBase() = default;
  virtual void UpdateFunction(float /*deltaTime*/) {}
};
