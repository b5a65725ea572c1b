#pragma once
// The controller of the restaurant kinds (restaurant, fruit juice shop, pet house, western
// restaurant): a diner takes a chair, orders, a dish is cooked, carried to the chair, eaten and
// paid for. Each step goes to staff when there are any (waiters, one chef, the cashier) and
// otherwise to the player's taps on a bubble or a manual-operation view. The restaurant also
// points a hand at a manual operation that waited 2 real seconds until the mission teaching it is
// complete.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "data/config/records/ConfigEnums.h"
#include "data/config/records/MiscConfigRecords.h"
#include "facilities/core/BuildingEnums.h"
#include "facilities/core/BuildingFsmImpl.h"

namespace engine {
class Transform;
}

namespace Marovia {

class Chef;
class ManualOperationView;
class Restaurant;
class RestaurantWaiter;

class RestaurantFsmImpl : public BuildingFsmImpl {
 public:
  static constexpr float OperationTimeOut = 2.0f;
  static constexpr int32_t HandTipMissionId = 900004;

  // A building of another class gets the controller without its restaurant-side views.
  explicit RestaurantFsmImpl(Building* building);
  ~RestaurantFsmImpl() override;

  // ---- admission ----
  void AddVisitor(Visitor* visitor) override;
  // Diners held stay below the enter-queue points (at most 4) plus the chairs, one fewer while the
  // manual-operation tutorial is not done.
  bool CanEnter() override;
  int32_t Capacity() override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  bool HadEmployee(EmployeeType type) const override;
  void VisitorToManualState(Visitor* visitor, VisitorManualType manualType) override;
  void ContinueToRun() override;
  void ResetStatus() override;
  void OnUpdate(float deltaTime, float speedUpDeltaTime) override;

  // ---- the meal ----
  // The diner at the chair the task names eats; nothing for a diner who left.
  void VisitorToEat(int32_t visitorId, const std::shared_ptr<TaskInfo>& task);
  void AddWaiter(RestaurantWaiter* waiter);
  void AddChef(Chef* chef);
  void AddWaiterOrderTask(Visitor* visitor, FacilityType type, const std::string& customId);
  std::shared_ptr<TaskInfo> AddWaiterTakeFoodTask(FacilityType type, const std::string& customId,
                                                  std::shared_ptr<FacilityInfo> chairInfo, int32_t vId);
  void WaiterAcceptTask();
  void WaiterAcceptFirstTask(RestaurantWaiter* waiter);
  void WaiterNextAction(RestaurantWaiter* waiter);
  const std::vector<RestaurantWaiter*>& FindIdleWaiters();
  bool HadIdleWaiterByMark(int32_t mark) const;
  // `check`: an order of the player's tap, cooked once per chair.
  void AddChefCookTask(int32_t vId, FacilityType type, const std::string& customId, bool check);
  void ChefAcceptOrder();
  void CookOperation();
  void ChefToIdle(Chef* chef);
  void SelectIdleFoodPoint(const std::shared_ptr<TaskInfo>& task);
  void TakeFood(const std::shared_ptr<TaskInfo>& task);
  void HideFood(const std::string& customId);

  // ---- manual operations and hand tips ----
  void StartOperation(ManualOperationView* view) override;
  void HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>& task) override;
  void RemoveTimeOutHand(OperationTimeOutType timeOutType, engine::Transform* tarTrans);
  void CloseHandTimeOutTip();

  const std::vector<std::shared_ptr<TaskInfo>>& WaiterCacheTasks() const { return _waiterCacheTasks; }
  const std::vector<std::shared_ptr<TaskInfo>>& ChefCacheTasks() const { return _chefCacheTasks; }
  const std::vector<OperationTimeOutData>& TimeOutDatas() const { return _timeOutDatas; }
  OperationTimeOutType CurTimeOutType() const { return _curTimeOutType; }
  engine::Transform* CurTimeOutTrans() const { return _curTimeOutTrans.Get(); }
  int32_t WaiterCount() const { return _waiterDic.Count(); }
  Chef* GetChef() const { return _chef.Get(); }

 private:
  void AddTimeOut(OperationTimeOutType type, engine::Transform* target);
  OperationType CookOperationType() const;

  Restaurant* _restaurant = nullptr;
  sys::Dictionary<int32_t, engine::Ref<RestaurantWaiter>> _waiterDic;
  engine::Ref<Marovia::Chef> _chef;
  std::vector<RestaurantWaiter*> _idleWaiters;
  std::vector<std::shared_ptr<TaskInfo>> _waiterCacheTasks;
  std::vector<std::shared_ptr<TaskInfo>> _chefCacheTasks;
  bool _checkOperationTimeOut = false;
  float _operationTimer = 0.0f;
  OperationTimeOutType _curTimeOutType = OperationTimeOutType::None;
  engine::Ref<engine::Transform> _curTimeOutTrans;
  std::vector<OperationTimeOutData> _timeOutDatas;
};

}  // namespace Marovia
