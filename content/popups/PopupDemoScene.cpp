#include "content/popups/PopupDemoScene.h"

#include <algorithm>
#include <string>

#include "engine/core/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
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

const Color kField{0.027f, 0.043f, 0.078f, 1};
const Color kGrid{0.235f, 0.949f, 1.0f, 0.07f};
const Color kPanel{0.10f, 0.13f, 0.20f, 0.94f};
const Color kChrome{0.17f, 0.23f, 0.32f, 1};
const Color kCyan{0.235f, 0.949f, 1.0f, 1};
const Color kAmber{1.0f, 0.69f, 0.235f, 1};
const Color kDim{0.62f, 0.70f, 0.80f, 1};

GameObject& Rect(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Color color) {
  GameObject& g = GameObject::CreateUI(name, &parent);
  g.rectTransform()->SetSizeDelta(size);
  g.rectTransform()->SetAnchoredPosition(pos);
  engine::Image& image = g.AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return g;
}

void Outline(GameObject& panel, Color color) {
  const struct {
    Vector2 min, max, size;
  } edges[] = {
      {{0, 1}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {0, 1}, {1, 0}}, {{1, 0}, {1, 1}, {1, 0}}};
  for (const auto& e : edges) {
    GameObject& line = Rect("Border", panel.transform(), Vector2(0, 0), e.size, color);
    line.rectTransform()->SetAnchorMin(e.min);
    line.rectTransform()->SetAnchorMax(e.max);
  }
}

engine::Text& Label(const std::string& text, Transform& parent, Vector2 pos, Vector2 size, float fontSize,
                    Color color, engine::TextAlignment align = engine::TextAlignment::Center) {
  GameObject& g = GameObject::CreateUI("Label", &parent);
  g.rectTransform()->SetSizeDelta(size);
  g.rectTransform()->SetAnchoredPosition(pos);
  engine::Text& t = g.AddComponent<engine::Text>();
  t.SetText(text);
  t.SetFontSize(fontSize);
  t.SetAlignment(align);
  t.SetColor(color);
  t.SetRaycastTarget(false);
  return t;
}

// A framework button: chrome fill, bright border, centred caption, a small grow on hover.
template <class T>
T& FrameworkButton(const std::string& caption, Transform& parent, Vector2 pos, Vector2 size, Color accent) {
  GameObject& g = Rect("Button " + caption, parent, pos, size, kChrome);
  engine::Image& face = *g.GetComponent<engine::Image>();
  face.SetRaycastTarget(true);
  Outline(g, accent);
  Label(caption, g.transform(), Vector2(0, 0), size, 18, accent);
  engine::Button& b = g.AddComponent<engine::Button>();
  b.SetTargetGraphic(&face);
  engine::ColorBlock colors;
  colors.highlightedColor = Color(1.5f, 1.5f, 1.5f, 1);
  colors.pressedColor = Color(0.6f, 0.6f, 0.6f, 1);
  colors.fadeDuration = 0.05f;
  b.SetColors(colors);
  g.AddComponent<UIButtonTransition_Scale>().enterScale = engine::Vector3(1.03f, 1.03f, 1);
  T& button = g.AddComponent<T>();
  button.button = &b;
  return button;
}

// A placed popup: the dimmed background as its first child, then a bordered window with
// a header, a text and an accent bar.
PopupCommon& Popup(const std::string& name, Transform& root, Vector2 pos, Vector2 size,
                   const std::string& title, const std::string& text, Color accent) {
  GameObject& host = GameObject::CreateUI(name, &root);
  host.rectTransform()->SetAnchorMin(Vector2(0, 0));
  host.rectTransform()->SetAnchorMax(Vector2(1, 1));
  host.rectTransform()->SetSizeDelta(Vector2(0, 0));
  PopupCommon& popup = host.AddComponent<PopupCommon>();

  GameObject& back = GameObject::CreateUI("ZBack", &host.transform());
  back.rectTransform()->SetAnchorMin(Vector2(0, 0));
  back.rectTransform()->SetAnchorMax(Vector2(1, 1));
  back.rectTransform()->SetSizeDelta(Vector2(0, 0));
  engine::RawImage& veil = back.AddComponent<engine::RawImage>();
  veil.SetColor(Color(0, 0, 0, 0));
  engine::Button& backButton = back.AddComponent<engine::Button>();
  backButton.SetTargetGraphic(&veil);
  ZbackComponent& zback = back.AddComponent<ZbackComponent>();
  zback.img_black = &veil;
  zback.block = &veil;
  zback.btn = &backButton;
  popup.zBackComponent = &zback;

  GameObject& window = Rect("Window", host.transform(), pos, size, kPanel);
  window.GetComponent<engine::Image>()->SetRaycastTarget(true);  // clicks on the window stay there
  Outline(window, accent);
  popup.scaler = window.rectTransform();
  Rect("Accent", window.transform(), Vector2(0, size.y / 2 - 3), Vector2(size.x, 6), accent);
  popup.t_title =
      &Label("", window.transform(), Vector2(0, size.y / 2 - 44), Vector2(size.x - 48, 40), 28, accent);
  popup.t_description =
      &Label("", window.transform(), Vector2(0, size.y / 2 - 110), Vector2(size.x - 64, 72), 18, kDim);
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
  float elapsed = 0;

 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float deltaTime) override {
    const float before = elapsed;
    elapsed += deltaTime;
    if (before < 0.2f && elapsed >= 0.2f && notice) notice->gameObject().SetActive(true);
    if (before < 0.5f && elapsed >= 0.5f && confirm) confirm->gameObject().SetActive(true);
    std::string line = "STACK";
    if (PopupManager* manager = PopupManager::instance()) {
      if (manager->isPopupAllClear()) line += "  (EMPTY)";
      for (const auto& p : manager->ManagedPopupList)
        if (p) line += "  >  " + p->gameObject().name() + (p->isFocus ? " [FOCUS]" : "");
    }
    if (stackText) stackText->SetText(line);
  }
};

void Build() {
  GameObject& canvasObject = GameObject::CreateUI("Canvas");
  canvasObject.AddComponent<engine::Canvas>();
  canvasObject.AddComponent<engine::CanvasScaler>();
  canvasObject.AddComponent<engine::GraphicRaycaster>();
  GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  Transform& root = canvasObject.transform();

  Rect("Field", root, Vector2(0, 0), Vector2(1280, 720), kField);
  for (int i = -8; i <= 8; ++i)
    Rect("GridV", root, Vector2(80.0f * static_cast<float>(i), 0), Vector2(1, 720), kGrid);
  for (int j = -4; j <= 4; ++j)
    Rect("GridH", root, Vector2(0, 80.0f * static_cast<float>(j)), Vector2(1280, 1), kGrid);

  // The screen underneath: a panel of framework buttons.
  GameObject& panel = Rect("Panel", root, Vector2(-330, 10), Vector2(480, 500), kPanel);
  Outline(panel, kCyan);
  Label("MODULE BAY", panel.transform(), Vector2(0, 205), Vector2(440, 44), 30, kCyan);
  Label("SLOT 3  /  FIREWALL v2", panel.transform(), Vector2(0, 160), Vector2(440, 30), 18, kDim);
  auto& openNotice = FrameworkButton<SimpleButton>("OPEN NOTICE", panel.transform(), Vector2(0, 80),
                                                   Vector2(360, 56), kCyan);
  auto& openConfirm = FrameworkButton<SimpleButton>("OPEN CONFIRM", panel.transform(), Vector2(0, 5),
                                                    Vector2(360, 56), kCyan);
  auto& locked = FrameworkButton<SimpleButton>("LOCKED", panel.transform(), Vector2(0, -70), Vector2(360, 56),
                                               Color(kCyan.r, kCyan.g, kCyan.b, 0.5f));
  locked.SetInteractable(false);
  Label("Buttons route hover, press and click to actions and clips.", panel.transform(), Vector2(0, -180),
        Vector2(420, 60), 16, kDim);

  PopupCommon& notice = Popup("Notice", root, Vector2(170, 90), Vector2(560, 300), "MODULE INSTALLED",
                              "Firewall v2 now guards slot 3. Its watt cost fits the page budget.", kCyan);
  auto& ok = FrameworkButton<SimpleButton>("OK", notice.scaler->gameObject().transform(), Vector2(0, -100),
                                           Vector2(200, 52), kCyan);
  engine::Ref<PopupCommon> noticeRef(&notice);
  ok.SetClickAction([noticeRef] {
    if (noticeRef) noticeRef->PopupClose(PopupCloseCode::Plain);
  });

  PopupCommon& confirm = Popup("Confirm", root, Vector2(250, -60), Vector2(520, 320), "PURGE CACHE?",
                               "Hold to confirm. Every cached block is released.", kAmber);
  Transform& window = confirm.scaler->gameObject().transform();
  auto& cancel = FrameworkButton<SimpleButton>("CANCEL", window, Vector2(-125, -100), Vector2(200, 52), kDim);
  engine::Ref<PopupCommon> confirmRef(&confirm);
  cancel.SetClickAction([confirmRef] {
    if (confirmRef) confirmRef->PopupClose(PopupCloseCode::Cancel);
  });
  auto& hold =
      FrameworkButton<HoldButton>("HOLD TO PURGE", window, Vector2(125, -100), Vector2(200, 52), kAmber);
  Rect("HoldTrack", hold.gameObject().transform(), Vector2(0, -22), Vector2(200, 4),
       Color(kAmber.r, kAmber.g, kAmber.b, 0.25f));
  GameObject& fill = Rect("HoldFill", hold.gameObject().transform(), Vector2(0, -22), Vector2(0, 4), kAmber);
  fill.rectTransform()->SetAnchorMin(Vector2(0, 0.5f));
  fill.rectTransform()->SetAnchorMax(Vector2(0, 0.5f));
  fill.rectTransform()->SetPivot(Vector2(0, 0.5f));
  fill.rectTransform()->SetAnchoredPosition(Vector2(0, -22));
  hold.SetInitialTriggerInterval(1.5f);
  engine::Ref<engine::RectTransform> fillRef(fill.rectTransform());
  hold.SetHoldTickAction([fillRef](float held) {
    if (fillRef) fillRef->SetSizeDelta(Vector2(200.0f * std::min(held / 1.5f, 1.0f), 4));
  });
  hold.SetHoldEndAction([fillRef] {
    if (fillRef) fillRef->SetSizeDelta(Vector2(0, 4));
  });
  hold.SetHoldAction([confirmRef] {
    if (confirmRef) confirmRef->PopupClose(PopupCloseCode::Plain);
  });

  notice.gameObject().SetActive(false);
  confirm.gameObject().SetActive(false);
  openNotice.SetClickAction([noticeRef] {
    if (noticeRef) noticeRef->gameObject().SetActive(true);
  });
  openConfirm.SetClickAction([confirmRef] {
    if (confirmRef) confirmRef->gameObject().SetActive(true);
  });

  GameObject& bar =
      Rect("StatusBar", root, Vector2(0, -330), Vector2(1240, 36), Color(0.10f, 0.13f, 0.20f, 0.8f));
  auto& driver = canvasObject.AddComponent<PopupDemoDriver>();
  driver.notice = &notice;
  driver.confirm = &confirm;
  driver.stackText =
      &Label("", bar.transform(), Vector2(0, 0), Vector2(1200, 36), 16, kCyan, engine::TextAlignment::Left);
}

}  // namespace

void RegisterPopupDemoScene() {
  if (engine::ContentRegistry::FindScene(kPopupDemoScene)) return;
  engine::ContentRegistry::RegisterScene(kPopupDemoScene, Build);
}

}  // namespace content
