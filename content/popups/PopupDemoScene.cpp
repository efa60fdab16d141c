/*
 * Builds a canvas with a panel of buttons and two popups, then lets a driver component open those
 * popups and print the popup stack. Build makes each popup active, attaches its buttons and their
 * actions, and hides it only at the end. From then on a popup is shown by activating its object,
 * either from the driver's timer or from an open button, and is closed through PopupClose with a
 * close code. The click and hold actions run long after Build has returned, so they hold
 * references by value and test them before use.
 */
#include "content/popups/PopupDemoScene.h"

#include "content/boot/BootWidgets.h"
#include "content/boot/PopupVeil.h"

#include <algorithm>
#include <string>

#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/RawImage.h"
#include "game/HalcyFramework/UI/Button/HoldButton.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Button/UIButtonTransition_Scale.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/HalcyFramework/UI/Popup/PopupCommon.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/HalcyFramework/UI/Popup/ZbackComponent.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

using content::boot::kAmber;
using content::boot::kChrome;
using content::boot::kCyan;
using content::boot::kDim;
using content::boot::kPanel;
using content::boot::Label;
using content::boot::Outline;
using content::boot::Rect;
using content::boot::Stretch;

// A framework button: chrome fill, bright border, centred caption, a small grow on hover.
template <class T>
T& FrameworkButton(const std::string& caption, Transform& parent, Vector2 pos, Vector2 size, Color accent) {
  GameObject& g = Rect("Button " + caption, parent, pos, size, kChrome);
  Outline(g, accent);
  Label(caption, engine::TransformOf(g), Vector2(0, 0), size, 18, accent);
  // The tint works on the fill image that Rect placed on the same object. The lookup is
  // dereferenced unchecked, so the object must already carry an Image here.
  engine::Button& b = content::boot::TintButton(g, *engine::FindComponent<engine::Image>(g), 1.5f);
  engine::AddComponentTo<UIButtonTransition_Scale>(g).enterScale = engine::Vector3(1.03f, 1.03f, 1);
  T& button = engine::AddComponentTo<T>(g);
  // T has to expose a button field. It points at a component on the same object, so the two share
  // a lifetime.
  button.button = &b;
  return button;
}

// A placed popup: the dimmed background as its first child, then a bordered window with
// a header, a text and an accent bar.
PopupCommon& Popup(const std::string& name, Transform& root, Vector2 pos, Vector2 size,
                   const std::string& title, const std::string& text, Color accent) {
  GameObject& host = Stretch(name, root);
  PopupCommon& popup = engine::AddComponentTo<PopupCommon>(host);

  popup.zBackComponent = &content::boot::Veil(engine::TransformOf(host), Color(0, 0, 0, 0));

  GameObject& window = Rect("Window", engine::TransformOf(host), pos, size, kPanel);
  engine::FindComponent<engine::Image>(window)->SetRaycastTarget(true);  // clicks on the window stay there
  Outline(window, accent);
  // Callers reach the window through scaler to parent their own buttons to it, so it must be set
  // before the popup is returned.
  popup.scaler = engine::RectTransformOf(window);
  // Offsets count from the window's centre. With a height of 300 the bar sits at y 147 and covers
  // 144 to 150, flush with the top edge; the title is then centred at 106 and the description at
  // 40.
  Rect("Accent", engine::TransformOf(window), Vector2(0, size.y / 2 - 3), Vector2(size.x, 6), accent);
  popup.t_title = &Label("", engine::TransformOf(window), Vector2(0, size.y / 2 - 44),
                         Vector2(size.x - 48, 40), 28, accent);
  popup.t_description = &Label("", engine::TransformOf(window), Vector2(0, size.y / 2 - 110),
                               Vector2(size.x - 64, 72), 18, kDim);
  // The labels are created empty and get their text through the setters, so both label pointers
  // are assigned first.
  popup.SetTitle(title);
  popup.SetDescription(text);
  return popup;
}

// Opens the two popups one after the other when the scene starts, and shows the stack.
class PopupDemoDriver : public HalcyUIBehaviour {
 public:
  engine::Ref<PopupCommon> notice;
  engine::Ref<PopupCommon> confirm;
  engine::Ref<engine::Text> stackText;
  // Seconds added up from the updates. It is not reset, so each timed opening happens once per
  // driver.
  float elapsed = 0;

 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float deltaTime) override {
    // Comparing the time before and after the step catches the one frame that crosses a threshold.
    // Going from 0.19 to 0.21 opens the notice; the next frame starts at 0.21 and fails the test,
    // so a popup the user closes is not reopened. One long first frame of 0.6 opens both, the
    // notice first.
    const float before = elapsed;
    elapsed += deltaTime;
    if (before < 0.2f && elapsed >= 0.2f && notice) engine::SetActive(notice->gameObject(), true);
    if (before < 0.5f && elapsed >= 0.5f && confirm) engine::SetActive(confirm->gameObject(), true);
    std::string line = "STACK";
    // Without a manager the line stays at the bare word STACK.
    if (PopupManager* manager = PopupManager::instance()) {
      if (manager->isPopupAllClear()) line += "  (EMPTY)";
      // Names are appended in list order and null entries are skipped. Two open popups with the
      // second in focus read as STACK > Notice > Confirm [FOCUS].
      for (const auto& p : manager->ManagedPopupList)
        if (p) line += "  >  " + p->name() + (p->isFocus ? " [FOCUS]" : "");
    }
    if (stackText) stackText->SetText(line);
  }
};

void Build() {
  GameObject& canvasObject = content::boot::MakeCanvas("Canvas", 0);
  // Pointer input reaches the buttons through an event system, so the scene needs one beside its
  // canvas.
  engine::AddComponentTo<engine::EventSystem>(engine::CreateObject("EventSystem"));
  Transform& root = engine::TransformOf(canvasObject);
  content::boot::Field(root);

  // The screen underneath: a panel of framework buttons.
  GameObject& panel = Rect("Panel", root, Vector2(-330, 10), Vector2(480, 500), kPanel);
  Outline(panel, kCyan);
  Label("MODULE BAY", engine::TransformOf(panel), Vector2(0, 205), Vector2(440, 44), 30, kCyan);
  Label("SLOT 3  /  FIREWALL v2", engine::TransformOf(panel), Vector2(0, 160), Vector2(440, 30), 18, kDim);
  auto& openNotice = FrameworkButton<SimpleButton>("OPEN NOTICE", engine::TransformOf(panel), Vector2(0, 80),
                                                   Vector2(360, 56), kCyan);
  auto& openConfirm = FrameworkButton<SimpleButton>("OPEN CONFIRM", engine::TransformOf(panel), Vector2(0, 5),
                                                    Vector2(360, 56), kCyan);
  // The half-transparent accent only gives the disabled look; SetInteractable below is what turns
  // the button off. It gets no click action.
  auto& locked = FrameworkButton<SimpleButton>("LOCKED", engine::TransformOf(panel), Vector2(0, -70),
                                               Vector2(360, 56), Color(kCyan.r, kCyan.g, kCyan.b, 0.5f));
  locked.SetInteractable(false);
  Label("Buttons route hover, press and click to actions and clips.", engine::TransformOf(panel),
        Vector2(0, -180), Vector2(420, 60), 16, kDim);

  PopupCommon& notice = Popup("Notice", root, Vector2(170, 90), Vector2(560, 300), "MODULE INSTALLED",
                              "Firewall v2 now guards slot 3. Its watt cost fits the page budget.", kCyan);
  auto& ok = FrameworkButton<SimpleButton>("OK", notice.scaler->transform(), Vector2(0, -100),
                                           Vector2(200, 52), kCyan);
  // The lambdas copy this reference instead of capturing the local variable, which is gone once
  // Build returns.
  engine::Ref<PopupCommon> noticeRef(&notice);
  ok.SetClickAction([noticeRef] {
    if (noticeRef) noticeRef->PopupClose(PopupCloseCode::Plain);
  });

  PopupCommon& confirm = Popup("Confirm", root, Vector2(250, -60), Vector2(520, 320), "PURGE CACHE?",
                               "Hold to confirm. Every cached block is released.", kAmber);
  // Parenting the buttons to the window, not to the full-screen host, keeps their offsets relative
  // to the window and makes them follow its scale.
  Transform& window = confirm.scaler->transform();
  auto& cancel = FrameworkButton<SimpleButton>("CANCEL", window, Vector2(-125, -100), Vector2(200, 52), kDim);
  engine::Ref<PopupCommon> confirmRef(&confirm);
  cancel.SetClickAction([confirmRef] {
    if (confirmRef) confirmRef->PopupClose(PopupCloseCode::Cancel);
  });
  auto& hold =
      FrameworkButton<HoldButton>("HOLD TO PURGE", window, Vector2(125, -100), Vector2(200, 52), kAmber);
  Rect("HoldTrack", hold.transform(), Vector2(0, -22), Vector2(200, 4),
       Color(kAmber.r, kAmber.g, kAmber.b, 0.25f));
  // The fill starts with zero width over a track of 200, and the hold tick widens it.
  GameObject& fill = Rect("HoldFill", hold.transform(), Vector2(0, -22), Vector2(0, 4), kAmber);
  // Both anchors and the pivot go to the left middle, so a growing width extends to the right
  // instead of spreading from the centre. The anchored position is set again afterwards because it
  // is measured from the anchors; x 0 now means the button's left edge.
  engine::RectTransformOf(fill)->SetAnchorMin(Vector2(0, 0.5f));
  engine::RectTransformOf(fill)->SetAnchorMax(Vector2(0, 0.5f));
  engine::RectTransformOf(fill)->SetPivot(Vector2(0, 0.5f));
  engine::RectTransformOf(fill)->SetAnchoredPosition(Vector2(0, -22));
  // The tick action divides by the same 1.5, so the two must change together or the bar will not
  // be full when the hold triggers.
  hold.SetInitialTriggerInterval(1.5f);
  engine::Ref<engine::RectTransform> fillRef(engine::RectTransformOf(fill));
  hold.SetHoldTickAction([fillRef](float held) {
    // Held time maps to width: 0.75 seconds gives 100, and the clamp keeps anything past 1.5 at
    // 200, the width of the track.
    if (fillRef) fillRef->SetSizeDelta(Vector2(200.0f * std::min(held / 1.5f, 1.0f), 4));
  });
  // Emptying the bar when the hold ends makes the next hold start from zero.
  hold.SetHoldEndAction([fillRef] {
    if (fillRef) fillRef->SetSizeDelta(Vector2(0, 4));
  });
  // A completed hold only closes the popup, with the Plain code where the cancel button passes
  // Cancel. No cache is touched here.
  hold.SetHoldAction([confirmRef] {
    if (confirmRef) confirmRef->PopupClose(PopupCloseCode::Plain);
  });

  // Hiding comes after the buttons and their actions are in place, so the first activation shows a
  // finished popup.
  engine::SetActive(notice.gameObject(), false);
  engine::SetActive(confirm.gameObject(), false);
  openNotice.SetClickAction([noticeRef] {
    if (noticeRef) engine::SetActive(noticeRef->gameObject(), true);
  });
  openConfirm.SetClickAction([confirmRef] {
    if (confirmRef) engine::SetActive(confirmRef->gameObject(), true);
  });

  GameObject& bar =
      Rect("StatusBar", root, Vector2(0, -330), Vector2(1240, 36), Color(0.10f, 0.13f, 0.20f, 0.8f));
  // The driver sits on the canvas, which stays active, so its timer runs while both popups are
  // hidden.
  auto& driver = engine::AddComponentTo<PopupDemoDriver>(canvasObject);
  driver.notice = &notice;
  driver.confirm = &confirm;
  driver.stackText = &Label("", engine::TransformOf(bar), Vector2(0, 0), Vector2(1200, 36), 16, kCyan,
                            engine::TextAlignment::Left);
}

}  // namespace

void RegisterPopupDemoScene() {
  // A repeated call leaves the scene that is already registered in place.
  if (engine::ContentRegistry::FindScene(kPopupDemoScene)) return;
  engine::ContentRegistry::RegisterScene(kPopupDemoScene, Build);
}

}  // namespace content
