/*
 * Fades a HUD panel while the player's screen position lies over it. Start collects the panels
 * once, pairing the image rectangles to test with the CanvasGroup whose alpha is changed.
 * LateUpdate then projects the player to the screen, asks Covers about those rectangles and moves
 * the alpha one step towards its target. Panels added after Start are not picked up.
 */
#include "content/stage/HudOcclusionFade.h"

#include <algorithm>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Ingame/IngameManager.h"

// Tests the centre and four points `margin` away along the axes. With margin 28, a ship 20 pixels
// left of the rectangle counts, since the point shifted right by 28 falls inside.
bool HudOcclusionFade::Covers(const engine::RectTransform& rect, engine::Vector2 screenPoint, float margin) {
  for (const engine::Vector2 offset : {engine::Vector2(0, 0), engine::Vector2(margin, 0), engine::Vector2(-margin, 0),
                                       engine::Vector2(0, margin), engine::Vector2(0, -margin)})
    if (engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint + offset, nullptr)) return true;
  return false;
}

void HudOcclusionFade::Start() {
  for (engine::Transform* child : transform().children()) {
    Panel panel;
    const auto face = [&panel](engine::Transform& t) {
      if (t.GetComponent<engine::Image>() && engine::RectTransformOf(t.gameObject()))
        panel.faces.emplace_back(engine::RectTransformOf(t.gameObject()));
    };
    face(*child);
    // A child's own image wins; grandchildren are looked at only without one, and a child with
    // neither gets no panel and no CanvasGroup.
    if (panel.faces.empty())
      for (engine::Transform* grandchild : child->children()) face(*grandchild);
    if (panel.faces.empty()) continue;
    engine::CanvasGroup* group = child->GetComponent<engine::CanvasGroup>();
    panel.group = group ? group : &engine::AddComponentTo<engine::CanvasGroup>(child->gameObject());
    panels_.push_back(std::move(panel));
  }
}

void HudOcclusionFade::LateUpdate() {
  const IngameManager* run = IngameManager::instance();
  const PlayerCharacterBehaviour* player = run ? run->Player() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  // Without a player or camera no panel counts as covered, so faded ones climb back to full alpha.
  bool haveShip = player && camera;
  engine::Vector2 ship;
  if (haveShip) {
    const engine::Vector3 p = camera->WorldToScreenPoint(player->transform().position());
    ship = engine::Vector2(p.x, p.y);
  }
  // At speed 6 and a 1/60 s frame the step is 0.1, so 1.0 falls to 0.3 in about seven frames; min
  // and max below prevent overshooting.
  const float step = fadeSpeed * engine::Time::unscaledDeltaTime();
  for (const Panel& panel : panels_) {
    engine::CanvasGroup* group = panel.group.Get();
    if (!group) continue;
    bool covered = false;
    for (const auto& face : panel.faces)
      if (haveShip && face && engine::ActiveInHierarchy(face->gameObject()) && Covers(*face, ship, margin))
        covered = true;
    const float target = covered ? fadedAlpha : 1.0f;
    const float a = group->alpha();
    if (a != target) group->SetAlpha(a < target ? std::min(target, a + step) : std::max(target, a - step));
  }
}
