// The phone adaptation of the start-up object: HDR output off, the audio sample rate, the
// UI size adapter, and after every scene load the drag threshold, the game-screen
// letterbox and the on-screen joystick. Installed by Init on phones only.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Character/Character2DController.h"
#include "game/GameFlow/GameInitializer.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/Input/VirtualJoystick.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Mobile/MobileGameScreen.h"
#include "game/UI/Mobile/MobileUIScaler.h"
#include "game/UI/Mobile/MobileUIScalerPreference.h"

using engine::Log;

// Rearms the once-only warnings and empties the shared buffers, which hold raw pointers into
// scenes. The HDR and audio warning flags belong to the object, not the class, and are left as
// they are.
void GameInitializer::ResetMobileStatics() {
  isDpiFallbackWarned = false;
  isDragThresholdFloorWarned = false;
  isMobileUIScalerMissingWarned = false;
  isMobileJoystickMissingWarned = false;
  isMobileJoystickParentMissingWarned = false;
  mobileGameScreenImages.clear();
  hudGraphicBuffer.clear();
}

void GameInitializer::InstallMobileAdaptation() {
  engine::SceneManager& scenes = engine::Engine::Current().scenes();
  // Dropping the old connection first keeps a second install from handling each scene load twice;
  // the game-screen connection below follows the same rule.
  dragThresholdConnection_.Disconnect();
  dragThresholdConnection_ = scenes.ConnectSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode mode) {
    if (GameInitializer* self = instance()) self->OnSceneLoadedApplyDragThreshold(scene, mode);
  });
  // These two steps run now rather than on scene load, because the display, the audio engine and
  // the size adapter carry over between scenes.
  ApplyMobileDisplayAndAudio();
  SpawnMobileUIScaler();
  gameScreenConnection_.Disconnect();
  gameScreenConnection_ = scenes.ConnectSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode mode) {
    if (GameInitializer* self = instance()) self->OnSceneLoadedMobileGameScreen(scene, mode);
  });
}

void GameInitializer::RemoveMobileAdaptation() {
  dragThresholdConnection_.Disconnect();
  gameScreenConnection_.Disconnect();
  // The audio engine may already be gone at shutdown, hence the null test. An id of 0 means that
  // no listener is registered.
  if (engine::AudioEngine* audio = engine::AudioEngine::TryCurrent(); audio && audioConfigListener_)
    audio->RemoveConfigurationChangedListener(audioConfigListener_);
  audioConfigListener_ = 0;
}

void GameInitializer::RequestMobileHDROff() {
  const engine::HdrOutput hdr = engine::Display::hdrOutput();
  // Asks only when HDR is on and no change is under way, so repeated calls do not pile up
  // requests.
  if (hdr.available && hdr.active && !hdr.changePending) engine::Display::RequestHdrOutput(false);
}

// Runs after each scene load and whenever the game regains focus, to catch HDR output that is
// still on or has come back on.
void GameInitializer::CheckMobileHDROutput() {
  if (!GetMobileInputSetting()->disableHDRDisplayOutput) return;
  const engine::HdrOutput hdr = engine::Display::hdrOutput();
  if (!hdr.available || !hdr.active) return;
  // A pending change is not yet a failure, so the warning waits until HDR is active with nothing
  // in progress.
  if (!isMobileHDRWarned && !hdr.changePending) {
    isMobileHDRWarned = true;
    Log::Warning(fmt::format("[GameInitializer] HDR 출력을 끄도록 요청했지만 아직 켜져 있음 (활성 {}, 지원 {}). Android 빌드 설정의 HDR "
                             "디스플레이 모드를 꺼야 할 수 있음",
                             hdr.active, hdr.available));
  }
  // Asks again even after the warning has been given.
  RequestMobileHDROff();
}

void GameInitializer::ApplyMobileDisplayAndAudio() {
  const auto settings = GetMobileInputSetting();
  if (settings->disableHDRDisplayOutput) RequestMobileHDROff();
  // A rate of zero or below leaves the audio alone: no reset and no listener.
  if (settings->audioSampleRate <= 0) return;
  ApplyMobileAudioSampleRate(settings->audioSampleRate);
  if (engine::AudioEngine* audio = engine::AudioEngine::TryCurrent()) {
    // Removing the old listener first keeps a repeated call from leaving one behind whose id is
    // lost.
    if (audioConfigListener_) audio->RemoveConfigurationChangedListener(audioConfigListener_);
    audioConfigListener_ = audio->AddConfigurationChangedListener([](bool changed) {
      if (GameInitializer* self = instance()) self->OnMobileAudioConfigurationChanged(changed);
    });
  }
}

void GameInitializer::ApplyMobileAudioSampleRate(int sampleRate) {
  engine::AudioEngine* audio = engine::AudioEngine::TryCurrent();
  // A matching rate returns early, which spares the output a needless rebuild.
  if (!audio || audio->sampleRate() == sampleRate) return;
  // Read before the reset so the warning can show both the old and the new rate.
  const int before = audio->sampleRate();
  const bool reset = audio->Reset(sampleRate);
  // The reset rebuilds the output, so the stored volumes go in again.
  Velkor::SoundManager* sound = Velkor::SoundManager::instance();
  sound->SetBGMVolume(GameOption::BGMVolume());
  sound->SetSFXVolume(GameOption::SFXVolume());
  // Success needs both a true result and the asked rate: if 48000 was asked for and the engine
  // still reports 44100, the warning comes even when Reset returned true.
  if ((!reset || audio->sampleRate() != sampleRate) && !isMobileAudioWarned) {
    isMobileAudioWarned = true;
    Log::Warning(fmt::format("[GameInitializer] 모바일 오디오 샘플레이트를 {}Hz로 바꾸지 못함 (Reset 결과 {}, 이전 {}Hz, 현재 {}Hz, DSP "
                             "버퍼 {})",
                             sampleRate, reset, before, audio->sampleRate(), 0));
  }
}

void GameInitializer::OnMobileAudioConfigurationChanged(bool deviceWasChanged) {
  const int rate = GetMobileInputSetting()->audioSampleRate;
  // A new device may run at another rate, so the setting is applied again; changes without a new
  // device are ignored.
  if (deviceWasChanged && rate > 0) ApplyMobileAudioSampleRate(rate);
}

void GameInitializer::SpawnMobileUIScaler() {
  // The adapter is carried across scene loads, so one that still exists is kept.
  if (mobileUIScaler) return;
  engine::AssetStore& assets = engine::Engine::Current().assets();
  const bool known = assets.Exists(MOBILE_UI_SCALER_TEMPLATE_PATH);
  MobileUIScaler* templateScaler =
      known ? ResourceLoader::instance()->LoadTemplate<MobileUIScaler>(MOBILE_UI_SCALER_TEMPLATE_PATH) : nullptr;
  // Covers an unknown address and a failed load. The game goes on without the adapter, and the
  // warning is logged once.
  if (!templateScaler) {
    if (!isMobileUIScalerMissingWarned) {
      isMobileUIScalerMissingWarned = true;
      Log::Warning(fmt::format("[GameInitializer] MobileUIScaler 템플릿 '{}'을(를) 불러오지 못함 (주소 있음: {}). 모바일 UI 배율, 최소 "
                               "글자 크기, 터치 영역, 팝업 화면 맞춤을 적용하지 않음",
                               MOBILE_UI_SCALER_TEMPLATE_PATH, known));
    }
    return;
  }
  const engine::Ref<engine::GameObject> prototype(&templateScaler->gameObject());
  engine::GameObject* copy = engine::Instantiate(prototype);
  if (!copy) return;
  // Gives the copy the template's own name, whatever name the instantiation chose.
  engine::SetName(*copy, engine::NameOf(*prototype));
  engine::Engine::Current().world().DontDestroyOnLoad(*copy);
  mobileUIScaler = engine::FindComponent<MobileUIScaler>(*copy);
  // The player's choice from the options, when one is stored.
  if (MobileUIScaler* scaler = mobileUIScaler.Get()) MobileUIScalerPreference::ApplyStored(*scaler);
}

MobileUIScaler* GameInitializer::mobileUIScalerInstance() const { return mobileUIScaler.Get(); }

int GameInitializer::DragThresholdPixels(float millimeters, float dpi) {
  // There are 25.4 millimetres in an inch: 5 mm at 254 dpi gives 50 pixels.
  const float px = millimeters * dpi / 25.4f;
  return static_cast<int>(std::nearbyint(px));
}

void GameInitializer::ApplyMobileDragThreshold() {
  const auto settings = GetMobileInputSetting();
  const float mm = settings->dragThresholdMillimeters;
  float dpi = engine::Display::reportedDpi();
  // Written as a negated test so that NaN takes the fallback as well as zero and negative values.
  if (!(dpi > 0)) {
    if (!isDpiFallbackWarned) {
      isDpiFallbackWarned = true;
      Log::Warning(fmt::format("[GameInitializer] 화면 밀도(DPI)를 알 수 없음 (보고값 {}), {}dpi로 계산", dpi, settings->fallbackDpi));
    }
    dpi = settings->fallbackDpi;
  }
  const int px = DragThresholdPixels(mm, dpi);
  for (engine::EventSystem* events : engine::Engine::Current().world().FindObjectsByType<engine::EventSystem>(true)) {
    // The scene's threshold is only ever raised. With 50 computed, a scene value of 10 becomes 50,
    // while 60 stays and is logged once; an equal value changes nothing.
    const int current = events->pixelDragThreshold();
    if (current < px) {
      events->SetPixelDragThreshold(px);
    } else if (current > px && !isDragThresholdFloorWarned) {
      isDragThresholdFloorWarned = true;
      Log::Warning(fmt::format("[GameInitializer] 드래그 임계값 계산값 {}px ({}mm × {}dpi)이 씬 값 {}px보다 작아 씬 값 유지 ({})", px, mm,
                               dpi, current, events->name()));
    }
  }
}

void GameInitializer::OnSceneLoadedApplyDragThreshold(engine::Scene& /*scene*/, engine::LoadSceneMode /*mode*/) {
  ApplyMobileDragThreshold();
}

void GameInitializer::OnSceneLoadedMobileGameScreen(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
  // Must come first: both the letterbox and the joystick read the images from this shared buffer.
  MobileGameScreen::FindGameScreenImages(scene, mobileGameScreenImages);
  CheckMobileHDROutput();
  try {
    FitMobileGameScreen();
    SpawnMobileJoystick(scene);
  } catch (...) {
    // The buffer holds raw pointers to this scene's images, so it is emptied on failure too and
    // none is left for a later scene.
    mobileGameScreenImages.clear();
    throw;
  }
  mobileGameScreenImages.clear();
}

void GameInitializer::FitMobileGameScreen() {
  if (mobileGameScreenImages.empty()) return;
  // The bar colour goes only to images that FitToTextureAspect reports as fitted.
  const engine::Color bars = GetMobileInputSetting()->gameScreenBarColor;
  for (engine::RawImage* image : mobileGameScreenImages)
    if (MobileGameScreen::FitToTextureAspect(*image)) MobileGameScreen::ApplyBarColor(*image, bars);
}

// The scene test matters because the search covers the whole world, where a player from another
// loaded scene may also turn up.
bool GameInitializer::HasActivePlayerInScene(const engine::Scene& scene) {
  for (Character2DController* c : engine::Engine::Current().world().FindObjectsByType<Character2DController>(false))
    if (c->isActiveAndEnabled() && engine::SceneOf(c->gameObject()) == &scene) return true;
  return false;
}

void GameInitializer::SpawnMobileJoystick(engine::Scene& scene) {
  // Scenes without an active player, such as menus, get no joystick.
  if (!HasActivePlayerInScene(scene)) return;
  // Only a joystick in this same scene counts; one that belongs to another scene does not stop a
  // new one.
  if (VirtualJoystick* current = VirtualJoystick::Current();
      current && engine::SceneOf(current->gameObject()) == &scene)
    return;
  // The first image found serves as the game screen, and its parent becomes the joystick's parent.
  engine::RawImage* screen = mobileGameScreenImages.empty() ? nullptr : mobileGameScreenImages.front();
  engine::Transform* parent = screen ? screen->transform().parent() : nullptr;
  engine::Canvas* canvas = parent ? parent->GetComponentInParent<engine::Canvas>(true) : nullptr;
  // Without a raycaster on the canvas no touch would reach the joystick, so none is made. Each
  // lookup above passes null on, so this one test also covers a missing screen or parent.
  if (!canvas || !canvas->GetComponent<engine::GraphicRaycaster>()) {
    if (!isMobileJoystickParentMissingWarned) {
      isMobileJoystickParentMissingWarned = true;
      Log::Warning(fmt::format("[GameInitializer] 씬 '{}'의 게임 화면('{}')이 터치를 받는 캔버스('{}') 안에 없어 조이스틱을 만들지 않음. "
                               "이동은 터치를 따라감",
                               scene.name(), screen ? screen->name() : std::string("없음"),
                               canvas ? canvas->name() : std::string("없음")));
    }
    return;
  }
  VirtualJoystick* t = GetMobileJoystickTemplate();
  if (!t) return;
  engine::GameObject* stick = engine::Instantiate(engine::Ref<engine::GameObject>(&t->gameObject()), parent);
  if (!stick) return;
  engine::SetName(*stick, t->name());
  // A screen at index 2 puts the joystick at 3, right after the picture and before the siblings
  // that followed it. The screen cannot be null here, since the canvas was found through it.
  engine::TransformOf(*stick).SetSiblingIndex(screen->transform().GetSiblingIndex() + 1);
  if (VirtualJoystick* joystick = engine::FindComponent<VirtualJoystick>(*stick))
    PassThroughDecorativeHudRaycasts(*parent, *joystick);
}

VirtualJoystick* GameInitializer::GetMobileJoystickTemplate() {
  if (VirtualJoystick* cached = mobileJoystickTemplate.Get()) return cached;
  // A failed load is remembered, so later scenes neither try nor warn again until
  // ResetMobileStatics clears the flag.
  if (isMobileJoystickMissingWarned) return nullptr;
  engine::AssetStore& assets = engine::Engine::Current().assets();
  const bool known = assets.Exists(MOBILE_JOYSTICK_TEMPLATE_PATH);
  if (known) mobileJoystickTemplate = ResourceLoader::instance()->LoadTemplate<VirtualJoystick>(MOBILE_JOYSTICK_TEMPLATE_PATH);
  if (!mobileJoystickTemplate) {
    isMobileJoystickMissingWarned = true;
    Log::Warning(fmt::format("[GameInitializer] 조이스틱 템플릿 '{}'을(를) 불러오지 못함 (주소 있음: {}). 모바일 이동은 터치를 따라감",
                             MOBILE_JOYSTICK_TEMPLATE_PATH, known));
  }
  return mobileJoystickTemplate.Get();
}

// True when some manager's default popup parent lies under t, which marks t as part of the popup
// area.
bool GameInitializer::IsPopupParent(const engine::Transform& t, const std::vector<PopupManager*>& managers) {
  for (PopupManager* m : managers)
    if (engine::Transform* parent = m->defaultPopupParent.Get(); parent && parent->IsChildOf(t)) return true;
  return false;
}

// Walks from t up towards stop, which is itself not tested. A popup parent on the way counts like
// a handler, so popup graphics keep their touches.
bool GameInitializer::HasEventHandlerUpTo(const engine::Transform* t, const engine::Transform* stop,
                                          const std::vector<PopupManager*>& managers) {
  for (; t && t != stop; t = t->parent()) {
    if (IsPopupParent(*t, managers)) return true;
    for (const auto& c : t->gameObject().components())
      if (dynamic_cast<const engine::IEventSystemHandler*>(c.get()) && !c->IsDestroyed()) return true;
  }
  return false;
}

// Turns off touch on HUD graphics that come after the joystick and have no event handler on
// themselves or on a parent below root, so decoration does not block the stick. Buttons and popups
// keep theirs.
void GameInitializer::PassThroughDecorativeHudRaycasts(engine::Transform& root, VirtualJoystick& joystick) {
  const std::vector<PopupManager*> managers = engine::Engine::Current().world().FindObjectsByType<PopupManager>(true);
  const int stickIndex = joystick.transform().GetSiblingIndex();
  for (engine::Transform* child : root.children()) {
    // With the joystick at index 3, children 0 to 3 are skipped and 4 onward are examined.
    if (child->GetSiblingIndex() <= stickIndex || IsPopupParent(*child, managers)) continue;
    hudGraphicBuffer = child->GetComponentsInChildren<engine::Graphic>(true);
    for (engine::Graphic* g : hudGraphicBuffer)
      if (g->raycastTarget() && !HasEventHandlerUpTo(&g->transform(), &root, managers)) g->SetRaycastTarget(false);
    // Emptied after each child so that the static buffer keeps no pointers once the scene is gone.
    hudGraphicBuffer.clear();
  }
}

void GameInitializer::OnApplicationFocus(bool hasFocus) {
  // The engine can call this on desktop as well, so the platform is tested here; losing focus does
  // nothing.
  if (MobilePlatform::IsMobile() && hasFocus) CheckMobileHDROutput();
}
