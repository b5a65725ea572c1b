#pragma once
// The buffet's controller: a diner reserves a chair, takes food at two counters in turn (of the
// types free at that moment), eats at the chair and pays; the chair then stays taken until it is
// cleaned, by the one cleaner (seats cached first in, first out) or by the player's clean view.
// A seat's cleaning lives either in the cache or in an open view, never both.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class Buffet;
class Cleaner;

class BuffetFsmImpl : public BuildingFsmImpl {
 public:
  explicit BuffetFsmImpl(Building* building);
  ~BuffetFsmImpl() override;

  // Diners held stay below the chairs plus the enter-queue points (at most 4).
  bool CanEnter() override;
  int32_t Capacity() override;
  bool HadEmployee(EmployeeType type) const override;
  void AddVisitor(Visitor* visitor) override;
  // A free chair and a free counter of any food type, or the diner waits.
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  // Queues the walk to a free counter of a random free type and the take there; nothing when no
  // counter is free. `cb` runs when the take ends.
  void ToTakeFood(Visitor* visitor, std::function<void()> cb);
  // The food types, in table order, with a free counter; `ignore` is left out.
  std::vector<FacilityType> QueryIdleFoodTypes(FacilityType ignore) const;
  // Frees the slot of the diner's current task only when asked, then the pay step.
  void VisitorToPay(Visitor* visitor, bool IsSetIdle);

  void AddCleaner(Marovia::Cleaner* cleaner);
  // The seat of `task` needs cleaning: the cleaner's when there is one, else a clean view's.
  void SetCleanerTask(const std::shared_ptr<TaskInfo>& task);
  // The free cleaner takes the first cached seat; that seat's open view goes away.
  void CleanerTaskPlay();
  int32_t CleanerCacheTaskCount() const { return static_cast<int32_t>(_cleanerCacheTasks.size()); }
  // Drops the cached tasks for the seat of `tarTask`.
  void RemoveCleanerTask(const std::shared_ptr<TaskInfo>& tarTask);
  void StartOperation(ManualOperationView* view) override;
  void HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>& task) override;
  // With a cleaner, the open clean views are completed at once; the seats cached without a view
  // stay for the cleaner.
  void ContinueToRun() override;
  void ResetStatus() override;

  const std::vector<std::shared_ptr<TaskInfo>>& CleanerCacheTasks() const { return _cleanerCacheTasks; }
  Marovia::Cleaner* GetCleaner() const { return _cleaner.Get(); }

 private:
  void RemoveCleanViews(const std::string& customId);

  Buffet* _buffet = nullptr;
  std::vector<std::shared_ptr<TaskInfo>> _cleanerCacheTasks;
  engine::Ref<Marovia::Cleaner> _cleaner;
};

}  // namespace Marovia
