/*
 * Builds the data-mining window and the hub button that opens it. The builder is registered under
 * the popup's address, and the button's click asks PopupManager for a popup at that same address.
 * Inside the builder, small helpers create one widget each and return the part that the popup or
 * screen must hold on to. The screen object stays inactive while those fields are filled, and it
 * is switched on near the end, just before the root. The button's own visibility follows a rule
 * that reads the save data.
 */
#include "content/hub/HubDataMiningContent.h"

#include <memory>
#include <string>

#include "content/boot/BootWidgets.h"
#include "content/boot/PopupRoot.h"
#include "content/hub/HubModePanelsContent.h"
#include "content/hub/ModePanelShowRule.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputAction.h"
#include "engine/render/Palette.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/UI/Button/HoldButton.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/HubMenu/UI_DataMining.h"
#include "game/UI/HubMenu/UI_DataMining_Popup.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::palette::kGreen;
using engine::palette::kOrange;

// The node whose purchase starts the converter (its first speed level).
constexpr int kMiningNode = 3010;

// Scales each channel to a fifth, so 0.5 becomes 0.1, and sets alpha to 1 whatever the input had,
// which keeps faces drawn with it opaque.
Color Dark(Color c) { return Color(c.r * 0.2f, c.g * 0.2f, c.b * 0.2f, 1); }

// One rate: caption on the left, value on the right.
engine::Text& RateRow(Transform& parent, float y, TextEnum caption, const char* fallback) {
  // The caption spans -145 to 25 and the value 20 to 140 within the 300-wide row. The slight
  // overlap is harmless while the caption is left-aligned and the value right-aligned, but a long
  // translation could run into the value.
  GameObject& row = Rect("Rate", parent, Vector2(-230, y), Vector2(300, 34), Color(1, 1, 1, 0.03f));
  Translate(Label(fallback, engine::TransformOf(row), Vector2(-60, 0), Vector2(170, 30), 15, kDim,
                  engine::TextAlignment::Left),
            caption);
  // Only the value label is returned, since the caption never changes after this. The dash stands
  // until the screen writes a figure.
  return Label("-", engine::TransformOf(row), Vector2(80, 0), Vector2(120, 30), 18, Color::white,
               engine::TextAlignment::Right);
}

// A bar track with a left-to-right fill in the accent colour.
engine::Image& Bar(Transform& parent, Vector2 at, float width, Color accent) {
  GameObject& track = Rect("Track", parent, at, Vector2(width, 18), kChrome);
  Outline(track, Color(accent.r, accent.g, accent.b, 0.5f));
  // The fill is 4 smaller than the track both ways, leaving a 2-unit rim: a 380-wide track gets a
  // 376 by 14 fill.
  GameObject& fill = Rect("Fill", engine::TransformOf(track), Vector2(0, 0), Vector2(width - 4, 14), accent);
  engine::Image& image = *engine::FindComponent<engine::Image>(fill);
  // The fill amount only counts for a Filled image, so the type is set first. Starting at 0 shows
  // an empty bar until the screen sets a share.
  image.SetType(engine::Image::Type::Filled);
  image.SetFillMethod(engine::Image::FillMethod::Horizontal);
  image.SetFillAmount(0);
  return image;
}

// T must have `button` and `selectableTransform` members, as HoldButton and SimpleButton do. They
// are assigned after T is added, so the parent should be inactive if T reads them on waking; both
// calls here build under the inactive screen object.
template <class T>
T& FramedButton(const std::string& name, Transform& parent, Vector2 at, Vector2 size, TextEnum caption,
                const char* fallback, Color accent) {
  GameObject& face = Rect(name, parent, at, size, Dark(accent));
  Outline(face, accent, 2);
  Translate(Label(fallback, engine::TransformOf(face), Vector2(0, 0), size, 20, accent), caption);
  engine::Button& b = TintButton(face, *engine::FindComponent<engine::Image>(face), 1.4f);
  SelectableRectTransform& marker = engine::AddComponentTo<SelectableRectTransform>(face);
  marker.rectTransform = engine::RectTransformOf(face);
  T& button = engine::AddComponentTo<T>(face);
  button.button = &b;
  button.selectableTransform = &marker;
  return button;
}

// A pick: a handle and a head, swung by the screen while mining runs.
GameObject& Pick(Transform& parent, Vector2 at) {
  // The pivot has no size and sits at the foot of the handle, so turning it swings the whole pick.
  // The handle runs from -2 to 54 and the head from 50 to 62, overlapping by 4 so no gap shows
  // between them.
  GameObject& pivot = engine::CreateUIObject("object_Pick_Animation", &parent);
  engine::RectTransformOf(pivot)->SetAnchoredPosition(at);
  engine::RectTransformOf(pivot)->SetSizeDelta(Vector2(0, 0));
  Rect("Handle", engine::TransformOf(pivot), Vector2(0, 26), Vector2(6, 56), kDim);
  GameObject& head = Rect("Head", engine::TransformOf(pivot), Vector2(0, 56), Vector2(60, 12), Dark(kCyan));
  Outline(head, kCyan, 2);
  return pivot;
}

void BuildDataMining(GameObject& root) {
  auto& popup = PopupRoot<UI_DataMining_Popup>(root, 400, Color(0.0f, 0.01f, 0.03f, 0.78f));

  const Vector2 size(820, 520);
  GameObject& window = Rect("Window", engine::TransformOf(root), Vector2(0, 0), size, kPanel);
  // The window takes pointer hits itself, so a click on its empty areas stops here instead of
  // reaching what lies behind.
  engine::FindComponent<engine::Image>(window)->SetRaycastTarget(true);
  Outline(window, kOrange, 2);
  // The scaler is the window and not the root, so scaling it leaves the dimmed backdrop alone.
  popup.scaler = engine::RectTransformOf(window);
  Transform& w = engine::TransformOf(window);
  Rect("Accent", w, Vector2(0, size.y / 2 - 3), Vector2(size.x, 6), kOrange);
  Translate(Label("DATA MINING", w, Vector2(-size.x / 2 + 230, size.y / 2 - 40), Vector2(400, 40), 28, kOrange,
                  engine::TextAlignment::Left),
            TextEnum::UI_dataminig_name);
  Rect("Rule", w, Vector2(0, size.y / 2 - 64), Vector2(size.x - 60, 1), Color(kOrange.r, kOrange.g, kOrange.b, 0.4f));
  popup.btn_Close = &PanelButton("btn_Close", w, Vector2(48, 40), "X", kDim, 20);
  // PanelButton takes no position, so the button is moved afterwards. Its centre lands at (366,
  // 226), leaving 20 units to the window's right edge at 410.
  engine::RectTransformOf(popup.btn_Close->gameObject())
      ->SetAnchoredPosition(Vector2(size.x / 2 - 44, size.y / 2 - 34));

  // The screen: rates on the left, capacity and conversion on the right.
  GameObject& body = engine::CreateUIObject("UI_DataMining", &w);
  engine::RectTransformOf(body)->SetSizeDelta(size);
  // Switched off before the component is added, so UI_DataMining does not wake with its pointers
  // still unset. Keep all the field assignments between here and the matching SetActive(body,
  // true).
  engine::SetActive(body, false);
  UI_DataMining& screen = engine::AddComponentTo<UI_DataMining>(body);
  Transform& b = engine::TransformOf(body);
  screen.t_MiningSpeed_Value = &RateRow(b, 150, TextEnum::UI_dataminig_speed, "Mining Speed");
  screen.t_MiningYield_Value = &RateRow(b, 110, TextEnum::UI_dataminig_yield, "Yield");
  screen.t_MiningCost_Value = &RateRow(b, 70, TextEnum::UI_dataminig_cost, "Cost");
  // Built by hand because RateRow needs a TextEnum caption and draws its value in white. The
  // offsets copy RateRow's, and y = 30 continues its 40-unit steps, so change both together.
  GameObject& perCache = Rect("Rate", b, Vector2(-230, 30), Vector2(300, 34), Color(1, 1, 1, 0.03f));
  Label("BIT PER CACHE", engine::TransformOf(perCache), Vector2(-60, 0), Vector2(170, 30), 15, kDim,
        engine::TextAlignment::Left);
  screen.t_1Cache_Value = &Label("-", engine::TransformOf(perCache), Vector2(80, 0), Vector2(120, 30), 18,
                                 kOrange, engine::TextAlignment::Right);
  screen.object_Pick_Animation = &Pick(b, Vector2(-230, -120));
  GameObject& ore = Rect("Ore", b, Vector2(-200, -150), Vector2(70, 26), Dark(kGreen));
  Outline(ore, kGreen, 2);

  // Capacity: deposited Bits against the maximum.
  Label("INPUT", b, Vector2(40, 150), Vector2(120, 24), 16, kGreen, engine::TextAlignment::Left);
  Translate(Label("Capacity", b, Vector2(150, 150), Vector2(120, 24), 14, kDim, engine::TextAlignment::Left),
            TextEnum::UI_dataminig_capacity);
  screen.t_InputCapacity_Value = &Label("-", b, Vector2(300, 150), Vector2(120, 24), 16, Color::white,
                                        engine::TextAlignment::Right);
  // The bar spans -20 to 360, matching the left edge of the INPUT label and the right edge of the
  // capacity value above it.
  screen.img_Capacity_Fill = &Bar(b, Vector2(170, 118), 380, kGreen);
  screen.t_Capacity_Percent =
      &Label("0.00%", b, Vector2(300, 92), Vector2(120, 22), 14, kGreen, engine::TextAlignment::Right);
  screen.t_Capacity_Lack = &Translate(
      Label("Not enough Bit.", b, Vector2(90, 92), Vector2(220, 22), 14, engine::palette::kAmber,
            engine::TextAlignment::Left),
      TextEnum::UI_dataminig_notenough, false);

  // Conversion: generated data toward the next Cache.
  Label("CONVERSION", b, Vector2(90, 46), Vector2(220, 24), 16, kOrange, engine::TextAlignment::Left);
  screen.t_Conversion_NowValue =
      &Label("0", b, Vector2(220, 46), Vector2(100, 24), 16, Color::white, engine::TextAlignment::Right);
  // The current value ends at 270, the slash fills 270 to 290 and the maximum starts at 290. With
  // the outer two aligned towards the slash, they read as one figure at any digit count.
  Label("/", b, Vector2(280, 46), Vector2(20, 24), 16, kDim);
  screen.t_Conversion_MaxValue =
      &Label("-", b, Vector2(320, 46), Vector2(60, 24), 16, kDim, engine::TextAlignment::Left);
  screen.img_Conversion_Fill = &Bar(b, Vector2(170, 14), 380, kOrange);

  // Actions: hold to deposit, click to claim.
  HoldButton& hold =
      FramedButton<HoldButton>("btn_InputHold", b, Vector2(70, -90), Vector2(180, 60), TextEnum::UI_dataminig_hold,
                               "Hold", kGreen);
  // The first deposit comes at once, then repeats speed up. Taking 0.03 s off per repeat, the gap
  // goes 0.25, 0.22, 0.19 and so on to 0.07, then stops at the 0.05 floor instead of reaching
  // 0.04.
  hold.SetTriggerImmediately(true);
  hold.SetInitialTriggerInterval(0.25f);
  hold.SetIntervalChange(-0.03f);
  hold.SetIntervalRange(0.05f, 0.25f);
  screen.btn_InputHold = &hold;
  screen.t_DepositHold_Value =
      &Label("", b, Vector2(70, -136), Vector2(190, 22), 12, kDim);
  SimpleButton& claim = FramedButton<SimpleButton>("btn_CacheGet", b, Vector2(270, -90), Vector2(180, 60),
                                                   TextEnum::UI_dataminig_claim, "Claim", kOrange);
  screen.btn_CacheGet = &claim;
  Label("CACHE READY", b, Vector2(250, -136), Vector2(120, 22), 13, kDim, engine::TextAlignment::Left);
  screen.t_CacheGet_Value =
      &Label("0", b, Vector2(330, -136), Vector2(60, 22), 18, kOrange, engine::TextAlignment::Right);
  Label("HOLD TO DEPOSIT      ESC / B  CLOSE", w, Vector2(0, -size.y / 2 + 24), Vector2(700, 20), 13, kDim);
  // All pointers are set by now, so the screen may wake. The root comes last, so the window
  // appears complete.
  engine::SetActive(body, true);
  engine::SetActive(root, true);
}

}  // namespace

// The address is the only link between this builder and the hub button, so registration must run
// before the button is first clicked.
void RegisterHubDataMiningContent() {
  engine::ContentRegistry::RegisterTemplate(UI_DataMining_Popup::kAddress, BuildDataMining);
}

void AddHubDataMiningButton(Transform& canvas) {
  // The fully transparent panel is just a container, giving the gate one object to show or hide.
  GameObject& panel = Rect("UI_Node_DataMining", canvas, Vector2(330, 320), Vector2(160, 48), Color(0, 0, 0, 0));
  SimpleButton& open =
      PanelButton("btn_DataMining", engine::TransformOf(panel), Vector2(156, 46), "DATA MINING", kOrange, 16);
  // Without a PopupManager instance the click does nothing.
  open.SetClickAction([] {
    if (PopupManager* popups = PopupManager::instance())
      popups->InstantiatePopup<UI_DataMining_Popup>(UI_DataMining_Popup::kAddress);
  });
  // The gate sits beside the panel, not on it: hiding the panel would also switch off a component
  // placed there, and it could not show the panel again.
  GameObject& gateHost = engine::CreateUIObject("Gate_DataMining", &canvas);
  auto& gate = engine::AddComponentTo<ModePanelShowRule>(gateHost);
  // The save data is read on each call, not captured once, so a purchase made while the hub is
  // open is seen the next time the rule runs.
  gate.rule = [] { return SaveDataManager::instance().GetNodeUnlocked(kMiningNode); };
  gate.panel = panel;
  // Applies the rule once now, so the button starts in the right state.
  engine::SetActive(panel, gate.rule());
}

}  // namespace content
