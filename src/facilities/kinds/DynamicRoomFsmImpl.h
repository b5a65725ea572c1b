#pragma once
// The controller of an engine, power or water room: no visitors; while the lower hold is shown
// its engineer goes from the console it checked to one of the two other kinds, at random; away
// from the lower hold the room resets once the running check ends.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Liveness.h"
#include "engine/core/Ref.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "game/floor/IListenFloorChange.h"
#include "people/staff/Engineer.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

class DynamicRoom;

// The floor manager holds its listeners by handle, which needs the controller's liveness.
class DynamicRoomFsmImpl : public BuildingFsmImpl, public IListenFloorChange, public engine::Liveness {
 public:
  explicit DynamicRoomFsmImpl(Building* building);
  ~DynamicRoomFsmImpl() override;

  bool CanEnter() override { return false; }
  int32_t Capacity() override { return 0; }
  void FloorChange(int32_t cur) override;

  void AddEngineer(Engineer* engineer);
  // The engineer checked a console of `curType`: on to another kind, or the room resets.
  void GoToRandomToDo(EngineerTaskInfoType curType);
  Engineer* GetEngineer() const { return _engineer.Get(); }
  bool IsLowerHoldNow() const { return _isLowerHoldNow; }

 private:
  void OnInitEngineerTaskList();

  DynamicRoom* _dynamicRoom = nullptr;
  engine::Ref<Engineer> _engineer;
  bool _isLowerHoldNow = false;
  sys::Dictionary<EngineerTaskInfoType, std::vector<std::shared_ptr<TaskInfo>>> _engineerTaskDic;
};

}  // namespace Marovia
