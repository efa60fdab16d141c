/*
 * Registers the overclock stage and its three result popups. BuildOverclock creates the mode
 * manager ahead of the HUD, because the level caption is looked up from the manager's group and
 * data ids, and then fills the controller's stageClearFunction with a set of goal panels. The
 * popups share one frame and one component, with a callback that adds a line for each stat bonus
 * it is given.
 */
#include "content/stage/OverclockContent.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "content/boot/BootWidgets.h"
#include "content/stage/StageHud.h"
#include "content/stage/StageKit.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Platform.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Ingame/IngameManager.h"
#include "game/Managers/OverclockManager.h"
#include "game/Scene/OverclockScene.h"
#include "game/UI/Screens/UI_Overclock_Result.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace content::boot;

// One goal panel: a framed box under the goal title with its value rows.
GameObject& GoalPanel(Transform& root, const std::string& name, const std::string& title, Color accent) {
  // On a phone a narrow top row brings the HP bar over the panel's top: it hangs lower.
  const float y = engine::Platform::IsMobile() ? 222.0f : 232.0f;
  // Half of the 150 height above y puts the top edge at 297 on a phone and 307 elsewhere. The goal
  // panels share this spot, so they are readable one at a time.
  GameObject& panel = Rect(name, root, Vector2(500, y), Vector2(250, 150), kPanel);
  Outline(panel, Color(accent.r, accent.g, accent.b, 0.6f), 1);
  Rect("Bar", engine::TransformOf(panel), Vector2(0, 72), Vector2(250, 4), accent);
  Label(title, engine::TransformOf(panel), Vector2(0, 48), Vector2(230, 28), 18, accent);
  return panel;
}

// Returns the value text, not the caption, so the caller can keep it for updates; it reads 0 until
// then.
engine::Text& Row(GameObject& panel, const std::string& caption, float y, Color color) {
  Label(caption, engine::TransformOf(panel), Vector2(-60, y), Vector2(110, 26), 16, kDim,
        engine::TextAlignment::Left);
  return Label("0", engine::TransformOf(panel), Vector2(60, y), Vector2(110, 26), 22, color,
               engine::TextAlignment::Right);
}

// Wires four goal kinds into `f`: the panel as obj, and one text for each value that kind shows.
// Rows are 26 high, so three of them step by 28 (14, -14, -42) while two have room to step by 34
// (10, -24).
void BuildGoalPanels(Transform& root, StageClearFunction& f) {
  {
    GameObject& p = GoalPanel(root, "Goal_Killall", "PURGE TARGETS", kCyan);
    f.ui_Killall.obj = &p;
    f.ui_Killall.t_value_current = &Row(p, "PURGED", 10, kCyan);
    f.ui_Killall.t_value_goal = &Row(p, "TARGET", -24, kDim);
  }
  {
    GameObject& p = GoalPanel(root, "Goal_KillallTime", "PURGE BEFORE TIMEOUT", kAmber);
    f.ui_KillallTime.obj = &p;
    f.ui_KillallTime.t_value_current = &Row(p, "PURGED", 14, kAmber);
    f.ui_KillallTime.t_value_goal = &Row(p, "TARGET", -14, kDim);
    f.ui_KillallTime.t_value_time = &Row(p, "TIMEOUT", -42, kMagenta);
  }
  {
    GameObject& p = GoalPanel(root, "Goal_Time", "HOLD THE LINE", kCyan);
    f.ui_Time.obj = &p;
    f.ui_Time.t_value_time = &Row(p, "REMAINING", -6, kCyan);
  }
  {
    GameObject& p = GoalPanel(root, "Goal_BeshotTime", "STAY UNTOUCHED", kMagenta);
    f.ui_BeshotTime.obj = &p;
    f.ui_BeshotTime.t_value_current = &Row(p, "HITS", 14, kMagenta);
    f.ui_BeshotTime.t_value_goal = &Row(p, "LIMIT", -14, kDim);
    f.ui_BeshotTime.t_value_time = &Row(p, "REMAINING", -42, kCyan);
  }
}

void BuildOverclock() {
  stagekit::BuildWorld();
  stagekit::StageParts parts =
      stagekit::BuildStageBase(Enum_GameMode::Mode_Overclock, Addresses::kStageMusic);
  auto& mode = engine::AddComponentTo<OverclockManager>(engine::CreateObject("OverclockManager"));
  // Set before the level lookup below calls GroupId().
  mode._GroupId = 10;  // the first overclock when the hub names none
  auto& controller = engine::AddComponentTo<OverclockScene>(*parts.system);
  controller.cancelAction = parts.actions->cancel.get();

  StageHud& hud = stagekit::BuildHud(*parts.run, {});
  Transform& root = hud.transform();
  // The level being overclocked, top centre; on a phone, whose top row narrows with the UI
  // size, under the HP bar's left end instead.
  const Vector2 levelAt = engine::Platform::IsMobile() ? Vector2(-440, 270) : Vector2(120, 320);
  GameObject& level = Rect("Level", root, levelAt, Vector2(360, 34), kPanel);
  Outline(level, kAmber, 1);
  // FindRow may yield nothing, and then a plain title is shown. With GroupID 10 the caption's
  // first number is 10 / 10 = 1.
  if (auto row = OverclockManager::FindRow(mode.GroupId(), mode.DataId()))
    Label(LiveCaption(TextEnum::UI_caption_overclock_level, row->GroupID / 10, row->Level),
          engine::TransformOf(level), Vector2(0, 0), Vector2(340, 30), 20, kAmber);
  else Label("OVERCLOCK", engine::TransformOf(level), Vector2(0, 0), Vector2(340, 30), 20, kAmber);
  // Passed by reference, so the panels land in the controller's own goal data and not in a copy.
  BuildGoalPanels(root, controller.stageClearFunction);
  stagekit::DisconnectButton(root, controller);
}

UI_ResultPopup& AddOverclockResult(GameObject& root) {
  return engine::AddComponentTo<UI_Overclock_Result>(root);
}

// An overclock result popup: title, the stat bonuses of a clear, Deploy and Back.
void OverclockPopup(const char* address, const char* title, const char* subtitle, Color accent,
                    const char* deployCaption) {
  stagekit::PopupLook look;
  look.title = title;
  look.accent = accent;
  look.deployCaption = deployCaption;
  // These values go together: centred 130 either side and 220 wide, the buttons leave 40 between
  // them, and their lower edge at -188 stays 22 above the panel's bottom at -210.
  look.panelSize = {560, 420};
  look.deployAt = {-130, -160};
  look.backAt = {130, -160};
  look.buttonSize = {220, 56};
  // The lambda keeps `subtitle` as a pointer, so the text must live as long as the registration,
  // as a literal does.
  stagekit::RegisterResultPopup(
      address, AddOverclockResult, look, [subtitle, accent](UI_ResultPopup& popup, Transform& panel) {
        Label(subtitle, panel, Vector2(0, 98), Vector2(520, 26), 18, kDim);
        // Held by shared_ptr so the count outlives this lambda and is common to copies of the
        // callback.
        auto rowCount = std::make_shared<int>(0);
        engine::Ref<Transform> panelRef(&panel);
        // The cast holds because AddOverclockResult, registered in the same call, creates exactly
        // this type.
        static_cast<UI_Overclock_Result&>(popup).onShowStat = [panelRef, rowCount, accent](
                                                                  const std::string& stat,
                                                                  const std::string& value) {
          if (!panelRef) return;
          // Rows start at 56 and drop by 36: 56, 20, -16. A sixth, centred at -124, would run into
          // the buttons, whose top is at -132.
          const float y = 56 - 36.0f * static_cast<float>((*rowCount)++);
          Label(stat, *panelRef, Vector2(-90, y), Vector2(300, 30), 20, kDim, engine::TextAlignment::Left);
          Label(fmt::format("+{}", value), *panelRef, Vector2(150, y), Vector2(140, 30), 24, accent,
                engine::TextAlignment::Right);
        };
      });
}

}  // namespace

void RegisterOverclockContent() {
  // Guards against registering twice: the scene goes in last, so its presence shows that the
  // popups were registered before it.
  if (engine::ContentRegistry::FindScene(Addresses::kOverclockScene)) return;
  OverclockPopup(IngameManager::GAME_OVERCLOCK_CLEAR_POPUP_PATH, "OVERCLOCK STABLE", "CORE GAINS UNLOCKED",
                 kCyan, "NEXT LEVEL");
  OverclockPopup(IngameManager::GAME_OVERCLOCK_OVER_POPUP_PATH, "OVERCLOCK FAILED", "THE CORE THROTTLED BACK",
                 kMagenta, "RETRY");
  OverclockPopup(IngameManager::GAME_OVERCLOCK_PAUSE_POPUP_PATH, "PAUSED",
                 "NOTHING IS BANKED IN AN OVERCLOCK", kAmber, "RESUME");
  engine::ContentRegistry::RegisterScene(Addresses::kOverclockScene, BuildOverclock);
}

}  // namespace content
