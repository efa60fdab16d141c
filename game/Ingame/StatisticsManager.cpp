#include "game/Ingame/StatisticsManager.h"

void StatisticsManager::AddTotalDamage(const BigDouble& damage) { totalDamage += damage; }
