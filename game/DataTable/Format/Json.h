#pragma once
// The JSON value the table sources, dumps and record conversions use: keys keep file order.
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;
