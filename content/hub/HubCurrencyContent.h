#pragma once
// The hub's held balances along the top edge, one row per currency, each hidden until the
// player has held that currency once.
#include "engine/core/Transform.h"

namespace content {
void AddHubCurrencyRows(engine::Transform& canvas);
}  // namespace content
