#pragma once
// One drop: what it is, how many ordinary pieces, the value of each and a remainder that
// one extra piece carries. Its whole value is totalAmount x splitAmount + namuzi.
#include <cstdint>
#include <string>

#include "game/DataTable/DataTableTypes.h"

struct DataTable_Currency;

enum class DropItemType : std::int32_t { Currency = 0, Module = 1 };

struct DropItemData {
  DropItemType itemType = DropItemType::Currency;
  int itemId = 0;
  int totalAmount = 0;
  int splitAmount = 0;
  int namuzi = 0;

  DropItemData() = default;
  DropItemData(int id, int total, int split, int rest)
      : itemId(id), totalAmount(total), splitAmount(split), namuzi(rest) {}
  static DropItemData CreateModuleData(int moduleId, int amount) {
    DropItemData d(moduleId, amount, 1, 0);
    d.itemType = DropItemType::Module;
    return d;
  }
  // A currency amount n cut into pieces worth p each (p <= 0: one remainder piece of n).
  static DropItemData Split(int currencyId, int n, int p) {
    if (p <= 0) return {currencyId, 0, 0, n};
    return {currencyId, n / p, p, n % p};
  }
  // The piece's template address: the Currency row's drop template for a currency (empty
  // when the row or its address is missing), none for a module.
  std::string GetResourcePath() const;
  // The Currency table the addresses come from; null means the game's own (tests set theirs).
  static inline const KeyedTable<DataTable_Currency>* currencyTable = nullptr;
  std::int64_t WholeValue() const { return static_cast<std::int64_t>(totalAmount) * splitAmount + namuzi; }
};

// The piece count of a drop from its unrounded value: rounded half to even and clamped into
// the 32-bit range before the integer conversion; 0 (no drop) for NaN, infinity or below 1.
int DropPieceCount(float x);
