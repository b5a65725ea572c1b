#pragma once
// The pub's controller: a drinker takes a free drink place and sits; its order goes to the one
// waiter (orders wait in arrival order while it is busy) or to the player's tap on the order
// bubble; then it drinks, pays and leaves. The singer sings from hiring on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class Pub;
class RestaurantWaiter;
class Singer;

class PubFsmImpl : public BuildingFsmImpl {
 public:
  explicit PubFsmImpl(Building* building);
  ~PubFsmImpl() override;

  // Drinkers held stay below the drink places plus the enter-queue points (at most 4).
  bool CanEnter() override;
  int32_t Capacity() override;
  bool HadEmployee(EmployeeType type) const override;
  void AddVisitor(Visitor* visitor) override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  void ContinueToRun() override;
  void ResetStatus() override;

  // The player served the order bubble: a waiter order for the same place is dropped, so one
  // place is never served twice.
  virtual void VisitorManualToDrink(Visitor* visitor, FacilityType type, const std::string& customId);
  // The drinker drinks; nothing for one who left.
  void AddVisitorDrink(Visitor* visitor, FacilityType type, const std::string& customId);
  virtual void AddWaiterOrderTask(Visitor* visitor, FacilityType type, const std::string& customId);
  void WaiterAcceptTask();
  void CheckAcceptNextTask(RestaurantWaiter* waiter);
  RestaurantWaiter* FindIdleWaiter() const;
  void WaiterNextAction(RestaurantWaiter* waiter);
  // A later waiter replaces the one bound.
  void AddWaiter(RestaurantWaiter* waiter);
  void AddSinger(Marovia::Singer* singer);
  // The three songs, the first replacing the singer's tasks.
  void AddSingerSingTask(Marovia::Singer* singer);

  const std::vector<std::shared_ptr<TaskInfo>>& WaiterCacheTasks() const { return _waiterCacheTasks; }
  RestaurantWaiter* Waiter() const { return _waiter.Get(); }
  Marovia::Singer* GetSinger() const { return _singer.Get(); }

 private:
  Pub* _pub = nullptr;
  engine::Ref<RestaurantWaiter> _waiter;
  std::vector<std::shared_ptr<TaskInfo>> _waiterCacheTasks;
  engine::Ref<Marovia::Singer> _singer;
};

}  // namespace Marovia
