/*
 * Keeps an engineer moving between consoles through task pairs prepared once in the constructor. A
 * floor change starts the round, and each later call to `GoToRandomToDo` picks the next console
 * or, away from the lower hold, resets the room.
 */
#include "facilities/kinds/DynamicRoomFsmImpl.h"

#include "engine/random/Random.h"
#include "facilities/kinds/DynamicRoom.h"
#include "game/floor/FloorManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/states/EngineerState.h"

namespace Marovia {

using T = EngineerTaskInfoType;

DynamicRoomFsmImpl::DynamicRoomFsmImpl(Building* building)
    : BuildingFsmImpl(building), _dynamicRoom(dynamic_cast<DynamicRoom*>(building)) {
  // Every registration here is matched by the removal in the destructor. The present floor is read
  // once as well, since no change has been reported yet.
  FloorManager::ListenFloorChange(this);
  _isLowerHoldNow = FloorManager::IsLowerHoldNow();
  OnInitEngineerTaskList();
}

DynamicRoomFsmImpl::~DynamicRoomFsmImpl() { FloorManager::RemoveListenFloorChange(this); }

void DynamicRoomFsmImpl::OnInitEngineerTaskList() {
  if (!_building) return;
  // Each kind of console gets two tasks, the walk and then the check. A kind with no free console
  // gets no entry. The task objects are shared and handed out again on each round.
  for (T type : {T::GoToLeftComputer, T::GoToRightComputer, T::GoToCentreConsole}) {
    auto console = _building->FindIdleFacility(Engineer::ConsoleOf(type), true, nullptr);
    if (!console) continue;
    const std::string state = sys::EnumToString(EngineerFSMState::EngineerFSMState);
    _engineerTaskDic.Set(
        type, {std::make_shared<TaskInfo>(state, static_cast<int32_t>(EngineerFSMMsg::WalkMsg), _bId, console->Type, console->Id),
               std::make_shared<TaskInfo>(state, static_cast<int32_t>(EngineerFSMMsg::BackCheckMsg), _bId, console->Type,
                                          console->Id)});
  }
}

void DynamicRoomFsmImpl::AddEngineer(Engineer* engineer) {
  _engineer = engine::Ref<Engineer>(engineer);
  if (!engineer) return;
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<EngineerState>(engineer));
  fsm->Run(sys::EnumToString(EngineerFSMState::EngineerFSMState));
  engineer->SetFSM(this, std::move(fsm));
}

void DynamicRoomFsmImpl::GoToRandomToDo(T curType) {
  Engineer* engineer = _engineer.Get();
  if (!engineer) return;
  // The finished tasks are cleared in either case, before it is decided whether the engineer goes
  // on.
  engineer->CompleteAllTask();
  if (!_isLowerHoldNow) {
    if (_building) _building->FsmResetStatus();
    return;
  }
  std::vector<T> others;
  for (T type : {T::GoToLeftComputer, T::GoToRightComputer, T::GoToCentreConsole})
    if (type != curType) others.push_back(type);
  // After the left computer the list holds the right one and the centre console, so the index is 0
  // or 1. The upper end of the range must stay exclusive, as it is the size of the list.
  const T next = others[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(others.size())))];
  const auto* tasks = _engineerTaskDic.Find(next);
  if (!tasks) return;
  for (const auto& task : *tasks) engineer->AddTask(task);
  engineer->PerformTask();
}

void DynamicRoomFsmImpl::FloorChange(int32_t) {
  _isLowerHoldNow = FloorManager::IsLowerHoldNow();
  // Passing the left computer as the current one makes the first stop the right computer or the
  // centre console. Leaving the lower hold only changes the flag.
  if (_isLowerHoldNow) GoToRandomToDo(T::GoToLeftComputer);
}

}  // namespace Marovia
