#pragma once
// Base of every visitor state: the visitor, the building it is in (looked up once, sites under
// construction included) with its controller and type, and the game's services.
#include "common/enums/GameEnums.h"
#include "facilities/core/BuildingEnums.h"
#include "people/fsm/FSMState.h"

namespace Marovia {

class AssetsManager;
class BITrigger;
class Building;
class BuildingFsmImpl;
class EventManager;
class MaroviaSaveModel;
class TutorialManager;
class Visitor;

class TouristFSMState : public FSMState {
 public:
  explicit TouristFSMState(Visitor* visitor);
  ~TouristFSMState() override;

  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

  BuildingFsmImpl* FsmImpl = nullptr;

 protected:
  virtual void Resume() {}
  // The seating step: off the walk grid, shadow hidden, under `seat` at its origin. Returns the
  // local depth the visitor had, for the standing-up step.
  float SeatOn(BITrigger* seat);
  // The standing-up step for `place`: its slot freed, shadow shown, back on the building's grid at
  // the place's stand point A with depth `z`; an idle pose unless `idleDir` is None.
  void StandUp(BITrigger* place, float z, PersonDir idleDir);
  // The first related point of the trigger (the seat or standing point of a slot); null when none.
  static BITrigger* SeatOf(BITrigger* place);

  Visitor* _visitor = nullptr;
  Building* _building = nullptr;
  EventManager* _eventManager = nullptr;
  TutorialManager* _tutorialManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  MaroviaCommon::BuildingType _bType = MaroviaCommon::BuildingType::MaroviaBody;
};

}  // namespace Marovia
