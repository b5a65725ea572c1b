#pragma once
// Overrides the layout sizes of its object (priority 1 over the graphics' own): a value below 0
// leaves that size to the others. With ignoreLayout the object is left out of its parent's group.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) { ignoreLayout_ = v; SetDirty(); }
  float minWidth() const override { return min_[0]; }
  void SetMinWidth(float v) { min_[0] = v; SetDirty(); }
  float minHeight() const override { return min_[1]; }
  void SetMinHeight(float v) { min_[1] = v; SetDirty(); }
  float preferredWidth() const override { return preferred_[0]; }
  void SetPreferredWidth(float v) { preferred_[0] = v; SetDirty(); }
  float preferredHeight() const override { return preferred_[1]; }
  void SetPreferredHeight(float v) { preferred_[1] = v; SetDirty(); }
  float flexibleWidth() const override { return flexible_[0]; }
  void SetFlexibleWidth(float v) { flexible_[0] = v; SetDirty(); }
  float flexibleHeight() const override { return flexible_[1]; }
  void SetFlexibleHeight(float v) { flexible_[1] = v; SetDirty(); }
  int32_t layoutPriority() const override { return priority_; }
  void SetLayoutPriority(int32_t p) { priority_ = p; SetDirty(); }

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;

 private:
  void SetDirty();
  bool ignoreLayout_ = false;
  float min_[2] = {-1.0f, -1.0f};
  float preferred_[2] = {-1.0f, -1.0f};
  float flexible_[2] = {-1.0f, -1.0f};
  int32_t priority_ = 1;
};

}  // namespace engine
