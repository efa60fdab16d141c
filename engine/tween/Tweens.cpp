/*
 * Builds the ready-made tweens by wrapping a component's property in a getter and a setter. Each
 * shortcut goes through Linked, which calls To and so Register, and then ties the tween to its
 * component as link and target. Start values are not read here but when the tween starts, so a
 * shortcut may be made long before it plays. The setters hold plain pointers and rely on the link
 * to stop the tween once the component is destroyed.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Each end angle moved to within 180 degrees of its start.
void ShortestRotation(Vector3& start, Vector3& end) {
  // Works on each axis alone: from 350 to 10 the difference is +20, so the end becomes 370, and
  // from 10 to 350 it becomes -10. The tweener computes its change after this hook, so it sees the
  // moved end.
  for (int i = 0; i < 3; ++i) end[i] = start[i] + Mathf::DeltaAngle(start[i], end[i]);
}

}  // namespace

// Defaults go on before the caller gets the tween, so settings chained afterwards replace them.
void Tweens::Register(const TweenPtr& tween) {
  const TweenDefaults& d = TweenManager::instance().defaults;
  tween->SetEase(d.ease);
  tween->SetAutoKill(d.autoKill);
  tween->SetUpdate(d.ignoreTimeScale);
  tween->SetLoops(1, d.loopType);
  TweenManager::instance().Add(tween);
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  Register(sequence);
  // Must follow Register, which has just set the default ease. With that left on, the sequence's
  // whole timeline would be eased on top of its tweens' own easing.
  sequence->SetEase(Ease::Linear);
  return sequence;
}

// Writes a world position at each step, so a moving parent does not carry the object along while
// this plays. LocalMove works relative to the parent and does let it.
TweenPtr Tweens::Move(Transform& t, Vector3 endValue, float duration) {
  Transform* p = &t;
  return Linked<Vector3>(
      t, [p] { return p->position(); }, [p](const Vector3& v) { p->SetPosition(v); }, endValue, duration);
}

TweenPtr Tweens::LocalMove(Transform& t, Vector3 endValue, float duration) {
  Transform* p = &t;
  return Linked<Vector3>(
      t, [p] { return p->localPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, endValue,
      duration);
}

TweenPtr Tweens::Scale(Transform& t, Vector3 endValue, float duration) {
  Transform* p = &t;
  return Linked<Vector3>(
      t, [p] { return p->localScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, endValue, duration);
}

TweenPtr Tweens::Scale(Transform& t, float endValue, float duration) {
  return Scale(t, Vector3(endValue, endValue, endValue), duration);
}

TweenPtr Tweens::Rotate(Transform& t, Vector3 endEuler, float duration) {
  Transform* p = &t;
  auto tween = Linked<Vector3>(
      t, [p] { return p->eulerAngles(); }, [p](const Vector3& v) { p->SetRotation(Quaternion::Euler(v)); },
      endEuler, duration);
  // The hook exists only on the typed tweener, so it has to be set before the return turns the
  // pointer into a TweenPtr.
  tween->SetStartupHook(ShortestRotation);
  return tween;
}

TweenPtr Tweens::LocalRotate(Transform& t, Vector3 endEuler, float duration) {
  Transform* p = &t;
  auto tween = Linked<Vector3>(
      t, [p] { return p->localEulerAngles(); }, [p](const Vector3& v) { p->SetLocalEulerAngles(v); },
      endEuler, duration);
  tween->SetStartupHook(ShortestRotation);
  return tween;
}

TweenPtr Tweens::AnchorPos(RectTransform& r, Vector2 endValue, float duration) {
  RectTransform* p = &r;
  return Linked<Vector2>(
      r, [p] { return p->anchoredPosition(); }, [p](const Vector2& v) { p->SetAnchoredPosition(v); },
      endValue, duration);
}

TweenPtr Tweens::SizeDelta(RectTransform& r, Vector2 endValue, float duration) {
  RectTransform* p = &r;
  return Linked<Vector2>(
      r, [p] { return p->sizeDelta(); }, [p](const Vector2& v) { p->SetSizeDelta(v); }, endValue, duration);
}

TweenPtr Tweens::Fade(Graphic& g, float endAlpha, float duration) {
  Graphic* p = &g;
  return Linked<float>(
      g, [p] { return p->color().a; },
      [p](const float& a) {
        // The colour is read afresh at each step, so red, green and blue changed by other code
        // during the fade are kept.
        Color c = p->color();
        c.a = a;
        p->SetColor(c);
      },
      endAlpha, duration);
}

TweenPtr Tweens::ColorTo(Graphic& g, Color endValue, float duration) {
  // Writes alpha as well, so with a Fade on the same graphic the tween that updates later in the
  // frame decides the alpha.
  Graphic* p = &g;
  return Linked<Color>(
      g, [p] { return p->color(); }, [p](const Color& c) { p->SetColor(c); }, endValue, duration);
}

TweenPtr Tweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* p = &group;
  return Linked<float>(
      group, [p] { return p->alpha(); }, [p](const float& a) { p->SetAlpha(a); }, endAlpha, duration);
}

TweenPtr Tweens::Fade(SpriteRenderer& sprite, float endAlpha, float duration) {
  SpriteRenderer* p = &sprite;
  return Linked<float>(
      sprite, [p] { return p->color().a; },
      [p](const float& a) {
        Color c = p->color();
        c.a = a;
        p->SetColor(c);
      },
      endAlpha, duration);
}

TweenPtr Tweens::ColorTo(SpriteRenderer& sprite, Color endValue, float duration) {
  SpriteRenderer* p = &sprite;
  return Linked<Color>(
      sprite, [p] { return p->color(); }, [p](const Color& c) { p->SetColor(c); }, endValue, duration);
}

TweenPtr Tweens::Reveal(Text& text, std::string value, float duration) {
  text.SetText(std::move(value));
  // Hides the text at once, otherwise it would show in full until the tween's first step.
  text.SetMaxVisibleCharacters(0);
  return Reveal(text, duration);
}

TweenPtr Tweens::Reveal(Text& text, float duration) {
  Text* p = &text;
  // Counted when the tween is made, so the text must be set by then, and text set later does not
  // change the count.
  const auto count = static_cast<float>(text.characterCount());
  // Shown characters are rounded down: 10 characters over 2 seconds give 2.5 after half a second,
  // so 2 show. The small addition lets 2.99995 count as 3. An empty text lifts the limit on the
  // first step, while a tween killed midway without completing leaves the text cut where it was.
  auto tween = Linked<float>(
      text, [] { return 0.0f; },
      [p, count](const float& shown) {
        // Once all shows, lift the limit so a later, longer text is not cut short.
        p->SetMaxVisibleCharacters(shown >= count ? 99999 : static_cast<int>(std::floor(shown + 1e-4f)));
      },
      count, duration);
  // Typing runs at an even pace unless the caller eases it.
  tween->SetEase(Ease::Linear);
  return tween;
}

}  // namespace engine
