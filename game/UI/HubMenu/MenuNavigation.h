#pragma once
// Stepping a gamepad selection through a list that wraps at both ends; -1 is "nothing
// selected", from which down picks the first entry and up the last.
namespace MenuNavigation {
constexpr int Step(int current, int count, bool down) {
  if (count <= 0) return -1;
  if (current < 0 || current >= count) return down ? 0 : count - 1;
  return down ? (current + 1) % count : (current + count - 1) % count;
}
}  // namespace MenuNavigation
