#pragma once
// Debug lines in world space, kept for the renderer to draw. A line with duration 0
// lasts until the end of the current frame (or, drawn between frames, of the next
// one); a longer one until that much scaled time has passed. Whichever engine runs
// prunes the store at the end of every frame. Main thread only.
#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DebugLine {
  Vector3 start;
  Vector3 end;
  Color color = Color::white;
  // Scaled time (start of frame) from which the line is no longer drawn; frame-only
  // lines go at the first frame end instead.
  double expiresAt = 0;
  bool frameOnly = true;
};

class DebugDraw {
 public:
  // Live lines at most; beyond it new lines are dropped, with one warning per frame,
  // so a runaway loop can't grow memory without bound.
  static constexpr std::size_t kMaxLines = 100000;

  // A zero, negative or NaN duration means this frame only.
  static void Line(Vector3 start, Vector3 end, Color color = Color::white, float duration = 0.0f);
  static const std::vector<DebugLine>& lines();
  static void Clear();

  // The end-of-frame pass: drops frame-only lines and those whose time is up. The
  // engine's frame loop calls it; exposed for the renderer's own tests.
  static void Prune();
};

}  // namespace engine
