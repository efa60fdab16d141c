#pragma once
// The records of the achievement-screen mockup: example achievements, the design variants a
// reviewer flips through, the toast phases and the one-time warning flags.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
struct Sprite;
class Text;
}  // namespace engine

struct AchievementEntry {
  int id = 0;  // achievement table ID
  std::string nameKo, nameEn, descKo, descEn;
  std::shared_ptr<const engine::Sprite> iconActive, iconInactive;
  bool unlocked = false;
  std::string unlockDate;  // "yyyy-MM-dd"
};

enum class ToastMotion { Slide = 0, PunchSparkle = 1, CrtTyping = 2 };
enum class StartLanguage { FollowGame = 0, Korean = 1, English = 2 };
enum class ToastPhase { Idle = 0, In = 1, Typing = 2, Hold = 3, Out = 4, Gap = 5 };

// Each problem is told once: a set flag silences its warning.
enum class Warn : std::uint32_t {
  None = 0,
  NoTrophyPositions = 1,
  TrophyIconSprite = 2,
  TrophyPositionRef = 4,
  NoPopups = 8,
  PopupRef = 16,
  NoToasts = 32,
  ToastRef = 64,
  NoAchievements = 128,
  DemoIdMissing = 256,
  ToastIconSprite = 512,
  SparkleTemplate = 1024,
  StripeTexture = 2048,
  StatusText = 4096,
  ControlsPanel = 8192,
  NoLocalizedTexts = 16384,
  QueueFull = 32768,
  SparkleClamp = 65536,
  Locale = 131072,
  TrophyIconImage = 262144,
  NoTrophyIcons = 524288,
  NoDemoSource = 1048576,
  ScrollRef = 2097152,
  ButtonSound = 4194304,
};

struct IconVariant {
  std::string key, description;
  std::shared_ptr<const engine::Sprite> sprite;
};

struct PositionVariant {
  std::string key, description;
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Image> icon;
};

struct PopupVariant {
  std::string key, description;
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::ScrollRect> scroll;          // may be empty
  engine::Ref<engine::RawImage> flowingStripe;     // may be empty
};

struct ToastVariant {
  std::string key, description;
  ToastMotion motion = ToastMotion::Slide;
  engine::Ref<engine::RectTransform> root;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::RectTransform> body;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> sparkleTemplate;  // the bounce style's only
};

// The status panel's fixed labels.
struct FixedLabelTexts {
  static constexpr const char* LABEL_ICON = "버튼 아이콘 ";
  static constexpr const char* LABEL_POSITION = "버튼 위치 ";
  static constexpr const char* LABEL_POPUP = "목록 팝업 ";
  static constexpr const char* LABEL_TOAST = "획득 연출 ";
  static constexpr const char* LABEL_LANGUAGE = "언어: ";
  static constexpr const char* LABEL_KOREAN = "한국어";
  static constexpr const char* LABEL_ENGLISH = "English";
  static constexpr const char* LABEL_HIDE = "    H: 패널 숨기기";
  static constexpr const char* LABEL_NONE = "(없음)";
};
