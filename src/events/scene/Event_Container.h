#pragma once
// The drifting wooden box, small or large container (kinds 24 to 26): a tap in its window opens
// the flotsam pop-up.
#include "events/scene/EventSceneObject.h"

namespace Marovia {

class Event_Container : public EventSceneObject {
 public:
  ~Event_Container() override;
  void BtnClick(SailingEventType type) override;

  engine::Ref<engine::skeleton::SkeletonAnimation> container;
  engine::Ref<ScaleButton2D> containerBtn;

 protected:
  engine::skeleton::SkeletonAnimation* Body() const override;
  ScaleButton2D* Button() const override;
};

}  // namespace Marovia
