#pragma once
// One level (ID) of a module (GroupID): function, watt, stat bonuses, refund and upgrade price.
// Columns in wire order: element i of a row array is the i-th field below.
#include <cstdint>
#include <optional>
#include <string>

#include "game/DataTable/Enum/AttackType.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordFields.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

struct DataTable_Module {
  std::int32_t GroupID = 0;
  std::int32_t ID = 0;
  std::int32_t Release = 0;
  TextEnum name{};
  TextEnum description{};
  std::optional<std::string> function;
  AttackType attack_type{};
  float currentWatt = 0.0f;
  BigDouble optional_v_01;
  BigDouble optional_v_02;
  BigDouble optional_v_03;
  std::optional<std::string> Resource;
  std::int32_t stat_ID_01 = 0;
  BigDouble stat_v_01;
  std::int32_t stat_ID_02 = 0;
  BigDouble stat_v_02;
  std::int32_t stat_ID_03 = 0;
  BigDouble stat_v_03;
  CurrencyType Currency_type{};
  std::int32_t currency_amount = 0;
  CurrencyType UpgradeCurrenyType{};
  std::int32_t UpgradeCurrency_amount = 0;
  HALCY_RECORD_FIELDS(DataTable_Module, GroupID, ID, Release, name, description, function, attack_type,
                      currentWatt, optional_v_01, optional_v_02, optional_v_03, Resource, stat_ID_01,
                      stat_v_01, stat_ID_02, stat_v_02, stat_ID_03, stat_v_03, Currency_type, currency_amount,
                      UpgradeCurrenyType, UpgradeCurrency_amount)
};
