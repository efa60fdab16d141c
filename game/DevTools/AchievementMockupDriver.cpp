/*
 * Drives an achievement screen mockup in which keys cycle through trophy icons, button positions,
 * popup designs and toast designs. Awake records the resting layout and applies the first choice;
 * from then on Update reads keys before it steps the stripe, the toast and the sparkles, so a
 * requested toast can start in the same frame. The selection methods change an index and re-apply
 * visibility, and RebuildStatus writes the current choice as text. Toasts wait in a queue of
 * achievement indices and pass through timed phases; the playing design and entry are shared with
 * ApplyLanguage, which can change the texts midway.
 */
#include "game/DevTools/AchievementMockupDriver.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/RawImage.h"
#include "game/DevTools/AchievementMockupLocalizedText.h"
#include "game/DevTools/AchievementMockupMotion.h"
#include "game/HalcyFramework/Services/ClientInfo.h"
#include "game/Sound/SoundManager.h"

namespace motion = AchievementMockupMotion;

namespace {

// The second modulo handles negative input, since % keeps the sign in C++: for -1 and 3 it
// computes (-1 + 3) % 3 = 2. An empty list gives 0, which is not a valid index, so callers test
// for emptiness before indexing.
int Wrap(int index, int count) { return count <= 0 ? 0 : ((index % count) + count) % count; }

template <class V>
std::string Label(const std::vector<V>& list, int index) {
  if (list.empty()) return FixedLabelTexts::LABEL_NONE;
  const V& v = list[static_cast<std::size_t>(Wrap(index, static_cast<int>(list.size())))];
  return v.key + ": " + v.description;
}

}  // namespace

// Each warning kind is a bit in _warned. The first message of a kind is logged and later ones are
// dropped even if their text differs, so a second broken popup goes unreported after the first.
// This allows calls from per-frame code without flooding the log.
void AchievementMockupDriver::WarnOnce(Warn w, const std::string& text) {
  const auto bit = static_cast<std::uint32_t>(w);
  if ((_warned & bit) != 0) return;
  _warned |= bit;
  engine::Log::Warning("[AchievementMockupDriver] " + text);
}

void AchievementMockupDriver::Awake() {
  for (AchievementMockupLocalizedText* t : GetComponentsInChildren<AchievementMockupLocalizedText>(true))
    _localizedTexts.emplace_back(t);
  if (_localizedTexts.empty())
    WarnOnce(Warn::NoLocalizedTexts, "다국어 라벨(AchievementMockupLocalizedText)이 없어 고정 라벨은 배치된 글자 그대로입니다.");
  _toastRestPositions.clear();
  for (std::size_t k = 0; k < toasts.size(); ++k) {
    engine::RectTransform* root = toasts[k].root.Get();
    // A missing root still adds a zero position, keeping this list index-aligned with toasts. The
    // position is taken before any animation moves the root, because it is the place the toast
    // returns to.
    _toastRestPositions.push_back(root ? root->anchoredPosition() : engine::Vector2());
    if (root) engine::SetActive(root->gameObject(), false);
  }
  if (achievements.empty()) WarnOnce(Warn::NoAchievements, "업적 예시 목록이 비어 있어 토스트에 보여줄 업적이 없습니다.");
  switch (startLanguage) {
    case StartLanguage::Korean: _korean = true; break;
    case StartLanguage::English: _korean = false; break;
    case StartLanguage::FollowGame:
      // Exactly "ko" selects Korean; another code, or an exception from the lookup, leads to
      // English.
      try {
        _korean = ClientInfo::instance()->GetLocaleISOCode(false) == "ko";
      } catch (const std::exception& e) {
        _korean = false;
        WarnOnce(Warn::Locale, fmt::format("게임 언어를 읽지 못해 영어로 시작합니다 ({}).", e.what()));
      }
      break;
  }
  // Closed has to be set first, as ApplyPopups derives the visibility of the popup roots from it.
  _popupOpen = false;
  ApplyPopups();
  ApplyTrophyButton();
  ApplyLanguage();
}

void AchievementMockupDriver::Start() {
  float volume = 0.0f;
  // The volume is compared only if the call succeeded. The outcome affects nothing but the
  // warning.
  if (!Velkor::SoundManager::instance()->GetSFXVolume(volume) || volume <= SILENT_SFX_VOLUME)
    WarnOnce(Warn::ButtonSound, "효과음 볼륨이 0이거나 읽을 수 없어 버튼 소리가 들리지 않습니다.");
}

void AchievementMockupDriver::Update() {
  // One delta is shared by the three steps, so they advance by the same amount in a frame.
  const float dt = engine::Time::unscaledDeltaTime();
  ReadKeys();
  StepStripe(dt);
  StepToast(dt);
  StepSparkles(dt);
}

// The tests are independent, so several keys pressed in one frame all act, in this order: with 4
// and T together, the design changes before the toast is queued.
void AchievementMockupDriver::ReadKeys() {
  const engine::InputState& in = engine::Engine::Current().input();
  const auto pressed = [&in](const char* key) {
    return in.WasPressedThisFrame(engine::InputDevice::Keyboard, key);
  };
  if (pressed("1") || pressed("numpad1")) NextTrophyIcon();
  if (pressed("2") || pressed("numpad2")) NextTrophyPosition();
  if (pressed("3") || pressed("numpad3")) NextPopupVariant();
  if (pressed("4") || pressed("numpad4")) NextToastVariant();
  if (pressed("o")) TogglePopup();
  if (pressed("t")) PlayOneToast();
  if (pressed("y")) PlayThreeToasts();
  if (pressed("l")) ToggleLanguage();
  if (pressed("h")) ToggleControls();
}

void AchievementMockupDriver::NextTrophyIcon() {
  _iconIndex = Wrap(_iconIndex + 1, static_cast<int>(trophyIcons.size()));
  ApplyTrophyButton();
}

void AchievementMockupDriver::NextTrophyPosition() {
  _positionIndex = Wrap(_positionIndex + 1, static_cast<int>(trophyPositions.size()));
  ApplyTrophyButton();
}

void AchievementMockupDriver::NextPopupVariant() {
  _popupIndex = Wrap(_popupIndex + 1, static_cast<int>(popups.size()));
  ApplyPopups();
  // The index has already moved, so this rewinds the list of the newly shown design. A closed
  // popup is left alone because OpenPopup rewinds it later.
  if (_popupOpen) ResetList();
  RebuildStatus();
}

// A toast already playing keeps its own design in _playingToast; the new index is picked up by the
// next StartNextToast.
void AchievementMockupDriver::NextToastVariant() {
  _toastIndex = Wrap(_toastIndex + 1, static_cast<int>(toasts.size()));
  RebuildStatus();
}

void AchievementMockupDriver::TogglePopup() {
  if (_popupOpen) ClosePopup();
  else OpenPopup();
}

void AchievementMockupDriver::OpenPopup() {
  // Remembered before the flag changes, so calling this on an open popup keeps its scroll
  // position.
  const bool wasClosed = !_popupOpen;
  _popupOpen = true;
  ApplyPopups();
  if (wasClosed) ResetList();
}

void AchievementMockupDriver::ClosePopup() {
  _popupOpen = false;
  ApplyPopups();
}

void AchievementMockupDriver::ToggleLanguage() {
  _korean = !_korean;
  ApplyLanguage();
}

void AchievementMockupDriver::ToggleControls() {
  engine::GameObject* panel = controlsPanel.Get();
  if (panel == nullptr) {
    WarnOnce(Warn::ControlsPanel, "조작 안내 패널이 없어 H 키로 숨길 것이 없습니다.");
    return;
  }
  engine::SetActive(*panel, !engine::ActiveSelf(*panel));
}

// Activates the root at the selected position and deactivates the others. The sprite is written to
// the selected position's icon alone, which is why a change of position has to run this again and
// not just toggle the roots.
void AchievementMockupDriver::ApplyTrophyButton() {
  if (trophyPositions.empty()) {
    WarnOnce(Warn::NoTrophyPositions, "트로피 버튼 위치 목록이 비어 있어 버튼이 보이지 않습니다.");
  } else {
    _positionIndex = Wrap(_positionIndex, static_cast<int>(trophyPositions.size()));
    for (std::size_t k = 0; k < trophyPositions.size(); ++k) {
      engine::GameObject* root = trophyPositions[k].root.Get();
      if (root == nullptr) {
        WarnOnce(Warn::TrophyPositionRef, fmt::format("트로피 위치 {}에 버튼이 없어 그 위치는 비어 보입니다.", k));
        continue;
      }
      engine::SetActive(*root, static_cast<int>(k) == _positionIndex);
    }
    engine::Image* icon = trophyPositions[static_cast<std::size_t>(_positionIndex)].icon.Get();
    if (trophyIcons.empty()) {
      WarnOnce(Warn::NoTrophyIcons, "트로피 아이콘 목록이 비어 있어 배치된 아이콘 그대로입니다.");
    } else if (icon == nullptr) {
      WarnOnce(Warn::TrophyIconImage, "현재 트로피 위치에 아이콘 이미지가 없어 아이콘을 바꿀 수 없습니다.");
    } else {
      const IconVariant& v = trophyIcons[static_cast<std::size_t>(Wrap(_iconIndex, static_cast<int>(trophyIcons.size())))];
      // An entry without a sprite leaves the icon's previous image in place, although the status
      // text names the new entry.
      if (!v.sprite) WarnOnce(Warn::TrophyIconSprite, fmt::format("아이콘 {}에 스프라이트가 없어 아이콘이 바뀌지 않습니다.", v.key));
      else icon->SetSprite(v.sprite);
    }
  }
  RebuildStatus();
}

void AchievementMockupDriver::ApplyPopups() {
  if (popups.empty()) {
    WarnOnce(Warn::NoPopups, "목록 팝업 디자인이 없어 O 키로 열 것이 없습니다.");
    RebuildStatus();
    return;
  }
  _popupIndex = Wrap(_popupIndex, static_cast<int>(popups.size()));
  for (std::size_t k = 0; k < popups.size(); ++k) {
    engine::GameObject* root = popups[k].root.Get();
    if (root == nullptr) {
      WarnOnce(Warn::PopupRef, fmt::format("목록 팝업 {}에 루트가 없어 그 디자인은 보이지 않습니다.", popups[k].key));
      continue;
    }
    // Both conditions must hold, so a closed popup deactivates the present roots and an open one
    // shows a single design.
    engine::SetActive(*root, _popupOpen && static_cast<int>(k) == _popupIndex);
  }
  RebuildStatus();
}

void AchievementMockupDriver::ResetList() {
  if (popups.empty()) return;
  engine::ScrollRect* scroll = popups[static_cast<std::size_t>(_popupIndex)].scroll.Get();
  if (scroll == nullptr) {
    WarnOnce(Warn::ScrollRef, "목록 팝업에 스크롤 뷰가 없어 목록을 처음으로 되돌리지 않습니다.");
    return;
  }
  // Stopped first, or leftover scroll motion could carry the content away from the top again. The
  // horizontal position is kept.
  scroll->StopMovement();
  if (engine::RectTransform* content = scroll->content()) {
    const engine::Vector2 at = content->anchoredPosition();
    content->SetAnchoredPosition({at.x, 0.0f});
  }
}

// Updates the localized labels before the playing toast, since its title may be one of them and is
// counted afterwards. Both lengths feed PhaseDuration, so a switch during typing also changes how
// long that phase lasts.
void AchievementMockupDriver::ApplyLanguage() {
  for (const auto& ref : _localizedTexts)
    if (AchievementMockupLocalizedText* t = ref.Get()) t->Apply(_korean);
  // Both indices are -1 while idle, so this test also guards the lookups below.
  if (_playingToast >= 0 && _playingEntry >= 0 && static_cast<std::size_t>(_playingToast) < toasts.size()) {
    const AchievementEntry& e = achievements[static_cast<std::size_t>(_playingEntry)];
    if (engine::Text* name = toasts[static_cast<std::size_t>(_playingToast)].nameText.Get()) {
      name->SetText(_korean ? e.nameKo : e.nameEn);
      _nameLength = motion::CharacterCount(name->text());
    }
    if (engine::Text* title = toasts[static_cast<std::size_t>(_playingToast)].title.Get())
      _titleLength = motion::CharacterCount(title->text());
  }
  RebuildStatus();
}

void AchievementMockupDriver::RebuildStatus() {
  engine::Text* status = statusText.Get();
  if (status == nullptr) {
    WarnOnce(Warn::StatusText, "상태 텍스트가 없어 현재 디자인 조합이 화면에 표시되지 않습니다.");
    return;
  }
  const std::string text = std::string(FixedLabelTexts::LABEL_ICON) + Label(trophyIcons, _iconIndex) + "\n" +
                           FixedLabelTexts::LABEL_POSITION + Label(trophyPositions, _positionIndex) + "\n" +
                           FixedLabelTexts::LABEL_POPUP + Label(popups, _popupIndex) + "\n" +
                           FixedLabelTexts::LABEL_TOAST + Label(toasts, _toastIndex) + "\n" +
                           FixedLabelTexts::LABEL_LANGUAGE +
                           (_korean ? FixedLabelTexts::LABEL_KOREAN : FixedLabelTexts::LABEL_ENGLISH) +
                           FixedLabelTexts::LABEL_HIDE;
  // Rewriting is skipped when nothing changed, as several callers rebuild the status more than
  // once for a single action.
  if (status->text() != text) status->SetText(text);
}

// Configured demo ids take precedence; without them the unlocked achievements are counted.
// DemoEntry makes the same choice, so the valid arguments for it are 0 to this count minus 1.
int AchievementMockupDriver::DemoCount() {
  int count = static_cast<int>(toastDemoIds.size());
  if (count == 0)
    count = static_cast<int>(std::count_if(achievements.begin(), achievements.end(),
                                           [](const AchievementEntry& e) { return e.unlocked; }));
  if (count == 0) WarnOnce(Warn::NoDemoSource, "데모 ID도 획득한 업적도 없어 토스트를 띄울 수 없습니다.");
  return count;
}

// Maps a demo position to an index in achievements, or -1 if the configured id is not found.
// Callers must check for -1 before queueing.
int AchievementMockupDriver::DemoEntry(int k) {
  if (!toastDemoIds.empty()) {
    const int id = toastDemoIds[static_cast<std::size_t>(k)];
    for (std::size_t i = 0; i < achievements.size(); ++i)
      if (achievements[i].id == id) return static_cast<int>(i);
    WarnOnce(Warn::DemoIdMissing, fmt::format("데모 ID {}인 업적이 없어 그 토스트는 건너뜁니다.", id));
    return -1;
  }
  // Finds the k-th unlocked entry. With unlocked flags yes, no, yes and k = 1, the first entry
  // raises seen to 1, the locked one leaves it there, and index 2 is returned.
  int seen = 0;
  for (std::size_t i = 0; i < achievements.size(); ++i)
    if (achievements[i].unlocked && seen++ == k) return static_cast<int>(i);
  return -1;
}

// The queue holds indices, so achievements must not shrink or be reordered while toasts wait. When
// the limit is reached the newest request is dropped; the toast on screen does not count, because
// it has already been popped.
void AchievementMockupDriver::Enqueue(int entry) {
  if (static_cast<int>(_toastQueue.size()) >= MAX_TOAST_QUEUE) {
    WarnOnce(Warn::QueueFull, "토스트 대기열이 가득 차(32개) 새 토스트는 버려집니다.");
    return;
  }
  _toastQueue.push_back(entry);
}

void AchievementMockupDriver::PlayOneToast() {
  const int count = DemoCount();
  if (count == 0) return;
  const int k = Wrap(_nextSingleToast, count);
  // The cursor moves on even if the entry turns out to be missing, so one bad id cannot block the
  // following presses. It is wrapped at the next use: a count of 3 plays 0, 1, 2, 0.
  _nextSingleToast = k + 1;
  if (const int entry = DemoEntry(k); entry >= 0) Enqueue(entry);
}

// Queues the demo entries in order, as many as DemoCount reports, and leaves the single-toast
// cursor untouched.
void AchievementMockupDriver::PlayThreeToasts() {
  const int count = DemoCount();
  for (int k = 0; k < count; ++k)
    if (const int entry = DemoEntry(k); entry >= 0) Enqueue(entry);
}

// Lists the references that ApplyToastVisuals dereferences without a check. The sparkle template
// is left out because BurstSparkles can do without it.
bool AchievementMockupDriver::ToastRefsAlive(const ToastVariant& t) const {
  return t.root.Get() && t.group.Get() && t.body.Get() && t.icon.Get() && t.title.Get() && t.nameText.Get();
}

// Needs a non-empty queue and is called while idle. On success it fills in the texts, shows the
// root and enters the In phase; on failure the phase stays Idle and the caller may try the next
// entry.
bool AchievementMockupDriver::StartNextToast() {
  if (toasts.empty()) {
    WarnOnce(Warn::NoToasts, "획득 연출 디자인이 없어 대기 중인 토스트를 모두 버립니다.");
    _toastQueue.clear();
    return false;
  }
  const int entry = _toastQueue.front();
  // Popped before the reference check, so a broken design uses up the entry. Together with the
  // clear above, this guarantees that the loop in StepToast ends.
  _toastQueue.pop_front();
  _toastIndex = Wrap(_toastIndex, static_cast<int>(toasts.size()));
  const ToastVariant& t = toasts[static_cast<std::size_t>(_toastIndex)];
  if (!ToastRefsAlive(t)) {
    WarnOnce(Warn::ToastRef, fmt::format("획득 연출 {}에 빠진 참조가 있어 그 토스트는 건너뜁니다.", t.key));
    return false;
  }
  const AchievementEntry& e = achievements[static_cast<std::size_t>(entry)];
  if (e.iconActive) t.icon.Get()->SetSprite(e.iconActive);
  else WarnOnce(Warn::ToastIconSprite, fmt::format("업적 {}에 아이콘이 없어 토스트 아이콘은 그대로입니다.", e.id));
  t.nameText.Get()->SetText(_korean ? e.nameKo : e.nameEn);
  // Counted after the name has been set, because the typing time depends on the texts actually
  // shown.
  _titleLength = motion::CharacterCount(t.title.Get()->text());
  _nameLength = motion::CharacterCount(t.nameText.Get()->text());
  // CrtTyping opens with no characters visible and reveals them later; the other motions show the
  // full text from the start.
  const int visible = t.motion == ToastMotion::CrtTyping ? 0 : ALL_VISIBLE;
  t.title.Get()->SetMaxVisibleCharacters(visible);
  t.nameText.Get()->SetMaxVisibleCharacters(visible);
  engine::SetActive(t.root.Get()->gameObject(), true);
  _playingToast = _toastIndex;
  _playingEntry = entry;
  _phase = ToastPhase::In;
  _phaseTime = 0.0f;
  return true;
}

float AchievementMockupDriver::PhaseDuration() const {
  switch (_phase) {
    case ToastPhase::In: return toastInDuration;
    case ToastPhase::Typing:
      // Title and name are typed within one phase: 5 + 7 characters at a speed of 20 take 0.6. A
      // speed of zero or less gives 0, which skips typing and avoids the division.
      return typingSpeed <= 0.0f ? 0.0f : static_cast<float>(_titleLength + _nameLength) / typingSpeed;
    case ToastPhase::Hold: return toastHoldDuration;
    case ToastPhase::Out: return toastOutDuration;
    case ToastPhase::Gap: return toastQueueGap;
    case ToastPhase::Idle: break;
  }
  return 0.0f;
}

void AchievementMockupDriver::EnterNextPhase() {
  const ToastVariant& t = toasts[static_cast<std::size_t>(_playingToast)];
  switch (_phase) {
    case ToastPhase::In:
      // The burst belongs to the moment the toast arrives, so it runs on leaving In and not on
      // entering it.
      if (t.motion == ToastMotion::PunchSparkle) BurstSparkles(t);
      _phase = t.motion == ToastMotion::CrtTyping ? ToastPhase::Typing : ToastPhase::Hold;
      break;
    case ToastPhase::Typing: _phase = ToastPhase::Hold; break;
    case ToastPhase::Hold: _phase = ToastPhase::Out; break;
    case ToastPhase::Out:
      // _playingToast is still needed here and stays set through the gap; it is reset when the gap
      // ends.
      HideToast(static_cast<std::size_t>(_playingToast));
      _phase = ToastPhase::Gap;
      break;
    case ToastPhase::Gap:
    case ToastPhase::Idle:
      _phase = ToastPhase::Idle;
      _playingToast = -1;
      _playingEntry = -1;
      break;
  }
}

void AchievementMockupDriver::StepToast(float dt) {
  // Failed starts leave the phase idle, so the loop goes on to the next entry until one starts or
  // the queue is empty.
  if (_phase == ToastPhase::Idle) {
    while (_phase == ToastPhase::Idle && !_toastQueue.empty()) StartNextToast();
    if (_phase == ToastPhase::Idle) return;
    // Applied at once, so the toast takes its opening pose in the frame it is activated and does
    // not appear at rest first.
    ApplyToastVisuals();
    return;
  }
  const bool playing = _phase != ToastPhase::Gap;
  // The objects may have been destroyed while the toast was playing. It is then abandoned and the
  // state returns to idle, ready for the next entry. The gap uses none of these references and
  // skips the check.
  if (playing && !ToastRefsAlive(toasts[static_cast<std::size_t>(_playingToast)])) {
    ClearSparkles();
    _phase = ToastPhase::Idle;
    _playingToast = -1;
    _playingEntry = -1;
    return;
  }
  _phaseTime += dt;
  // Surplus time carries over: with an In duration of 0.25 and a phase time of 0.30, the next
  // phase starts at 0.05. A long frame can cross several phases, and phases of zero length pass
  // immediately.
  while (_phase != ToastPhase::Idle && _phaseTime >= PhaseDuration()) {
    // Subtract before switching, since PhaseDuration answers for the current phase.
    _phaseTime -= PhaseDuration();
    EnterNextPhase();
  }
  // Idle has no playing index to look up, and in the gap the toast has already been hidden and
  // reset.
  if (_phase != ToastPhase::Idle && _phase != ToastPhase::Gap) ApplyToastVisuals();
}

// Computes the pose from the phase and its time alone, starting from the rest position on each
// call, so offsets such as the shake do not build up over frames. Callers must have verified the
// references and must not be in Idle or Gap.
void AchievementMockupDriver::ApplyToastVisuals() {
  const ToastVariant& t = toasts[static_cast<std::size_t>(_playingToast)];
  engine::RectTransform& root = *t.root.Get();
  engine::RectTransform& body = *t.body.Get();
  engine::CanvasGroup& group = *t.group.Get();
  const engine::Vector2 rest = _toastRestPositions[static_cast<std::size_t>(_playingToast)];
  const float hidden = motion::HiddenY(rest.y, root.rect().height);
  const float p = motion::Progress(_phaseTime, PhaseDuration());
  engine::Vector2 at = rest;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float alpha = 1.0f;
  switch (t.motion) {
    case ToastMotion::Slide:
    case ToastMotion::PunchSparkle:
      // Slide and PunchSparkle differ on entry and during Hold but share the exit. A Slide toast
      // on Hold matches no branch and keeps the neutral values set above.
      if (_phase == ToastPhase::In) {
        at.y = t.motion == ToastMotion::Slide ? motion::SlideInY(hidden, rest.y, p)
                                              : motion::OvershootInY(hidden, rest.y, p, slideOvershoot);
      } else if (_phase == ToastPhase::Out) {
        at.y = motion::SlideOutY(hidden, rest.y, p);
        alpha = 1.0f - p;
      } else if (_phase == ToastPhase::Hold && t.motion == ToastMotion::PunchSparkle) {
        // The punch and the shake both run on the Hold time, so they begin as the toast lands.
        scaleX = scaleY = motion::PunchScale(_phaseTime, punchDuration, punchStrength, punchVibrato);
        const motion::Offset shake = motion::Shake(_phaseTime, shakeDuration, shakeStrength, shakeFrequency);
        at.x += shake.x;
        at.y += shake.y;
      }
      break;
    case ToastMotion::CrtTyping: {
      // This motion leaves the root at rest and works on the body's vertical scale, from a thin
      // line to full height and back. Typing and Hold keep the full scale of 1.
      const float e = motion::CrtLineScale(crtLineHeight, body.rect().height);
      if (_phase == ToastPhase::In) {
        scaleY = motion::CrtOpenScale(e, p);
        alpha = motion::CrtFlickerAlpha(crtFlickerRate, _phaseTime, crtFlickerMinAlpha);
      } else if (_phase == ToastPhase::Typing) {
        const motion::Typed typed = motion::TypedCharacters(typingSpeed, _phaseTime, _titleLength, _nameLength);
        t.title.Get()->SetMaxVisibleCharacters(typed.title);
        t.nameText.Get()->SetMaxVisibleCharacters(typed.name);
      } else if (_phase == ToastPhase::Hold) {
        // The last typing frame can fall short of the final characters, and a typing time of zero
        // skips that phase, so the complete text is revealed here.
        t.title.Get()->SetMaxVisibleCharacters(ALL_VISIBLE);
        t.nameText.Get()->SetMaxVisibleCharacters(ALL_VISIBLE);
      } else if (_phase == ToastPhase::Out) {
        const motion::ScaleAlpha c = motion::CrtClose(e, p, crtCollapseRatio);
        scaleY = c.scale;
        alpha = c.alpha;
      }
      break;
    }
  }
  root.SetAnchoredPosition(at);
  body.SetLocalScale({scaleX, scaleY, 1.0f});
  group.SetAlpha(alpha);
}

// Restores position, scale, alpha and visible characters as well as hiding the root, because the
// next toast may use the same design with another phase history.
void AchievementMockupDriver::HideToast(std::size_t design) {
  const ToastVariant& t = toasts[design];
  if (engine::RectTransform* root = t.root.Get()) {
    root->SetAnchoredPosition(_toastRestPositions[design]);
    engine::SetActive(root->gameObject(), false);
  }
  if (engine::RectTransform* body = t.body.Get()) body->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (engine::CanvasGroup* group = t.group.Get()) group->SetAlpha(1.0f);
  if (engine::Text* title = t.title.Get()) title->SetMaxVisibleCharacters(ALL_VISIBLE);
  if (engine::Text* name = t.nameText.Get()) name->SetMaxVisibleCharacters(ALL_VISIBLE);
  ClearSparkles();
}

// Starts a burst from a pool that grows to the largest count requested and is reused afterwards.
// Without a template the toast still plays, only without sparkles.
void AchievementMockupDriver::BurstSparkles(const ToastVariant& t) {
  int count = sparkleCount;
  if (count <= 0) return;
  if (count > MAX_SPARKLES) {
    WarnOnce(Warn::SparkleClamp, "반짝이 수가 256개를 넘어 256개만 만듭니다.");
    count = MAX_SPARKLES;
  }
  engine::Image* templ = t.sparkleTemplate.Get();
  if (templ == nullptr) {
    WarnOnce(Warn::SparkleTemplate, fmt::format("획득 연출 {}에 반짝이 템플릿이 없어 반짝이 없이 튕깁니다.", t.key));
    return;
  }
  // The pool copies one template's sprite, layer, size and parent. A different template means
  // those objects do not fit, so they are destroyed and built anew.
  if (_sparklePoolTemplate.Get() != templ) {
    for (const auto& s : _sparkles)
      if (engine::GameObject* g = s.Get()) engine::Destroy(g);
    _sparkles.clear();
    _sparkleImages.clear();
    _sparklePoolTemplate = templ;
  }
  engine::GameObject& templateObject = templ->gameObject();
  engine::SetActive(templateObject, false);
  engine::Transform* parent = engine::TransformOf(templateObject).parent();
  auto* templateRect = dynamic_cast<engine::RectTransform*>(&engine::TransformOf(templateObject));
  while (static_cast<int>(_sparkles.size()) < count) {
    engine::GameObject& g = engine::CreateUIObject(fmt::format("Sparkle_{}", _sparkles.size()), parent);
    engine::SetLayer(g, engine::LayerOf(templateObject));
    engine::SetActive(g, false);
    auto& image = engine::AddComponentTo<engine::Image>(g);
    image.SetSprite(templ->sprite());
    image.SetRaycastTarget(false);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&engine::TransformOf(g)); rect && templateRect) {
      rect->SetSizeDelta(templateRect->sizeDelta());
      const engine::Vector2 pivot =
          parent && dynamic_cast<engine::RectTransform*>(parent) ? dynamic_cast<engine::RectTransform*>(parent)->pivot()
                                                                  : engine::Vector2(0.5f, 0.5f);
      // Both anchors sit on the parent's pivot, or on (0.5, 0.5) if the parent has no
      // RectTransform, so the positions written by StepSparkles are measured from that point.
      rect->SetAnchorMin(pivot);
      rect->SetAnchorMax(pivot);
    }
    _sparkles.emplace_back(&g);
    _sparkleImages.emplace_back(&image);
  }
  const std::size_t n = _sparkles.size();
  // These arrays run parallel to the pool: index i describes the same sparkle in each, so they are
  // resized together.
  _sparklePosition.resize(n);
  _sparkleVelocity.resize(n);
  _sparkleAge.resize(n);
  _sparkleLife.resize(n);
  _sparkleColor.resize(n);
  auto* parentRect = dynamic_cast<engine::RectTransform*>(parent);
  const engine::Rect area = parentRect ? parentRect->rect() : t.root.Get()->rect();
  for (std::size_t i = 0; i < n; ++i) {
    engine::GameObject* g = _sparkles[i].Get();
    if (g == nullptr) continue;
    // The pool can be larger than this burst. With 40 objects and a count of 24, slots 24 to 39
    // are switched off, as StepSparkles does not visit them.
    if (static_cast<int>(i) >= count) {
      engine::SetActive(*g, false);
      continue;
    }
    engine::Vector2 at;
    engine::Vector2 normal;
    const float u = engine::Random::Value();
    // Picks an edge, then u places the point along it. For an area at (-100, -30) sized 200 by 60,
    // u = 0.25 on the top edge gives (-50, 30). The normal points outwards.
    switch (engine::Random::Range(0, 4)) {
      case 0: at = {area.x + u * area.width, area.y + area.height}; normal = {0, 1}; break;
      case 1: at = {area.x + u * area.width, area.y}; normal = {0, -1}; break;
      case 2: at = {area.x, area.y + u * area.height}; normal = {-1, 0}; break;
      default: at = {area.x + area.width, area.y + u * area.height}; normal = {1, 0}; break;
    }
    const float s = engine::Random::Range(-sparkleSpread, sparkleSpread);
    // The second term is the edge direction, so s tilts the flight sideways: normal (0, 1) with s
    // = 0.5 gives (-0.5, 1). Normalizing afterwards keeps the tilt from changing the speed.
    engine::Vector2 dir = normal + engine::Vector2(-normal.y, normal.x) * s;
    dir = dir.normalized();
    const float speed = engine::Random::Range(sparkleSpeedMin, sparkleSpeedMax);
    _sparklePosition[i] = at;
    _sparkleVelocity[i] = dir * speed;
    _sparkleAge[i] = 0.0f;
    // Jitter only shortens life: 0.8 with a draw of 0.25 becomes 0.6. The lower bound matters
    // because StepSparkles divides by this value.
    _sparkleLife[i] =
        std::max(MIN_SPARKLE_LIFE, sparkleLifetime * (1.0f - engine::Random::Range(0.0f, sparkleLifetimeJitter)));
    _sparkleColor[i] = engine::Random::Value() < SPARKLE_COLOR_A_PROBABILITY ? sparkleColorA : sparkleColorB;
    const float scale =
        engine::Random::Value() < SPARKLE_LARGE_PROBABILITY ? SPARKLE_LARGE_SCALE : SPARKLE_SMALL_SCALE;
    engine::TransformOf(*g).SetLocalScale({scale, scale, 1.0f});
    engine::SetActive(*g, true);
  }
  _activeSparkles = count;
  // A step of zero length writes the starting positions and colours without ageing anything. The
  // count has to be set first, or the call would return immediately.
  StepSparkles(0.0f);
}

void AchievementMockupDriver::StepSparkles(float dt) {
  if (_activeSparkles == 0) return;
  int alive = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(_activeSparkles) && i < _sparkles.size(); ++i) {
    engine::GameObject* g = _sparkles[i].Get();
    engine::Image* image = _sparkleImages[i].Get();
    if (g == nullptr || image == nullptr || !engine::ActiveSelf(*g)) continue;
    _sparkleAge[i] += dt;
    // The used fraction of the lifetime, which also drives the fade: at age 0.3 of 0.6 the alpha
    // is halved.
    const float life = _sparkleAge[i] / _sparkleLife[i];
    if (life >= 1.0f) {
      engine::SetActive(*g, false);
      continue;
    }
    _sparklePosition[i] += _sparkleVelocity[i] * dt;
    // Clamped so that a long frame stops the sparkle and does not reverse it: drag 3 with dt 0.5
    // would otherwise give a factor of -0.5.
    _sparkleVelocity[i] *= std::max(0.0f, 1.0f - sparkleDrag * dt);
    // Only the displayed position is rounded. The stored one keeps its fraction, so slow sparkles
    // still make progress.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&engine::TransformOf(*g)))
      rect->SetAnchoredPosition({motion::RoundHalfEven(_sparklePosition[i].x), motion::RoundHalfEven(_sparklePosition[i].y)});
    engine::Color c = _sparkleColor[i];
    c.a *= 1.0f - life;
    image->SetColor(c);
    ++alive;
  }
  // Lets later calls return early until the next burst.
  if (alive == 0) _activeSparkles = 0;
}

// Hides the sparkles but keeps the objects for reuse.
void AchievementMockupDriver::ClearSparkles() {
  for (const auto& s : _sparkles)
    if (engine::GameObject* g = s.Get()) engine::SetActive(*g, false);
  _activeSparkles = 0;
}

// Advances while a popup is open; the offset survives closing, so the stripe resumes where it
// stopped. A design without a stripe is accepted silently.
void AchievementMockupDriver::StepStripe(float dt) {
  if (!_popupOpen || popups.empty()) return;
  const PopupVariant& popup = popups[static_cast<std::size_t>(_popupIndex)];
  engine::RawImage* stripe = popup.flowingStripe.Get();
  if (stripe == nullptr) return;
  _stripeOffset = _stripeOffset + stripeFlowSpeed * dt;
  // Keeps the offset within one texture width: 1.03 becomes 0.03, and with a negative speed -0.02
  // becomes 0.98. It therefore does not lose precision by growing over time.
  _stripeOffset -= std::floor(_stripeOffset);
  int width = 0;
  int height = 0;
  if (const auto& tex = stripe->texture()) {
    width = tex->width;
    height = tex->height;
  } else if (const auto& rt = stripe->renderTexture()) {
    width = rt->width();
    height = rt->height();
  }
  if (width <= 0 || height <= 0) {
    WarnOnce(Warn::StripeTexture,
             fmt::format("목록 팝업 {}의 흐르는 줄무늬 {}에 텍스처가 없어 줄무늬가 흐르지 않습니다.", popup.key,
                         stripe->name()));
    return;
  }
  // The lower bound prevents a division by zero in the UV size.
  const float texel = std::max(MIN_STRIPE_TEXEL, stripeTexelSize);
  const engine::Rect r = stripe->rectTransform() ? stripe->rectTransform()->rect() : engine::Rect();
  // The UV size is the number of repeats that keeps a texel at a fixed size: a width of 400 with
  // texel 2 and a texture 20 wide gives 10. Negating the offset moves the pattern to the right as
  // it grows.
  stripe->SetUvRect({-_stripeOffset, 0.0f, r.width / (texel * static_cast<float>(width)),
                     r.height / (texel * static_cast<float>(height))});
}
