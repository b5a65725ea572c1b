#pragma once
// The sauna room's visitor flow: changing when a place is free, a seat (or straight to a massage
// bed when no seat is free), a bed when one is free after the seat, and the massage by the bed's
// chiropractor or, without one, the player's massage view; then pay. Adds nothing to capacity.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

class Chiropractor;
class SaunaRoom;

class SaunaRoomFsmImpl : public BuildingFsmImpl {
 public:
  explicit SaunaRoomFsmImpl(Building* building);
  ~SaunaRoomFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  // A visitor leaving by any path gives up its place on a bed, so the next one there is massaged.
  void VisitorExit(Visitor* visitor) override;
  void ResetStatus() override;
  bool CanEnter() override;
  int32_t Capacity() override { return 0; }
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  void HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>& task) override;
  bool HadEmployee(EmployeeType type) const override;
  void ContinueToRun() override;

  // Once per employee id.
  void AddChiropractor(Chiropractor* chiropractor);
  // The visitor lies on the bed of its current task: the bed's chiropractor massages it, else the
  // player's view opens.
  void AddChiropracticWorkTask(Visitor* visitor);
  // The massage on the task's bed is over: the visitor lying there gets up and pays.
  void OnChiropractorComplete(const std::shared_ptr<TaskInfo>& task);

  // The trigger naming a bed's chiropractor (the bed's first extra object); null when none.
  static const BITrigger* StaffTriggerOf(const BITrigger* bed);
  int32_t LyingVisitorCount() const { return _lyingVisitorDic.Count(); }

 private:
  void GotoChange(Visitor* visitor);
  void GotoSeat(Visitor* visitor);
  void GotoWaitChiropractic(Visitor* visitor);
  // Whether the entry of bed `fMark` names a visitor still here and lying on that bed.
  bool StillLying(int32_t fMark, const BITrigger* bed) const;

  SaunaRoom* _saunaRoom = nullptr;
  sys::Dictionary<int32_t, engine::Ref<Chiropractor>> _chiropractorDic;
  sys::Dictionary<int32_t, engine::Ref<Visitor>> _lyingVisitorDic;
};

}  // namespace Marovia
