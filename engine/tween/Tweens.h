#pragma once
// Making tweens: the generic getter/setter tween, sequences, and shortcuts for the
// engine's own components. Every tween made here starts with TweenManager's defaults
// (OutQuad, auto-kill, scaled time) and is updated from the next frame on; shortcuts are
// linked to their component (killed with it) and target it for Kill(target).
//
//   auto t = Tweens::Move(transform, {3, 0, 0}, 0.5f);
//   t->SetEase(Ease::OutBack).OnComplete([] { ... });
//   auto s = Tweens::NewSequence();
//   s->Append(Tweens::Scale(transform, 1.2f, 0.1f)).Append(Tweens::Scale(transform, 1.0f, 0.1f));
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;

class Tweens {
 public:
  template <class T>
  static std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(const T&)> setter,
                                        T endValue, float duration) {
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    Register(tween);
    return tween;
  }
  static std::shared_ptr<Sequence> NewSequence();

  // Transform: world or local position, scale, rotation (Euler degrees, short way round).
  static TweenPtr Move(Transform& transform, Vector3 endValue, float duration);
  static TweenPtr LocalMove(Transform& transform, Vector3 endValue, float duration);
  static TweenPtr Scale(Transform& transform, Vector3 endValue, float duration);
  static TweenPtr Scale(Transform& transform, float endValue, float duration);
  static TweenPtr Rotate(Transform& transform, Vector3 endEuler, float duration);
  static TweenPtr LocalRotate(Transform& transform, Vector3 endEuler, float duration);
  // RectTransform: anchored position and size delta.
  static TweenPtr AnchorPos(RectTransform& rect, Vector2 endValue, float duration);
  static TweenPtr SizeDelta(RectTransform& rect, Vector2 endValue, float duration);
  // UI graphics: alpha alone (colour channels kept) or the whole colour.
  static TweenPtr Fade(Graphic& graphic, float endAlpha, float duration);
  static TweenPtr ColorTo(Graphic& graphic, Color endValue, float duration);
  static TweenPtr Fade(CanvasGroup& group, float endAlpha, float duration);
  // Sprite renderers: alpha alone or the whole tint.
  static TweenPtr Fade(SpriteRenderer& sprite, float endAlpha, float duration);
  static TweenPtr ColorTo(SpriteRenderer& sprite, Color endValue, float duration);
  // Typewriter: sets the text and reveals its shown characters (tags stay whole; they
  // are not counted) from none to all over the duration.
  static TweenPtr Reveal(Text& text, std::string value, float duration);
  // Reveals the text already set.
  static TweenPtr Reveal(Text& text, float duration);

  // By target: the tweens whose target is the object or one of its components.
  static int Kill(const Object& target, bool complete = false) {
    return TweenManager::instance().Kill(target, complete);
  }
  static int Complete(const Object& target) { return TweenManager::instance().Complete(target); }
  static int KillAll(bool complete = false) { return TweenManager::instance().KillAll(complete); }
  static TweenDefaults& Defaults() { return TweenManager::instance().defaults; }

 private:
  static void Register(const TweenPtr& tween);
  template <class T>
  static std::shared_ptr<Tweener<T>> Linked(const Object& target, std::function<T()> getter,
                                            std::function<void(const T&)> setter, T endValue,
                                            float duration) {
    auto tween = To<T>(std::move(getter), std::move(setter), endValue, duration);
    tween->SetLink(target);
    tween->SetTarget(target);
    return tween;
  }
};

}  // namespace engine
