#pragma once
// The data-mining screen: the converter's rates and state, a deposit button that moves a
// share of the held Bits while held, and a claim button for the waiting Cache. Each number
// label is rewritten only when its value (or the label's text) changed, because the
// converter raises its events on every mining step.
//
//   root.AddComponent<UI_DataMining>();   // labels and buttons set by the template
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/Services/IRefreshable.h"
#include "game/HalcyFramework/UI/Button/HoldButton.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"

class UI_DataMining : public HalcyUIBehaviour, public IRefreshable {
 public:
  // The last value written to one label, by bit pattern, so 0 and -0 differ and NaN
  // equals itself.
  class NumberTextCache {
   public:
    // Formats with the number pattern `format` (then `suffix`) unless nothing changed.
    void Set(engine::Text* label, const char* format, double value, const char* suffix = "");
    // The 32-bit form: compared widened, formatted as a float.
    void Set(engine::Text* label, const char* format, float value, const char* suffix = "");
    void Write(engine::Text& label, std::int64_t bits, std::string text);
    bool IsCached() const { return isCached; }

   private:
    bool isCached = false;
    std::int64_t valueBits = 0;
    std::string writtenText;
  };

  int depositHoldPercent = 1;

  engine::Ref<engine::Text> t_MiningSpeed_Value, t_MiningYield_Value, t_MiningCost_Value, t_1Cache_Value,
      t_InputCapacity_Value, t_Capacity_Percent, t_Capacity_Lack;
  engine::Ref<engine::Image> img_Capacity_Fill;
  engine::Ref<engine::Text> t_Conversion_NowValue, t_Conversion_MaxValue;
  engine::Ref<engine::Image> img_Conversion_Fill;
  engine::Ref<engine::Text> t_CacheGet_Value, t_DepositHold_Value;
  engine::Ref<SimpleButton> btn_CacheGet;
  engine::Ref<HoldButton> btn_InputHold;
  // Shown while mining runs (the pick's "available").
  engine::Ref<engine::GameObject> object_Pick_Animation;

  static void SetTextIfChanged(engine::Text* label, const std::string& text);

  void Refresh() override;
  void RefreshStatsUI();
  void RefreshCapacityUI();
  void RefreshConversionUI();
  void RefreshCacheUI();

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnOnDestroy() override;
  void OnInitUIElement() override;

 private:
  void BindButtons();
  void SubscribeToManagerEvents();
  void UnsubscribeFromManagerEvents();
  void UpdateMiningAnimation();

  NumberTextCache miningSpeedText, miningYieldText, miningCostText, oneCacheText, conversionMaxText,
      inputCapacityText, capacityPercentText, conversionNowText, cacheGetText;
  int statsId = 0, capacityId = 0, conversionId = 0, cacheId = 0;
  float pickPhase = 0;
};
