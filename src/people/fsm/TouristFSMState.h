#pragma once
// Base of every visitor state: the visitor, the building it is in (looked up once, sites under
// construction included) with its controller and type, and the game's services.
#include <cstddef>

#include "common/enums/GameEnums.h"
#include "facilities/core/BuildingEnums.h"
#include "people/fsm/FSMState.h"
#include "people/visitors/VisitorAnimState.h"

namespace Marovia {

class AssetsManager;
class BITrigger;
class Building;
class BuildingFsmImpl;
class IVoyageEvents;
class MaroviaSaveModel;
class ITutorialGuide;
class Visitor;

class TouristFSMState : public FSMState {
 public:
  explicit TouristFSMState(Visitor* visitor);
  ~TouristFSMState() override;

  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

  BuildingFsmImpl* FsmImpl = nullptr;

 protected:
  virtual void Resume() {}
  // The point's related point at `index` (0: the seat or standing point of a slot); null when absent.
  static BITrigger* RelatedPoint(const BITrigger* point, size_t index);
  // The seating step on `point`: keeps the visitor's local depth (also returned, for StandUp),
  // leaves the walk grid, hides the shadow and attaches the visitor under the point.
  float SeatOn(BITrigger* point);
  // The standing-up step: frees the current task's slot, shows the shadow, joins the building's
  // walk grid and stands at `point`'s stand point A with the depth SeatOn kept, idling towards
  // `idleDir` (None: no idle animation).
  void StandUpAt(BITrigger* point, PersonDir idleDir);
  // The same for `place`'s own slot, standing at depth `z`.
  void StandUp(BITrigger* place, float z, PersonDir idleDir);
  // The four-way facing rule: back up, front down, mirrored on the left; other facings nothing.
  void PlayByFacing(PersonDir dir, VisitorAnimState back, VisitorAnimState front);

  Visitor* _visitor = nullptr;
  Building* _building = nullptr;
  IVoyageEvents* _eventManager = nullptr;
  ITutorialGuide* _tutorialManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  MaroviaCommon::BuildingType _bType = MaroviaCommon::BuildingType::MaroviaBody;
  float _seatLocZ = 0.0f;

 private:
  void RejoinBuilding(BITrigger* point, float z, PersonDir idleDir);
};

}  // namespace Marovia
