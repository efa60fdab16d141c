#pragma once
// Boxes and labels drawn straight in screen pixels (origin top-left, y down) over the whole
// frame: diagnostics that need no UI objects. Painters run each time a frame is drawn and
// describe what to show in it; nothing is kept between frames, so a painter that stops
// painting leaves nothing behind. Main thread only.
//
//   int id = ImmediateOverlay::AddPainter([](ImmediateOverlay& o) {
//     o.Box(Rect(8, 8, 300, 40), fill, border);
//     o.Label(Rect(14, 13, 288, 30), "hello", 18, Color::white);
//   });
//   ImmediateOverlay::RemovePainter(id);
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class DrawList;

class ImmediateOverlay {
 public:
  struct Item {
    enum class Kind { Box, Label };
    Kind kind = Kind::Box;
    Rect rect;  // screen pixels, x and y from the top-left corner
    Color color;
    Color border;  // boxes: a 1 px edge (transparent: none)
    std::string text;
    float fontSize = 0;  // labels, in pixels
  };
  using Painter = std::function<void(ImmediateOverlay&)>;

  // Registers a painter for every drawn frame; returns the id to remove it with.
  static int AddPainter(Painter painter);
  static void RemovePainter(int id);

  // A filled box with an optional 1 px edge.
  void Box(const Rect& rect, Color fill, Color border = Color(0, 0, 0, 0));
  // Text from the top-left of rect, one line per '\n': no wrapping, no rich text, clipped to rect.
  void Label(const Rect& rect, std::string text, float fontSize, Color color);
  const std::vector<Item>& items() const { return items_; }

  // Runs every painter into a new overlay: what the next drawn frame shows.
  static ImmediateOverlay Paint();
  // Adds the items to the list in target pixels (the target is the screen).
  void Draw(DrawList& list) const;

 private:
  std::vector<Item> items_;
};

}  // namespace engine
