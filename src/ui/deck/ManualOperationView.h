#pragma once
// The tap-to-work view of one manual operation of a visitor task. A tap (or ForceBegin) starts
// it once: the controller hears StartOperation at once, the bar fills over the work time in
// game-speed seconds (1 s while the manual-operation tutorial runs), and when the time is past
// the view hides and the controller completes the operation.
#include <cstdint>
#include <algorithm>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "facilities/core/BuildingEnums.h"

namespace engine {
class ComponentFields;
class Transform;
}  // namespace engine

namespace Marovia {

class BuildingFsmImpl;
struct TaskInfo;

class ManualOperationView : public engine::MonoBehaviour {
 public:
  ~ManualOperationView() override;

  engine::Ref<engine::Transform> TutPoint;

  void Init(Marovia::OperationType operationType, float costTime, BuildingFsmImpl* fsmImpl, std::shared_ptr<TaskInfo> task);
  // The player's tap; a second tap while it runs does nothing.
  void OnClick();
  void ForceBegin() { OnClick(); }
  // Called every frame by the controller with game-speed seconds.
  void OnUpdate(float deltaTime);
  // Returned to the pool: timing stops at once.
  void Close();

  Marovia::OperationType OperationType = Marovia::OperationType::None;
  float CostTime = 0.0f;
  BuildingFsmImpl* FsmImpl = nullptr;
  std::shared_ptr<TaskInfo> Task;
  bool closed = false;
  bool IsWorking = false;
  bool CanClick() const { return canClick_; }
  float Progress() const { return tarTime_ > 0.0f ? std::min(timer_ / tarTime_, 1.0f) : 1.0f; }

 private:
  bool canClick_ = false;
  bool ready_ = false;
  float timer_ = 0.0f;
  float tarTime_ = 0.0f;
};

}  // namespace Marovia
