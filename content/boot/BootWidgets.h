#pragma once
// Drawing helpers of the boot screens: panels, borders, labels and the grid field, in the
// game's neon-on-dark look at 1280x720.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DataTable/Enum/TextEnum.h"

namespace content::boot {

inline const engine::Color kField{0.027f, 0.043f, 0.078f, 1};
inline const engine::Color kGrid{0.235f, 0.949f, 1.0f, 0.07f};
inline const engine::Color kPanel{0.10f, 0.13f, 0.20f, 0.94f};
inline const engine::Color kChrome{0.17f, 0.23f, 0.32f, 1};
inline const engine::Color kCyan{0.235f, 0.949f, 1.0f, 1};
inline const engine::Color kAmber{1.0f, 0.69f, 0.235f, 1};
inline const engine::Color kMagenta{1.0f, 0.27f, 0.63f, 1};
inline const engine::Color kDim{0.62f, 0.70f, 0.80f, 1};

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
// Makes the face clickable and adds a button that tints it: `highlight` times brighter on
// hover, darker on press, with a short fade.
engine::Button& TintButton(engine::GameObject& g, engine::Image& face, float highlight);
// The dark field with its faint grid, filling the canvas.
void Field(engine::Transform& root);
// A root canvas scaled for 1280x720, with a raycaster.
engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder,
                               engine::Transform* parent = nullptr);

}  // namespace content::boot
