// The building manager's pools of the small views over buildings.
#include <memory>
#include <string>

#include "common/collections/ObjPool.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "ui/building/BuildingEngineer.h"
#include "ui/building/DIYOptionView.h"
#include "ui/building/EmployeeUnlockView.h"
#include "ui/building/EmployeeUpgradeBtn.h"
#include "ui/deck/ManualOperationView.h"
#include "ui/deck/ResidentView.h"
#include "ui/deck/ServeManualView.h"

namespace Marovia {

namespace {

// Sibling views never share a depth.
constexpr float kSiblingStep = 0.00001f;

// A pool is created even without an assets manager; it is then built from an empty template
// reference.
template <class T>
std::unique_ptr<ObjPool<T>> MakePool(AssetsManager* assets, const char* name) {
  engine::Ref<engine::Template> t = assets ? assets->GetViewPrefab(name) : engine::Ref<engine::Template>();
  return std::make_unique<ObjPool<T>>(t.Get());
}

// Under `parent` at scale 1 and the local position.
void Place(engine::Component* view, engine::Transform* parent, engine::Vector3 locPos) {
  // The parent is set first because scale and position are local to it. Both are written each
  // time, since a view from the pool may still carry the values of its last use.
  engine::Transform* t = view->transform();
  t->SetParent(parent, false);
  t->SetLocalScale({1, 1, 1});
  t->SetLocalPosition(locPos);
}

}  // namespace

// Must run before views are requested: until then the pool pointers are null and the Pop methods
// return null. Calling it again replaces each pool and destroys the previous pool object.
void BuildingManager::CreatePools() {
  _diyOptionPool = MakePool<DIYOptionView>(assetsManager_, "DIYOptionView");
  _employeeUnlockPool = MakePool<EmployeeUnlockView>(assetsManager_, "EmployeeUnlockView");
  _employeeUpgradeBtnPool = MakePool<EmployeeUpgradeBtn>(assetsManager_, "EmployeeUpgradeBtn");
  _serveManualViewPool = MakePool<ServeManualView>(assetsManager_, "ServeManualView");
  _residentViewPool = MakePool<ResidentView>(assetsManager_, "ResidentView");
  _manualOperationViewPool = MakePool<ManualOperationView>(assetsManager_, "ManualOperationView");
  _buildingEngineerPool = MakePool<BuildingEngineer>(assetsManager_, "BuildingEngineer");
}

// The shared way back for every Push method here. The view is hidden and moved under tmpCon_
// before it enters the pool, so it no longer hangs under the building's transform while it waits.
// A null view is ignored, and without a pool the view is left exactly as it was.
template <class T>
void BuildingManager::Park(ObjPool<T>* pool, T* view) {
  if (!pool || !view) return;
  view->gameObject()->SetActive(false);
  view->transform()->SetParent(tmpCon_.Get(), false);
  pool->Push(view);
}

DIYOptionView* BuildingManager::PopDIYOption(int32_t index, MaroviaCommon::BuildingType BType,
                                             const std::string& customId, const std::string& diyName,
                                             engine::Transform* parent, engine::Vector3 locPos, bool isNew) {
  DIYOptionView* view = _diyOptionPool ? _diyOptionPool->Pop() : nullptr;
  if (!view) return nullptr;
  view->Init(BType, customId, diyName, isNew);
  // The z of locPos is ignored. The depth comes from the index, so index 0 sits at -1 and index 3
  // at -1.00003.
  Place(view, parent, {locPos.x, locPos.y, -1.0f - kSiblingStep * static_cast<float>(index)});
  return view;  // the caller shows it
}

void BuildingManager::PushDIYOption(DIYOptionView* view) { Park(_diyOptionPool.get(), view); }

// Returns null when there is no pool or the pool yields nothing, so callers must check. The view
// is activated before Init and placed last, and its depth starts at -6: index 2 gives -6.00002.
EmployeeUnlockView* BuildingManager::PopEmployeeUnlockView(engine::Vector3 locPos, int32_t index,
                                                           engine::Transform* parent, int32_t employeeId) {
  EmployeeUnlockView* view = _employeeUnlockPool ? _employeeUnlockPool->Pop() : nullptr;
  if (!view) return nullptr;
  view->gameObject()->SetActive(true);
  view->Init(employeeId);
  Place(view, parent, {locPos.x, locPos.y, -6.0f - kSiblingStep * static_cast<float>(index)});
  return view;
}

void BuildingManager::PushEmployeeUnlockView(EmployeeUnlockView* view) { Park(_employeeUnlockPool.get(), view); }

EmployeeUpgradeBtn* BuildingManager::PopEmployeeUpgradeBtn(std::shared_ptr<EmployeeSaveData> employeeSaveData,
                                                           int32_t index, engine::Vector3 locPos,
                                                           engine::Transform* parent) {
  EmployeeUpgradeBtn* view = _employeeUpgradeBtnPool ? _employeeUpgradeBtnPool->Pop() : nullptr;
  if (!view) return nullptr;
  view->gameObject()->SetActive(true);
  // The shared pointer was taken by value and is moved on, so employeeSaveData must not be read
  // after this line.
  view->Init(std::move(employeeSaveData));
  Place(view, parent, {locPos.x, locPos.y, -6.0f - kSiblingStep * static_cast<float>(index)});
  return view;
}

void BuildingManager::PushEmployeeUpgradeBtn(EmployeeUpgradeBtn* view) { Park(_employeeUpgradeBtnPool.get(), view); }

// There is no index here and z is fixed at 0, so two resident views with the same parent and the
// same x and y would lie at the same depth.
ResidentView* BuildingManager::PopResidentView(int32_t bId, engine::Vector3 locPos, engine::Transform* parent) {
  ResidentView* view = _residentViewPool ? _residentViewPool->Pop() : nullptr;
  if (!view) return nullptr;
  view->gameObject()->SetActive(true);
  view->Init(bId);
  Place(view, parent, {locPos.x, locPos.y, 0.0f});
  return view;
}

void BuildingManager::PushResidentView(ResidentView* view) { Park(_residentViewPool.get(), view); }

ManualOperationView* BuildingManager::PopOperationView(OperationType operationType, engine::Transform* parent,
                                                       engine::Vector3 pos, float costTime, BuildingFsmImpl* fsmImpl,
                                                       std::shared_ptr<TaskInfo> task) {
  ManualOperationView* view = _manualOperationViewPool ? _manualOperationViewPool->Pop() : nullptr;
  if (!view) return nullptr;
  view->gameObject()->SetActive(true);
  engine::Transform* t = view->transform();
  t->SetParent(parent, false);
  t->SetLocalScale({1, 1, 1});
  // Unlike the other views, pos is not a local position. The parent has to be set first, then the
  // position is applied and read back in local terms so that only z is overridden. Under an
  // unrotated, unscaled parent at (10, 0, 0), a pos of (12, 3, 5) ends as local (2, 3, -2).
  t->SetPosition(pos);
  engine::Vector3 local = t->localPosition();
  local.z = -2.0f;
  t->SetLocalPosition(local);
  // Init comes last, when the view is already active and in its final place.
  view->Init(operationType, costTime, fsmImpl, std::move(task));
  return view;
}

void BuildingManager::PushOperationView(ManualOperationView* view) {
  // Park has its own null check, but Close is called before it, so the check is needed here too.
  // Closing first means the view is still active and under its old parent while it shuts down.
  if (!view) return;
  view->Close();
  Park(_manualOperationViewPool.get(), view);
}

BuildingEngineer* BuildingManager::PopBuildingEngineer(Building* building, BuildingState buildingState,
                                                       engine::Transform* parent, bool flipX) {
  BuildingEngineer* view = _buildingEngineerPool ? _buildingEngineerPool->Pop() : nullptr;
  if (!view) return nullptr;
  view->gameObject()->SetActive(true);
  // The engineer stands at the parent's origin, so the parent alone decides where it appears.
  Place(view, parent, {0, 0, 0});
  view->Init(building, buildingState, flipX);
  return view;
}

void BuildingManager::PushBuildingEngineer(BuildingEngineer* view) { Park(_buildingEngineerPool.get(), view); }

}  // namespace Marovia
