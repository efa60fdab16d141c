#pragma once
// What every stage controller does with the phone's background and focus notifications:
// on a phone, while the stage has a run controller, they go to it with the controller as
// the stage's input owner (the run controller may open the pause popup).
namespace engine {
class Component;
}  // namespace engine

namespace StagePhoneNotifications {
void ApplicationPause(bool paused, engine::Component& controller);
void ApplicationFocus(bool focused, engine::Component& controller);
}  // namespace StagePhoneNotifications
