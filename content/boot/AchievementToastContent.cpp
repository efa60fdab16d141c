#include "content/boot/AchievementToastContent.h"

#include "content/boot/BootWidgets.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "game/Achievement/UI_Achievement_Toast.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Managers/RebootManager.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

void BuildAchievementToast(GameObject& root) {
  engine::AddRectTransform(root);
  engine::Canvas& canvas = engine::AddComponentTo<engine::Canvas>(root);
  engine::CanvasScaler& scaler = engine::AddComponentTo<engine::CanvasScaler>(root);
  scaler.SetReferenceResolution(Vector2(1280, 720));
  // The whole 1280x720 layout stays on a wide phone screen, so the top edge is the screen's.
  scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
  engine::SetActive(root, false);

  // The panel rests just under the top edge, centred. On a phone it hangs from the top edge
  // itself: a larger UI size makes the canvas shorter than the layout, and a place counted
  // from the centre would be above the screen.
  GameObject& panel = Rect("toastRoot", engine::TransformOf(root), Vector2(0, 300), Vector2(460, 84), kPanel);
  if (engine::Platform::IsMobile()) {
    engine::RectTransform& rt = *engine::RectTransformOf(panel);
    rt.SetAnchorMin(Vector2(0.5f, 1));
    rt.SetAnchorMax(Vector2(0.5f, 1));
    rt.SetAnchoredPosition(Vector2(0, 300 - 360));
  }
  Outline(panel, engine::palette::kYellow, 2);
  engine::CanvasGroup& group = engine::AddComponentTo<engine::CanvasGroup>(panel);
  Rect("Accent", engine::TransformOf(panel), Vector2(-227, 0), Vector2(6, 84), engine::palette::kYellow);
  GameObject& iconFrame =
      Rect("IconFrame", engine::TransformOf(panel), Vector2(-178, 0), Vector2(60, 60), kChrome);
  Outline(iconFrame, engine::palette::kYellow, 2);
  GameObject& icon =
      Rect("icon", engine::TransformOf(iconFrame), Vector2(0, 0), Vector2(52, 52), Color::white);
  Translate(Label("ACHIEVEMENT UNLOCKED", engine::TransformOf(panel), Vector2(40, 18), Vector2(340, 22), 14,
                  engine::palette::kYellow, engine::TextAlignment::Left),
            TextEnum::UI_caption_achievement_unlocked);
  engine::Text& name = Label("", engine::TransformOf(panel), Vector2(40, -12), Vector2(340, 30), 22,
                             Color::white, engine::TextAlignment::Left);

  UI_Achievement_Toast& toast = engine::AddComponentTo<UI_Achievement_Toast>(root);
  toast.canvas = &canvas;
  toast.toastRoot = engine::RectTransformOf(panel);
  toast.alphaGroup = &group;
  toast.icon = engine::FindComponent<engine::Image>(icon);
  toast.nameText = &name;
  UI_Achievement_Toast::IsRebootPlaying = [] { return RebootManager::IsReboot(); };
  engine::SetActive(root, true);
}

}  // namespace

void RegisterAchievementToastContent() {
  engine::ContentRegistry::RegisterTemplate(Addresses::kAchievementToast, BuildAchievementToast);
}

}  // namespace content
