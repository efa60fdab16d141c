#pragma once
// The player character, as far as the weapons need it: the attacker the damage formula
// recognises. Movement, stats and equipping live with the character code.
#include "game/Character/BaseCharacterBehaviour.h"

class PlayerCharacterBehaviour : public BaseCharacterBehaviour {};
