#include "people/staff/RestaurantWaiter.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using A = WaiterAnimState;

namespace {
const std::string& AnimName(A state) {
  static const std::string names[] = {"back_idle",   "back_sitidle",   "back_walk",  "back_serve",
                                      "front_idle",  "front_sitidle",  "front_walk", "front_serve"};
  static const std::string none;
  const auto i = static_cast<int32_t>(state);
  return i >= 0 && i < 8 ? names[i] : none;
}
A StateOf(const std::string& name) {
  for (int32_t i = 0; i < 8; ++i)
    if (AnimName(static_cast<A>(i)) == name) return static_cast<A>(i);
  return A::Back_idle;
}
// The pose shown when a walk stops without a facing.
A Resting(A state) {
  switch (state) {
    case A::Back_walk:
    case A::Back_serveWalk: return A::Back_idle;
    case A::Front_walk:
    case A::Front_serveWalk: return A::Front_idle;
    default: return A::None;
  }
}
}  // namespace

RestaurantWaiter::RestaurantWaiter() = default;
RestaurantWaiter::~RestaurantWaiter() = default;

void RestaurantWaiter::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                            engine::Transform* buildingContainer) {
  const auto type = personData ? static_cast<mc::BuildingType>(personData->BuildingType) : mc::BuildingType::None;
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, OperationType::Order);
  SetupAnimConfig();
  const bool food = type == mc::BuildingType::Restaurant || type == mc::BuildingType::PetHouse ||
                    type == mc::BuildingType::WestrnRestaurant;
  if (food || type == mc::BuildingType::FruitJuiceShop) {
    if (foodItem) foodItem->SetActive(food);
    if (drinkItem) drinkItem->SetActive(!food);
  }
}

void RestaurantWaiter::Init(std::shared_ptr<PersonData> data) {
  Person::Init(std::move(data));
  SetupAnimConfig();
}

void RestaurantWaiter::SetupAnimConfig() {}

void RestaurantWaiter::PlayAnimation(A state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

void RestaurantWaiter::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  PlayAnimation(StateOf(animName), filpX, loop);
}

void RestaurantWaiter::ChangePlayerAnimation(PersonDir dir) {
  const bool carrying = Fsm() && Fsm()->CurStateName() == sys::EnumToString(WaiterFSMState::Serving);
  const bool up = dir == PersonDir::LeftUp || dir == PersonDir::RigthUp;
  const bool down = dir == PersonDir::LeftDown || dir == PersonDir::RigthDown;
  if (!up && !down) return;
  const bool flip = dir == PersonDir::LeftUp || dir == PersonDir::LeftDown;
  if (up) PlayAnimation(carrying ? A::Back_serveWalk : A::Back_walk, flip, true);
  else PlayAnimation(carrying ? A::Front_serveWalk : A::Front_walk, flip, true);
  if (carrying) {
    if (auto* follower = foodFollower.Get()) follower->SetBone(up ? Back_Food_SlotName : Front_Food_SlotName);
  }
}

void RestaurantWaiter::StopAnimation(PersonDir dir) {
  if (!PersonSk) return;
  switch (dir) {
    case PersonDir::LeftUp: PlayAnimation(A::Back_idle, true, true); break;
    case PersonDir::RigthUp: PlayAnimation(A::Back_idle, false, true); break;
    case PersonDir::LeftDown: PlayAnimation(A::Front_idle, true, true); break;
    case PersonDir::RigthDown: PlayAnimation(A::Front_idle, false, true); break;
    case PersonDir::None:
      if (A rest = Resting(CurPlayerState()); rest != A::None) PlayAnimation(rest, false, true);
      break;
    default: break;
  }
  _curPlayerState = -1;
}

void RestaurantWaiter::ShowFood(bool isShow) {
  if (auto* follower = foodFollower.Get()) follower->gameObject()->SetActive(isShow);
}

bool RestaurantWaiter::FoodShown() const {
  const auto* follower = foodFollower.Get();
  return follower && follower->gameObject()->activeSelf();
}

void RestaurantWaiter::ResetStatus() {
  Employee::ResetStatus();
  ShowFood(false);
}

void RestaurantWaiter::ReadFields(const engine::ComponentFields& f) {
  Employee::ReadFields(f);
  f.Reference("foodFollower", foodFollower);
  f.Reference("foodItem", foodItem);
  f.Reference("drinkItem", drinkItem);
}

ENGINE_TEMPLATE_COMPONENT(RestaurantWaiter, "RestaurantWaiter");

}  // namespace Marovia
