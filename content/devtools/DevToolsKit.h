#pragma once
// What the developer-tool scenes share: a 1280x720 canvas on the dark field with the
// "TEST RIG" caption and a hint line, and plain (untranslated) texts and panels on it.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::devtools {

// The canvas (with an event system); its transform is the scene's UI root.
engine::Transform& BuildUIRig(const std::string& title, const std::string& hint);

// A text that shows exactly what it is given: the tools' own labels stay as written.
engine::Text& PlainText(engine::Transform& parent, const std::string& text, engine::Vector2 pos,
                        engine::Vector2 size, float fontSize, engine::Color color,
                        engine::TextAlignment align = engine::TextAlignment::Left);

// A dark panel with a cyan (or given) border.
engine::GameObject& Panel(const std::string& name, engine::Transform& parent, engine::Vector2 pos,
                          engine::Vector2 size, engine::Color border);

}  // namespace content::devtools
