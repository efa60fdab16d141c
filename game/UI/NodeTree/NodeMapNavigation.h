#pragma once
// Moving a focus between the node map's cells with four directions (arrow keys, d-pad, stick):
// the nearest cell that lies in the chosen direction, a cell straight ahead counting nearer
// than one off to the side.
#include <span>

#include "engine/math/Vector2.h"

// Index of the point to move to from points[from] in direction (a unit axis vector), or -1
// when nothing lies that way.
int FindNeighbourCell(std::span<const engine::Vector2> points, int from, engine::Vector2 direction);
