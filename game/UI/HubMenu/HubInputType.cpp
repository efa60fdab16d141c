/*
 * Hub screens get the current input type through this forwarding call.
 */
#include "game/UI/HubMenu/HubInputType.h"

#include "game/HalcyFramework/Input/HalcyInputManager.h"

Enum_InputType HubInputType(const HalcyInputManager& input) { return input.CurrentInputType(); }
