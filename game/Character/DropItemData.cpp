/*
 * Turns a computed drop amount into a whole piece count and finds the template address for a drop.
 */
#include "game/Character/DropItemData.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Currency.h"

int DropPieceCount(float x) {
  if (!std::isfinite(x)) return 0;
  // With the default rounding mode 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0, which means no drop.
  const double n = std::nearbyint(static_cast<double>(x));
  if (n < 1.0) return 0;
  // Compared as double, since float cannot hold 2147483647 exactly.
  if (n >= 2147483647.0) return 2147483647;
  return static_cast<int>(n);
}

std::string DropItemData::GetResourcePath() const {
  if (itemType == DropItemType::Module) return {};
  const KeyedTable<DataTable_Currency>& rows = currencyTable ? *currencyTable : DataTableLoader::instance().Currency();
  const DataTableRow<DataTable_Currency>* row = rows.TryGet(itemId);
  if (!row || !*row || !(*row)->Template_resource) {
    // Once per currency: a drop happens every kill.
    static std::set<int> warned;
    // The insert succeeds only for an id not yet seen.
    if (warned.insert(itemId).second)
      engine::Log::Error(fmt::format("[DropItemData] No drop template for currency {0}", itemId));
    return {};
  }
  return *(*row)->Template_resource;
}
