#include "content/hub/HubCurrencyContent.h"

#include "content/boot/BootWidgets.h"
#include "engine/core/ObjectCalls.h"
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
  GameObject& bar = engine::CreateUIObject("Currency_HaveData", &canvas);
  // On a phone the top row narrows with the UI size and has no room left for the rows beside
  // the buttons on its right: they go under the title, starting at its left end.
  engine::RectTransformOf(bar)->SetAnchoredPosition(engine::Platform::IsMobile() ? Vector2(-571, 282)
                                                                                 : Vector2(-330, 322));
  engine::RectTransformOf(bar)->SetSizeDelta(Vector2(0, 0));
  float x = 0;
  for (const CurrencyType type : kShown) {
    GameObject& row =
        Rect("UI_Currency_HaveData", engine::TransformOf(bar), Vector2(x, 0), Vector2(118, 34), kPanel);
    Outline(row, kChrome);
    GameObject& icon =
        Rect("img_CurrencyIcon", engine::TransformOf(row), Vector2(-42, 0), Vector2(18, 18), Color::white);
    engine::Text& value = Label("x0", engine::TransformOf(row), Vector2(12, 0), Vector2(84, 26), 16,
                                Color::white, engine::TextAlignment::Left);
    engine::SetActive(row, false);
    auto& held = engine::AddComponentTo<UI_Currency_HaveData>(row);
    held.currencyType = type;
    held.img_CurrencyIcon = engine::FindComponent<engine::Image>(icon);
    held.t_CurrencyValue = &value;
    engine::SetActive(row, true);
    x += 126;
  }
}

}  // namespace content
