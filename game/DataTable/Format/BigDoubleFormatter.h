#pragma once
// BigDouble on the wire: the array [mantissa as float 64, exponent as the shortest integer],
// both exactly as stored. Reading goes through the normalising constructor, so [25.0, 3]
// reads as 2.5e4, [] as zero and [1.5] as 1.5; a big number is never missing, so nil fails.
#include "game/DataTable/Format/RecordFormatter.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

template <>
struct RecordFormatter<BigDouble> {
  static void Write(RecordWriter& w, const BigDouble& v) {
    w.ArrayHeader(2);
    w.Float64(v.Mantissa());
    w.Int(v.Exponent());
  }
  static void Read(RecordValue v, BigDouble& out) {
    if (v.IsNil()) throw RecordDecodeError("typecode is null, struct not supported");
    const std::size_t n = v.ArraySize();
    double mantissa = 0.0;
    std::int64_t exponent = 0;
    if (n > 0) mantissa = v.ArrayAt(0).AsDouble();
    if (n > 1) exponent = v.ArrayAt(1).AsInt64();
    out = BigDouble(mantissa, exponent);
  }
};
