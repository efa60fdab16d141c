#pragma once
// The game clock the timed statuses measure on: scaled seconds since start, running on
// while the game is paused.
#include "engine/core/Time.h"

inline float GameClock() { return static_cast<float>(engine::Time::time()); }
