/*
 * Forwards a phone's pause and focus changes from a stage controller to the current run; both
 * functions drop the notification on other platforms, or when no run instance exists at that
 * moment.
 */
#include "game/Scene/StagePhoneNotifications.h"

#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/Ingame/IngameManager.h"

namespace StagePhoneNotifications {

void ApplicationPause(bool paused, engine::Component& controller) {
  if (!MobilePlatform::IsMobile()) return;
  if (IngameManager* run = IngameManager::instance()) run->OnMobileApplicationPause(paused, controller);
}

void ApplicationFocus(bool focused, engine::Component& controller) {
  if (!MobilePlatform::IsMobile()) return;
  if (IngameManager* run = IngameManager::instance()) run->OnMobileApplicationFocus(focused, controller);
}

}  // namespace StagePhoneNotifications
