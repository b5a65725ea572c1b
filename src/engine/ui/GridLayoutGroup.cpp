/*
 * Lays children out in cells of one fixed size. The two Calculate methods report how much room the
 * grid needs, and SetCellsAlongAxis then writes the children: its call for axis 0 only sets
 * anchors and sizes, and its call for axis 1 places them on both axes. With no fixed row or column
 * count, the number of rows follows from the width the rectangle already has, so the horizontal
 * work must be finished before the vertical.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int32_t count = static_cast<int32_t>(rectChildren_.size());
  int32_t minColumns = 0, preferredColumns = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 3 rows need 3. The 0.001 keeps a rounding error
    // from lifting an exact quotient, so 6 children in 3 rows stay at 2.
    minColumns = preferredColumns =
        Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: 10 children have a root of about 3.16, which gives 4 columns.
    preferredColumns = Mathf::CeilToInt(Mathf::Sqrt(static_cast<float>(count)));
  }
  float h = static_cast<float>(padding_.horizontal());
  // Every column is counted with a gap, and the one after the last is taken off again: 3 columns
  // of 100 with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                        h + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int32_t count = static_cast<int32_t>(rectChildren_.size());
  int32_t minRows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    float width = rectTransform()->rect().width;
    // The added spacing makes up for the last cell having no gap after it. A width of 340 with
    // padding 20, cells of 100 and spacing 10 gives 330.001 / 110, so 3 columns; without the 0.001
    // a slightly low float could floor to 2. A rectangle too narrow for one cell still counts as
    // one column.
    int32_t cellCountX = Mathf::Max(
        1, Mathf::FloorToInt((width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                             (cellSize_.x + spacing_.x)));
    minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(cellCountX));
  }
  float minSpace = static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  // Minimum and preferred are the same, since the row count is already settled by now.
  SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  int32_t count = static_cast<int32_t>(rectChildren_.size());
  if (axis == 0) {
    // Sizes first, for every child; positions once both axes are known.
    for (RectTransform* rt : rectChildren_) {
      // With both anchors at the same corner the size delta is the size itself, whatever the
      // parent measures.
      rt->SetAnchors(Vector2::up, Vector2::up);
      rt->SetSizeDelta(cellSize_);
    }
    return;
  }
  // From here on count is at least 1, which the clamps below need for their upper limit.
  if (count == 0) return;
  Rect r = rectTransform()->rect();
  float width = r.width, height = r.height;
  int32_t cellCountX = 1, cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    // Integer division rounded up: 7 children in 3 columns give 2 + 1 = 3 rows. When the children
    // fit in one row, cellCountY keeps its starting value of 1.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // Cells that take no room, or less than none, all fit, and the test also keeps the division
    // from a zero or negative step.
    cellCountX = cellSize_.x + spacing_.x <= 0.0f
                     ? INT_MAX
                     : Mathf::Max(1, Mathf::FloorToInt((width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                                                       (cellSize_.x + spacing_.x)));
    cellCountY = cellSize_.y + spacing_.y <= 0.0f
                     ? INT_MAX
                     : Mathf::Max(1, Mathf::FloorToInt((height - static_cast<float>(padding_.vertical()) + spacing_.y + 0.001f) /
                                                       (cellSize_.y + spacing_.y)));
  }
  // The corner's number holds two flags: an odd value mirrors the columns and a value of 2 or more
  // mirrors the rows, so 3 mirrors both.
  int32_t cornerX = static_cast<int32_t>(startCorner_) % 2;
  int32_t cornerY = static_cast<int32_t>(startCorner_) / 2;
  int32_t cellsPerMainAxis = 0, actualX = 0, actualY = 0;
  if (startAxis_ == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Cut down to the cells really used, so that alignment works on the visible block: 2 children
    // with room for 5 columns count as 2. This also brings INT_MAX down to a usable number.
    actualX = Mathf::Clamp(cellCountX, 1, count);
    actualY = Mathf::Clamp(cellCountY, 1, Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = Mathf::Clamp(cellCountY, 1, count);
    actualX = Mathf::Clamp(cellCountX, 1, Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
  }
  // The size of the used block without padding, with one gap fewer than cells on each axis.
  Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                   static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int32_t i = 0; i < count; ++i) {
    int32_t px = 0, py = 0;
    // The start axis fills up first. With 3 cells along it, child 4 lands at 1 on that axis and 1
    // on the other.
    if (startAxis_ == Axis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Mirrors within the used columns, not all that would fit, so the block stays inside the size
    // computed above: with 3 used columns, 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    RectTransform* rt = rectChildren_[static_cast<size_t>(i)];
    // With a start of 10, cells of 100 and spacing 10, column 2 begins at 10 + 110 * 2 = 230.
    SetChildAlongAxis(rt, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x);
    SetChildAlongAxis(rt, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y);
  }
}

GridLayoutGroup::~GridLayoutGroup() = default;

void GridLayoutGroup::DeclareFields(FieldList<GridLayoutGroup>& f) {
  f.Base(&LayoutGroup::DeclareFields);
  f.Value("startCorner", &GridLayoutGroup::startCorner_);
  f.Value("startAxis", &GridLayoutGroup::startAxis_);
  f.Value("cellSize", &GridLayoutGroup::cellSize_);
  f.Value("spacing", &GridLayoutGroup::spacing_);
  f.Value("constraint", &GridLayoutGroup::constraint_);
  f.Value("constraintCount", &GridLayoutGroup::constraintCount_);
}

ENGINE_COMPONENT_FIELDS(GridLayoutGroup, "GridLayoutGroup", &GridLayoutGroup::DeclareFields);
ENGINE_LINK_ANCHOR(GridLayoutGroup);

}  // namespace engine
