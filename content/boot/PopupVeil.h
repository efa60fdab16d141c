#pragma once
// The veil behind a popup: a full-screen tinted image that catches clicks, wired as the
// popup's back component.
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/HalcyFramework/UI/Popup/ZbackComponent.h"

namespace content::boot {

ZbackComponent& Veil(engine::Transform& host, engine::Color color);

}  // namespace content::boot
