/*
 * Asks the platform whether this is a phone and keeps the answer until the next static reset.
 */
#include "game/HalcyFramework/Input/MobilePlatform.h"

#include "engine/core/RuntimeInitialize.h"
#include "engine/platform/Platform.h"

struct MobilePlatformReset {
  static void Run() {
    MobilePlatform::s_isMobileState = -1;
    MobilePlatform::s_askCount = 0;
  }
};

namespace {
const bool kResetRegistered = engine::RuntimeInitialize::Register(
    engine::InitializePhase::StaticReset, "MobilePlatform", [] { MobilePlatformReset::Run(); });
}  // namespace

bool MobilePlatform::IsMobile() {
  // A negative state means not asked yet; 0 and 1 are stored answers.
  if (s_isMobileState < 0) {
    ++s_askCount;
    s_isMobileState = engine::Platform::IsMobile() ? 1 : 0;
  }
  return s_isMobileState == 1;
}
