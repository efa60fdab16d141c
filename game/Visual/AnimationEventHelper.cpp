/*
 * Turns the integer or string carried by an animation event into a spawned effect. Both entry
 * points run their checks first and reach Instantiate only when all pass; a failed check logs an
 * error with the object's name and returns null. CheckEffectIndex is shared by the two, while
 * ParseInt serves only the string form. Awake registers the visual animation events.
 */
#include "game/Visual/AnimationEventHelper.h"

#include <charconv>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/Visual/VisualAnimationEvents.h"

namespace REZAL {
namespace {

// Plain decimal with an optional sign; blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text) {
  // std::from_chars does not skip leading blanks and would stop at trailing ones, so both ends are
  // trimmed first.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so "+3" has to lose its sign here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requires the whole text to be consumed: "2x" parses as 2 but stops before the x and is
  // refused. A number too large for int is refused through the error code.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void Error(const engine::GameObject& context, const std::string& message) {
  engine::Log::Error(fmt::format("{} ({})", message, engine::NameOf(context)));
}

}  // namespace

void AnimationEventHelper::Awake() { RegisterVisualAnimationEvents(); }

// Proves only that the slot exists. The slot itself may still be empty, so callers test the
// template separately.
bool AnimationEventHelper::CheckEffectIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(effectTemplates.size())) {
    Error(gameObject(), fmt::format("이펙트 인덱스가 잘못되었습니다: {}. 등록된 이펙트 개수: {}", index,
                                    effectTemplates.size()));
    return false;
  }
  return true;
}

engine::GameObject* AnimationEventHelper::Anim_PlayEffectByIndex(int index) {
  if (!CheckEffectIndex(index)) return nullptr;
  const auto& prototype = effectTemplates[static_cast<std::size_t>(index)];
  if (!prototype) {
    Error(gameObject(), fmt::format("{}번 인덱스의 이펙트 프리팹이 비어있습니다 (null).", index));
    return nullptr;
  }
  // Uses this object's position and rotation at the moment of the event, with no parent passed,
  // unlike Anim_PlayEffectAtPoint.
  return engine::Instantiate(prototype, transform().position(), transform().rotation());
}

engine::GameObject* AnimationEventHelper::Anim_PlayEffectAtPoint(const std::string& parameters) {
  if (parameters.empty()) {
    Error(gameObject(), "Anim_PlayEffectAtPoint에 전달된 파라미터가 비어있습니다.");
    return nullptr;
  }
  const auto split = parameters.find(';');
  // Accepts exactly one semicolon by searching again after the first. "2;0" passes, while "2" and
  // "2;0;1" are refused.
  if (split == std::string::npos || parameters.find(';', split + 1) != std::string::npos) {
    Error(gameObject(), fmt::format("Anim_PlayEffectAtPoint 파라미터 형식이 잘못되었습니다. "
                                    "'이펙트인덱스;생성위치인덱스' 형식이어야 합니다. 현재 값: '{}'",
                                    parameters));
    return nullptr;
  }
  // Blanks around either half are dropped by ParseInt, so "2 ; 0" works. An empty half, as in
  // "2;", gets past the split and is refused when parsed.
  const std::string first = parameters.substr(0, split), second = parameters.substr(split + 1);
  const auto effectIndex = ParseInt(first);
  if (!effectIndex) {
    Error(gameObject(),
          fmt::format("첫 번째 파라미터(이펙트 인덱스)를 정수로 변환할 수 없습니다: '{}'", first));
    return nullptr;
  }
  const auto pointIndex = ParseInt(second);
  if (!pointIndex) {
    Error(gameObject(),
          fmt::format("두 번째 파라미터(생성 위치 인덱스)를 정수로 변환할 수 없습니다: '{}'", second));
    return nullptr;
  }
  if (!CheckEffectIndex(*effectIndex)) return nullptr;
  // The negative test comes first because the index is later cast to an unsigned size, where -1
  // would become a huge number.
  if (*pointIndex < 0 || *pointIndex >= static_cast<int>(effectSpawnPoints.size())) {
    Error(gameObject(), fmt::format("생성 위치 인덱스가 잘못되었습니다: {}. 등록된 위치 개수: {}",
                                    *pointIndex, effectSpawnPoints.size()));
    return nullptr;
  }
  const auto& prototype = effectTemplates[static_cast<std::size_t>(*effectIndex)];
  if (!prototype) {
    Error(gameObject(), fmt::format("{}번 인덱스의 이펙트 프리팹이 비어있습니다 (null).", *effectIndex));
    return nullptr;
  }
  // The range check says nothing about the slot's content, so an empty spawn point is caught here
  // before it can be passed as the parent.
  engine::Transform* point = effectSpawnPoints[static_cast<std::size_t>(*pointIndex)].Get();
  if (point == nullptr) {
    Error(gameObject(),
          fmt::format("{}번 인덱스의 생성 위치(Transform)가 비어있습니다 (null).", *pointIndex));
    return nullptr;
  }
  return engine::Instantiate(prototype, point);
}

}  // namespace REZAL
