#pragma once
// Sizes its own rectangle to the minimum or preferred size the layout elements on its object
// report (a text's metric, a layout group's totals), per axis, keeping the anchors.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "runtime/core/EnumNames.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  SYS_ENUM_IN_CLASS(FitMode, int32_t, Unconstrained = 0, MinSize = 1, PreferredSize = 2)

  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode m) { fit_[0] = m; SetDirty(); }
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode m) { fit_[1] = m; SetDirty(); }

  void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
  void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
  void OnEnable() override;
  void OnDisable() override;
  void SetDirty();

 private:
  void HandleSelfFittingAlongAxis(int axis);
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
