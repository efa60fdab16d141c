/*
 * Shows three ways of placing copies of one cell template, side by side. Build registers and loads
 * the cell, gives it to an object arranger, a grid arranger and a spawner, and then hands all
 * three to a driver. The driver calls them together on a repeating timer, so the layouts are made
 * at run time and not by Build itself.
 */
#include "content/devscenes/ArrangersScene.h"

#include <memory>

#include "content/devscenes/DevAddresses.h"
#include "content/devscenes/DevSceneKit.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/NeonShapes.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Rezal/DebugOverlaySwitch.h"
#include "game/Rezal/ObjectArranger.h"
#include "game/Rezal/TemplateGridArranger.h"
#include "game/Rezal/TemplateSpawner.h"

namespace content {
namespace {
using engine::GameObject;
using engine::Vector3;

// Turning the four corners by 45 degrees gives a square with level sides instead of a diamond.
std::shared_ptr<const engine::Sprite> CellSprite(engine::Color c) {
  return engine::MakeNeonPolygon(engine::RegularPolygon(4, 0.5f, 45.0f), c, 64);
}

void RegisterCell(const char* address, engine::Color colour) {
  // The colour is captured by value because the builder can run after RegisterCell has returned; a
  // reference to the parameter would dangle by then.
  engine::ContentRegistry::RegisterTemplate(address, [colour](GameObject& root) {
    GameObject& look = engine::CreateObject("Look", &engine::TransformOf(root));
    // The scale sits on the child, so the root keeps its own scale and an arranger can place it
    // without touching the look.
    engine::TransformOf(look).SetLocalScale({0.6f, 0.6f, 1});
    auto& r = engine::AddComponentTo<engine::SpriteRenderer>(look);
    r.SetSprite(CellSprite(colour));
    r.SetSortingOrder(10);
  });
}

// Runs the arrangers' commands on timers, as the editor would on a click.
class ArrangerRigDriver : public engine::Behaviour {
 public:
  // Handles rather than plain pointers: each is checked before use, so the driver skips an
  // arranger that has been destroyed and still runs the others.
  engine::Ref<Rezal::ObjectArranger> objects;
  engine::Ref<Rezal::TemplateGridArranger> grid;
  engine::Ref<Rezal::TemplateSpawner> spawner;

 protected:
  void Update() override {
    timer_ -= engine::Time::deltaTime();
    if (timer_ <= 0.0f) {
      // The timer starts at zero, so the first Update runs all three commands and later rounds
      // follow about 3 s apart. It is set back to 3 rather than increased by 3, so a long frame
      // causes one round and not several in a row.
      timer_ = 3.0f;
      if (auto* o = objects.Get()) o->ArrangeObjects();
      if (auto* g = grid.Get()) g->Arrange();
      // The empty check must come before front(), which is undefined on an empty list.
      if (auto* s = spawner.Get(); s && !s->templates.empty()) s->SpawnTemplate(s->templates.front());
    }
  }

 private:
  float timer_ = 0.0f;
};

void Build() {
  // Must come before LoadTemplate below, which asks for this same address.
  RegisterCell(dev::kGridCell, engine::palette::kCyan);
  BuildRigFrame("ARRANGERS", "left: 4 columns x 3 rows  //  middle: 10 x 10 at spacing 3  //  right: keys 1-9, 0 spawn");
  auto& assets = engine::Engine::Current().assets();
  const auto cell = assets.LoadTemplate(dev::kGridCell);

  GameObject& left = engine::CreateObject("ObjectArranger");
  engine::TransformOf(left).SetPosition({-11.0f, 0.5f, 0});
  auto& objects = engine::AddComponentTo<Rezal::ObjectArranger>(left);
  objects.columns = 4;
  objects.rows = 3;
  objects.objectToPlace = cell;
  Label("OBJECT GRID", {-10.0f, -2.6f, 0}, 0.3f, engine::palette::kAmber);

  GameObject& middle = engine::CreateObject("TemplateGridArranger");
  engine::TransformOf(middle).SetPosition({-1.0f, 0.0f, 0});
  auto& grid = engine::AddComponentTo<Rezal::TemplateGridArranger>(middle);
  grid.templatesToArrange = {cell};
  // Only the spacing is set; the 10 x 10 in the frame's text is not chosen here, so it depends on
  // the arranger's own settings.
  grid.spacing = {3, 3};
  Label("TEMPLATE GRID", {-1.0f, -5.6f, 0}, 0.3f, engine::palette::kAmber);

  GameObject& right = engine::CreateObject("TemplateSpawner");
  engine::TransformOf(right).SetPosition({8.5f, 0.0f, 0});
  auto& spawner = engine::AddComponentTo<Rezal::TemplateSpawner>(right);
  spawner.templates = {cell};
  spawner.innerBounds = {3, 3};
  spawner.outerBounds = {6, 6};
  Label("RING SPAWNER", {8.5f, -3.6f, 0}, 0.3f, engine::palette::kAmber);

  // Made last, since it needs the three components above. The overlay switch shares its object.
  auto& driver = engine::AddComponentTo<ArrangerRigDriver>(engine::CreateObject("ArrangerRig"));
  engine::AddComponentTo<Rezal::DebugOverlaySwitch>(driver.gameObject());
  driver.objects = &objects;
  driver.grid = &grid;
  driver.spawner = &spawner;
}
}  // namespace

void RegisterArrangersScene() { engine::ContentRegistry::RegisterScene(dev::kArrangersScene, Build); }

}  // namespace content
