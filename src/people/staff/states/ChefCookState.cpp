/*
 * Cooks the first order in the chef's queue. The Cook message leads through JudgeWork to Work,
 * which sets the pose and starts the delay, and End then passes the order to a food point and
 * releases the chef.
 */
#include "people/staff/states/ChefCookState.h"

#include "data/save/MaroviaSaveModel.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "people/staff/Chef.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

namespace mc = MaroviaCommon;

ChefCookState::ChefCookState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(ChefFSMState::Cook);
}
ChefCookState::~ChefCookState() = default;

void ChefCookState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(ChefFSMMsg::Cook) || !Employee) return;
  JudgeWork();
}

void ChefCookState::Work() {
  EmployeeFSMState::Work();
  auto* chef = dynamic_cast<Chef*>(Employee);
  auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(FsmImpl);
  // Both casts must succeed, so outside a restaurant kind no pose is set and no delay starts.
  if (!chef || !restaurant) return;
  switch (BType) {
    case mc::BuildingType::Restaurant: chef->PlayAnimation(ChefAnimState::Back_meal, true, true); break;
    case mc::BuildingType::FruitJuiceShop:
    case mc::BuildingType::PetHouse: chef->PlayAnimation(ChefAnimState::Back_drinks, false, true); break;
    case mc::BuildingType::WestrnRestaurant: chef->PlayAnimation(ChefAnimState::Back_meal, false, true); break;
    // Another building type keeps the current pose, but the cooking is still timed.
    default: break;
  }
  const bool tutorial = SaveModel && !SaveModel->IsManualOperationComplete();
  // The tutorial's one second is used as it is, without the working speed. A missing save model
  // counts as tutorial done.
  const float seconds = tutorial ? 1.0f : chef->CalcBehaviorTimeByWorkTime(restaurant->CalcCookTime());
  std::weak_ptr<ChefCookState> weak = WeakSelf<ChefCookState>();
  PerformDelay(
      seconds,
      [weak] {
        if (auto s = weak.lock()) s->End();
      },
      [weak](float progress) {
        if (auto s = weak.lock(); s && s->Employee->WorkProgressView) s->Employee->SetWorkProgress(progress);
      });
}

void ChefCookState::End() {
  auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(FsmImpl);
  auto* chef = dynamic_cast<Chef*>(Employee);
  if (!restaurant || !chef || !chef->Data || chef->Data->TaskInfos.empty()) return;
  chef->HideProgress(true);
  // Fetched before the queue is completed; the shared pointer keeps the order for the food point
  // afterwards.
  std::shared_ptr<TaskInfo> task = chef->FirstTask();
  chef->CompleteAllTask();
  restaurant->SelectIdleFoodPoint(task);
  // Comes last, because a chef that turns idle asks for the next order.
  restaurant->ChefToIdle(chef);
}

}  // namespace Marovia
