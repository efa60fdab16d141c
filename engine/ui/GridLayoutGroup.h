#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a
// start corner. The number of columns (or rows) is fixed by the constraint, or follows
// from the width (height) that fits.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 value) { cellSize_ = value; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 value) { spacing_ = value; }
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner value) { startCorner_ = value; }
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis value) { startAxis_ = value; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint value) { constraint_ = value; }
  // Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int value) { constraintCount_ = value < 1 ? 1 : value; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);
  // Cells that fit along an axis of this length; at least 1.
  int CellsThatFit(float length, int axis) const;

  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_;
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
