#pragma once
// The waiter of the restaurant kinds: takes a seated diner's order to the kitchen, fetches the
// cooked dish from a food point and carries it on a plate that follows a bone of its skeleton.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace engine::skeleton {
class BoneFollower;
}

namespace Marovia {

SYS_ENUM(WaiterAnimState, int32_t,
  None = -1, Back_idle = 0, Back_sitIdle = 1, Back_walk = 2, Back_serveWalk = 3, Front_idle = 4,
  Front_sitIdle = 5, Front_walk = 6, Front_serveWalk = 7)

class RestaurantWaiter : public Employee {
  SYS_TYPE(RestaurantWaiter, "Marovia.RestaurantWaiter", Employee)
 public:
  static constexpr const char* Front_Food_SlotName = "panzi";
  static constexpr const char* Back_Food_SlotName = "panzi2";

  RestaurantWaiter();
  ~RestaurantWaiter() override;

  // Set in the template.
  engine::Ref<engine::skeleton::BoneFollower> foodFollower;
  engine::Ref<engine::GameObject> foodItem;
  engine::Ref<engine::GameObject> drinkItem;

  using Employee::Init;
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer) override;
  void Init(std::shared_ptr<PersonData> data) override;
  void SetupAnimConfig() override;
  using Person::PlayAnimation;
  void PlayAnimation(WaiterAnimState state, bool filpX, bool loop);
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;
  void ChangePlayerAnimation(PersonDir dir) override;
  void StopAnimation(PersonDir dir) override;
  void ShowFood(bool isShow);
  bool FoodShown() const;
  void ResetStatus() override;
  WaiterAnimState CurPlayerState() const { return static_cast<WaiterAnimState>(_curPlayerState); }

  void ReadFields(const engine::ComponentFields& f);
};

}  // namespace Marovia
