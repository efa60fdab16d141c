#pragma once
// What a task or routine can wait for. Tasks write `co_await Tasks::Delay(100)`,
// routines `co_await WaitForSeconds(0.5f)`; both end up as a WaitSpec that the
// Scheduler polls at its phase of the frame.
#include <functional>
#include <utility>

#include "engine/core/CancellationToken.h"

namespace engine {

enum class WaitPhase { Update, EndOfFrame, AfterPhysicsStep };

// Scaled: frame delta times the time scale; Unscaled: real frame delta.
enum class DelayType { DeltaTime, UnscaledDeltaTime };

struct WaitSpec {
  enum class Kind { NextFrame, Delay, Until, EndOfFrame, AfterPhysicsStep };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  DelayType delayType = DelayType::DeltaTime;
  std::function<bool()> until;
  CancellationToken token;
  WaitPhase Phase() const {
    switch (kind) {
      case Kind::EndOfFrame: return WaitPhase::EndOfFrame;
      case Kind::AfterPhysicsStep: return WaitPhase::AfterPhysicsStep;
      default: return WaitPhase::Update;
    }
  }
};

namespace Tasks {
// Resumes in the next frame's update phase.
inline WaitSpec NextFrame(CancellationToken token = {}) {
  return {WaitSpec::Kind::NextFrame, 0, DelayType::DeltaTime, {}, std::move(token)};
}
// Counts the frame deltas from the next frame on; resumes at the update phase of the
// frame in which the sum reaches the delay.
inline WaitSpec Delay(int milliseconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {}) {
  return {WaitSpec::Kind::Delay, milliseconds / 1000.0, type, {}, std::move(token)};
}
inline WaitSpec WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
  return {WaitSpec::Kind::Until, 0, DelayType::DeltaTime, std::move(predicate), std::move(token)};
}
inline WaitSpec WaitWhile(std::function<bool()> predicate, CancellationToken token = {}) {
  return WaitUntil([p = std::move(predicate)] { return !p(); }, std::move(token));
}
inline WaitSpec EndOfFrame(CancellationToken token = {}) {
  return {WaitSpec::Kind::EndOfFrame, 0, DelayType::DeltaTime, {}, std::move(token)};
}
inline WaitSpec AfterPhysicsStep(CancellationToken token = {}) {
  return {WaitSpec::Kind::AfterPhysicsStep, 0, DelayType::DeltaTime, {}, std::move(token)};
}
}  // namespace Tasks

// Routine spellings of the same waits.
inline WaitSpec WaitForNextFrame() { return Tasks::NextFrame(); }
inline WaitSpec WaitForSeconds(float seconds) {
  return {WaitSpec::Kind::Delay, seconds, DelayType::DeltaTime, {}, {}};
}
inline WaitSpec WaitForSecondsRealtime(float seconds) {
  return {WaitSpec::Kind::Delay, seconds, DelayType::UnscaledDeltaTime, {}, {}};
}
inline WaitSpec WaitForEndOfFrame() { return Tasks::EndOfFrame(); }
inline WaitSpec WaitForFixedUpdate() { return Tasks::AfterPhysicsStep(); }
inline WaitSpec WaitUntil(std::function<bool()> predicate) { return Tasks::WaitUntil(std::move(predicate)); }
inline WaitSpec WaitWhile(std::function<bool()> predicate) { return Tasks::WaitWhile(std::move(predicate)); }

}  // namespace engine
