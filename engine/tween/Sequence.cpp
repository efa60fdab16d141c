/*
 * Builds a timeline of tweens and callbacks and plays it by moving each child to its own local
 * time. Adding a tween goes through Adopt, which claims it, then Place, which fixes its start and
 * extends the total length. ApplyLocal compares the new time with shown_ to choose a direction and
 * find the callbacks passed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

Sequence::Sequence() { SetEase(Ease::Linear); }

bool Sequence::Adopt(const TweenPtr& tween) {
  if (!tween || tween.get() == this) return false;
  if (!tween->IsActive() || tween->IsInSequence() || tween->started_) {
    Log::Warning("Sequence: only a new tween that is in no other sequence can be added; ignored");
    return false;
  }
  if (tween->loops_ < 0) {
    Log::Warning("Sequence: a tween that loops without end plays once inside a sequence");
    // An endless child has infinite duration, which would make the sequence's own length infinite.
    tween->loops_ = 1;
  }
  tween->parent_ = this;
  return true;
}

void Sequence::Place(float at, const TweenPtr& tween) {
  if (!(at >= 0.0f)) at = 0.0f;
  // Delay and loops are read here, so set them before adding the tween. With duration_ at 2,
  // appending a 1 s tween delayed by 0.5 starts it at 2.5 and ends the timeline at 3.5, while a
  // following Join counts from 2.
  const float start = at + tween->delay_;
  tween->delayLeft_ = 0.0;
  children_.push_back({start, tween, nullptr});
  lastStart_ = at;
  duration_ = std::max(duration_, start + tween->Duration(true));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  if (Adopt(tween)) Place(duration_, tween);
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  if (Adopt(tween)) Place(lastStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween) {
  if (Adopt(tween)) Place(atPosition, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (std::isfinite(seconds) && seconds > 0.0f) duration_ += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
  if (!callback) return *this;
  if (!(atPosition >= 0.0f)) atPosition = 0.0f;
  children_.push_back({atPosition, nullptr, std::move(callback)});
  duration_ = std::max(duration_, atPosition);
  return *this;
}

void Sequence::ApplyLocal(float local, int /*loopIndex*/) {
  double mapped = local;
  if (duration_ > 0.0f) mapped = static_cast<double>(EaseProgress(local / duration_)) * duration_;
  const double previous = shown_;
  shown_ = mapped;
  if (mapped >= previous) {
    for (std::size_t i = 0; i < children_.size() && IsActive(); ++i) {
      // Copies throughout: a callback may append to this sequence.
      const float at = children_[i].at;
      if (!children_[i].tween) {
        // Excludes the previous time and includes the new one, so a callback landing exactly on a
        // step fires once. The initial shown_ of -1 lets one at time 0 fire.
        if (at > previous && at <= mapped) {
          auto callback = children_[i].callback;
          Call(callback);
        }
        continue;
      }
      TweenPtr child = children_[i].tween;
      const double childPos = mapped - at;
      if (childPos < 0.0) continue;
      const double full = child->Duration(true);
      // A child already at its end is skipped, since GotoFull would apply its end value and raise
      // its update callback again.
      if (child->complete_ && child->position_ >= full && childPos >= full) continue;
      child->GotoFull(std::min(childPos, full));
    }
  } else {
    // Runs in reverse so that earlier children are applied last and their values win.
    for (std::size_t i = children_.size(); i-- > 0 && IsActive();) {
      const float at = children_[i].at;
      if (!children_[i].tween) {
        if (at >= mapped && at < previous) {
          auto callback = children_[i].callback;
          Call(callback);
        }
        continue;
      }
      TweenPtr child = children_[i].tween;
      // Moving an unstarted child would start it.
      if (!child->started_) continue;
      const double full = child->Duration(true);
      child->GotoFull(std::clamp(mapped - at, 0.0, full));
    }
  }
}

void Sequence::RewindForLoop() {
  for (std::size_t i = children_.size(); i-- > 0;) {
    TweenPtr child = children_[i].tween;
    if (child && child->started_) child->GotoFull(0.0);
  }
  // Makes the next ApplyLocal run forwards and pass callbacks at time 0 again.
  shown_ = -1.0;
}

void Sequence::OnKilled() {
  // The list is emptied before any kill callback runs, so those callbacks cannot disturb this loop
  // through children_.
  auto children = std::move(children_);
  children_.clear();
  for (auto& c : children) {
    if (!c.tween) continue;
    c.tween->parent_ = nullptr;
    c.tween->OnKilled();
    c.tween->RaiseAndDrop();
  }
}

}  // namespace engine
