#pragma once
// The cinema (building type 3): makes its controller, hands it its cashier and cleaner, plays the
// screen and keeps the screen, the two lifts and the light in step with the game's pause and
// speed, and places the clean view.
#include <memory>
#include <string>
#include <vector>

#include "facilities/core/Building.h"

namespace engine::skeleton {
class SkeletonAnimation;
}

namespace Marovia {

class ManualOperationView;

class Cinema : public Building {
  SYS_TYPE(Cinema, "Marovia.Cinema", Building)
 public:
  static constexpr const char* CustomId_MovieSk = "MovieSk";
  static constexpr const char* CustomId_LiftLeftSk = "Stairs-Left";
  static constexpr const char* CustomId_LiftRightSk = "Stairs-Right2";
  static constexpr const char* CustomId_LightSk = "LightSk";
  static constexpr int32_t CleanTimeId = 9010;

  Cinema();
  ~Cinema() override;

  // Set in the template: the walk after paying, the walk to the lift and its top, the lift down.
  std::vector<engine::Ref<BITrigger>> LineUpAExitTriggers, LiftUpTriggers, LiftDownTriggers;

  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
  // The screen's "on" or "off", looping; nothing when it already shows.
  void PlayMovieAnim(bool play);
  void FsmResetStatus() override;
  void Pause(bool isPause) override;
  void SpeedUp(float speed) override;
  void ChangeSkSpeed(float speed);
  ManualOperationView* AddCleanView();
  const std::string& CurMovieAnimName() const { return _curMovieAnimName; }


 private:
  engine::Ref<engine::skeleton::SkeletonAnimation> _movieSk, _liftLeftSk, _liftRightSk, _lightSk;
  std::string _curMovieAnimName;
};

}  // namespace Marovia
