#pragma once
// Number text as the game's data expects it: the .NET invariant-culture rules for
// standard formats ("G", "G17", "F2", "E", "N0", "D2", "X", "R") and custom patterns
// ("#,##0", "0.##", "00", "0.0%", sections with ";"), including the runtime's rounding:
// a double is first rounded to 15 significant digits (a float to 7), then to the
// pattern, halves away from zero. Non-finite values print "NaN", "Infinity", "-Infinity".
//
// Format(pattern, args...) is composite formatting ("{0}", "{1:0.##}", "{0,8:F1}",
// "{{" and "}}"). Patterns come from data (the text table), so a bad placeholder never
// throws and never reads past the arguments: it is written out literally and logged
// once per pattern.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Nothing when the format is not valid for the value (e.g. "D2" on a double, "Q").
std::optional<std::string> TryFormatDouble(double value, std::string_view format);
std::optional<std::string> TryFormatFloat(float value, std::string_view format);
std::optional<std::string> TryFormatInteger(int64_t value, std::string_view format, int bits = 64);
std::optional<std::string> TryFormatUnsigned(uint64_t value, std::string_view format, int bits = 64);

// As above; an invalid format gives the general form and a one-time warning.
std::string FormatDouble(double value, std::string_view format = {});
std::string FormatFloat(float value, std::string_view format = {});
std::string FormatInteger(int64_t value, std::string_view format = {});

// A type formats through Format when it offers `ToString(std::string_view format)`;
// that is how game types such as BigDouble plug in without the engine knowing them.
template <class T>
concept FormatHook = requires(const T& v, std::string_view f) {
  { v.ToString(f) } -> std::convertible_to<std::string>;
};

// One argument of a composite format; refers to, never owns, strings and hooked values,
// so it lives only for the duration of the Format call.
class FormatArg {
 public:
  FormatArg(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}  // NOLINT
  FormatArg(char v) : kind_(Kind::Char), int_(v) {}          // NOLINT
  template <std::signed_integral T>
  requires(!std::same_as<T, char>) FormatArg(T v)
      : kind_(Kind::Int), int_(static_cast<int64_t>(v)), bits_(sizeof(T) * 8) {}  // NOLINT
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v)
      : kind_(Kind::UInt), uint_(static_cast<uint64_t>(v)), bits_(sizeof(T) * 8) {}  // NOLINT
  FormatArg(double v) : kind_(Kind::Double), double_(v) {}                           // NOLINT
  FormatArg(float v) : kind_(Kind::Float), float_(v) {}                              // NOLINT
  FormatArg(std::string_view v) : kind_(Kind::String), text_(v) {}                   // NOLINT
  FormatArg(const std::string& v) : kind_(Kind::String), text_(v) {}                 // NOLINT
  FormatArg(const char* v)
      : kind_(Kind::String), text_(v ? std::string_view(v) : std::string_view()) {}  // NOLINT
  template <FormatHook T>
  requires(!std::convertible_to<T, std::string_view>) FormatArg(const T& v)  // NOLINT
      : kind_(Kind::Hook), hookValue_(&v), hook_([](const void* p, std::string_view f) -> std::string {
          return static_cast<const T*>(p)->ToString(f);
        }) {}

  // Nothing when the format is not valid for the value.
  std::optional<std::string> ToText(std::string_view format) const;

 private:
  enum class Kind { Bool, Char, Int, UInt, Double, Float, String, Hook };
  Kind kind_;
  int64_t int_ = 0;
  uint64_t uint_ = 0;
  double double_ = 0;
  float float_ = 0;
  int bits_ = 64;
  std::string_view text_;
  const void* hookValue_ = nullptr;
  std::string (*hook_)(const void*, std::string_view) = nullptr;
};

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(pattern, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatArgs(pattern, std::span<const FormatArg>(list, sizeof...(Args)));
  }
}

}  // namespace engine
