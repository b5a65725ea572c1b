#pragma once
// Lays the children out in cells of cellSize with spacing, filling rows (startAxis Horizontal) or
// columns from startCorner. The cell count per line comes from constraint: a fixed column or row
// count, or as many as fit the rectangle. The block of used cells is aligned by childAlignment.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  SYS_ENUM_IN_CLASS(Corner, int32_t, UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3)
  SYS_ENUM_IN_CLASS(Axis, int32_t, Horizontal = 0, Vertical = 1)
  SYS_ENUM_IN_CLASS(Constraint, int32_t, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2)

  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) { startCorner_ = c; SetDirty(); }
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis a) { startAxis_ = a; SetDirty(); }
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) { cellSize_ = s; SetDirty(); }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) { spacing_ = s; SetDirty(); }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; SetDirty(); }
  int32_t constraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int32_t n) { constraintCount_ = n < 1 ? 1 : n; SetDirty(); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }
  ~GridLayoutGroup() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<GridLayoutGroup>& f);

 private:
  void SetCellsAlongAxis(int axis);

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_{0.0f, 0.0f};
  Constraint constraint_ = Constraint::Flexible;
  int32_t constraintCount_ = 2;
};

}  // namespace engine
