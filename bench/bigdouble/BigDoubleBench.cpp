// BigDouble against double on the same operations and inputs, so one run shows the
// cost of the wider range: add, multiply, divide, compare and text.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/NumberFormat.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

namespace {

constexpr size_t kCount = 1024;  // a power of two, so the index wraps with a mask

// Values spread over many magnitudes, like damage and currency late in a run.
const std::vector<double>& Doubles() {
  // Built on the first call and shared afterwards. The benchmarks call this while passing
  // arguments, so the building stays outside the timed loop.
  static const std::vector<double> values = [] {
    // A fixed seed gives repeated runs of one build the same inputs.
    std::mt19937_64 g(42);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> power(-10, 30);
    std::vector<double> v(kCount);
    // A mantissa of 2.5 with power 3 gives 2500; the whole range runs from 1e-10 to just under
    // 1e31, with no zero and no negative value.
    for (double& d : v) d = mantissa(g) * std::pow(10.0, power(g));
    return v;
  }();
  return values;
}

// Element i is converted from element i of Doubles, so both types work on the same operand pairs.
const std::vector<BigDouble>& Bigs() {
  static const std::vector<BigDouble> values = [] {
    std::vector<BigDouble> v;
    for (double d : Doubles()) v.emplace_back(d);
    return v;
  }();
  return values;
}

// Exponents spread over 0..300, as stored balances and late-stage stats are.
const std::vector<BigDouble>& WideBigs() {
  static const std::vector<BigDouble> values = [] {
    std::mt19937_64 g(43);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int64_t> power(0, 300);
    std::vector<BigDouble> v;
    // Passes mantissa and exponent separately instead of converting a double as Bigs does.
    for (size_t i = 0; i < kCount; ++i) v.emplace_back(mantissa(g), power(g));
    return v;
  }();
  return values;
}

// The operation is a template parameter, so the compiler can inline it and the figure is not
// burdened with an indirect call.
template <class T, class Op>
void RunBinary(benchmark::State& state, const std::vector<T>& values, Op op) {
  size_t i = 0;
  for (auto _ : state) {
    // The operands sit 7 places apart, so an operation never gets the same element twice. The mask
    // wraps both indexes: at i = 1020 they are 1020 and 1027 & 1023 = 3.
    auto r = op(values[i & (kCount - 1)], values[(i + 7) & (kCount - 1)]);
    // Without this the unused result could let the compiler drop the operation being timed.
    benchmark::DoNotOptimize(r);
    ++i;
  }
  // One item is one operation. The time also holds the index and vector reads, which both number
  // types share.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void Double_Add(benchmark::State& s) {
  RunBinary(s, Doubles(), [](double a, double b) { return a + b; });
}
void BigDouble_Add(benchmark::State& s) {
  RunBinary(s, Bigs(), [](const BigDouble& a, const BigDouble& b) { return a + b; });
}
void Double_Multiply(benchmark::State& s) {
  RunBinary(s, Doubles(), [](double a, double b) { return a * b; });
}
void BigDouble_Multiply(benchmark::State& s) {
  RunBinary(s, Bigs(), [](const BigDouble& a, const BigDouble& b) { return a * b; });
}
void Double_Divide(benchmark::State& s) {
  RunBinary(s, Doubles(), [](double a, double b) { return a / b; });
}
// No divisor is zero, since each input was built from a mantissa of at least 1.
void BigDouble_Divide(benchmark::State& s) {
  RunBinary(s, Bigs(), [](const BigDouble& a, const BigDouble& b) { return a / b; });
}
void Double_Compare(benchmark::State& s) {
  RunBinary(s, Doubles(), [](double a, double b) { return a < b; });
}
void BigDouble_Compare(benchmark::State& s) {
  RunBinary(s, Bigs(), [](const BigDouble& a, const BigDouble& b) { return a < b; });
}

// Like RunBinary, but with one input per iteration. The string is made and destroyed inside the
// loop, so any allocation it needs is part of the figure.
template <class T, class Fn>
void RunText(benchmark::State& state, const std::vector<T>& values, Fn fn) {
  size_t i = 0;
  for (auto _ : state) {
    std::string text = fn(values[i & (kCount - 1)]);
    benchmark::DoNotOptimize(text.data());
    ++i;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// The inputs range from values below 1 to ones with 31 digits before the point, so short and long
// groupings are mixed.
void Double_FormatGrouped(benchmark::State& s) {
  RunText(s, Doubles(), [](double v) { return engine::FormatDouble(v, "#,##0"); });
}
void BigDouble_FormatGrouped(benchmark::State& s) {
  RunText(s, Bigs(), [](const BigDouble& v) { return v.ToString("#,##0"); });
}
void Double_FormatGeneral(benchmark::State& s) {
  RunText(s, Doubles(), [](double v) { return engine::FormatDouble(v); });
}
void BigDouble_FormatGeneral(benchmark::State& s) {
  RunText(s, Bigs(), [](const BigDouble& v) { return v.ToString(); });
}
// Has no double counterpart here; compare it with the other BigDouble text figures.
void BigDouble_FormatCurrency(benchmark::State& s) {
  RunText(s, Bigs(), [](const BigDouble& v) { return v.ToStringCurrency(); });
}

// Powers drawn from 0 to 300 are often a hundred or more apart, while those behind Bigs differ by
// at most 40, so this add mostly meets operands of very unequal size.
void WideBigDouble_Add(benchmark::State& s) {
  RunBinary(s, WideBigs(), [](const BigDouble& a, const BigDouble& b) { return a + b; });
}
void WideBigDouble_Compare(benchmark::State& s) {
  RunBinary(s, WideBigs(), [](const BigDouble& a, const BigDouble& b) { return a < b; });
}
void WideBigDouble_ToString(benchmark::State& s) {
  RunText(s, WideBigs(), [](const BigDouble& v) { return v.ToString(); });
}
// Differs from BigDouble_FormatGrouped only in its inputs, so the gap between the two shows what
// larger exponents cost.
void WideBigDouble_FormatGrouped(benchmark::State& s) {
  RunText(s, WideBigs(), [](const BigDouble& v) { return v.ToString("#,##0"); });
}
void WideBigDouble_FormatCurrency(benchmark::State& s) {
  RunText(s, WideBigs(), [](const BigDouble& v) { return v.ToStringCurrency(); });
}

}  // namespace

// Benchmarks run in the order they are registered, so the wide-range group is reported first.
BENCHMARK(WideBigDouble_Add);
BENCHMARK(WideBigDouble_Compare);
BENCHMARK(WideBigDouble_ToString);
BENCHMARK(WideBigDouble_FormatGrouped);
BENCHMARK(WideBigDouble_FormatCurrency);
// From here each double benchmark is followed by its BigDouble partner, which puts the two figures
// on neighbouring lines of the report.
BENCHMARK(Double_Add);
BENCHMARK(BigDouble_Add);
BENCHMARK(Double_Multiply);
BENCHMARK(BigDouble_Multiply);
BENCHMARK(Double_Divide);
BENCHMARK(BigDouble_Divide);
BENCHMARK(Double_Compare);
BENCHMARK(BigDouble_Compare);
BENCHMARK(Double_FormatGrouped);
BENCHMARK(BigDouble_FormatGrouped);
BENCHMARK(Double_FormatGeneral);
BENCHMARK(BigDouble_FormatGeneral);
BENCHMARK(BigDouble_FormatCurrency);
