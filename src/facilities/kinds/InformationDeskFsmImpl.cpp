/*
 * Serves visitors at information places and keeps two separate lines for those who must wait.
 * VisitorTask tries a place first and otherwise sends the visitor to a line, where it counts as
 * walking until the walk's callback makes it standing. NotiVisitorLineUp sends the head of a line
 * to a place and moves the rest up; it runs when a visitor reaches its line and when VisitorToExit
 * frees a place. Each line is a trio of points, standing and walking visitors, reached through
 * LineOf.
 */
#include "facilities/kinds/InformationDeskFsmImpl.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/InformationDesk.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorInformationState.h"
#include "people/visitors/states/VisitorLineUpState.h"
#include "people/visitors/states/VisitorWalkState.h"

namespace Marovia {

InformationDeskFsmImpl::InformationDeskFsmImpl(Building* building)
    : BuildingFsmImpl(building), _desk(dynamic_cast<InformationDesk*>(building)) {
  if (!_building) return;
  // The lines are fixed here, so the building's EnterLineUpTriggers must be filled before the
  // controller is made. Mark 0 goes to line A and every other mark to line B.
  for (BITrigger* t : _building->EnterLineUpTriggers) (t->FMark == 0 ? _lineUpATriggers : _lineUpBTriggers).push_back(t);
  _exit1 = _building->FindTrigger(CustomId_Exit1);
  _exit2 = _building->FindTrigger(CustomId_Exit2);
}
InformationDeskFsmImpl::~InformationDeskFsmImpl() = default;

// Counts the points of both lines, not the information places; CanEnter adds those. With two lines
// of 5 and 2 places, a twelfth visitor gets in (11 < 12) and a thirteenth does not.
int32_t InformationDeskFsmImpl::Capacity() {
  return static_cast<int32_t>(_lineUpATriggers.size() + _lineUpBTriggers.size());
}

bool InformationDeskFsmImpl::CanEnter() {
  const int32_t places = _building ? _building->FindFacilityCount(FacilityType::Information) : 0;
  return VisitorCount() < Capacity() + places;
}

// Line holds references, so a change made through it changes the member lists themselves.
InformationDeskFsmImpl::Line InformationDeskFsmImpl::LineOf(bool lineB) {
  return lineB ? Line{_lineUpBTriggers, _lineUpBVisitors, _toLineUpBVisitors}
               : Line{_lineUpATriggers, _lineUpAVisitors, _toLineUpAVisitors};
}

void InformationDeskFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorInformationState>(visitor));
  fsm->Add(std::make_shared<VisitorLineUpState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm), true);
}

bool InformationDeskFsmImpl::VisitorToInformation(Visitor* visitor, const std::string& customId) {
  if (!visitor || !_building) return false;
  std::shared_ptr<FacilityData> place;
  // An empty id accepts any idle place. A named place is taken only when it is idle and no other
  // is tried, which keeps the head of a line at its own place.
  if (customId.empty()) {
    place = _building->FindIdleFacility(FacilityType::Information, true, nullptr);
  } else if (auto named = _building->FindFacilityData(FacilityType::Information, customId);
             named && named->Status == FacilityStatus::Idle) {
    place = named;
  }
  if (!place) return false;
  // Reached only once a place is found, so a failed try leaves the visitor's tasks and its
  // position in line alone.
  visitor->CompleteAllTask();
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Walk), 0, _bId, FacilityType::Information, place->Id));
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Information), 0, _bId, FacilityType::Information, place->Id));
  place->VisitorUse(visitor->Data->Id);
  visitor->PerformTask();
  return true;
}

void InformationDeskFsmImpl::VisitorTask(Visitor* visitor) {
  if (!visitor || VisitorToInformation(visitor, "")) return;
  std::vector<bool> candidates;
  for (bool lineB : {false, true}) {
    Line line = LineOf(lineB);
    // Walking visitors count too, since their points are already given out. With 5 points, 3
    // standing and 1 walking there is room, and the newcomer gets index 4, the last point.
    if (line.standing.size() + line.walking.size() < line.points.size()) candidates.push_back(lineB);
  }
  if (candidates.empty()) {
    // Admission keeps a place in a line for every visitor held; leave rather than stand nowhere.
    VisitorToExit(visitor);
    return;
  }
  const bool lineB = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
  Line line = LineOf(lineB);
  const int32_t points = static_cast<int32_t>(line.points.size());
  const int32_t index = std::clamp(static_cast<int32_t>(line.standing.size() + line.walking.size()), 0, points - 1);
  line.walking.emplace_back(visitor);
  auto walk = QueueWalk(line.points[static_cast<size_t>(index)]);
  // The visitor has entered the desk's own grid at its check point: the line is walked there, in
  // the desk's coordinates, as the moves up the line are.
  walk->UseDeckCoord = visitor->Data->PathID != _bId;
  // The callback runs later, when the visitor may be gone, so it holds a Ref and checks it instead
  // of keeping the raw pointer.
  engine::Ref<Visitor> ref(visitor);
  walk->CompleteCb = [this, ref, lineB, index] {
    Visitor* v = ref.Get();
    if (!v) return;
    Line l = LineOf(lineB);
    RemoveFrom(l.walking, v);
    l.standing.emplace_back(v);
    v->Data->LineUpMark = index;
    // The place may have become free during the walk, when nobody was standing to be called, so
    // the line is tried again on arrival.
    NotiVisitorLineUp(lineB ? CustomId_ConsultPoint2 : CustomId_ConsultPoint1);
  };
  visitor->AddNewTask(walk);
  visitor->PerformTask();
}

void InformationDeskFsmImpl::NotiVisitorLineUp(const std::string& customId) {
  const BITrigger* place = _building ? _building->FindTrigger(customId) : nullptr;
  // A customId without a trigger falls to line A.
  Line line = LineOf(place && place->FMark != 0);
  if (line.standing.empty()) return;
  Visitor* head = line.standing.front().Get();
  if (!head) {
    line.standing.erase(line.standing.begin());
  } else if (VisitorToInformation(head, customId)) {
    line.standing.erase(line.standing.begin());
  }
  for (size_t i = 0; i < line.standing.size() && i < line.points.size(); ++i) {
    Visitor* v = line.standing[i].Get();
    const auto mark = static_cast<int32_t>(i);
    // LineUpMark is the index of the point a visitor was last sent to, so only those whose index
    // changed walk. When the head leaves marks 0, 1, 2, the remaining 1 and 2 become 0 and 1, one
    // point forward each.
    if (!v || v->Data->LineUpMark == mark) continue;
    v->Data->LineUpMark = mark;
    BITrigger* point = line.points[i];
    v->AddNewTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Walk), 0, _bId, point->FacilityType,
                                             point->CustomId));
    v->PerformTask();
  }
}

void InformationDeskFsmImpl::VisitorToExit(Visitor* visitor) {
  if (!visitor || !_building) return;
  BITrigger* exit = _exit1;
  if (!visitor->Data->TaskInfos.empty()) {
    // The shared_ptr copy keeps the task, and the id passed on below, alive whatever happens to
    // the task list meanwhile.
    const std::shared_ptr<TaskInfo> task = visitor->Data->TaskInfos.front();
    const BITrigger* placeTrigger = _building->FindTrigger(task->CustomId);
    if (auto place = _building->FindFacilityData(task->FacilityType, task->CustomId)) {
      // The place must be idle before the line is called, because VisitorToInformation refuses a
      // named place that is not.
      place->SetIdle();
      NotiVisitorLineUp(task->CustomId);
    }
    if (placeTrigger && placeTrigger->FMark != 0) exit = _exit2;
  }
  // A desk without the chosen exit trigger uses the base class exit.
  if (!exit) {
    BuildingFsmImpl::VisitorToExit(visitor);
    return;
  }
  auto task = std::make_shared<TaskInfo>();
  task->FsmStateName = VisitorStateName(VisitorFSMState::Exit);
  task->TarPos = _building->StandALocPos(exit);
  visitor->AddNewTask(task);
  visitor->PerformTask();
}

// Clears the visitors of both lines but keeps the points, which are collected only in the
// constructor.
void InformationDeskFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  for (VisitorList* l : {&_lineUpAVisitors, &_lineUpBVisitors, &_toLineUpAVisitors, &_toLineUpBVisitors}) l->clear();
}

}  // namespace Marovia
