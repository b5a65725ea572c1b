/*
 * Seats a cinema visitor and waits for the film in two phases. Enter takes the seat and lets the
 * controller check whether a film can start; a later message brings the running time and starts
 * the wait. EndWatching then stands the visitor up, reports the finished film and sends the
 * visitor out.
 */
#include "people/visitors/states/VisitorWatchFilmState.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/CinemaFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using M = VisitorFSMMsg;

VisitorWatchFilmState::VisitorWatchFilmState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::WatchFilm);
}

VisitorWatchFilmState::~VisitorWatchFilmState() = default;

void VisitorWatchFilmState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  _fsmImpl = dynamic_cast<CinemaFsmImpl*>(_visitor->FsmImpl());
  if (!_fsmImpl || !_building || datas.empty()) return;
  // The first argument depends on the message: a task for Enter, the film's length in seconds for
  // WatchMovie.
  if (cmd == static_cast<int32_t>(M::Enter)) {
    _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
    BITrigger* seat = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
    if (!seat) return;
    SeatOn(seat);
    // Must follow SeatOn, since this fixed offset is meant to be the final local position in the
    // seat.
    _visitor->transform()->SetLocalPosition({0.256f, 0.084f, 0.000004f});
    _visitor->PlayAnimation(A::Back_sit, false, true);
    // Called last, when the visitor is already seated and the task is stored for EndWatching.
    _fsmImpl->CheckToPlayMovie(_visitor);
  } else if (cmd == static_cast<int32_t>(M::WatchMovie)) {
    const float seconds = sys::ArgAt<float>(datas, 0);
    _visitor->PlayAnimation(A::Back_sit_cinema, false, true);
    std::weak_ptr<VisitorWatchFilmState> weak = WeakSelf<VisitorWatchFilmState>();
    PerformDelay(
        seconds,
        [weak] {
          if (auto s = weak.lock()) s->EndWatching();
        },
        nullptr);
  }
}

void VisitorWatchFilmState::EndWatching() {
  CinemaFsmImpl* cinema = _fsmImpl;
  if (!cinema || !_building) return;
  _visitor->PlayAnimation(A::Back_idle, false, true);
  // The seat is found again through the task kept since Enter, as the film message carries only a
  // time.
  StandUpAt(_task ? _building->FindTrigger(_task->CustomId) : nullptr, PersonDir::None);
  // The visitor is counted as finished before it is sent to the exit.
  cinema->FinishWatchMovie();
  cinema->VisitorToExit(_visitor);
}

}  // namespace Marovia
