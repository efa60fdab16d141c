#include "content/hub/HubCurrencyContent.h"

#include "content/boot/BootWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "game/UI/Currency/UI_Currency_HaveData.h"

namespace content {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

void AddHubCurrencyRows(engine::Transform& canvas) {
  constexpr CurrencyType kShown[] = {CurrencyType::Bit, CurrencyType::Byte, CurrencyType::RAM, CurrencyType::Cache,
                                     CurrencyType::Script};
  GameObject& bar = GameObject::CreateUI("Currency_HaveData", &canvas);
  // On a phone the top row narrows with the UI size and has no room left for the rows beside
  // the buttons on its right: they go under the title, starting at its left end.
  bar.rectTransform()->SetAnchoredPosition(engine::Platform::IsMobile() ? Vector2(-571, 282) : Vector2(-330, 322));
  bar.rectTransform()->SetSizeDelta(Vector2(0, 0));
  float x = 0;
  for (const CurrencyType type : kShown) {
    GameObject& row = Rect("UI_Currency_HaveData", bar.transform(), Vector2(x, 0), Vector2(118, 34), kPanel);
    Outline(row, kChrome);
    GameObject& icon = Rect("img_CurrencyIcon", row.transform(), Vector2(-42, 0), Vector2(18, 18), Color::white);
    engine::Text& value =
        Label("x0", row.transform(), Vector2(12, 0), Vector2(84, 26), 16, Color::white, engine::TextAlignment::Left);
    row.SetActive(false);
    auto& held = row.AddComponent<UI_Currency_HaveData>();
    held.currencyType = type;
    held.img_CurrencyIcon = icon.GetComponent<engine::Image>();
    held.t_CurrencyValue = &value;
    row.SetActive(true);
    x += 126;
  }
}

}  // namespace content
