#pragma once
// The framework's static toolbox: colour text, near-equality, angles and curves, text
// and byte conversions, placeholder counting, camera geometry, sorting layers, debug
// circles and the currency-count and sprite helpers of UI elements.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Random.h"
#include "engine/runtime/DateTime.h"

class BigDouble;

// Member lists of the enumerations, specialised beside each one
// (game/DataTable/Enum/EnumNames.h); GetRandomEnum reads them.
template <typename E>
struct EnumMembers;

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

class HalcyUtils {
 public:
  // An HTML colour text ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name).
  // Anything else logs an error and gives white.
  static engine::Color HexColor(std::string_view hexCode);
  // a when a > b, b when b > a, otherwise a.
  static BigDouble Max(const BigDouble& a, const BigDouble& b);

  static std::vector<uint8_t> GetStringToBytes(std::string_view text);
  // Invalid UTF-8 sequences become U+FFFD, as a decoder must not pass them on.
  static std::string ByteToString(const std::vector<uint8_t>& bytes);
  // Empty text or text that is no date gives the minimum date-time.
  static engine::DateTime GetDateTimeFromString(std::string_view text);
  // Distinct indices among "{n}" and "{n:format}" placeholders.
  static int CountUniquePlaceholders(std::string_view format);

  // A uniformly random member of T (members ordered by value), from the shared stream.
  template <class T>
  static T GetRandomEnum() {
    std::vector<T> values;
    for (const auto& member : EnumMembers<T>::Members()) values.push_back(member.value);
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
  }

  // Near-equality with a relative tolerance of 1e-6.
  static bool isSame(float a, float b);
  static bool isSame(engine::Vector2 a, engine::Vector2 b);
  static bool isSame(engine::Vector3 a, engine::Vector3 b);

  // Unsigned angle between two vectors in degrees; 0 for a zero-length vector.
  static float GetAngle(engine::Vector2 vStart, engine::Vector2 vEnd);
  // Signed angle of the line start to end, for arcing shots.
  static float GetParabolaAngle(engine::Vector2 start, engine::Vector2 end);
  // A control point beside the midpoint of start and end, bent by rate.
  static engine::Vector2 GetMiddleCorrectionPoint(engine::Vector2 start, engine::Vector2 end, float rate);
  static engine::Vector3 GetBezierVector3(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end,
                                          float t);

  // One step of a camera shake on the camera's transform: while elapsed < duration the
  // local position is the rest position plus a random offset along direction (full
  // strength for three quarters of the time, then fading out) and the result is true;
  // afterwards the local position is zero and the result false.
  static bool ShakeCamera(engine::Transform& camera, engine::Vector3 originalCamPos, float elapsed,
                          float duration, float magnitude, engine::Vector3 direction);
  static bool ShakeCamera(engine::Camera& camera, engine::Vector3 originalCamPos, float elapsed,
                          float duration, float magnitude, engine::Vector3 direction);

  // The world rectangle the camera sees at depth z (its distance from the camera, or
  // from posZ, held within the clip planes).
  static engine::Rect GetViewportToWorldRect(const engine::Camera& camera, float z);
  static engine::Rect GetViewportToWorldRect(const engine::Camera& camera, float z, float posZ);

  // The renderer's sorting-layer names, read on the first call and kept in
  // sortingLayerNames from then on.
  static const std::vector<std::string>& GetSortingLayerNames();
  static std::vector<std::string> sortingLayerNames;

  // A circle of numSegments debug lines around pos, in the plane facing normal.
  static void DrawGizmosCircle(engine::Vector3 pos, engine::Vector3 normal, float radius, int numSegments);

  // count <= 0 hides the text's object; otherwise shows it with count as "1,500".
  static void SetCurrencyCount(engine::Text* txt, int32_t count);
  // Loads the sprite at path into image and shows the image's object, or hides it when
  // there is no sprite. A failed or cancelled load (or an image destroyed meanwhile) is
  // logged and leaves the image as it was. resultAction runs in every case.
  static engine::Task<> SetImageSprite(engine::Image* image, std::string path,
                                       engine::CancellationToken token,
                                       std::function<void()> resultAction = {});

  // One step of a camera zoom along a curve. Reports the position through resultAction
  // (with true while running) and returns true while elapsed < duration. The zooming
  // transform and a zoom speed took no part in the step, so they are not parameters.
  static bool ZoomCamera(engine::Vector3 originalPos, float elapsed, const engine::AnimationCurve& curve,
                         float duration, float zoomvalue, engine::Vector3 startPos, engine::Vector3 targetPos,
                         const std::function<void(engine::Vector3, bool)>& resultAction);
};
