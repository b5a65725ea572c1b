#pragma once
// The helicopter or hot-air balloon with extra passengers (kinds 27, 28): a tap in its window opens
// the extra-visitor pop-up, whose close without the advert sends the object away ("incomplete").
#include "events/scene/EventSceneObject.h"

namespace Marovia {

class SpriteMeshRenderer;

class Event_Helicopter : public EventSceneObject {
 public:
  ~Event_Helicopter() override;
  void BtnClick(SailingEventType type) override;
  // The pop-up closed without the advert: the object leaves and the event closes.
  void Leave(SailingEventType type);

  engine::Ref<engine::skeleton::SkeletonAnimation> helicopter;
  engine::Ref<ScaleButton2D> helicopterBtn;
  engine::Ref<SpriteMeshRenderer> icon;

 protected:
  engine::skeleton::SkeletonAnimation* Body() const override;
  ScaleButton2D* Button() const override;
};

}  // namespace Marovia
