/*
 * Gives the rigs targets that can be hit, pushed and killed over and over, and a camera that can
 * shake. The readout scarecrow stores each hit as it comes and turns it into text once per frame,
 * while the tether and the orbiter write their object's position directly. ReadoutTarget and
 * ShakeThisCamera join these parts to a scene.
 */
#include "content/devscenes/RigTargets.h"

#include <cmath>
#include <fmt/format.h>

#include "content/devscenes/DevAddresses.h"
#include "content/devscenes/DevSceneKit.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/Rezal/CameraShaker.h"
#include "game/Rezal/Weapons/CorrosionEffect.h"
#include "game/Rezal/Weapons/ShockEffect.h"

namespace content {

// Only records the hit; the text follows in Update. Of several hits in one frame only the last is
// shown.
void ReadoutScarecrow::TakeDamage(float damage) {
  Scarecrow::TakeDamage(damage);
  lastDamage = damage;
  ++hitCount;
}

void ReadoutScarecrow::Update() {
  Scarecrow::Update();
  Refresh();
}

void ReadoutScarecrow::Refresh() {
  engine::TextMesh* t = caption.Get();
  if (!t) return;
  // Tests the count and not the damage, so a hit of 0 reads "-0.00" and not "--". A full caption
  // looks like "-4.00  x3  STUN".
  std::string text = hitCount > 0 ? fmt::format("-{:.2f}", lastDamage) : "--";
  if (auto* c = GetComponent<Rezal::CorrosionEffect>(); c && !c->IsPendingDestroy())
    text += fmt::format("  x{}", c->currentStacks);
  if (GetComponent<Rezal::ShockEffect>()) text += "  STUN";
  if (t->text() != text) t->SetText(text);
  const engine::Vector3 p = transform().position();
  t->transform().SetPosition({p.x, p.y - 0.75f, 0});
}

// Home is wherever the object stands when Start runs, so it must be placed before then.
void HomeTether::Start() { home_ = transform().position(); }

void HomeTether::Update() {
  transform().SetPosition(
      engine::Vector3::MoveTowards(transform().position(), home_, speed * engine::Time::deltaTime()));
}

void Orbiter::Update() {
  angle += speed * engine::Time::deltaTime();
  transform().SetPosition(centre + engine::Vector3(std::cos(angle), std::sin(angle), 0) * radius);
}

// Death comes at exactly 0 as well: hits of 60 and 40 kill a character with 100 health. The dead_
// check keeps later hits, during the half second before removal, from starting the death again.
void DevCharacter::TakeDamage(float damage) {
  if (dead_) return;
  health -= damage;
  if (health > 0.0f) return;
  dead_ = true;
  for (auto* s : GetComponentsInChildren<engine::SpriteRenderer>()) s->SetColor(engine::Color(1, 1, 1, 0.25f));
  DestroyAfter(0.5f);
}

// The template must be registered and carry a ReadoutScarecrow, as both results are used
// unchecked. The caption offset equals the one in Refresh, so the text does not jump on the first
// frame.
engine::GameObject& ReadoutTarget(engine::Vector3 at) {
  engine::GameObject* g = engine::Instantiate(RigTemplate(dev::kReadoutTarget), at, engine::Quaternion::identity);
  engine::FindComponent<ReadoutScarecrow>(*g)->caption =
      &Label("--", at + engine::Vector3(0, -0.75f, 0), 0.26f, engine::palette::kSmallText);
  return *g;
}

void ShakeThisCamera(engine::Camera& camera) {
  Rezal::CameraShaker* shaker = Rezal::CameraShaker::Instance();
  if (!shaker) shaker = &engine::AddComponentTo<Rezal::CameraShaker>(engine::CreateObject("CameraShaker"));
  // A shaker kept from an earlier scene rests the new camera where this scene put it.
  shaker->gameCamera = &camera;
  shaker->originalPosition = camera.transform().position();
}

}  // namespace content
