/*
 * Computes how much room a row or column of children wants, then gives the children their places.
 * The work runs per axis: CalcAlongAxis gathers minimum, preferred and flexible sizes and stores
 * the totals through SetLayoutInputForAxis, and SetChildrenAlongAxis reads them back along the
 * main axis, so an axis has to be calculated before it is placed. Both passes take a child's
 * figures from GetChildSizes, which keeps them in agreement. The row and column classes share this
 * code and differ in the isVertical flag they pass.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                   float& min, float& preferred, float& flexible) const {
  if (!controlSize) {
    // An uncontrolled child reports its sizeDelta as both minimum and preferred, so interpolating
    // between the two gives the same size back. With forceExpand its flexible size still becomes
    // 1: its cell grows, and the child is aligned inside that cell.
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  bool controlSize = control_[axis];
  bool useScale = scale_[axis];
  bool forceExpand = forceExpand_[axis];
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0f;
  // True when axis runs across the line of children. A column (isVertical true) gives true for
  // axis 0 and false for axis 1; a row gives the reverse.
  bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : rectChildren_) {
    float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      float s = child->localScale()[axis];
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      // Across the line the children overlap in extent, so the largest one decides and padding is
      // counted per candidate. Along the line the sizes add up.
      totalMin = Mathf::Max(min + combinedPadding, totalMin);
      totalPreferred = Mathf::Max(preferred + combinedPadding, totalPreferred);
      totalFlexible = Mathf::Max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added spacing after the last child too. Three children with spacing 10 collected 30,
  // and taking one back leaves the two real gaps. An empty group added none, hence the check.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = Mathf::Max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = rectTransform()->rect().size()[axis];
  bool controlSize = control_[axis];
  bool useScale = scale_[axis];
  bool forceExpand = forceExpand_[axis];
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  // Reversing works on a copy, so the order in rectChildren_ stays as it is for later passes.
  std::vector<RectTransform*> children = rectChildren_;
  if (reverse_) std::reverse(children.begin(), children.end());
  if (alongOtherAxis) {
    float innerSize = size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    for (RectTransform* child : children) {
      float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      float scaleFactor = useScale ? child->localScale()[axis] : 1.0f;
      // With innerSize 80, minimum 20 and preferred 50, a child gets 50, or 80 once it is
      // flexible. A minimum above innerSize wins, and the child then overflows.
      float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
      float startOffset = GetStartOffset(axis, required * scaleFactor);
      if (controlSize) {
        SetChildAlongAxisWithScale(child, axis, startOffset, required, scaleFactor);
      } else {
        float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scaleFactor);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  float itemFlexibleMultiplier = 0.0f;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0.0f) {
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      // Nothing can absorb the surplus, so the children keep their preferred sizes and the block
      // as a whole is aligned. The stored total includes padding, which is taken off here to pass
      // the size of the content alone.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()));
    } else if (GetTotalFlexibleSize(axis) > 0.0f) {
      // Surplus per unit of flexibility: 60 spare over a total of 3 gives 20, so a child with
      // flexible 2 grows by 40.
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0.0f;
  // Equal totals would divide by zero, and 0 serves then. Otherwise this is how far the size lies
  // between the totals: 150 between 100 and 200 gives 0.5, so a child with minimum 20 and
  // preferred 60 gets 40.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (RectTransform* child : children) {
    float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scaleFactor = useScale ? child->localScale()[axis] : 1.0f;
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxisWithScale(child, axis, pos, childSize, scaleFactor);
    } else {
      // Places the child within its cell by the alignment fraction: a child of 60 in a cell of 100
      // with alignment 0.5 starts 20 in.
      float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scaleFactor);
    }
    // The step uses the scaled size because CalcAlongAxis scaled its totals the same way; with
    // only one of them scaled, the children would not add up to the space that was divided.
    pos += childSize * scaleFactor + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::DeclareFields(FieldList<HorizontalOrVerticalLayoutGroup>& f) {
  using Group = HorizontalOrVerticalLayoutGroup;
  f.Base(&LayoutGroup::DeclareFields);
  f.Value("spacing", &Group::spacing_);
  f.Value("childControlWidth", &Group::childControlWidth, &Group::SetChildControlWidth);
  f.Value("childControlHeight", &Group::childControlHeight, &Group::SetChildControlHeight);
  f.Value("childForceExpandWidth", &Group::childForceExpandWidth, &Group::SetChildForceExpandWidth);
  f.Value("childForceExpandHeight", &Group::childForceExpandHeight, &Group::SetChildForceExpandHeight);
  // The per-axis switches, both axes at once.
  f.Field("axes", nullptr, [](const Group& source, Group& copy) {
    // scale_ has no named entry in this list, so this copy is what carries it over.
    std::copy(std::begin(source.forceExpand_), std::end(source.forceExpand_), std::begin(copy.forceExpand_));
    std::copy(std::begin(source.control_), std::end(source.control_), std::begin(copy.control_));
    std::copy(std::begin(source.scale_), std::end(source.scale_), std::begin(copy.scale_));
  });
  f.Value("reverseArrangement", &Group::reverse_);
}

HorizontalLayoutGroup::~HorizontalLayoutGroup() = default;

// The row group adds no fields of its own and passes on the shared list; the column group below
// does the same.
ENGINE_COMPONENT_FIELDS(HorizontalLayoutGroup, "HorizontalLayoutGroup", [](FieldList<HorizontalLayoutGroup>& f) {
  f.Base(&HorizontalOrVerticalLayoutGroup::DeclareFields);
});
ENGINE_LINK_ANCHOR(HorizontalLayoutGroup);

VerticalLayoutGroup::~VerticalLayoutGroup() = default;

ENGINE_COMPONENT_FIELDS(VerticalLayoutGroup, "VerticalLayoutGroup", [](FieldList<VerticalLayoutGroup>& f) {
  f.Base(&HorizontalOrVerticalLayoutGroup::DeclareFields);
});
ENGINE_LINK_ANCHOR(VerticalLayoutGroup);

}  // namespace engine
