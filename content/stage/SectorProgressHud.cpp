/*
 * Builds the campaign panel and wires its text, bar and dots into UI_StageProgression, which
 * receives the widgets and colours here. The number of dots comes from the sector table when the
 * HUD is built, so the table has to be loaded by then.
 */
#include "content/stage/SectorProgressHud.h"

#include <string>

#include "content/boot/BootWidgets.h"
#include "content/stage/StageKit.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/UI/Hud/UI_StageProgression.h"

namespace content::stagekit {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The earned panel ends at y 250 - 85 = 165 and this one starts at 122 + 35 = 157, leaving 8 units
// between them; moving or resizing either needs both checked.
void AddSectorProgress(engine::Transform& hud) {
  // Under the earned-currency panel, top right.
  GameObject& panel = Rect("StageProgression", hud, Vector2(530, 122), Vector2(200, 70), kPanel);
  Outline(panel, Color(kCyan.r, kCyan.g, kCyan.b, 0.35f));
  Label("CAMPAIGN", engine::TransformOf(panel), Vector2(-40, 21), Vector2(110, 20), 14, kDim,
        engine::TextAlignment::Left);
  auto& progression = engine::AddComponentTo<UI_StageProgression>(panel);
  progression.progressText = &Label("", engine::TransformOf(panel), Vector2(50, 21), Vector2(80, 20), 15,
                                    kCyan, engine::TextAlignment::Right);
  progression.progressBar =
      &FillBar("Bar", engine::TransformOf(panel), Vector2(0, 0), Vector2(176, 14), kCyan);
  // One dot per sector row; the widget hides the ones beyond the table.
  const auto count = static_cast<int>(DataTableLoader::instance().Mode_Sector().size());
  // Spreads the dots over the bar's 176 units: five rows give a step of 44, from -88 to 88. A
  // single row avoids the division by zero and puts its dot at the left end.
  const float step = count > 1 ? 176.0f / static_cast<float>(count - 1) : 0.0f;
  for (int i = 0; i < count; ++i) {
    GameObject& dot = Rect("Dot" + std::to_string(i + 1), engine::TransformOf(panel),
                           Vector2(-88 + step * static_cast<float>(i), -23), Vector2(10, 10), Color::white);
    // Added in table order, so a dot's index matches its row's position.
    progression.dotImages.emplace_back(engine::FindComponent<engine::Image>(dot));
  }
  progression.clearedDotColor = kCyan;
  progression.lockedDotColor = Color(kChrome.r, kChrome.g, kChrome.b, 1);
  progression.currentDotBlinkColor = kAmber;
}

}  // namespace content::stagekit
