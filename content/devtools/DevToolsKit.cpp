/*
 * Builds the common frame of the developer-tool scenes and the small parts set on it. BuildUIRig
 * makes the canvas, event system and field first, then writes the captions through PlainText and
 * returns the canvas transform, under which callers hang their own objects. PlainText and Panel
 * return what they made, so callers can keep it or add to it.
 */
#include "content/devtools/DevToolsKit.h"

#include "content/boot/BootWidgets.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Palette.h"
#include "engine/ui/EventSystems/EventSystem.h"

namespace content::devtools {

engine::Transform& BuildUIRig(const std::string& title, const std::string& hint) {
  engine::GameObject& canvas = boot::MakeCanvas("Canvas", 0);
  engine::AddComponentTo<engine::EventSystem>(engine::CreateObject("EventSystem"));
  engine::Transform& root = engine::TransformOf(canvas);
  boot::Field(root);
  PlainText(root, "TEST RIG  //  " + title, {0, 322}, {1200, 44}, 28, engine::palette::kAmber,
            engine::TextAlignment::Center);
  // An empty hint makes no text object at all.
  if (!hint.empty())
    PlainText(root, hint, {0, -326}, {1240, 30}, 16, engine::palette::WithAlpha(engine::palette::kCyan, 0.7f),
              engine::TextAlignment::Center);
  return root;
}

engine::Text& PlainText(engine::Transform& parent, const std::string& text, engine::Vector2 pos,
                        engine::Vector2 size, float fontSize, engine::Color color, engine::TextAlignment align) {
  engine::GameObject& g = engine::CreateUIObject("Text", &parent);
  engine::RectTransformOf(g)->SetSizeDelta(size);
  engine::RectTransformOf(g)->SetAnchoredPosition(pos);
  engine::Text& t = engine::AddComponentTo<engine::Text>(g);
  t.SetText(text);
  t.SetFontSize(fontSize);
  t.SetAlignment(align);
  t.SetColor(color);
  // Labels lie on top of button faces, so they must not catch the pointer meant for the button.
  t.SetRaycastTarget(false);
  return t;
}

engine::GameObject& Panel(const std::string& name, engine::Transform& parent, engine::Vector2 pos,
                          engine::Vector2 size, engine::Color border) {
  engine::GameObject& g = boot::Rect(name, parent, pos, size, boot::kPanel);
  boot::Outline(g, border);
  return g;
}

}  // namespace content::devtools
