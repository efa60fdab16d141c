#pragma once
// The device the player uses, counting a key or pad press of this very frame: the input
// manager notices a device change only at the end of the frame, so without this the first
// Esc after using the mouse would be lost.
#include "game/HalcyFramework/Input/Enum_InputType.h"

class HalcyInputManager;

Enum_InputType HubInputType(const HalcyInputManager& input);
