/*
 * Registers the benchmark's attack and drop templates, its two popups and its scene builder under
 * fixed addresses, and builds the scene from the shared stage kit. While a run goes on, the scene
 * controller pushes the time into the HUD through a callback, and the statistics event pushes the
 * damage. The popups work the same way: the builders fill in callbacks that the popup object calls
 * with the record and with each module. Callbacks hold scene objects through Ref and test them
 * before use, so a call after the object is gone does nothing. The module buttons of one grid
 * share a single record of which description is open.
 */
#include "content/stage/BenchmarkContent.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "content/boot/BootWidgets.h"
#include "content/characters/CharacterArt.h"
#include "content/stage/StageHud.h"
#include "content/stage/StageKit.h"
#include "engine/core/Component.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/Character/DropItemBehaviour.h"
#include "game/Character/EnemyManager.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Managers/BenchmarkManager.h"
#include "game/Managers/Benchmark_AttackFunction.h"
#include "game/Managers/Benchmark_AttackObject.h"
#include "game/Scene/BenchmarkScene.h"
#include "game/UI/ModulePanel/ModuleInstances.h"
#include "game/UI/ModulePanel/UI_Module_Equip_Button.h"
#include "game/UI/ModulePanel/UI_Module_Inventory.h"
#include "game/UI/Screens/UI_Benchmark_Result.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace content::boot;

// Puts the line on a new child of the parent. With loop set, the last point joins the first, so
// four corners are enough for a closed box.
engine::LineRenderer& Line(GameObject& parent, const std::string& name, std::vector<engine::Vector3> points,
                           float width, Color color, int order, bool loop = false) {
  auto& r =
      engine::AddComponentTo<engine::LineRenderer>(engine::CreateObject(name, &engine::TransformOf(parent)));
  // Local points make the line follow its parents' scale: with the attack root at x scale 4, a
  // line from -0.5 to 0.5 spans 4 units.
  r.SetUseWorldSpace(false);
  r.SetPositions(std::move(points));
  r.SetLoop(loop);
  r.SetWidths(width, width);
  r.SetColors(color, color);
  r.SetSortingOrder(order);
  return r;
}

// A bar one unit long (its x scale is the attack's length): a warning frame, a fill that
// grows during the telegraph and a bright flash at the hit.
void RegisterAttackTemplate() {
  engine::ContentRegistry::RegisterTemplate(Addresses::kBenchmarkAttackTemplate, [](GameObject& root) {
    engine::SetName(root, "Benchmark_Attack");
    engine::SetLayer(root, engine::LayerMask::NameToLayer("EnemyAttack"));
    auto& box = engine::AddComponentTo<engine::BoxCollider2D>(root);
    // The size matches the frame drawn below, whose corners lie at 0.5 and 0.3 from the centre.
    // Change both together, or the warning no longer shows the area that hits.
    box.SetSize({1.0f, 0.6f});
    box.SetIsTrigger(true);
    auto& attack = engine::AddComponentTo<Benchmark_AttackObject>(root);
    const Color warn = engine::palette::WithAlpha(engine::palette::kMagenta, 0.8f);
    // The sorting orders stack the three parts: fill 4, frame 5, flash 6, so the frame stays
    // visible over the growing fill and the flash covers both.
    Line(root, "Frame", {{-0.5f, -0.3f, 0}, {0.5f, -0.3f, 0}, {0.5f, 0.3f, 0}, {-0.5f, 0.3f, 0}}, 0.05f, warn,
         5, true);
    // The fill has an object of its own, so its scale can change without touching the frame or the
    // collider. The line is centred on it and therefore grows from the middle towards both ends.
    GameObject& fill = engine::CreateObject("Fill", &engine::TransformOf(root));
    Line(fill, "FillLine", {{-0.5f, 0, 0}, {0.5f, 0, 0}}, 0.5f,
         engine::palette::WithAlpha(engine::palette::kMagenta, 0.28f), 4);
    attack.fillTransform = &engine::TransformOf(fill);
    GameObject& flash = engine::CreateObject("Flash", &engine::TransformOf(root));
    Line(flash, "FlashLine", {{-0.5f, 0, 0}, {0.5f, 0, 0}}, 0.62f, Color(1.0f, 0.85f, 0.95f, 0.9f), 6);
    // The attack gets the parent object, not the line, so switching it on or off takes the line
    // with it.
    attack.hitFlash = &flash;
    attack.explosionSound = Singleton<ResourceLoader>::instance()->LoadAudio(Addresses::kExplosionSound);
  });
}

// The address comes from IngameManager, so the drop code and this template meet on one constant.
// The collider is a trigger: it reports an overlap and does not push the player.
void RegisterModuleBox() {
  engine::ContentRegistry::RegisterTemplate(
      IngameManager::MODULE_DROP_BOX_TEMPLATE_PATH, [](GameObject& root) {
        engine::SetName(root, "Module_Box");
        engine::SetLayer(root, engine::LayerMask::NameToLayer("DropItem"));
        auto& box = engine::AddComponentTo<engine::BoxCollider2D>(root);
        box.SetSize({0.4f, 0.4f});
        box.SetIsTrigger(true);
        engine::AddComponentTo<DropItemBehaviour>(root);
        CharacterArt::Draw(root, CharacterArt::Shape::ModuleBox, CharacterArt::kPlayer, 0.05f);
      });
}

// The order matters: the stage base supplies the objects that the managers are added to and the
// run that the HUD needs, and the DISCONNECT button needs the finished controller.
void BuildBenchmark() {
  stagekit::BuildWorld();
  stagekit::StageParts parts = stagekit::BuildStageBase(Enum_GameMode::Mode_Benchmark, Addresses::kBossMusic);
  engine::AddComponentTo<BenchmarkManager>(*parts.system);
  // Only the address is handed over, so the template must be registered under the same constant.
  // RegisterBenchmarkContent does that before it registers the scene.
  engine::AddComponentTo<Benchmark_AttackFunction>(parts.enemies->gameObject()).attackTemplate =
      Addresses::kBenchmarkAttackTemplate;
  auto& controller = engine::AddComponentTo<BenchmarkScene>(*parts.system);
  // A raw pointer is passed and ownership stays with the stage's actions, which must live as long
  // as the controller uses it.
  controller.cancelAction = parts.actions->cancel.get();

  StageHud& hud = stagekit::BuildHud(*parts.run, {});
  Transform& root = hud.transform();
  // On a phone a narrow top row brings the HP bar over the panel's top: it hangs lower.
  const float panelY = engine::Platform::IsMobile() ? 222.0f : 250.0f;
  GameObject& panel = Rect("Benchmark", root, Vector2(500, panelY), Vector2(250, 130), kPanel);
  Outline(panel, Color(kMagenta.r, kMagenta.g, kMagenta.b, 0.6f), 1);
  Rect("Bar", engine::TransformOf(panel), Vector2(0, 62), Vector2(250, 4), kMagenta);
  Label("BENCHMARK", engine::TransformOf(panel), Vector2(0, 40), Vector2(230, 26), 18, kMagenta);
  Label("DESCENT", engine::TransformOf(panel), Vector2(-60, 8), Vector2(110, 26), 16, kDim,
        engine::TextAlignment::Left);
  engine::Ref<engine::Text> time(&Label("0.0", engine::TransformOf(panel), Vector2(60, 8), Vector2(110, 26),
                                        22, kAmber, engine::TextAlignment::Right));
  // The time is shown with one decimal, so 12.34 seconds reads "12.3".
  controller.t_benchmark_Time = [time](float seconds) {
    if (time) time->SetText(fmt::format("{:.1f}", seconds));
  };
  Label("DAMAGE", engine::TransformOf(panel), Vector2(-60, -24), Vector2(110, 26), 16, kDim,
        engine::TextAlignment::Left);
  engine::Ref<engine::Text> damage(&Label("0", engine::TransformOf(panel), Vector2(60, -24), Vector2(110, 26),
                                          22, kCyan, engine::TextAlignment::Right));
  // Without a StatisticsManager on the system object no listener is added and the label keeps its
  // initial "0".
  if (StatisticsManager* stats = engine::FindComponent<StatisticsManager>(*parts.system)) {
    engine::Ref<StatisticsManager> statsRef(stats);
    // The event's own value is ignored. The total is read from the manager and passed through
    // DamageRecord, the conversion that belongs to the result popup, so both show the same number.
    stats->AddOnTotalDamageChanged([damage, statsRef](const BigDouble&) {
      // The readout stops with the run, so it agrees with the record the result saves.
      const IngameManager* run = IngameManager::instance();
      // With no IngameManager the test fails and the readout goes on updating.
      if (run && (run->isWin || run->isGameOver)) return;
      if (damage && statsRef)
        damage->SetText(fmt::format("{}", UI_Benchmark_Result::DamageRecord(statsRef->totalDamage.ToDouble())));
    });
  }

  stagekit::DisconnectButton(root, controller);
}

// The modules won: a scrolling grid of module buttons; hovering or tapping one shows its
// information (without its equip and upgrade rows), and a gamepad closes it again.
std::function<void(std::shared_ptr<Save_Module>, bool)> ModuleGrid(UI_Benchmark_Result& popup, Transform& panel) {
  // Builds the empty grid at once and returns the function that adds one button per module. It
  // also takes over the popup's onPadDriven callback.
  constexpr float kCell = 78;
  const ScrollArea area = VerticalScrollArea("Modules", panel, Vector2(0, -52), Vector2(540, 168), Color(0, 0, 0, 0.2f));
  GameObject& content = *area.content;
  engine::SetName(content, "moduel_Content");
  auto& grid = engine::AddComponentTo<engine::GridLayoutGroup>(content);
  grid.SetCellSize(Vector2(kCell, kCell));
  grid.SetSpacing(Vector2(8, 8));
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // Six columns fit the 540 wide area: 6 * 78 for the cells, 5 * 8 for the gaps and 2 * 4 for the
  // padding make 516. A larger cell or a seventh column would not fit.
  grid.SetConstraintCount(6);
  grid.SetPadding(engine::RectOffset{4, 4, 4, 4});
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  // The content's height follows the rows in the grid, which gives the scroll area its range as
  // modules are added.
  engine::AddComponentTo<engine::ContentSizeFitter>(content).SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);

  // The Ref sits behind a shared pointer so that all buttons and the pad callback see the same
  // open description. A plain Ref copied into each lambda would give each its own.
  auto shown = std::make_shared<engine::Ref<UI_Module_Equip_Button>>();
  popup.onPadDriven = [shown] {
    if (UI_Module_Equip_Button* b = shown->Get()) b->SetOnDescription(false);
    *shown = nullptr;
  };
  engine::Ref<Transform> contentRef(&engine::TransformOf(content));
  return [contentRef, shown](std::shared_ptr<Save_Module> record, bool /*saved*/) {
    if (!contentRef) return;
    // The template may fail to give a button; that module is then left out and the rest of the
    // list still works.
    auto* button = InstantiateTemplate<UI_Module_Equip_Button>(UI_Module_Inventory::UI_MODULE_EQUIP_BUTTON_TEMPLATE_PATH,
                                                               contentRef.Get());
    if (!button) return;
    button->SetModulePanelMode(Enum_ModulePanelMode::RESULT_MODULE);
    button->InitInventory(std::move(record));
    // The buttons here are for viewing only: the block action is an empty function and the equip
    // and unequip actions are cleared.
    button->blockAction = [](bool, UI_Module_Equip_Button&) {};
    button->onEquipAction = nullptr;
    button->onUnequipAction = nullptr;
    engine::Ref<UI_Module_Equip_Button> self(button);
    button->SetOnPointerEnterAction([self, shown](engine::PointerEventData&) {
      const HalcyInputManager* input = HalcyInputManager::instance();
      if (!self || (input && input->CurrentInputType() == Enum_InputType::Gamepad)) return;
      // Moving straight from one button to the next can bring the new enter before the old exit,
      // so the previous description is closed here.
      if (UI_Module_Equip_Button* before = shown->Get(); before && before != self.Get()) before->SetOnDescription(false);
      if (self->SetOnDescription(true)) *shown = self;
    });
    button->SetOnPointerExitAction([self, shown](engine::PointerEventData&) {
      // An exit from a button that is no longer the shown one is ignored; otherwise a late exit
      // would clear the record of the newer one.
      if (!self || shown->Get() != self.Get()) return;
      self->SetOnDescription(false);
      *shown = nullptr;
    });
    button->SetTouchSelectable(button, true);
  };
}

// Returns the base type that RegisterResultPopup expects. The cast in BenchmarkPopup relies on
// this function adding a UI_Benchmark_Result.
UI_ResultPopup& AddBenchmarkResult(GameObject& root) {
  return engine::AddComponentTo<UI_Benchmark_Result>(root);
}

// The benchmark popup: the damage record, the modules won, Deploy and Back.
void BenchmarkPopup(const char* address, const char* title, Color accent, const char* deployCaption) {
  stagekit::PopupLook look;
  look.title = title;
  look.accent = accent;
  look.deployCaption = deployCaption;
  look.buttonSize = {220, 56};
  stagekit::RegisterResultPopup(
      address, AddBenchmarkResult, look, [accent](UI_ResultPopup& base, Transform& panel) {
        auto& popup = static_cast<UI_Benchmark_Result&>(base);
        engine::Ref<Transform> panelRef(&panel);
        // Each call creates four new labels and removes none, so it is meant to be called once for
        // a popup.
        popup.onShowRecord = [panelRef, accent](std::int64_t run, std::int64_t best) {
          if (!panelRef) return;
          Label("DAMAGE", *panelRef, Vector2(-150, 120), Vector2(200, 26), 18, kDim,
                engine::TextAlignment::Left);
          Label(fmt::format("{}", run), *panelRef, Vector2(120, 120), Vector2(260, 30), 26, accent,
                engine::TextAlignment::Right);
          Label("BEST", *panelRef, Vector2(-150, 88), Vector2(200, 26), 18, kDim,
                engine::TextAlignment::Left);
          Label(fmt::format("{}", best), *panelRef, Vector2(120, 88), Vector2(260, 30), 22, kDim,
                engine::TextAlignment::Right);
        };
        Label("MODULES", panel, Vector2(0, 50), Vector2(560, 24), 16, kDim);
        popup.onShowModule = ModuleGrid(popup, panel);
      });
}

}  // namespace

void RegisterBenchmarkContent() {
  // The scene is registered last, so finding it means the templates and popups are in place too,
  // and a repeated call changes nothing.
  if (engine::ContentRegistry::FindScene(Addresses::kBenchmarkScene)) return;
  RegisterAttackTemplate();
  RegisterModuleBox();
  BenchmarkPopup(IngameManager::GAME_BENCHMARK_CLEAR_POPUP_PATH, "BENCHMARK COMPLETE", kCyan, "RUN AGAIN");
  BenchmarkPopup(IngameManager::GAME_BENCHMARK_PAUSE_POPUP_PATH, "PAUSED", kAmber, "RESUME");
  engine::ContentRegistry::RegisterScene(Addresses::kBenchmarkScene, BuildBenchmark);
}

}  // namespace content
