/*
 * Drives the waiter's poses and the plate it carries. Init picks which item lies on the plate by
 * building kind, and ShowFood shows or hides the plate as a whole. While walking, the name of the
 * current state machine state decides between the plain walk and the serving walk, and in the
 * serving walk the plate is moved to the bone that fits the facing. Stopping picks a resting pose
 * and then forgets the current state.
 */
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

namespace {
const std::string& AnimName(WaiterAnimState state) {
  // The index is the value of WaiterAnimState, and the names differ in places: Back_serveWalk is 3
  // and picks "back_serve".
  static const std::string names[] = {"back_idle",   "back_sitidle",   "back_walk",  "back_serve",
                                      "front_idle",  "front_sitidle",  "front_walk", "front_serve"};
  static const std::string none;
  const auto i = static_cast<int32_t>(state);
  return i >= 0 && i < 8 ? names[i] : none;
}
// The reverse of AnimName by linear search; an unknown name gives Back_idle, so the caller gets a
// playable pose.
WaiterAnimState StateOf(const std::string& name) {
  for (int32_t i = 0; i < 8; ++i)
    if (AnimName(static_cast<WaiterAnimState>(i)) == name) return static_cast<WaiterAnimState>(i);
  return WaiterAnimState::Back_idle;
}
// The pose shown when a walk stops without a facing.
WaiterAnimState Resting(WaiterAnimState state) {
  switch (state) {
    case WaiterAnimState::Back_walk:
    case WaiterAnimState::Back_serveWalk: return WaiterAnimState::Back_idle;
    case WaiterAnimState::Front_walk:
    case WaiterAnimState::Front_serveWalk: return WaiterAnimState::Front_idle;
    // Idle and sitting poses already rest, so None tells StopAnimation to leave them playing.
    default: return WaiterAnimState::None;
  }
}
}  // namespace

RestaurantWaiter::RestaurantWaiter() = default;
RestaurantWaiter::~RestaurantWaiter() = default;

void RestaurantWaiter::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                            engine::Transform* buildingContainer) {
  // Read before the next line, which moves personData away. Null data counts as no building kind,
  // so both items then keep the active state they had.
  const auto type = personData ? static_cast<mc::BuildingType>(personData->BuildingType) : mc::BuildingType::None;
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, OperationType::Order);
  SetupAnimConfig();
  const bool food = type == mc::BuildingType::Restaurant || type == mc::BuildingType::PetHouse ||
                    type == mc::BuildingType::WestrnRestaurant;
  // Exactly one of the two items is shown: a pet house gets foodItem on and drinkItem off, a juice
  // shop the reverse. In other buildings neither is touched.
  if (food || type == mc::BuildingType::FruitJuiceShop) {
    if (foodItem) foodItem->SetActive(food);
    if (drinkItem) drinkItem->SetActive(!food);
  }
}

// Uses Person's setup alone, without an operation type and without choosing between food and
// drink.
void RestaurantWaiter::Init(std::shared_ptr<PersonData> data) {
  Person::Init(std::move(data));
  SetupAnimConfig();
}

void RestaurantWaiter::SetupAnimConfig() {}

void RestaurantWaiter::PlayAnimation(WaiterAnimState state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

void RestaurantWaiter::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  PlayAnimation(StateOf(animName), filpX, loop);
}

void RestaurantWaiter::ChangePlayerAnimation(PersonDir dir) {
  // Only the Serving state counts as carrying. Without a state machine the waiter uses the plain
  // walk.
  const bool carrying = Fsm() && Fsm()->CurStateName() == sys::EnumToString(WaiterFSMState::Serving);
  const bool up = dir == PersonDir::LeftUp || dir == PersonDir::RigthUp;
  const bool down = dir == PersonDir::LeftDown || dir == PersonDir::RigthDown;
  if (!up && !down) return;
  const bool flip = dir == PersonDir::LeftUp || dir == PersonDir::LeftDown;
  if (up) PlayAnimation(carrying ? WaiterAnimState::Back_serveWalk : WaiterAnimState::Back_walk, flip, true);
  else PlayAnimation(carrying ? WaiterAnimState::Front_serveWalk : WaiterAnimState::Front_walk, flip, true);
  if (carrying) {
    // The plate hangs on a different bone in the back and front views, so it has to switch with
    // the pose. Serving towards LeftUp plays Back_serveWalk mirrored and follows "panzi2".
    if (auto* follower = foodFollower.Get()) follower->SetBone(up ? Back_Food_SlotName : Front_Food_SlotName);
  }
}

void RestaurantWaiter::StopAnimation(PersonDir dir) {
  if (!PersonSk) return;
  switch (dir) {
    case PersonDir::LeftUp: PlayAnimation(WaiterAnimState::Back_idle, true, true); break;
    case PersonDir::RigthUp: PlayAnimation(WaiterAnimState::Back_idle, false, true); break;
    case PersonDir::LeftDown: PlayAnimation(WaiterAnimState::Front_idle, true, true); break;
    case PersonDir::RigthDown: PlayAnimation(WaiterAnimState::Front_idle, false, true); break;
    case PersonDir::None:
      // With no facing given, the side comes from the walk that was playing: Front_serveWalk, 7,
      // rests as Front_idle, unmirrored.
      if (WaiterAnimState rest = Resting(CurPlayerState()); rest != WaiterAnimState::None) PlayAnimation(rest, false, true);
      break;
    default: break;
  }
  // Cleared after the resting pose is started, so CurPlayerState reads None until the next play,
  // and a second stop without a facing changes nothing.
  _curPlayerState = -1;
}

void RestaurantWaiter::ShowFood(bool isShow) {
  if (auto* follower = foodFollower.Get()) follower->gameObject()->SetActive(isShow);
}

// A waiter without a follower counts as showing no food, which matches ShowFood doing nothing for
// it.
bool RestaurantWaiter::FoodShown() const {
  const auto* follower = foodFollower.Get();
  return follower && follower->gameObject()->activeSelf();
}

void RestaurantWaiter::ResetStatus() {
  Employee::ResetStatus();
  ShowFood(false);
}

void RestaurantWaiter::ReadFields(const engine::ComponentFields& f) {
  // The base fields are read first; the names below are the keys under which the template stores
  // the references.
  Employee::ReadFields(f);
  f.Reference("foodFollower", foodFollower);
  f.Reference("foodItem", foodItem);
  f.Reference("drinkItem", drinkItem);
}

ENGINE_TEMPLATE_COMPONENT(RestaurantWaiter, "RestaurantWaiter");

}  // namespace Marovia
