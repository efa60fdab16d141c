#include "content/hub/HubModePanelsContent.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/boot/BootWidgets.h"
#include "content/hub/ModePanelShowRule.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/render/Palette.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/Services/IRefreshable.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Scene/NodeScene.h"
#include "game/UI/HubMenu/UI_Node_ModePanels.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

using engine::palette::kGreen;

void Gate(Transform& gates, GameObject& panel, std::function<bool()> rule) {
  engine::SetActive(panel, rule());
  GameObject& host = engine::CreateUIObject("Gate", &gates);
  auto& gate = engine::AddComponentTo<ModePanelShowRule>(host);
  gate.rule = std::move(rule);
  gate.panel = panel;
}

bool AccessRuleHolds() {
  const SaveDataManager& save = SaveDataManager::instance();
  return std::any_of(NodeScene::AccessNodeGroups.begin(), NodeScene::AccessNodeGroups.end(),
                     [&save](int group) { return save.GetNodeEnabled(group); });
}

// On a phone: while one of the extra-stage panels would meet the training panel standing
// over DEPLOY (a squarer screen at the largest UI size, with every extra stage open), the
// extra stages' buttons move up a row. The panels themselves stay where the edge pins put
// them, so whether the two meet is measured at the same place before and after the move.
class PhoneExtraRowLift : public engine::Behaviour {
 public:
  static constexpr float kLift = 60;
  static constexpr float kGap = 8;
  std::vector<engine::Ref<engine::RectTransform>> row;
  engine::Ref<engine::RectTransform> obstacle;

 protected:
  void LateUpdate() override {
    engine::RectTransform* block = obstacle.Get();
    if (!block) return;
    const engine::Rect b = Box(*block);
    bool meets = false;
    for (const auto& ref : row)
      if (engine::RectTransform* panel = ref.Get(); panel && engine::ActiveInHierarchy(panel->gameObject())) {
        const engine::Rect a = Box(*panel);
        meets = meets || (a.xMax() + kGap > b.xMin() && a.xMin() - kGap < b.xMax() && a.yMax() > b.yMin() &&
                          a.yMin() < b.yMax());
      }
    if (meets == lifted_) return;
    lifted_ = meets;
    for (const auto& ref : row)
      if (engine::RectTransform* panel = ref.Get())
        for (Transform* child : panel->children())
          if (engine::RectTransform* rt = engine::RectTransformOf(child->gameObject()))
            rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2(0, meets ? kLift : -kLift));
  }

 private:
  // An element's rectangle in this canvas's space.
  engine::Rect Box(const engine::RectTransform& rt) const {
    const engine::Rect r = rt.rect();
    const engine::Vector3 lo = transform().InverseTransformPoint(rt.TransformPoint(engine::Vector3(r.xMin(), r.yMin(), 0)));
    const engine::Vector3 hi = transform().InverseTransformPoint(rt.TransformPoint(engine::Vector3(r.xMax(), r.yMax(), 0)));
    return engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  }
  bool lifted_ = false;
};

}  // namespace

SimpleButton& PanelButton(const std::string& name, Transform& parent, Vector2 size, const std::string& text,
                          Color accent, float fontSize) {
  GameObject& face =
      Rect(name, parent, Vector2(0, 0), size, Color(accent.r * 0.22f, accent.g * 0.22f, accent.b * 0.22f, 1));
  Outline(face, accent, 2);
  Label(text, engine::TransformOf(face), Vector2(0, 0), size, fontSize, accent);
  engine::Button& b = TintButton(face, *engine::FindComponent<engine::Image>(face), 1.4f);
  SelectableRectTransform& marker = engine::AddComponentTo<SelectableRectTransform>(face);
  marker.rectTransform = engine::RectTransformOf(face);
  SimpleButton& button = engine::AddComponentTo<SimpleButton>(face);
  button.button = &b;
  button.selectableTransform = &marker;
  return button;
}

int ExtraStageUnlockSector(int groupId) { return groupId * 2; }

void AddHubModePanels(Transform& canvas) {
  GameObject& gates = engine::CreateUIObject("ModePanelRules", &canvas);

  // Training: the target dummy, open whenever a stage could be deployed (a weapon is enabled).
  // On a phone a squarer screen at the largest UI size has no room for a fourth panel in the
  // bottom row: the training panel stands over DEPLOY, the other way into a stage.
  const Vector2 trainingAt = engine::Platform::IsMobile() ? Vector2(520, -250) : Vector2(-80, -310);
  GameObject& dummy = Rect("UI_Node_Mode_Dummy", canvas, trainingAt, Vector2(200, 54), kGreen);
  auto& training = engine::AddComponentTo<UI_Node_Mode_Dummy>(dummy);
  training.btn_Enter =
      &PanelButton("btn_Enter", engine::TransformOf(dummy), Vector2(196, 50), "TRAINING", kGreen, 20);
  Gate(engine::TransformOf(gates), dummy, AccessRuleHolds);

  // Extra stages, a row above the mode panels: each appears once the sector that opens it is
  // cleared and turns into a locked "CLEAR" plate after its own clear.
  PhoneExtraRowLift* lift = nullptr;
  if (engine::Platform::IsMobile()) {
    lift = &engine::AddComponentTo<PhoneExtraRowLift>(canvas.gameObject());
    lift->obstacle = engine::RectTransformOf(dummy);
  }
  std::set<int> groups;
  for (const auto& [id, row] : DataTableLoader::instance().Mode_ExtraStage()) groups.insert(id);
  float x = -560;
  int number = 1;
  for (const int group : groups) {
    GameObject& panel = Rect("UI_Node_Mode_ExtraStage_" + std::to_string(group), canvas, Vector2(x, -250),
                             Vector2(112, 44), Color(0, 0, 0, 0));
    auto& extra = engine::AddComponentTo<UI_Node_Mode_ExtraStage>(panel);
    extra.groupId = group;
    const std::string name = LiveCaption(TextEnum::UI_caption_extra_n, number);
    extra.btn_Enter =
        &PanelButton("btn_Enter", engine::TransformOf(panel), Vector2(108, 40), name, kMagenta, 15);
    extra.btn_Cleared = &PanelButton("btn_Cleared", engine::TransformOf(panel), Vector2(108, 40),
                                     name + " \xE2\x9C\x93", kGreen, 15);
    if (lift) lift->row.emplace_back(engine::RectTransformOf(panel));
    const int sector = ExtraStageUnlockSector(group);
    Gate(engine::TransformOf(gates), panel,
         [sector] { return SaveDataManager::instance().GetSectorCleared(sector); });
    x += 122;
    ++number;
  }
}

}  // namespace content
