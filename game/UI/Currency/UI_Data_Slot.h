#pragma once
// The shared currency row: the currency's tinted icon, its name and an amount "x 1,234".
// The result popups fill one per earned currency; the sector HUD keeps one per running total.
//
//   slot.SetData(CurrencyType::Bit, 1234);          // a result row
//   slot.InitData(CurrencyType::Bit, &run.dict);    // a HUD row, then SetValue each change
//
// SetValue rewrites the amount only when it changed (or something else wrote the label), so
// a HUD row told its total every frame costs no text layout.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Format/OrderedMap.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

class UI_Data_Slot : public HalcyUIBehaviour {
 public:
  engine::Ref<engine::Image> img_Icon;
  engine::Ref<engine::Text> t_dataName;
  engine::Ref<engine::Text> t_dataValue;

  // "x 1,234" (a blank after the x).
  static std::string ValueText(std::int32_t value);

  // From the derived currency lookup; the map is only linked. False (and a logged error) for
  // a currency without a row.
  bool InitData(CurrencyType type, const OrderedMap<CurrencyType, int>* currencies);
  void SetValue(std::int32_t value);
  // How often the amount label has been written (what SetValue saves is visible in tests).
  int ValueWrites() const { return valueWrites_; }
  // From the currency table row whose id is the currency's number.
  bool SetData(CurrencyType type, std::int32_t amount);

  CurrencyType GetCurrencyType() const { return currencyType; }
  bool IsInit() const { return isInit; }

 protected:
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}

 private:
  void ApplyLook(const std::optional<std::string>& icon, const std::optional<std::string>& color,
                 const std::string& name);

  CurrencyType currencyType = CurrencyType::None;
  const OrderedMap<CurrencyType, int>* dict_Currency = nullptr;
  bool isInit = false;
  std::optional<std::int32_t> writtenValue_;
  std::string writtenText_;
  int valueWrites_ = 0;
};
