#pragma once
// The unlock toast of the phone build: a panel that slides in from the top edge, holds, and
// slides out, one achievement at a time from a queue of at most 32 waiting ids. It runs on
// unscaled time, so it plays through pauses and scene loads, and starts no earlier than
// firstToastDelay after its creation. The achievement manager owns it and enqueues every
// new unlock; the unlock itself is stored whether or not a toast shows.
//
//   toast->Enqueue(60);
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_Achievement_Toast : public engine::Behaviour {
 public:
  enum class Phase { Idle = 0, In = 1, Hold = 2, Out = 3, Gap = 4 };
  static constexpr std::size_t MAX_QUEUE = 32;

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> toastRoot;
  engine::Ref<engine::CanvasGroup> alphaGroup;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameText;

  int sortingOrder = 3100;
  float firstToastDelay = 0.6f;
  float slideInDuration = 0.35f;
  float holdDuration = 2.2f;
  float slideOutDuration = 0.3f;
  float hiddenOffset = 8;
  float queueGap = 0.25f;

  // Whether the reboot ending is playing (no toast starts then); set by whoever knows.
  static std::function<bool()> IsRebootPlaying;

  void Enqueue(int achievementId);
  // One frame of `dt` unscaled seconds at unscaled time `now` (the engine's Update calls it).
  void Step(float dt, double now);

  Phase GetPhase() const { return phase; }
  std::size_t QueuedCount() const { return queue.size(); }
  int ShownId() const { return shownId; }

  static float EaseOutCubic(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool TryStart(int achievementId);
  void SetPhase(Phase next);
  void ApplyVisual();
  void SetVisible(bool visible);
  float Progress(float duration) const;

  std::deque<int> queue;
  Phase phase = Phase::Idle;
  float phaseTime = 0;
  engine::Vector2 restPosition;
  bool hasRestPosition = false;
  double readyTime = 0;
  int shownId = 0;
  bool warnedRefs = false;
  bool warnedQueue = false;
  std::set<std::string> warnedIcons;
};
