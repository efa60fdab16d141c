#pragma once
// The data-mining window template and the hub button that opens it (shown once the first
// mining-speed node is bought).
#include "engine/core/Transform.h"

namespace content {
void RegisterHubDataMiningContent();
void AddHubDataMiningButton(engine::Transform& canvas);
}  // namespace content
