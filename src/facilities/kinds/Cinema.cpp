/*
 * Drives the cinema's four skeleton animations and passes its staff to the controller. SetUp
 * creates the controller and looks up the skeletons once; pausing and speeding up then set one
 * time scale on all of them. The screen alone also switches between two named animations, and a
 * status reset turns it off. A skeleton that was not found is left out without affecting the
 * others.
 */
#include "facilities/kinds/Cinema.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/CinemaFsmImpl.h"
#include "game/state/MaroviaManager.h"
#include "people/staff/Cashier.h"
#include "people/staff/Cleaner.h"

namespace Marovia {

namespace {
// An absent trigger gives an empty Ref, so the callers test Get() before use and a hall without,
// say, a lift still works.
engine::Ref<engine::skeleton::SkeletonAnimation> SkeletonOf(const Building& b, const char* customId) {
  BITrigger* t = b.FindTrigger(customId);
  if (!t) return {};
  auto* sk = t->gameObject()->GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true);
  return engine::Ref<engine::skeleton::SkeletonAnimation>(sk);
}
}  // namespace

Cinema::Cinema() = default;
Cinema::~Cinema() = default;

void Cinema::SetUp() {
  FsmImpl = std::make_shared<CinemaFsmImpl>(this);
  _movieSk = SkeletonOf(*this, CustomId_MovieSk);
  _liftLeftSk = SkeletonOf(*this, CustomId_LiftLeftSk);
  _liftRightSk = SkeletonOf(*this, CustomId_LiftRightSk);
  _lightSk = SkeletonOf(*this, CustomId_LightSk);
}

void Cinema::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  auto* controller = dynamic_cast<CinemaFsmImpl*>(FsmImpl.get());
  // The controller exists only after SetUp; before that, an employee gets just the base
  // activation.
  if (!eData || !employee || !controller) return;
  switch (eData->EmployeeType) {
    case EmployeeType::Cashier:
      if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
      break;
    case EmployeeType::Cleaner:
      if (auto* c = dynamic_cast<Cleaner*>(employee)) controller->AddCleaner(c);
      break;
    default: break;
  }
}

void Cinema::PlayMovieAnim(bool play) {
  const std::string name = play ? "on" : "off";
  // Setting an animation again would start it over, so a repeated request is dropped: two calls
  // with true set "on" once. The state is compared by name, and FsmResetStatus goes through the
  // same check.
  if (_curMovieAnimName == name) return;
  _curMovieAnimName = name;
  engine::skeleton::SkeletonAnimation* sk = _movieSk.Get();
  if (sk && sk->AnimationState()) sk->AnimationState()->SetAnimation(0, name, true);
}

void Cinema::FsmResetStatus() {
  Building::FsmResetStatus();
  // The base reset comes first, then the screen is switched to "off" whatever was playing.
  PlayMovieAnim(false);
}

void Cinema::Pause(bool isPause) {
  Building::Pause(isPause);
  // A pause sets the scale to 0, which would lose the running speed, so resuming reads GameSpeed:
  // at speed 2 the skeletons go 2, 0, 2.
  ChangeSkSpeed(isPause ? 0.0f : MaroviaManager::I().GameSpeed);
}

void Cinema::SpeedUp(float speed) {
  Building::SpeedUp(speed);
  // The new speed is applied directly, without a look at the pause state.
  ChangeSkSpeed(speed);
}

void Cinema::ChangeSkSpeed(float speed) {
  // The list holds pointers to the members, so the Refs are not copied. A new skeleton has to be
  // added here to follow pause and speed.
  for (const auto* sk : {&_movieSk, &_liftLeftSk, &_liftRightSk, &_lightSk})
    if (engine::skeleton::SkeletonAnimation* s = sk->Get()) s->SetTimeScale(speed);
}

ManualOperationView* Cinema::AddCleanView() {
  // The time is looked up under CleanTimeId, and without a controller it is 0 seconds.
  const float seconds = FsmImpl ? FsmImpl->CalcBehaviorTime(CleanTimeId) : 0.0f;
  // No task is bound, unlike the buffet's views, so this view names no seat; it stands at the
  // building's operation position.
  return AddOperationView(OperationType::Clean, seconds, OperationPos(), FsmImpl.get(), nullptr);
}

ENGINE_COMPONENT_FIELDS(Cinema, "Cinema", [](engine::FieldList<Cinema>& f) {
  // The fields of Building are declared through the base; the three trigger links below are the
  // cinema's own.
  f.Base(&Building::DeclareFields);
  f.Link("LineUpAExitTriggers", &Cinema::LineUpAExitTriggers);
  f.Link("LiftUpTriggers", &Cinema::LiftUpTriggers);
  f.Link("LiftDownTriggers", &Cinema::LiftDownTriggers);
});

}  // namespace Marovia
