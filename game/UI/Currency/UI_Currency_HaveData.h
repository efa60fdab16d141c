#pragma once
// The hub's row for one held currency balance ("x1,234"). It stays hidden until the player
// has held that currency once; from then on it shows, at 0 too (Bit always shows). It
// re-reads the balance whenever the refresh manager broadcasts, rewriting the text only
// when the value or the label changed.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/Services/IRefreshable.h"

class UI_Currency_HaveData : public HalcyUIBehaviour, public IRefreshable {
 public:
  CurrencyType currencyType = CurrencyType::None;
  engine::Ref<engine::Image> img_CurrencyIcon;
  engine::Ref<engine::Text> t_CurrencyName;
  engine::Ref<engine::Text> t_CurrencyValue;
  // The object shown and hidden (the row's own object when unset).
  engine::Ref<engine::GameObject> row;

  // "x1,234" (no blank after the x).
  static std::string ValueText(std::int32_t value);

  void Refresh() override;
  bool IsVisible() const { return isVisible; }

 protected:
  void OnStart() override {}
  void OnAwake() override;
  void OnOnEnable() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnOnDisable() override {}
  void OnOnDestroy() override;
  void OnInitUIElement() override { Refresh(); }

 private:
  void Show(bool shown);

  bool isVisible = true;
  bool isValueTextCached = false;
  std::int32_t cachedValue = 0;
  std::string cachedValueText;
};
