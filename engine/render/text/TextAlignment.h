#pragma once
// Where a text's lines sit in its rectangle: one of the nine anchor positions.
namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

}  // namespace engine
