#pragma once
// The visitor-flow controller of one building: admits visitors, runs their steps through their
// machines, takes their payment and sends them out.
#include <cstdint>
#include <memory>

#include "data/config/records/ConfigEnums.h"
#include "facilities/core/BaseFsmImpl.h"

namespace Marovia {

class Building;
class Employee;
struct TaskInfo;
enum class VisitorManualType : int32_t;

class BuildingFsmImpl : public BaseFsmImpl {
 public:
  explicit BuildingFsmImpl(Building* building);
  ~BuildingFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  void VisitorExit(Visitor* visitor) override;

  // Behaviour times: the configured seconds of the id minus the building's speed buff, whole and
  // not below 0.
  float CalcBehaviorTime(int32_t id) const;
  float CalcPayTime() const;
  float CalcOrderTime() const;
  float CalcConsultTime() const;
  // The whole coins one visit earns.
  int32_t CalcEarning(Visitor* visitor) const;
  // A cashier is hired and its stored-payment cap is negative or not reached.
  bool CanAutoPay() const;
  void CashierToSettlement(int32_t vId, int32_t coin);
  virtual bool HadEmployee(EmployeeType type) const;
  virtual void VisitorToManualState(Visitor* visitor, VisitorManualType manualType);
  virtual void ConsultComplete(Visitor*) {}
  virtual void VisitorToExit(Visitor* visitor);
  void PayAndExit(Visitor* visitor, int32_t coin, const std::shared_ptr<TaskInfo>& task, bool isManual);
  void SettleAccounts(Visitor* visitor, int32_t coin, bool isManual);

  Building* GetBuilding() const { return _building; }
  // The hired cashier and salesman; null when none.
  Employee* Cashier = nullptr;
  Employee* Sale = nullptr;
  // The cashier's cap of stored payments; negative: no cap.
  int32_t CashierStoreCap = -1;

 protected:
  int32_t _bId = 0;
  Building* _building = nullptr;
  int32_t _waitPayVisitorId = -1;
};

}  // namespace Marovia
