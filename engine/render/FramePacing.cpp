/*
 * Holds the process-wide pacing settings and turns the target rate into a sleep between frames.
 * The rate is read afresh on each wait, so a change takes effect at the next one.
 */
#include "engine/render/FramePacing.h"

#include <thread>

#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
int g_targetFrameRate = 60;
int g_vSyncCount = 1;
}  // namespace

int FramePacing::targetFrameRate() { return g_targetFrameRate; }
void FramePacing::SetTargetFrameRate(int fps) { g_targetFrameRate = fps; }
int FramePacing::vSyncCount() { return g_vSyncCount; }

void FramePacing::SetVSyncCount(int count) {
  g_vSyncCount = count < 0 ? 0 : count;
  if (RenderSystem* r = RenderSystem::Current()) r->device().SetVSync(g_vSyncCount > 0);
}

void FramePacer::WaitForNextFrame() {
  const int fps = FramePacing::targetFrameRate();
  const auto now = Clock::now();
  if (fps <= 0) {
    next_ = now;
    return;
  }
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  // Stepping from the previous deadline, not from now, keeps the average rate: at 50 fps, a wait
  // reached 5 ms late returns at once and the next deadline is still 20 ms after the missed one.
  next_ += period;
  // After a long stall, start counting again rather than racing to catch up.
  if (next_ < now - period) next_ = now;
  std::this_thread::sleep_until(next_);
}

}  // namespace engine
