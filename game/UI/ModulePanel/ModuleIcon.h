#pragma once
// A module's icon art, or the button's stand-in when the art is missing: a missing icon is
// said once per address as a warning, since the module still reads by its stand-in, level
// and name.
#include <memory>
#include <string>

#include "engine/core/Sprite.h"

std::shared_ptr<const engine::Sprite> ModuleIcon(const std::string& address,
                                                 const std::shared_ptr<const engine::Sprite>& fallback);
