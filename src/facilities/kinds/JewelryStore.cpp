/*
 * Installs the jewelry controller, hands activated shop staff to it, and keeps a reference to the
 * animation of the middle decoration. SetUp looks that animation up once the base class is set up,
 * and Pause later freezes or resumes it through the same reference.
 */
#include "facilities/kinds/JewelryStore.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/ClothingShop.h"
#include "facilities/kinds/JewelryStoreFsmImpl.h"

namespace Marovia {

JewelryStore::JewelryStore() = default;
JewelryStore::~JewelryStore() = default;

void JewelryStore::SetUp() {
  GiftStore::SetUp();
  FsmImpl = std::make_shared<JewelryStoreFsmImpl>(this);
  SetCurAnimationComponet();
}

void JewelryStore::SetCurAnimationComponet() {
  // Cleared first, so when the current item has no active animation, Pause does not go on driving
  // the previous one.
  _curSkeletonAni = {};
  BITrigger* item = GetCurDIYItemTrigger(MidlleAreaBITrigger.Get());
  if (!item || item->ExtraObjs.empty() || !item->ExtraObjs.front()) return;
  engine::GameObject* obj = item->ExtraObjs.front().Get();
  if (!obj->activeInHierarchy()) return;
  // The argument true makes the search include inactive children.
  auto* sk = obj->GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true);
  if (!sk) return;
  _curSkeletonAni = engine::Ref<engine::skeleton::SkeletonAnimation>(sk);
  sk->SetTimeScale(1.0f);
}

void JewelryStore::Pause(bool isPause) {
  Building::Pause(isPause);
  // A time scale of 0 holds the animation at its current frame, and 1 lets it go on from there.
  if (auto* sk = _curSkeletonAni.Get()) sk->SetTimeScale(isPause ? 0.0f : 1.0f);
}

void JewelryStore::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  AttachShopStaff(FsmImpl.get(), eData.get(), employee);
}

ENGINE_COMPONENT_FIELDS(JewelryStore, "JewelryStore", [](engine::FieldList<JewelryStore>& f) {
  f.Base(&GiftStore::DeclareFields);
  f.Link("MidlleAreaBITrigger", &JewelryStore::MidlleAreaBITrigger);
  f.Link("StairUpTriggers", &JewelryStore::StairUpTriggers);
  f.Link("StairDownTriggers", &JewelryStore::StairDownTriggers);
});

}  // namespace Marovia
