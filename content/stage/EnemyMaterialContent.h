#pragma once
// The enemy variant materials (EnemyMaterialPropertySettings at its address).
namespace content {
void RegisterEnemyMaterialContent();
}
