#include "content/hub/HubMapContent.h"

#include "content/boot/BootWidgets.h"
#include "engine/core/ObjectCalls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Layout/KeepInsideScreen.h"
#include "game/UI/NodeTree/GamePadNodeCursor.h"
#include "game/UI/NodeTree/NodeRingSpawner.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float kPanelW = 300;

// One keyword entry: its name in amber, what it means below.
UI_Node_Slot_Description& DescriptionEntry(engine::Transform& parent) {
  // Entries being replaced are already hidden; only the shown ones take a place.
  int index = 0;
  for (int i = 0; i < parent.childCount(); ++i)
    index += engine::ActiveSelf(parent.GetChild(i)->gameObject()) ? 1 : 0;
  GameObject& entry =
      Rect("UI_Node_Slot_Description", parent, Vector2(0, -44.0f - 88.0f * static_cast<float>(index)),
           Vector2(kPanelW, 82), Color(0.05f, 0.07f, 0.12f, 1));
  Outline(entry, Color(kAmber.r, kAmber.g, kAmber.b, 0.6f));
  auto& title = Label("", engine::TransformOf(entry), Vector2(0, 28), Vector2(kPanelW - 24, 20), 14, kAmber,
                      engine::TextAlignment::Left);
  auto& text = Label("", engine::TransformOf(entry), Vector2(0, -8), Vector2(kPanelW - 24, 56), 12, kDim,
                     engine::TextAlignment::TopLeft);
  text.SetEnableWordWrapping(true);
  auto& d = engine::AddComponentTo<UI_Node_Slot_Description>(entry);
  d.t_Title = title;
  d.t_Description = text;
  return d;
}

}  // namespace

void AddCellInformation(UI_Node_Slot_Default& cell, GameObject& frame, float cellWidth, float cellHeight) {
  // The whole cell takes the pointer, so hovering anywhere on it opens its description (a drag
  // still pans the map: the cell has no drag handler of its own).
  engine::FindComponent<engine::Image>(frame)->SetRaycastTarget(true);
  GameObject& highlight = Rect("Highlight", engine::TransformOf(frame), Vector2(0, 0),
                               Vector2(cellWidth + 10, cellHeight + 10), Color(0, 0, 0, 0));
  Outline(highlight, kCyan, 2);
  engine::FindComponent<engine::Image>(highlight)->SetRaycastTarget(false);
  engine::TransformOf(highlight).SetAsFirstSibling();
  engine::SetActive(highlight, false);

  // The panel opens to the right of the cell, its top level with the cell's top.
  GameObject& info = Rect("Information", engine::TransformOf(frame),
                          Vector2(cellWidth / 2 + 12 + kPanelW / 2, cellHeight / 2 - 46),
                          Vector2(kPanelW, 92), Color(0.05f, 0.07f, 0.12f, 1));
  Outline(info, kCyan);
  engine::FindComponent<engine::Image>(info)->SetRaycastTarget(false);
  auto& description = Label("", engine::TransformOf(info), Vector2(0, 0), Vector2(kPanelW - 24, 76), 13,
                            engine::Color::white, engine::TextAlignment::TopLeft);
  description.SetEnableWordWrapping(true);
  GameObject& pivot = engine::CreateUIObject("DescriptionPivot", &engine::TransformOf(info));
  engine::RectTransformOf(pivot)->SetSizeDelta(Vector2(kPanelW, 0));
  engine::RectTransformOf(pivot)->SetAnchoredPosition(Vector2(0, -46));
  // Clear of the top buttons and the bottom bar of mode panels, and inside the right edge.
  engine::AddComponentTo<KeepInsideScreen>(info).margins = engine::Vector4(8, 8, 84, 76);
  engine::SetActive(info, false);

  cell.obj_Highlight = highlight;
  cell.obj_Information = info;
  cell.t_NodeDescription = description;
  cell.descriptionPivot = engine::TransformOf(pivot);
  cell.descriptionTemplate = DescriptionEntry;
}

void ShowAfter(UI_Node_Slot_Default& cell, int previousGroupId) {
  cell.showCondition.showConditionType = ShowConditionType::NodeLevel;
  cell.showCondition.Node_ShowGroupId = previousGroupId;
  cell.showCondition.Node_ShowLevel = 1;
  // The cell wakes with the scene and hides itself then; hidden before, it would never wake
  // and never hear the refreshes that show it.
}

namespace {

GameObject& Ring(engine::Transform& parent, Color color, float from, float to) {
  GameObject& g = engine::CreateUIObject("Ring", &parent);
  engine::RectTransformOf(g)->SetSizeDelta(Vector2(0, 0));
  auto& ring = engine::AddComponentTo<NodeRing>(g);
  ring.startRadius = from;
  ring.endRadius = to;
  ring.width = 2.5f;
  ring.SetColor(color);
  return g;
}

}  // namespace

void AddHubMapExtras(engine::Transform& canvas, engine::RectTransform& content, engine::RectTransform& focus,
                     engine::RectTransform& core, const std::map<int, UI_Node_Slot_Default*>& cellOf,
                     NodeSceneManager& manager) {
  // The layout's own view: the focus point centred at zoom 1, where the cells read well.
  // A little left of and below the focus, so the first weapons show whole beside it.
  const Vector2 point = focus.anchoredPosition() + Vector2(-260, -160);
  content.SetAnchoredPosition(Vector2(0, 0) - point);
  manager.currentZoom = 1.0f;

  // Rings: around the reboot button until the game is cleared and while the last node is
  // unbought, and around the first weapon until it is bought.
  GameObject& coreRings = engine::CreateUIObject("RebootRings", core.parent());
  engine::RectTransformOf(coreRings)->SetSizeDelta(Vector2(0, 0));
  engine::RectTransformOf(coreRings)->SetAnchoredPosition(core.anchoredPosition());
  engine::TransformOf(coreRings).SetSiblingIndex(core.transform().GetSiblingIndex());
  engine::SetActive(coreRings, false);
  auto& reboot = engine::AddComponentTo<RebootRingSpawner>(coreRings);
  reboot.ringTemplate = [](engine::Transform& parent) -> GameObject& {
    return Ring(parent, Color(kMagenta.r, kMagenta.g, kMagenta.b, 0.6f), 80, 190);
  };
  reboot.spawnInterval = 1.4f;
  if (auto it = cellOf.find(9000); it != cellOf.end()) reboot.watchedCells.emplace_back(*it->second);
  engine::SetActive(coreRings, true);

  if (auto it = cellOf.find(2000); it != cellOf.end()) {
    engine::RectTransform& first = *engine::RectTransformOf(it->second->gameObject());
    GameObject& weaponRings = engine::CreateUIObject("FirstWeaponRings", first.parent());
    engine::RectTransformOf(weaponRings)->SetSizeDelta(Vector2(0, 0));
    engine::RectTransformOf(weaponRings)->SetAnchoredPosition(first.anchoredPosition());
    engine::TransformOf(weaponRings).SetAsFirstSibling();
    engine::SetActive(weaponRings, false);
    auto& spawner = engine::AddComponentTo<RingSpawner>(weaponRings);
    spawner.ringTemplate = [](engine::Transform& parent) -> GameObject& {
      return Ring(parent, Color(kCyan.r, kCyan.g, kCyan.b, 0.5f), 70, 170);
    };
    spawner.watchedCells.emplace_back(*it->second);
    engine::SetActive(weaponRings, true);
  }

  // The keyboard and gamepad focus frame, on its own canvas above the map.
  GameObject& overlay = MakeCanvas("Canvas_Cursor", 5);
  GameObject& frame =
      Rect("img_Cursor", engine::TransformOf(overlay), Vector2(0, 0), Vector2(10, 10), Color(0, 0, 0, 0));
  Outline(frame, kAmber, 3);
  engine::FindComponent<engine::Image>(frame)->SetRaycastTarget(false);
  engine::SetActive(frame, false);
  auto& cursor = engine::AddComponentTo<GamePadNodeCursor>(canvas.gameObject());
  cursor.img_Cursor = engine::RectTransformOf(frame);
  cursor.targetsRoot = &content;
}

}  // namespace content
