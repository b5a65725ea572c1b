/*
 * Covers the building's template fields, its links to the visitor-flow controller and the full
 * reset of its running state. Fields are declared once in a shared list and read from it for each
 * building. The Fsm methods forward to the controller if there is one and otherwise do nothing or
 * return a neutral value. The reset goes through slots, controller, coin bubble, staff and
 * operation views in turn.
 */
#include "facilities/core/Building.h"

#include <algorithm>
#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/FloorManager.h"
#include "framework/scope/GameScopeType.h"
#include "utility/pathfinding/TilemapSettingsModel.h"
#include "common/audio/AudioManager.h"
#include "engine/input/PointerEventData.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/EnumNames.h"
#include "ui/deck/BuildCompleteView.h"
#include "ui/deck/BuildingCollectCoin.h"
#include "ui/deck/MergePropView.h"
#include "game/camera/SceneViewCtrl.h"
#include "people/staff/Cashier.h"

namespace Marovia {

Building::Building() = default;
Building::~Building() = default;

std::type_index Building::LifeScopeType() const { return Vosk::GameScopeType(); }

// The strings are the keys looked up in the template, so renaming one here detaches the data
// stored under it. Plain values go through Value, references to other objects through Link.
void Building::DeclareFields(engine::FieldList<Building>& f) {
  f.Value("bId", &Building::bId);
  f.Link("smogCon", &Building::smogCon);
  f.Value("smogAnimScale", &Building::smogAnimScale);
  f.Link("buildingContainer", &Building::buildingContainer);
  f.Link("ExitTrigger", &Building::ExitTrigger);
  f.Link("operationP", &Building::operationP);
  f.Link("BuildShadow", &Building::BuildShadow);
  f.Link("MergePropView", &Building::MergePropView);
  f.Link("CollectCoinView", &Building::CollectCoinView);
  f.Link("buildCompleteView", &Building::buildCompleteView);
  f.Link("ResidentPoint", &Building::ResidentPoint);
}

void Building::ReadFields(const engine::ComponentFields& f) {
  // Built on the first call and shared by every later one, as the list describes members and holds
  // nothing of a particular building.
  static const engine::FieldList<Building> fields = [] {
    engine::FieldList<Building> list;
    DeclareFields(list);
    return list;
  }();
  fields.Read(*this, f);
}

ENGINE_TEMPLATE_COMPONENT(Building, "Building");

void Building::FsmOnUpdate(float deltaTime, float speedUpDeltaTime) {
  if (FsmImpl) FsmImpl->OnUpdate(deltaTime, speedUpDeltaTime);
}
void Building::FsmCheckWaitPayVisitor() {
  if (FsmImpl) FsmImpl->CheckWaitPayVisitor();
}
void Building::FsmBuildingUpgrade() {
  if (FsmImpl) FsmImpl->BuildingUpgrade();
}
void Building::FsmContinueToRun() {
  if (FsmImpl) FsmImpl->ContinueToRun();
}
// Without a controller the capacity is 0, so callers need no check of their own.
int32_t Building::FsmCapacity() const { return FsmImpl ? FsmImpl->Capacity() : 0; }
engine::Vector3 Building::OperationPos() const {
  // The operation point is optional in the template; the building's own position stands in for it.
  return operationP ? operationP->position() : transform()->position();
}

void Building::FsmResetStatus() {
  // Nobody is left on a chair, a bed or a machine: the visitors start over.
  for (auto& [type, slots] : FacilitiesDataDic)
    for (auto& [id, slot] : slots)
      if (slot) slot->SetIdle();
  // Runs after the slots are idle, so the controller starts over with no slot still marked as
  // taken.
  if (FsmImpl) FsmImpl->ResetStatus();
  // The bubble redraws the stored coins without its pop-in.
  RefreshCollectCoin(false);
  // Only hired staff whose id has a place marker in this building are sent back; the others are
  // left as they are.
  for (const auto& [id, ref] : UnlockEmployeeDic)
    if (EmployeeTriggerDic.ContainsKey(id)) ResetEmployee(ref.Get());
  RemoveAllOperationViews();
  RefreshMergePropUI();
}

}  // namespace Marovia
