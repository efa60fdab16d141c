#pragma once
// The device the player uses, as the hub's screens ask for it: the input manager's own
// answer, which already counts a key or pad press of this very frame.
#include "game/HalcyFramework/Input/Enum_InputType.h"

class HalcyInputManager;

Enum_InputType HubInputType(const HalcyInputManager& input);
