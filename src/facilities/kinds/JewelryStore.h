#pragma once
// The jewelry store (building type 20): consultation, a chair or a show case, the sofa upstairs
// when one is free, then the pay point. The decoration in the middle of the shop may be animated;
// the animation stops while the game is paused.
#include <vector>

#include "engine/core/Ref.h"
#include "facilities/kinds/GiftStore.h"

namespace engine::skeleton {
class SkeletonAnimation;
}

namespace Marovia {

class JewelryStore : public GiftStore {
  SYS_TYPE(JewelryStore, "Marovia.JewelryStore", GiftStore)
 public:
  JewelryStore();
  ~JewelryStore() override;

  // Set in the template.
  engine::Ref<BITrigger> MidlleAreaBITrigger;
  std::vector<engine::Ref<BITrigger>> StairUpTriggers;    // foot, middle, top
  std::vector<engine::Ref<BITrigger>> StairDownTriggers;  // top, middle, foot

  void SetUp() override;
  void Pause(bool isPause) override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
  // The animation of the middle area's shown decoration item, started when that item is active.
  void SetCurAnimationComponet();
  engine::skeleton::SkeletonAnimation* CurSkeletonAni() const { return _curSkeletonAni.Get(); }

 private:
  engine::Ref<engine::skeleton::SkeletonAnimation> _curSkeletonAni;
};

}  // namespace Marovia
