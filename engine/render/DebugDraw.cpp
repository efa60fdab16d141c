#include "engine/render/DebugDraw.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Store {
  std::vector<DebugLine> lines;
  bool warnedThisFrame = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// The scaled time of the frame a new line is first drawn in: this one while a frame
// runs, the next one between frames.
double DrawTime() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return 0.0;
  const TimeState& t = engine->time();
  return engine->InFrame() ? t.time : t.time + t.deltaTime;
}

// The start time of the next frame: a line is kept only if it is still due then.
double NextFrameTime() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return 0.0;
  const TimeState& t = engine->time();
  return t.time + t.deltaTime;
}

// Every engine, as it starts, gets a clean store and an end-of-frame prune; engine/core
// needs no knowledge of this module, and the hook dies with its engine.
const bool kRegistered = RuntimeInitialize::Register(InitializePhase::StaticReset, "DebugDraw", [] {
  DebugDraw::Clear();
  Engine::Current().AddSlotHook(FrameSlot::FrameEnd, [] { DebugDraw::Prune(); });
});

}  // namespace

void DebugDraw::Line(Vector3 start, Vector3 end, Color color, float duration) {
  (void)kRegistered;
  Store& store = TheStore();
  if (store.lines.size() >= kMaxLines) {
    if (!store.warnedThisFrame) {
      store.warnedThisFrame = true;
      Log::Warning(
          fmt::format("DebugDraw: {} lines are live; further lines are dropped this frame", kMaxLines));
    }
    return;
  }
  DebugLine line{start, end, color, 0.0, true};
  if (duration > 0.0f) {  // false for NaN too
    line.frameOnly = false;
    line.expiresAt = DrawTime() + static_cast<double>(duration);
  }
  store.lines.push_back(line);
}

const std::vector<DebugLine>& DebugDraw::lines() { return TheStore().lines; }

void DebugDraw::Clear() {
  Store& store = TheStore();
  store.lines.clear();
  store.warnedThisFrame = false;
}

void DebugDraw::Prune() {
  Store& store = TheStore();
  const double next = NextFrameTime();
  std::erase_if(store.lines, [next](const DebugLine& l) { return l.frameOnly || l.expiresAt <= next; });
  store.warnedThisFrame = false;
}

}  // namespace engine
