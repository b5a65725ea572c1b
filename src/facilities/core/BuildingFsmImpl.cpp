#include "facilities/core/BuildingFsmImpl.h"

#include <algorithm>
#include <cmath>

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "game/state/MaroviaManager.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/Employee.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "runtime/math/Math.h"

namespace Marovia {

using BT = MaroviaCommon::BuildingType;

BuildingFsmImpl::BuildingFsmImpl(Building* building) : BaseFsmImpl(building), _building(building) {
  if (building && building->Data) _bId = building->Data->Id;
}

BuildingFsmImpl::~BuildingFsmImpl() = default;

void BuildingFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor || !visitor->Data || !_building || !_building->Data) return;
  visitor->Data->EnterBuilding(_building->Data->Type, _building->Data->Id);
  if (!_visitors.ContainsKey(visitor->Data->Id)) _visitors.Add(visitor->Data->Id, visitor);
}

void BuildingFsmImpl::VisitorExit(Visitor* visitor) { RemoveVisitor(visitor); }

float BuildingFsmImpl::CalcBehaviorTime(int32_t id) const {
  AssetsManager* assets = MaroviaManager::I().AssetsManager_;
  const int32_t configured = assets ? assets->GetBehaviorTime(id) : 4;
  const int32_t speed = _building && _building->Data ? _building->Data->Buff().Speed : 0;
  return static_cast<float>(std::max(0, configured - speed));
}

float BuildingFsmImpl::CalcPayTime() const {
  const BT type = _building && _building->Data ? _building->Data->Type : BT::None;
  using S = VisitorFSMState;
  S id = S::PayTheBill;
  switch (type) {
    case BT::Restaurant: id = S::Pay_Restaurant; break;
    case BT::FruitJuiceShop: id = S::Pay_FruitJuiceShop; break;
    case BT::Cinema: id = S::Pay_Cinema; break;
    case BT::ClothingShop: id = S::Pay_ClothingShop; break;
    case BT::PetHouse: id = S::Pay_PetHouse; break;
    case BT::GiftStore: id = S::Pay_GiftStore; break;
    case BT::Buffet: id = S::Pay_Buffet; break;
    case BT::Gym: id = S::Pay_Gym; break;
    case BT::Hydrotherapy: id = S::Pay_Hydrotherapy; break;
    case BT::Pub: id = S::Pay_Pub; break;
    case BT::YLZX: id = S::Pay_YLZX; break;
    case BT::Arena: id = S::Pay_Arena; break;
    case BT::JewelryStore: id = S::Pay_Jewelry; break;
    case BT::OperaHouse: id = S::Pay_OperaHouse; break;
    case BT::SaunaRoom: id = S::Pay_SaunaRoom; break;
    case BT::WestrnRestaurant: id = S::Pay_WesternRestaurant; break;
    default: break;
  }
  return CalcBehaviorTime(static_cast<int32_t>(id));
}

float BuildingFsmImpl::CalcOrderTime() const {
  const BT type = _building && _building->Data ? _building->Data->Type : BT::None;
  int32_t id = 1006;
  switch (type) {
    case BT::Restaurant: id = 9002; break;
    case BT::FruitJuiceShop: id = 9006; break;
    case BT::Pub: id = 9049; break;
    case BT::PetHouse: id = 9024; break;
    case BT::WestrnRestaurant: id = 9079; break;
    default: break;
  }
  return CalcBehaviorTime(id);
}

float BuildingFsmImpl::CalcConsultTime() const {
  const BT type = _building && _building->Data ? _building->Data->Type : BT::None;
  return CalcBehaviorTime(type == BT::JewelryStore ? 9062 : type == BT::GiftStore ? 9027 : 9019);
}

int32_t BuildingFsmImpl::CalcEarning(Visitor* visitor) const {
  const int32_t earning = _building && _building->Data ? _building->Data->Buff().Earning : 0;
  auto coins = static_cast<int32_t>(sys::Math::Round(static_cast<double>(earning)));
  if (visitor && visitor->Config && visitor->Config->AdditionalBenefits > 0.0f)
    coins = static_cast<int32_t>(sys::Math::Round(static_cast<double>(visitor->Config->AdditionalBenefits * coins)));
  return coins;
}

bool BuildingFsmImpl::CanAutoPay() const {
  if (!Cashier) return false;
  const int32_t stored = _building && _building->Data ? _building->Data->StoreCoinCount : 0;
  return CashierStoreCap < 0 || stored < CashierStoreCap;
}

void BuildingFsmImpl::CashierToSettlement(int32_t vId, int32_t coin) {
  if (!Cashier) return;
  auto task = std::make_shared<TaskInfo>("Settlement", 0);
  task->VisitorId = vId;
  task->Coin = coin;
  Cashier->AddNewTask(task);
  Cashier->PerformTask();
}

bool BuildingFsmImpl::HadEmployee(EmployeeType type) const {
  if (type == EmployeeType::Cashier) return Cashier != nullptr;
  if (type == EmployeeType::Salesman) return Sale != nullptr;
  return false;
}

void BuildingFsmImpl::VisitorToManualState(Visitor* visitor, VisitorManualType manualType) {
  if (!visitor) return;
  int32_t coin = 0;
  if (manualType == VisitorManualType::Pay) {
    if (visitor->Data) _waitPayVisitorId = visitor->Data->Id;
    if (!Cashier) coin = CalcEarning(visitor);
  }
  visitor->ShowManualCon(manualType, Cashier != nullptr, coin);
  visitor->SwitchFsmState(VisitorStateName(VisitorFSMState::CommonManual), static_cast<int32_t>(VisitorFSMMsg::Enter),
                          sys::Args{std::any(manualType)});
}

void BuildingFsmImpl::VisitorToExit(Visitor* visitor) {
  if (!visitor || !_building) return;
  engine::Vector3 target = visitor->transform()->localPosition();
  if (BITrigger* exit = _building->ExitTrigger.Get()) target = _building->StandALocPos(exit);
  visitor->AddNewTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Exit), 0, target));
  visitor->PerformTask();
}

void BuildingFsmImpl::PayAndExit(Visitor* visitor, int32_t coin, const std::shared_ptr<TaskInfo>& task, bool isManual) {
  if (visitor && visitor->Data && visitor->Data->Id == _waitPayVisitorId) _waitPayVisitorId = -1;
  if (task && _building)
    if (auto slot = _building->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
  SettleAccounts(visitor, coin, isManual);
  VisitorToExit(visitor);
}

void BuildingFsmImpl::SettleAccounts(Visitor*, int32_t coin, bool isManual) {
  MaroviaSaveModel* save = MaroviaManager::I().SaveModel;
  if (isManual) {
    if (save) save->AddCoin(coin, MaroviaCommon::AddPropertyType::Bubble, true, "");
    return;
  }
  if (!_building || !_building->Data) return;
  _building->Data->StoreCoinCount += 1;
  if (save) save->SaveBuildingStoreCoin(_building->Data, coin);
}

}  // namespace Marovia
