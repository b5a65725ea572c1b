#include "people/fsm/TouristFSMState.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"

namespace Marovia {

TouristFSMState::TouristFSMState(Visitor* visitor)
    : FSMState(visitor ? engine::Ref<engine::GameObject>(visitor->gameObject()) : nullptr), _visitor(visitor) {
  if (visitor && visitor->Data)
    _building = BuildingManager::I().GetBuilding(static_cast<MaroviaCommon::BuildingType>(visitor->Data->BuildingType),
                                                 visitor->Data->BuildingID, true);
  MaroviaManager& m = MaroviaManager::I();
  _eventManager = m.EventManager_;
  _tutorialManager = m.TutorialManager_;
  _assetsManager = m.AssetsManager_;
  _saveModel = m.SaveModel;
  if (_building) {
    FsmImpl = _building->FsmImpl.get();
    if (_building->Data) _bType = _building->Data->Type;
  }
}

TouristFSMState::~TouristFSMState() = default;

void TouristFSMState::OnHandleMessage(int32_t cmd, const sys::Args& datas) { FSMState::OnHandleMessage(cmd, datas); }

}  // namespace Marovia
