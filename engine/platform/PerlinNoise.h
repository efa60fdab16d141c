#pragma once
// 2D gradient (Perlin) noise in [0, 1]: smooth, repeating every 256 units, 0.5 at every
// integer lattice point. The same inputs always give the same value (no seed).
namespace engine {

float PerlinNoise(float x, float y);

}  // namespace engine
