/*
 * Computes row and column counts from the child count and the constraint, reports the space they
 * need, then sizes and places the children. The input methods feed the layout totals, and
 * SetCellsAlongAxis does the placing in two passes. In flexible mode the row count depends on the
 * current width, so the horizontal layout has to be applied before the vertical input is
 * calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/RectTransform.h"

namespace engine {

namespace {
// Division rounded up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows. A divisor of zero or
// less returns 0 instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::CellsThatFit(float length, int axis) const {
  const float step = cellSize_[axis] + spacing_[axis];
  if (!(step > 0.0f)) return std::numeric_limits<int>::max();
  const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  // n cells have only n - 1 gaps, so one spacing is added before dividing by the step. With length
  // 320, no padding, cells of 100 and spacing 10, 330 / 110 gives 3. The 0.001 keeps an exact fit
  // from being lost to float rounding.
  const float n = std::floor((length - pad + spacing_[axis] + 0.001f) / step);
  if (!(n >= 1.0f)) return 1;
  // The cap keeps the cast within the range of int.
  return n > 1e8f ? 100000000 : static_cast<int>(n);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount_);
  } else {
    minColumns = 1;
    // Aims for a roughly square grid: 10 children give a root of about 3.16, so 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float pad = static_cast<float>(padding().horizontal());
  // Each column is counted with a gap and the last gap is taken off: 3 columns of 100 with spacing
  // 10 need 330 - 10 = 320 plus padding.
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x,
                        -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren().size());
  int minRows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    const RectTransform* rt = rectTransform();
    minRows = CeilDiv(count, CellsThatFit(rt ? rt->rect().width : 0.0f, 0));
  }
  const float minSpace = static_cast<float>(padding().vertical()) +
                         (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int count = static_cast<int>(children.size());
  // Sizes are set with the horizontal pass; positions need both and wait for the vertical one.
  if (axis == 0) {
    for (RectTransform* child : children) {
      SetChildAlongAxis(*child, 0, 0.0f, cellSize_.x);
      SetChildAlongAxis(*child, 1, 0.0f, cellSize_.y);
    }
    return;
  }
  // With no children the clamps below would get an upper bound under their lower bound of 1, which
  // std::clamp does not allow.
  if (count == 0) return;
  const RectTransform* rt = rectTransform();
  const Rect rect = rt ? rt->rect() : Rect::zero;
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    cellsY = CeilDiv(count, cellsX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = CellsThatFit(rect.width, 0);
    cellsY = CellsThatFit(rect.height, 1);
  }
  // Relies on the order of the Corner values: the remainder is 1 for the right corners, the
  // quotient 1 for the lower ones. Reordering the enum would break this.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int cellsPerMainAxis = 0, actualX = 0, actualY = 0;
  if (startAxis_ == Axis::Horizontal) {
    cellsPerMainAxis = cellsX;
    // Limits the block to cells that can be occupied, so that alignment ignores empty ones: 2
    // children in 5 columns make a block 2 wide.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, cellsPerMainAxis));
  } else {
    cellsPerMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, cellsPerMainAxis));
  }
  const Vector2 required(
      static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
      static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
  const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0;
    if (startAxis_ == Axis::Horizontal) {
      x = i % cellsPerMainAxis;
      y = i / cellsPerMainAxis;
    } else {
      x = i / cellsPerMainAxis;
      y = i % cellsPerMainAxis;
    }
    // Mirrors the index within the used block. With 3 columns, child 3 falls in column 0 of row 1,
    // and a right-hand corner moves it to column 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                      start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                      start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
  }
}

}  // namespace engine
