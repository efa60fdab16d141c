#pragma once
// Drawing helpers of the boot screens: panels, borders, labels and the grid field, in the
// game's neon-on-dark look at 1280x720.
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Palette.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Localization/TextCase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace content::boot {

using engine::palette::kAmber;
using engine::palette::kCyan;
using engine::palette::kMagenta;
inline constexpr engine::Color kField = engine::palette::kFieldStage;
inline constexpr engine::Color kGrid = engine::palette::WithAlpha(kCyan, 0.07f);
inline constexpr engine::Color kPanel = engine::palette::WithAlpha(engine::palette::kPanelFill, 0.94f);
inline constexpr engine::Color kChrome = engine::palette::kTrack;
inline constexpr engine::Color kDim = engine::palette::kSmallText;

engine::GameObject& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 pos,
                         engine::Vector2 size, engine::Color color);
engine::GameObject& Stretch(const std::string& name, engine::Transform& parent);
void Outline(engine::GameObject& panel, engine::Color color, float width = 1);
engine::Text& Label(const std::string& text, engine::Transform& parent, engine::Vector2 pos,
                    engine::Vector2 size, float fontSize, engine::Color color,
                    engine::TextAlignment align = engine::TextAlignment::Center);
// Makes the label show a text of the text table in the chosen language, again on every
// language change; `caps` shows it in capitals (headers, buttons, HUD captions).
engine::Text& Translate(engine::Text& label, TextEnum id, bool caps = true);
// A caption composed while playing, in capitals: the chosen language's text `id` with {0},
// {1}... filled in; a translation whose pattern does not format shows as written.
template <class... Args>
std::string LiveCaption(TextEnum id, const Args&... args) {
  const std::string pattern = GlobalText::GetGlobal(id);
  std::string text;
  try {
    text = engine::Format(pattern, args...);
  } catch (const std::exception&) {
    text = pattern;
  }
  return TextCase::ToUpper(text);
}
// Makes the face clickable and adds a button that tints it: `highlight` times brighter on
// hover, darker on press, with a short fade.
engine::Button& TintButton(engine::GameObject& g, engine::Image& face, float highlight);
// The dark field with its faint grid, filling the canvas.
void Field(engine::Transform& root);
// A list area: a masked viewport whose content, anchored to its top and as wide as the
// viewport, scrolls vertically and stops at its ends. The content starts as tall as the view.
struct ScrollArea {
  engine::GameObject* viewport = nullptr;
  engine::GameObject* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
};
ScrollArea VerticalScrollArea(const std::string& name, engine::Transform& parent, engine::Vector2 pos,
                              engine::Vector2 size, engine::Color fill);
// On a phone, whose screen is wider (or squarer) than 16:9, the whole 1280x720 layout stays
// on the screen and the spare room goes to the sides (or above and below).
void FitLayoutOnPhone(engine::CanvasScaler& scaler);
// On a phone: every child of root placed about the centre of the 1280x720 layout is pinned
// instead to the screen edge or corner it sits near, inside the safe area (a wider screen,
// or a larger UI size, keeps the widgets at the edges). Nothing on a desktop.
void PinChildrenToEdgesOnPhone(engine::Transform& root);
// On a phone: the children of root that do not stretch with it move into one full-screen
// group that shrinks, when it must, until they fit the safe area. Nothing on a desktop.
void FitChildrenToScreenOnPhone(engine::Transform& root);
// On a phone: the panel shrinks, when it must, until its content fits the safe area.
void FitToScreenOnPhone(engine::GameObject& panel);
// Pins the children of its canvas on its first frame, once the screen's widgets all exist.
class PhoneEdgePins : public engine::Behaviour {
 protected:
  void Start() override { PinChildrenToEdgesOnPhone(transform()); }
};
// A root canvas scaled for 1280x720 (fitted on phones), with a raycaster.
engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder,
                               engine::Transform* parent = nullptr);

}  // namespace content::boot
