#pragma once
// Base of the layout groups: arranges the active child rectangles (those not ignoring layout)
// inside its own rectangle less padding, aligned by childAlignment, and reports the sizes it needs
// as a layout element. Arranged children are anchored to the top-left corner.
#include <cstdint>
#include <vector>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTracked.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
  int32_t horizontal() const { return left + right; }
  int32_t vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup, public LayoutTracked {
 public:
  // The fields subclasses share (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<LayoutGroup>& f);
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset p) { padding_ = p; SetDirty(); }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; SetDirty(); }

  // Collects the children to arrange; subclasses then calculate their sizes.
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override = 0;
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }
  int32_t layoutPriority() const override { return 0; }

  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  void OnEnable() override;
  void OnDisable() override;
  void CheckForChanges() override;
  void SetDirty();

 protected:
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
  static void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor);
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
  static void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;

 private:
  float totalMin_[2] = {0.0f, 0.0f};
  float totalPreferred_[2] = {0.0f, 0.0f};
  float totalFlexible_[2] = {0.0f, 0.0f};
};

}  // namespace engine
