/*
 * Helpers that turn text into colours, bytes and dates, and compute angles, curves and camera
 * motion. Text that cannot be read yields a fallback value instead of an exception from the
 * parsing code here. The geometry builds in layers: GetMiddleCorrectionPoint scales its bend by
 * GetParabolaAngle, which takes its size from GetAngle. ZoomCamera and ShakeCamera keep no clock,
 * so the caller passes the elapsed time on each step and stops when the result is false.
 */
#include "game/HalcyFramework/Utils/HalcyUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColour {
  std::string_view name;
  uint32_t rgb;
};

// The colour names an HTML colour text may use instead of digits.
constexpr std::array<NamedColour, 23> kNames = {{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"blue", 0x0000FF},    {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0},  {"grey", 0x808080},
    {"gray", 0x808080},      {"black", 0x000000},  {"orange", 0xFFA500},  {"brown", 0xA52A2A},
    {"maroon", 0x800000},    {"green", 0x008000},  {"olive", 0x808000},   {"navy", 0x000080},
    {"teal", 0x008080},      {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

engine::Color FromBytes(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

bool ParseHtmlColour(std::string_view text, engine::Color& out) {
  if (!text.empty() && text[0] == '#') {
    std::string_view digits = text.substr(1);
    std::array<int, 8> v{};
    // Checked before the loop, since v has room for eight digits only.
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return false;
    for (size_t i = 0; i < digits.size(); ++i) {
      v[i] = HexDigit(digits[i]);
      if (v[i] < 0) return false;
    }
    if (digits.size() <= 4) {  // one digit per channel, doubled: "#F80" is "#FF8800"
      // Times 17 repeats a hex digit: 8 becomes 136, which is 0x88, and F becomes 255.
      int a = digits.size() == 4 ? v[3] * 17 : 255;
      out = FromBytes(v[0] * 17, v[1] * 17, v[2] * 17, a);
    } else {
      int a = digits.size() == 8 ? v[6] * 16 + v[7] : 255;
      out = FromBytes(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], a);
    }
    return true;
  }
  // Text without a leading '#' is looked up as a name whatever its case, so "Red" finds "red".
  // Empty text also lands here and matches nothing.
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const NamedColour& n : kNames) {
    if (n.name == lower) {
      out = FromBytes(static_cast<int>(n.rgb >> 16), static_cast<int>((n.rgb >> 8) & 0xFF),
                      static_cast<int>(n.rgb & 0xFF), 255);
      return true;
    }
  }
  return false;
}

}  // namespace

engine::Color HalcyUtils::HexColor(std::string_view hexCode) {
  engine::Color colour;
  if (ParseHtmlColour(hexCode, colour)) return colour;
  engine::Log::Error("[EngineExtension::HexColor]invalid hex code - " + std::string(hexCode));
  return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

BigDouble HalcyUtils::Max(const BigDouble& a, const BigDouble& b) {
  if (a > b) return a;
  if (b > a) return b;
  return a;
}

std::vector<uint8_t> HalcyUtils::GetStringToBytes(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

std::string HalcyUtils::ByteToString(const std::vector<uint8_t>& bytes) {
  static constexpr char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    uint8_t b = bytes[i];
    // The lead byte gives the sequence length: 0x41 is 1, 0xC3 is 2, 0xE2 is 3, 0xF0 is 4. A stray
    // continuation byte such as 0x80 gives 0 and is rejected.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    bool ok = len > 0 && i + len <= bytes.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (bytes[i + k] & 0xC0) == 0x80;
    if (ok && len > 1) {
      // Reject overlong forms, surrogates and values past U+10FFFF.
      uint32_t cp = b & (0xFF >> (len + 1));
      // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives 0xE9.
      for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (bytes[i + k] & 0x3F);
      // Smallest code point allowed for each length. C0 80 decodes to 0, below 0x80, so it is
      // refused as overlong.
      static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
      ok = cp >= kMin[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    }
    if (!ok) {
      out += kReplacement;
      // Skips one byte only, so a valid character right after a broken lead byte survives: E2 41
      // gives one replacement, then "A".
      ++i;
      continue;
    }
    out.append(reinterpret_cast<const char*>(&bytes[i]), len);
    i += len;
  }
  return out;
}

engine::DateTime HalcyUtils::GetDateTimeFromString(std::string_view text) {
  if (text.empty()) return engine::DateTime::MinValue();
  return engine::DateTime::Parse(text).value_or(engine::DateTime::MinValue());
}

int HalcyUtils::CountUniquePlaceholders(std::string_view format) {
  std::set<int32_t> seen;
  size_t i = 0;
  while (i < format.size()) {
    if (format[i] != '{') {
      ++i;
      continue;
    }
    // "{digits}" or "{digits:anything but a closing brace}"
    size_t j = i + 1;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') ++j;
    size_t digitsEnd = j;
    bool matched = digitsEnd > i + 1;
    if (matched && j < format.size() && format[j] == ':') {
      while (j < format.size() && format[j] != '}') ++j;
    }
    matched = matched && j < format.size() && format[j] == '}';
    if (!matched) {
      // Advances by one character, not to j, so that the second brace of "{{0}" still gets its own
      // try.
      ++i;
      continue;
    }
    int64_t value = 0;
    bool fits = true;
    // Stops at the first value past INT32_MAX, so the 64-bit sum cannot overflow however many
    // digits follow. Such a placeholder is stepped over but not counted. Comparing values rather
    // than text makes "{0}" and "{00}" the same index.
    for (size_t k = i + 1; k < digitsEnd && fits; ++k) {
      value = value * 10 + (format[k] - '0');
      fits = value <= INT32_MAX;
    }
    if (fits) seen.insert(static_cast<int32_t>(value));
    i = j + 1;
  }
  return static_cast<int>(seen.size());
}

bool HalcyUtils::isSame(float a, float b) {
  // The absolute floor matters near zero: for two zeros the relative part is 0, and the strict <
  // would fail without it.
  return std::fabs(b - a) <
         std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), engine::Mathf::Epsilon * 8.0f);
}

bool HalcyUtils::isSame(engine::Vector2 a, engine::Vector2 b) { return isSame(a.x, b.x) && isSame(a.y, b.y); }

bool HalcyUtils::isSame(engine::Vector3 a, engine::Vector3 b) {
  return isSame(a.x, b.x) && isSame(a.y, b.y) && isSame(a.z, b.z);
}

float HalcyUtils::GetAngle(engine::Vector2 vStart, engine::Vector2 vEnd) {
  // A zero-length vector makes this 0 / 0; the NaN passes through acos and becomes 0 at the
  // return.
  float cosine = engine::Vector2::Dot(vStart, vEnd) / (vStart.magnitude() * vEnd.magnitude());
  float angle = std::acos(cosine) * 57.29578f;
  return std::isnan(angle) ? 0.0f : angle;
}

// Measures how far the line leans from the vertical, from -90 to 90, negative when start lies
// right of end. Each branch picks the down or up axis on the same side as d, which keeps the size
// within 90. From (0, 0) to (1, 1) gives 45; from (1, 0) to (0, 1) gives -45.
float HalcyUtils::GetParabolaAngle(engine::Vector2 start, engine::Vector2 end) {
  engine::Vector2 d = start - end;
  if (start.x <= end.x && start.y <= end.y) return GetAngle({0.0f, -1.0f}, d);
  if (start.x > end.x && start.y < end.y) return -GetAngle({0.0f, -1.0f}, d);
  if (start.x <= end.x && start.y > end.y) return GetAngle({0.0f, 1.0f}, d);
  return -GetAngle({0.0f, 1.0f}, d);
}

engine::Vector2 HalcyUtils::GetMiddleCorrectionPoint(engine::Vector2 start, engine::Vector2 end, float rate) {
  float a = GetParabolaAngle(start, end);
  // A vertical line gets no bend and a horizontal one the full bend. The sign of k cancels the
  // flip of the normal when the direction reverses, so a positive rate never puts the point below
  // the midpoint. From (0, 0) to (4, 0) at rate 0.5, k is 1 and the result is (2, 1).
  float k = (a == 0.0f || std::isnan(a)) ? 0.0f : a / 90.0f;
  engine::Vector2 normal(-(end.y - start.y), end.x - start.x);
  float length = normal.magnitude();
  normal = length <= 0.00001f ? engine::Vector2(0.0f, 0.0f) : normal / length;
  engine::Vector2 middle = (start + end) / 2.0f;
  return middle + normal * (engine::Vector2::Distance(start, end) * 0.5f * rate * k);
}

engine::Vector3 HalcyUtils::GetBezierVector3(engine::Vector3 start, engine::Vector3 middle,
                                             engine::Vector3 end, float t) {
  // Blending two blends gives a quadratic curve: at t = 0.5 the weights are 1/4, 1/2 and 1/4.
  t = engine::Mathf::Clamp01(t);
  return engine::Vector3::Lerp(engine::Vector3::Lerp(start, middle, t), engine::Vector3::Lerp(middle, end, t),
                               t);
}

bool HalcyUtils::ZoomCamera(engine::Vector3 originalPos, float elapsed, const engine::AnimationCurve& curve,
                            float duration, float zoomvalue, engine::Vector3 startPos,
                            engine::Vector3 targetPos,
                            const std::function<void(engine::Vector3, bool)>& resultAction) {
  // A zero duration with elapsed 0 skips this branch, so there is no division by zero.
  if (elapsed < duration) {
    float t = elapsed / duration;
    float f = curve.Evaluate(t);
    float g = engine::Mathf::Clamp01(curve.Evaluate(t));
    // The clamped g drives the movement, while the raw f sets the depth aimed for, so a curve
    // above 1 overshoots in depth only. With both start and original z at -10, zoomvalue 4 and a
    // curve value of 0.5, the aim is -8 and z is -9.
    engine::Vector3 position(startPos.x + (targetPos.x - startPos.x) * g,
                             startPos.y + (targetPos.y - startPos.y) * g,
                             startPos.z + (originalPos.z + f * zoomvalue - startPos.z) * g);
    if (resultAction) resultAction(position, true);
    return true;
  }
  if (resultAction) resultAction(originalPos, false);
  return false;
}

bool HalcyUtils::ShakeCamera(engine::Transform& camera, engine::Vector3 originalCamPos, float elapsed,
                             float duration, float magnitude, engine::Vector3 direction) {
  if (elapsed < duration) {
    float p = elapsed / duration;
    // Stays 1 until p = 0.75, is 0.5 at p = 0.875 and nears 0 at the end.
    float damper = 1.0f - engine::Mathf::Clamp(4.0f * p - 3.0f, 0.0f, 1.0f);
    float x = direction.x * damper * magnitude * (2.0f * engine::Random::Value() - 1.0f);
    float y = direction.y * damper * magnitude * (2.0f * engine::Random::Value() - 1.0f);
    float z = direction.z * damper * magnitude * (2.0f * engine::Random::Value() - 1.0f);
    // Offsets start from the rest position on each step, so they do not add up over time.
    camera.SetLocalPosition(originalCamPos + engine::Vector3(x, y, z));
    return true;
  }
  camera.SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  return false;
}
