#include "game/HalcyFramework/Utils/BigIntegerExtensions.h"

#include <cmath>
#include <cstdint>

#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/SafeCast.h"

engine::BigInteger BigIntegerExtensions::Multiply(const engine::BigInteger& value, float fValue) {
  // The factor is scaled in single precision, as the float it is; the rounding is guarded
  // so a huge or NaN factor saturates (NaN gives 0) instead of being undefined.
  const float scaled = fValue * 1000.0f;
  const int64_t n = engine::SaturatingCast<int64_t>(std::nearbyint(static_cast<double>(scaled)));
  engine::BigInteger result = value * n / 1000;
  engine::Log::Info(engine::Format("{0:#,###} x {1} = {2:#,###}", value, fValue, result));
  return result;
}
