/*
 * Supplies the shared pieces of the practice scenes: a camera with its backdrop grid, a sprite
 * helper and a complete enemy target. Each call creates new objects or components and keeps no
 * state, so a scene calls CameraAndGrid once and Target once per enemy.
 */
#include "content/prefabs/DemoSceneParts.h"

#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"

namespace demo {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {
void GridLine(Vector3 from, Vector3 to) {
  const Color cyan = engine::palette::WithAlpha(engine::palette::kCyan, 0.08f);
  auto& line = engine::AddComponentTo<engine::LineRenderer>(engine::CreateObject("Grid"));
  line.SetPositions({from, to});
  line.SetWidthMultiplier(0.0f);
  line.SetColors(cyan, cyan);
  // Far below the targets' order of 10, so the grid stays behind the sprites.
  line.SetSortingOrder(-100);
}
}  // namespace

void CameraAndGrid(float orthographicSize, int halfWidth, int halfHeight) {
  GameObject& camObject = engine::CreateObject("Main Camera");
  engine::SetTag(camObject, engine::Camera::kMainCameraTag);
  engine::TransformOf(camObject).SetPosition(Vector3(0, 0, -10));
  auto& cam = engine::AddComponentTo<engine::Camera>(camObject);
  cam.SetOrthographicSize(orthographicSize);
  cam.SetBackgroundColor(engine::palette::kFieldStage);
  const auto w = static_cast<float>(halfWidth);
  const auto h = static_cast<float>(halfHeight);
  // Both ends are included, so a half width of 9 gives 19 vertical lines, and a half height of 5
  // gives 11 horizontal ones.
  for (int i = -halfWidth; i <= halfWidth; ++i)
    GridLine(Vector3(static_cast<float>(i), -h, 0), Vector3(static_cast<float>(i), h, 0));
  for (int i = -halfHeight; i <= halfHeight; ++i)
    GridLine(Vector3(-w, static_cast<float>(i), 0), Vector3(w, static_cast<float>(i), 0));
}

void Sprite(GameObject& g, const char* art, int order) {
  // Adds a renderer on each call, so call it once per object.
  auto& sr = engine::AddComponentTo<engine::SpriteRenderer>(g);
  sr.SetSprite(Singleton<ResourceLoader>::instance()->LoadSprite(art));
  sr.SetSortingOrder(order);
}

void Target(Vector3 at) {
  GameObject& g = engine::CreateObject("Target");
  engine::TransformOf(g).SetPosition(at);
  engine::SetLayer(g, engine::LayerMask::NameToLayer("EnemyBody"));
  auto& e = engine::AddComponentTo<EnemyCharacterBehaviour>(g);
  // Maximum and current health are set together, so the target starts full.
  e.maxHealth = e.currentHealth = BigDouble(1e12);
  Sprite(g, Addresses::kWeaponTargetArt, 10);
  auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
  c.SetRadius(0.3f);
  c.SetIsTrigger(true);
  auto& body = engine::AddComponentTo<CollisionTriggerBody>(g);
  // The body ties the collider to the character it belongs to. All three live on the same object,
  // so the pointers share its lifetime.
  body.characterType = Enum_CharacterType::Enemy;
  body.ownerCharacter = &e;
  body.col = &c;
}

}  // namespace demo
