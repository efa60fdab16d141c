#pragma once
// The weighted draw shared by the drop tables: a row is picked with the chance of its
// weight. Draw r in [0, total); the first row whose running sum exceeds r wins. With a
// total of 0 (or below) the first row is taken; an empty list picks nothing (-1).
#include <cstdint>
#include <span>

std::int64_t WeightedTotal(std::span<const std::int64_t> weights);
int WeightedPickIndex(std::span<const std::int64_t> weights, std::int64_t draw);
