/*
 * Adds two panels to the hub canvas: the gamepad help and, in demo builds, a thank-you card. The
 * help is split over two objects: a host that stays put and carries the panel component and its
 * input action, and a card under it that holds the visuals and both slide tweens. The panel
 * component receives pointers to all of these. No slide is started here, so the card waits off
 * screen until a tween is played.
 */
#include "content/hub/HubGamePadHelpContent.h"

#include <memory>
#include <string>
#include <utility>

#include "content/boot/BootWidgets.h"
#include "content/hub/HubModePanelsContent.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/Scene/NodeScene.h"
#include "game/UI/HubMenu/UI_Node_DemoThanks.h"
#include "game/UI/NodeTree/GamePadHelpPanel_NodeScene.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr float kPanelWidth = 236;
// Positions are centres, and -640 is taken as the canvas's left edge. Shown, the centre is -506
// and the card's left edge -624, a 16-unit margin; hidden, the centre is -778 and its right edge
// -660, 20 units outside.
constexpr float kShownX = -640 + 16 + kPanelWidth / 2;
constexpr float kHiddenX = -640 - kPanelWidth / 2 - 20;
constexpr float kPanelY = 40;
// Opaque: the cards sit over the map.
const Color kCard{kPanel.r, kPanel.g, kPanel.b, 1};

// The left bumper action lives as long as the panel.
class HelpAction : public engine::Behaviour {
 public:
  // The member is initialised before the constructor body runs, so adding the binding there is
  // valid. This component owns the action; others only borrow it.
  std::unique_ptr<engine::InputAction> lb = std::make_unique<engine::InputAction>("LB");
  HelpAction() { lb->AddBinding("<Gamepad>/leftShoulder"); }
};

// One line of the card: a button glyph in a chip, then what it does.
void HelpRow(Transform& card, float y, const std::string& glyph, const std::string& what) {
  // The chip spans -106 to -38 and the text -28 to 112, inside the card's half width of 118. The
  // chip follows kPanelWidth but the text offset is fixed, so a new width means adjusting it by
  // hand.
  GameObject& chip = Rect("Chip", card, Vector2(-kPanelWidth / 2 + 46, y), Vector2(68, 22), kChrome);
  Outline(chip, Color(kCyan.r, kCyan.g, kCyan.b, 0.5f));
  Label(glyph, engine::TransformOf(chip), Vector2(0, 0), Vector2(66, 22), 13, kCyan);
  Label(what, card, Vector2(42, y), Vector2(140, 22), 14, Color::white, engine::TextAlignment::Left);
}

// With startPlay off the tween waits to be played by its holder.
UITweenPosition& Slide(GameObject& host, engine::RectTransform& target, Vector2 from, Vector2 to) {
  auto& tween = engine::AddComponentTo<UITweenPosition>(host);
  tween.rectTransform = &target;
  tween.start = from;
  tween.end = to;
  tween.duration = 0.25f;
  tween.startPlay = false;
  tween.enableReplay = false;
  return tween;
}

}  // namespace

void AddHubGamePadHelp(Transform& canvas, NodeScene& scene) {
  GameObject& host = engine::CreateUIObject("GamePadHelpPanel", &canvas);
  // Off screen until a gamepad is in use; the tweens (on the card, which they move) slide it.
  GameObject& card = Rect("obj_GamePad", engine::TransformOf(host), Vector2(kHiddenX, kPanelY),
                          Vector2(kPanelWidth, 262), kCard);
  Outline(card, Color(kCyan.r, kCyan.g, kCyan.b, 0.7f));
  Rect("Accent", engine::TransformOf(card), Vector2(0, 128), Vector2(kPanelWidth, 4), kCyan);
  Label("GAMEPAD", engine::TransformOf(card), Vector2(-kPanelWidth / 2 + 70, 108), Vector2(120, 24), 16,
        kCyan, engine::TextAlignment::Left);
  // Plain text, not read from any binding. Only LB is bound in this code, so a changed control
  // must be repeated here.
  const std::pair<const char*, const char*> rows[] = {
      {"D-PAD", "Move focus"}, {"A", "Buy / hold"},     {"STICKS", "Pan map"}, {"LT  RT", "Zoom"},
      {"Y", "Stages"},         {"VIEW", "Status"},      {"MENU", "Menu"},      {"LB", "Guide"}};
  // Eight rows at 26 apart run from 80 down to -102, and the last chip ends at -113. The card ends
  // at -131, so a ninth row needs a taller card.
  float y = 80;
  for (const auto& [glyph, what] : rows) {
    HelpRow(engine::TransformOf(card), y, glyph, what);
    y -= 26;
  }

  // The guide opens beside the card.
  GameObject& guide = Rect("obj_Guide", engine::TransformOf(card), Vector2(kPanelWidth / 2 + 8 + 150, 40),
                           Vector2(300, 182), kCard);
  // As a child of the card, the guide slides along with it.
  Outline(guide, Color(kAmber.r, kAmber.g, kAmber.b, 0.7f));
  Rect("Accent", engine::TransformOf(guide), Vector2(0, 89), Vector2(300, 4), kAmber);
  Label("GUIDE", engine::TransformOf(guide), Vector2(-80, 68), Vector2(120, 24), 16, kAmber,
        engine::TextAlignment::Left);
  engine::Text& text = Label(
      "Spend Bit and Byte on nodes to raise your stats. Enable a weapon node, then Deploy to enter a sector. "
      "Clear sectors to open new modes. Hold REBOOT for 3 s to reboot the system.",
      engine::TransformOf(guide), Vector2(0, -14), Vector2(272, 140), 14, kDim, engine::TextAlignment::Left);
  text.SetEnableWordWrapping(true);

  auto& panel = engine::AddComponentTo<GamePadHelpPanel_NodeScene>(host);
  panel.obj_GamePad = &card;
  panel.obj_Guide = &guide;
  // A borrowed pointer: HelpAction sits on the same host as the panel, and its action must not be
  // replaced while the panel uses it.
  panel.LB_Action = engine::AddComponentTo<HelpAction>(host).lb.get();
  panel.inputOwner = &scene;
  engine::RectTransform& rect = *engine::RectTransformOf(card);
  // The two tweens swap the same pair of points, so each starts where the other ends.
  panel.tween_appear = &Slide(card, rect, Vector2(kHiddenX, kPanelY), Vector2(kShownX, kPanelY));
  panel.tween_disappear = &Slide(card, rect, Vector2(kShownX, kPanelY), Vector2(kHiddenX, kPanelY));
}

// Decided at compile time, so HALCY_DEMO_BUILD must be defined when this source is compiled, not
// just where the function is called.
bool IsDemoBuild() {
#ifdef HALCY_DEMO_BUILD
  return true;
#else
  return false;
#endif
}

void AddHubDemoThanks(Transform& canvas) {
  // Other builds return before anything is created, leaving the canvas untouched.
  if (!IsDemoBuild()) return;
  GameObject& panel = Rect("UI_Node_DemoThanks", canvas, Vector2(480, -192), Vector2(300, 140), kCard);
  Outline(panel, Color(kMagenta.r, kMagenta.g, kMagenta.b, 0.8f));
  Rect("Accent", engine::TransformOf(panel), Vector2(0, 68), Vector2(300, 4), kMagenta);
  Label("THANK YOU FOR PLAYING", engine::TransformOf(panel), Vector2(0, 46), Vector2(280, 26), 17, kMagenta);
  engine::Text& body = Label("This is the demo. The full game continues the campaign.",
                             engine::TransformOf(panel), Vector2(0, 9), Vector2(270, 44), 14, kDim);
  body.SetEnableWordWrapping(true);
  SimpleButton& button =
      PanelButton("btn", engine::TransformOf(panel), Vector2(230, 40), "VIEW ON STEAM", kMagenta, 17);
  engine::RectTransformOf(button.gameObject())->SetAnchoredPosition(Vector2(0, -38));
  // No click action is set here; the component is handed the button instead.
  auto& thanks = engine::AddComponentTo<UI_Node_DemoThanks>(panel);
  thanks.btn = &button;
}

}  // namespace content
