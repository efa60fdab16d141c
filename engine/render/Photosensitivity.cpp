/*
 * Keeps the reduced-flash settings and one limiter for the whole program, so all effects draw on
 * the same flash allowance.
 */
#include "engine/render/Photosensitivity.h"

namespace engine {

namespace {
bool g_reduced = false;
float g_reducedScale = 0.4f;
}  // namespace

bool FlashLimiter::TryFlash(double now) {
  while (!onsets_.empty() && now - onsets_.front() >= 1.0) onsets_.pop_front();
  // A clock that went backwards (a new run) starts the window again.
  if (!onsets_.empty() && now < onsets_.back()) onsets_.clear();
  // A refused flash is not recorded, so retrying does not lengthen the wait: with a limit of 3 and
  // onsets at 0, 0.2 and 0.4, 0.9 fails and 1.0 passes.
  if (static_cast<int>(onsets_.size()) >= maxPerSecond_) return false;
  onsets_.push_back(now);
  return true;
}

bool Photosensitivity::reduced() { return g_reduced; }
void Photosensitivity::SetReduced(bool value) { g_reduced = value; }
float Photosensitivity::flashScale() { return g_reduced ? g_reducedScale : 1.0f; }
void Photosensitivity::SetReducedFlashScale(float value) {
  g_reducedScale = value < 0 ? 0 : (value > 1 ? 1 : value);
}
FlashLimiter& Photosensitivity::limiter() {
  static FlashLimiter limiter(3);
  return limiter;
}

}  // namespace engine
