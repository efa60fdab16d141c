#pragma once
// The shapes of a loaded table. Rows are shared read-only with every consumer and the
// derived lookups; both containers iterate in file order.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "game/DataTable/Format/OrderedMap.h"

template <typename T>
using DataTableRow = std::shared_ptr<const T>;

// ID -> row.
template <typename T>
using KeyedTable = OrderedMap<std::int32_t, DataTableRow<T>>;

// GroupID -> (ID -> row); a group exists only once a row was added to it.
template <typename T>
using GroupedTable = OrderedMap<std::int32_t, OrderedMap<std::int32_t, DataTableRow<T>>>;

template <typename T, bool Grouped>
using DataTableOf = std::conditional_t<Grouped, GroupedTable<T>, KeyedTable<T>>;
