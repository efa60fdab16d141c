/*
 * Builds the common stage of the development scenes: a camera over a grid with captions, plus a
 * test player that adds up the damage it takes. The builders create objects, attach components and
 * hand back a reference, so a scene sets the remaining fields afterwards, such as the player's
 * readout. From then on the objects run themselves: TakeDamage starts a flash timer that Update
 * counts down, and Lifetime removes its own object. Look and RigTemplate are small helpers that
 * the template builders also lean on.
 */
#include "content/devscenes/DevSceneKit.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NeonShapes.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/Rezal/ItemMagnet.h"

namespace content {
using engine::Color;
using engine::GameObject;
using engine::palette::kCyan;

engine::Transform& DevTestPlayer::DamageTransform() const { return transform(); }
engine::GameObject& DevTestPlayer::DamageObject() const { return gameObject(); }

// Restarts the flash at 0.15 s instead of adding to it, so rapid hits keep the player red but do
// not lengthen the tail. The total keeps its fractions and only the text is rounded: two hits of
// 0.4 show 0, then 1. The readout is optional.
void DevTestPlayer::TakeDamage(float damage) {
  damageTaken += damage;
  flash_ = 0.15f;
  if (auto* r = readout.Get()) r->SetText(fmt::format("PLAYER DAMAGE TAKEN {:.0f}", damageTaken));
}

// The orbit is around the world origin, not around the spawn point, and angle_ starts at 0. A
// player should therefore be placed at {orbitRadius, 0, 0}, or it jumps there on its first frame.
// At 0.4 radians per second a full circle takes about 15.7 s.
void DevTestPlayer::Update() {
  const float dt = engine::Time::deltaTime();
  if (orbitRadius > 0.0f) {
    angle_ += orbitSpeed * dt;
    transform().SetPosition({std::cos(angle_) * orbitRadius, std::sin(angle_) * orbitRadius, 0.0f});
  }
  flash_ = std::fmax(0.0f, flash_ - dt);
  // Runs every frame over all child sprites, so a colour set on one of them elsewhere is
  // overwritten here.
  for (auto* s : GetComponentsInChildren<engine::SpriteRenderer>())
    s->SetColor(flash_ > 0.0f ? Color(1, 0.4f, 0.4f, 1) : Color::white);
}

void Lifetime::Update() {
  seconds -= engine::Time::deltaTime();
  if (seconds <= 0.0f) engine::Destroy(&gameObject());
}

// The scale goes on the new child and not on the parent, so a collider on the parent keeps its
// radius whatever size the art is drawn.
engine::SpriteRenderer& Look(GameObject& parent, const std::shared_ptr<const engine::Sprite>& sprite, float scale,
                             int order) {
  GameObject& g = engine::CreateObject("Look", &engine::TransformOf(parent));
  engine::TransformOf(g).SetLocalScale({scale, scale, 1});
  auto& r = engine::AddComponentTo<engine::SpriteRenderer>(g);
  r.SetSprite(sprite);
  r.SetSortingOrder(order);
  return r;
}

engine::Ref<GameObject> RigTemplate(const char* address) {
  return engine::Engine::Current().assets().LoadTemplate(address);
}

engine::TextMesh& Label(const std::string& text, engine::Vector3 at, float size, Color color) {
  GameObject& g = engine::CreateObject("Label");
  engine::TransformOf(g).SetPosition(at);
  auto& t = engine::AddComponentTo<engine::TextMesh>(g);
  t.SetText(text);
  t.SetFontAddress("Fonts/Mono");
  t.SetFontSize(size);
  t.SetColor(color);
  t.SetAlignment(engine::TextAlignment::Center);
  t.SetSortingOrder(50);
  return t;
}

engine::Camera& BuildRigFrame(const std::string& title, const std::string& hint) {
  GameObject& camObject = engine::CreateObject("Main Camera");
  engine::SetTag(camObject, engine::Camera::kMainCameraTag);
  engine::TransformOf(camObject).SetPosition({0, 0, -10});
  auto& cam = engine::AddComponentTo<engine::Camera>(camObject);
  cam.SetOrthographicSize(7.0f);
  cam.SetBackgroundColor(engine::palette::kFieldStage);

  GameObject& grid = engine::CreateObject("Grid");
  const Color gridColor = engine::palette::WithAlpha(kCyan, 0.07f);
  auto line = [&](engine::Vector3 a, engine::Vector3 b) {
    auto& l = engine::AddComponentTo<engine::LineRenderer>(
        engine::CreateObject("GridLine", &engine::TransformOf(grid)));
    l.SetPositions({a, b});
    l.SetWidths(0.015f, 0.015f);
    l.SetColors(gridColor, gridColor);
    l.SetSortingOrder(-10);
  };
  // 27 vertical and 15 horizontal lines, one unit apart. They run half a unit past the last
  // crossing line, and past the camera's top and bottom edges at y = 7 and -7.
  for (int i = -13; i <= 13; ++i) line({static_cast<float>(i), -7.5f, 0}, {static_cast<float>(i), 7.5f, 0});
  for (int j = -7; j <= 7; ++j) line({-13.5f, static_cast<float>(j), 0}, {13.5f, static_cast<float>(j), 0});

  Label("TEST RIG  //  " + title, {0, 6.3f, 0}, 0.55f, engine::palette::kAmber);
  if (!hint.empty()) Label(hint, {0, -6.4f, 0}, 0.32f, engine::palette::WithAlpha(kCyan, 0.7f));
  return cam;
}

DevTestPlayer& BuildTestPlayer(engine::Vector3 at, float orbitRadius) {
  GameObject& g = engine::CreateObject("Player");
  engine::SetTag(g, "Player");
  engine::TransformOf(g).SetPosition(at);
  auto& body = engine::AddComponentTo<engine::Rigidbody2D>(g);
  // Kinematic, because Update writes the position itself and forces must not compete with it.
  body.SetBodyType(engine::RigidbodyType2D::Kinematic);
  engine::AddComponentTo<engine::CircleCollider2D>(g).SetRadius(0.45f);
  GameObject& hull = engine::CreateObject("Hull", &engine::TransformOf(g));
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(hull);
  sprite.SetSprite(engine::MakeNeonPolygon(engine::RegularPolygon(6, 0.8f, 90.0f), kCyan));
  sprite.SetSortingOrder(8);
  engine::TransformOf(hull).SetLocalScale({0.9f, 0.9f, 1});
  engine::AddComponentTo<Rezal::ItemMagnet>(g);
  auto& p = engine::AddComponentTo<DevTestPlayer>(g);
  p.orbitRadius = orbitRadius;
  return p;
}

}  // namespace content
