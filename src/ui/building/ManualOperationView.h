#pragma once
// The tap-to-work view of one manual operation of a visitor task.
#include <cstdint>
#include <memory>

#include "facilities/core/BuildingEnums.h"
#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class BuildingFsmImpl;
struct TaskInfo;

class ManualOperationView : public engine::MonoBehaviour {
 public:
  ~ManualOperationView() override;

  void Init(Marovia::OperationType operationType, float costTime, BuildingFsmImpl* fsmImpl, std::shared_ptr<TaskInfo> task);
  // The work is over or abandoned.
  void Close() { closed = true; }

  Marovia::OperationType OperationType = Marovia::OperationType::None;
  float CostTime = 0.0f;
  BuildingFsmImpl* FsmImpl = nullptr;
  std::shared_ptr<TaskInfo> Task;
  bool closed = false;

};

}  // namespace Marovia
