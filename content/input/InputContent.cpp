#include "content/input/InputContent.h"

#include <memory>

#include "engine/core/AssetAddress.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Input/CursorSettingScriptable.h"
#include "game/HalcyFramework/Input/GlobalSelectBox.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/MobileInputSettingScriptable.h"
#include "game/HalcyFramework/Input/VirtualJoystick.h"
#include "game/UI/Mobile/MobileUIScaler.h"

namespace content {
namespace {

using engine::Vector2;

std::shared_ptr<const engine::Sprite> Art(const char* address) {
  return engine::Engine::Current().assets().LoadSprite(address);
}

// The frame slightly outside the control it covers, drawn nine-sliced so corners keep
// their size on any control.
void BuildGlobalSelectBox(engine::GameObject& root) {
  engine::RectTransform& rt = engine::AddRectTransform(root);
  rt.SetSizeDelta(Vector2(160, 64));
  engine::Image& image = engine::AddComponentTo<engine::Image>(root);
  if (auto art = Art(Addresses::kSelectFrameArt)) {
    auto sliced = std::make_shared<engine::Sprite>(*art);
    sliced->border = engine::Vector4(16, 16, 16, 16);
    image.SetSprite(sliced);
    image.SetType(engine::Image::Type::Sliced);
    image.SetFillCenter(false);
  }
  image.SetRaycastTarget(false);
  GlobalSelectBox& box = engine::AddComponentTo<GlobalSelectBox>(root);
  box.img = &image;
  box.rectTransform = &rt;
}

// The stick covers the lower-left part of the screen; a press anywhere in it brings the
// ring under the finger.
void BuildMobileJoystick(engine::GameObject& root) {
  engine::RectTransform& rt = engine::AddRectTransform(root);
  rt.SetAnchorMin(Vector2(0, 0));
  rt.SetAnchorMax(Vector2(0.45f, 0.7f));
  rt.SetSizeDelta(Vector2(0, 0));
  rt.SetAnchoredPosition(Vector2(0, 0));

  engine::GameObject& area = engine::CreateUIObject("ActivationArea", &rt);
  engine::RectTransform& areaRt = *engine::RectTransformOf(area);
  areaRt.SetAnchorMin(Vector2(0, 0));
  areaRt.SetAnchorMax(Vector2(1, 1));
  areaRt.SetSizeDelta(Vector2(0, 0));
  engine::Image& areaImage = engine::AddComponentTo<engine::Image>(area);
  areaImage.SetColor(engine::Color(0, 0, 0, 0));  // takes presses, shows nothing

  engine::GameObject& ring = engine::CreateUIObject("Background", &rt);
  engine::RectTransform& ringRt = *engine::RectTransformOf(ring);
  ringRt.SetAnchorMin(Vector2(0, 0));
  ringRt.SetAnchorMax(Vector2(0, 0));
  ringRt.SetSizeDelta(Vector2(220, 220));
  ringRt.SetAnchoredPosition(Vector2(220, 200));
  engine::Image& ringImage = engine::AddComponentTo<engine::Image>(ring);
  ringImage.SetSprite(Art(Addresses::kJoystickRingArt));
  ringImage.SetRaycastTarget(false);

  engine::GameObject& knob = engine::CreateUIObject("Knob", &ringRt);
  engine::RectTransform& knobRt = *engine::RectTransformOf(knob);
  knobRt.SetSizeDelta(Vector2(96, 96));
  knobRt.SetAnchoredPosition(Vector2(0, 0));
  engine::Image& knobImage = engine::AddComponentTo<engine::Image>(knob);
  knobImage.SetSprite(Art(Addresses::kJoystickKnobArt));
  knobImage.SetRaycastTarget(false);

  VirtualJoystick& stick = engine::AddComponentTo<VirtualJoystick>(root);
  stick.activationArea = &areaRt;
  stick.background = &ringRt;
  stick.knob = &knobRt;
  stick.mode = Enum_JoystickMode::Floating;
  stick.radius = 90;
  stick.deadZone = 0.1f;
  stick.hideWhenIdle = false;
  stick.respectSafeArea = true;
}

// The phone's UI size adapter with the game's presets: the default list, applied at the
// largest size until the player picks another in the options.
void BuildMobileUIScaler(engine::GameObject& root) {
  MobileUIScaler& scaler = engine::AddComponentTo<MobileUIScaler>(root);
  scaler.presets = MobileUIScaler::DefaultPresets();
  scaler.currentPresetIndex = 3;
  // Popups shrink to at most 0.8 of the desktop layout's size on screen, so the widest ones
  // (the options window) fit a squarer screen's safe area too.
  scaler.fitMinEffectiveScale = 0.8f;
}

}  // namespace

void RegisterInputContent() {
  const auto key = engine::AssetAddress::Normalize(HalcyInputManager::GLOBAL_SELECT_BOX_PATH);
  if (key && engine::ContentRegistry::FindTemplate(*key)) return;  // already registered
  engine::ContentRegistry::RegisterTemplate(HalcyInputManager::GLOBAL_SELECT_BOX_PATH, BuildGlobalSelectBox);
  engine::ContentRegistry::RegisterTemplate(Addresses::kMobileJoystick, BuildMobileJoystick);
  engine::ContentRegistry::RegisterTemplate(Addresses::kMobileUIScaler, BuildMobileUIScaler);
  engine::ContentRegistry::RegisterSettings<CursorSettingScriptable>(CursorSettingScriptable::ASSET_PATH, [] {
    auto settings = std::make_shared<CursorSettingScriptable>();
    if (auto art = Art(Addresses::kCursorArt)) settings->cursorSettings[Enum_CursorType::Default] = art;
    settings->cursorHotspot = Vector2(3, 3);
    return settings;
  });
  engine::ContentRegistry::RegisterSettings<MobileInputSettingScriptable>(
      MobileInputSettingScriptable::ASSET_PATH,
      [] { return std::make_shared<MobileInputSettingScriptable>(); });
}

}  // namespace content
