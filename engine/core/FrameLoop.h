#pragma once
// The frame loop, in the one order every frame follows (Engine::Frame runs it):
//
//   1. Poll input: the PollInput slot runs (scripted input, later the device layer),
//      then every queued input event becomes this frame's input state.
//   2. Pending first-frame Start() of components enabled since the last frame.
//   3. Zero or more fixed steps of Time::fixedDeltaTime (0.02 s) of scaled time, each:
//      pending starts, FixedUpdate hooks, the PhysicsStep slot (transform sync,
//      physics step and trigger reports go there), then waits "after physics step".
//   4. Pending starts again, then Update hooks.
//   5. Tasks and routines waiting at the update phase (next frame, delays, wait
//      until/while); then the Animation slot (tweens, animators).
//   6. LateUpdate hooks, then the CanvasUpdate slot (UI scaling and layout).
//   7. The Render slot.
//   8. End-of-frame waits.
//   9. Deferred destruction, two-phase: all OnDisable/OnDestroy of the batch, then frees.
//  10. Scene loads and activations requested during the frame; then a requested quit.
//
// Within each hook phase components run by ExecutionOrder() (lower first), then in
// creation order. Every hook call is caught and logged on its own, so one throwing
// component never stops the others or later frames.
namespace engine {

enum class FrameSlot { PollInput, PhysicsStep, Animation, Render, FrameEnd, CanvasUpdate };

}  // namespace engine
