#pragma once
// Base of every visitor state: the visitor, the building it is in (looked up once, sites under
// construction included) with its controller and type, and the game's services.
#include "common/enums/GameEnums.h"
#include "people/fsm/FSMState.h"

namespace Marovia {

class AssetsManager;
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

  Visitor* _visitor = nullptr;
  Building* _building = nullptr;
  EventManager* _eventManager = nullptr;
  TutorialManager* _tutorialManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  MaroviaCommon::BuildingType _bType = MaroviaCommon::BuildingType::MaroviaBody;
};

}  // namespace Marovia
