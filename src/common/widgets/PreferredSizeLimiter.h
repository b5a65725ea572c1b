#pragma once
// Drives its rectangle to the preferred size its layout elements report, held within minSize and
// maxSize per axis. A limit of 0 or less is no limit; a maximum below the minimum is raised to
// it; an axis with neither limit is left alone.
#include "common/widgets/DrivenRectTracker.h"
#include "engine/templates/ComponentFields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Marovia {

class PreferredSizeLimiter : public engine::UIBehaviour, public engine::ILayoutSelfController {
 public:
  engine::Vector2 MinSize() const { return minSize; }
  void SetMinSize(engine::Vector2 v);
  engine::Vector2 MaxSize() const { return maxSize; }
  void SetMaxSize(engine::Vector2 v);

  void SetLayoutHorizontal() override { HandleAxis(0); }
  void SetLayoutVertical() override { HandleAxis(1); }
  void OnEnable() override;
  void OnDisable() override;

  const DrivenRectTracker& tracker() const { return m_Tracker; }

  // Template values, read as they stand; set them through SetMinSize/SetMaxSize at run time.
  engine::Vector2 minSize{0.0f, 0.0f};
  engine::Vector2 maxSize{0.0f, 0.0f};

 private:
  engine::RectTransform* OwnRect();
  void SetDirty();
  void HandleAxis(int axis);

  engine::Ref<engine::RectTransform> _rectTransform;
  DrivenRectTracker m_Tracker;
};

}  // namespace Marovia
