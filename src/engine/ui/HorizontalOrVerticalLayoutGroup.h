#pragma once
// Lays the children out in a row or a column: along the axis each child gets a size between its
// minimum and preferred size (interpolated by the space there is), plus a share of the surplus by
// its flexible size; across it fills the inner size up to its preferred size (or all of it when
// flexible). Without childControl the child's own size is kept and only placed; childForceExpand
// makes every child at least 1 flexible; childScale counts the child's local scale.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  // The fields subclasses share (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<HorizontalOrVerticalLayoutGroup>& f);
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; SetDirty(); }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; SetDirty(); }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; SetDirty(); }
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool v) { control_[0] = v; SetDirty(); }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool v) { control_[1] = v; SetDirty(); }
  bool childScaleWidth() const { return scale_[0]; }
  void SetChildScaleWidth(bool v) { scale_[0] = v; SetDirty(); }
  bool childScaleHeight() const { return scale_[1]; }
  void SetChildScaleHeight(bool v) { scale_[1] = v; SetDirty(); }
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool v) { reverse_ = v; SetDirty(); }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;

  float spacing_ = 0.0f;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool scale_[2] = {false, false};
  bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
  ~HorizontalLayoutGroup() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
  ~VerticalLayoutGroup() override;
};

}  // namespace engine
