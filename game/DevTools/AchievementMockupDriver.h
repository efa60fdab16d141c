/*
 * Declares a behaviour that holds the chosen design indices, a toast playback state and a sparkle
 * pool. Entries wait in a deque, while the phase, its elapsed time and the playing entry describe
 * the toast on screen. Durations are in seconds, and the tuning fields match parameters of the
 * AchievementMockupMotion functions, which hold no state of their own.
 */
#pragma once
// Runs the achievement-screen design review: shows one trophy icon at one position, one list
// popup design and one unlock-toast design at a time, flips through each by key or button,
// plays queued toasts in their motion style and switches the texts between Korean and
// English. Every timing uses the unscaled frame time. A missing reference is warned about
// once and its part left out.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/DevTools/AchievementMockupTypes.h"

// A forward declaration is enough because the class appears here only as a Ref argument; code that
// calls Apply must include its header.
class AchievementMockupLocalizedText;

class AchievementMockupDriver : public engine::Behaviour {
 public:
  static constexpr int MAX_TOAST_QUEUE = 32;
  static constexpr int MAX_SPARKLES = 256;
  // HiddenY adds its own literal 8, so changing this constant alone does not move the position
  // that function returns.
  static constexpr float HIDDEN_MARGIN = 8.0f;
  static constexpr int ALL_VISIBLE = 99999;
  static constexpr float MIN_STRIPE_TEXEL = 0.01f;
  // Shake and CrtFlickerAlpha use literals equal to this value, the frequency ratio and the dark
  // probability, so edits must be made in both places.
  static constexpr float SHAKE_Y_AMPLITUDE = 0.5f;
  static constexpr float SHAKE_Y_FREQUENCY_RATIO = 1.37f;
  static constexpr float FLICKER_DARK_PROBABILITY = 0.5f;
  static constexpr float SPARKLE_SMALL_SCALE = 1.0f;
  static constexpr float SPARKLE_LARGE_SCALE = 2.0f;
  static constexpr float SPARKLE_LARGE_PROBABILITY = 0.5f;
  static constexpr float SPARKLE_COLOR_A_PROBABILITY = 0.5f;
  static constexpr float MIN_SPARKLE_LIFE = 0.01f;
  static constexpr float SILENT_SFX_VOLUME = 0.001f;

  std::vector<AchievementEntry> achievements;
  std::vector<int> toastDemoIds{10, 20, 30};
  std::vector<IconVariant> trophyIcons;
  std::vector<PositionVariant> trophyPositions;
  std::vector<PopupVariant> popups;
  std::vector<ToastVariant> toasts;
  engine::Ref<engine::GameObject> controlsPanel;
  engine::Ref<engine::Text> statusText;
  StartLanguage startLanguage = StartLanguage::FollowGame;

  // With the defaults, In, Hold, Out and Gap add up to 0.35 + 2.2 + 0.3 + 0.25 = 3.1 seconds,
  // without Typing.
  float toastInDuration = 0.35f;
  float toastHoldDuration = 2.2f;
  float toastOutDuration = 0.3f;
  float toastQueueGap = 0.25f;
  // Fed to OvershootInY, 1.7 carries the toast about 10% of its travel past the rest position,
  // near p = 0.58; 0 gives the plain ease out.
  float slideOvershoot = 1.7f;
  float punchStrength = 0.15f;
  float punchDuration = 0.4f;
  // Sine cycles within punchDuration, not per second: PunchScale swings twice in 0.4 seconds.
  float punchVibrato = 2.0f;
  float shakeStrength = 6.0f;
  float shakeDuration = 0.25f;
  // Cycles per second, unlike punchVibrato: 22 over 0.25 seconds gives 5.5 swings on x.
  float shakeFrequency = 22.0f;
  int sparkleCount = 14;
  float sparkleSpeedMin = 120.0f;
  float sparkleSpeedMax = 320.0f;
  float sparkleLifetime = 0.6f;
  float sparkleLifetimeJitter = 0.4f;
  float sparkleSpread = 0.7f;
  float sparkleDrag = 3.0f;
  engine::Color sparkleColorA{254.0f / 255.0f, 193.0f / 255.0f, 0.0f, 1.0f};
  engine::Color sparkleColorB = engine::Color::white;
  float crtLineHeight = 2.0f;
  float crtFlickerRate = 24.0f;
  float crtFlickerMinAlpha = 0.25f;
  // Share of the closing phase spent collapsing; 0.6 of a 0.3 second phase is 0.18 seconds of
  // collapse, then 0.12 of fading.
  float crtCollapseRatio = 0.6f;
  float typingSpeed = 28.0f;
  float stripeFlowSpeed = 0.6f;
  float stripeTexelSize = 2.0f;

  void NextTrophyIcon();
  void NextTrophyPosition();
  void NextPopupVariant();
  void NextToastVariant();
  void TogglePopup();
  void OpenPopup();
  void ClosePopup();
  void PlayOneToast();
  // Queues every demo toast (three with the default ids).
  void PlayThreeToasts();
  void ToggleLanguage();
  void ToggleControls();

  bool IsKorean() const { return _korean; }
  bool IsPopupOpen() const { return _popupOpen; }
  ToastPhase Phase() const { return _phase; }
  int PlayingEntry() const { return _playingEntry; }
  int QueuedToasts() const { return static_cast<int>(_toastQueue.size()); }
  int ActiveSparkles() const { return _activeSparkles; }
  // Warn values are single bits up to 1 << 22, so they fit this mask; Warn::None gives false.
  bool HasWarned(Warn w) const { return (_warned & static_cast<std::uint32_t>(w)) != 0; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void WarnOnce(Warn w, const std::string& text);
  void ReadKeys();
  void ApplyTrophyButton();
  void ApplyPopups();
  void ResetList();
  void ApplyLanguage();
  void RebuildStatus();
  int DemoCount();
  int DemoEntry(int k);
  void Enqueue(int entry);
  void StepToast(float dt);
  bool StartNextToast();
  // Being const, this cannot call WarnOnce, so a warning about a dead reference has to come from
  // the caller.
  bool ToastRefsAlive(const ToastVariant& t) const;
  float PhaseDuration() const;
  void EnterNextPhase();
  void ApplyToastVisuals();
  void HideToast(std::size_t design);
  void BurstSparkles(const ToastVariant& t);
  void StepSparkles(float dt);
  void ClearSparkles();
  void StepStripe(float dt);

  std::uint32_t _warned = 0;
  bool _korean = true;
  int _iconIndex = 0;
  int _positionIndex = 0;
  int _popupIndex = 0;
  int _toastIndex = 0;
  bool _popupOpen = false;
  int _nextSingleToast = 0;
  float _stripeOffset = 0.0f;
  std::vector<engine::Ref<AchievementMockupLocalizedText>> _localizedTexts;
  std::deque<int> _toastQueue;
  ToastPhase _phase = ToastPhase::Idle;
  float _phaseTime = 0.0f;
  // Both start at -1, which is no valid vector index, to match the Idle phase.
  int _playingToast = -1;
  int _playingEntry = -1;
  // TypedCharacters splits its count across these two lengths, so they need to be code points, not
  // bytes.
  int _titleLength = 0;
  int _nameLength = 0;
  std::vector<engine::Vector2> _toastRestPositions;
  std::vector<engine::Ref<engine::GameObject>> _sparkles;
  std::vector<engine::Ref<engine::Image>> _sparkleImages;
  engine::Ref<engine::Image> _sparklePoolTemplate;
  // Parallel vectors: one sparkle has the same index in each, so their sizes must stay in step.
  std::vector<engine::Vector2> _sparklePosition;
  std::vector<engine::Vector2> _sparkleVelocity;
  std::vector<float> _sparkleAge;
  std::vector<float> _sparkleLife;
  std::vector<engine::Color> _sparkleColor;
  int _activeSparkles = 0;
};
