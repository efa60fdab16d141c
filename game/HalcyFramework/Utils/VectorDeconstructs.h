/*
 * Copies vector components into variables the caller supplies, with the overload chosen by vector
 * type and number of outputs.
 */
#pragma once
// Tuple-style unpacking of vectors into separate variables.
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

struct VectorDeconstructs {
  static void Deconstruct(engine::Vector3 v, float& x, float& y, float& z) {
    x = v.x;
    y = v.y;
    z = v.z;
  }
  // Drops z, for callers that need just the plane coordinates of a Vector3.
  static void Deconstruct(engine::Vector3 v, float& x, float& y) {
    x = v.x;
    y = v.y;
  }
  static void Deconstruct(engine::Vector2 v, float& x, float& y) {
    x = v.x;
    y = v.y;
  }
  static void Deconstruct(engine::Vector2Int v, int& x, int& y) {
    x = v.x;
    y = v.y;
  }
};
