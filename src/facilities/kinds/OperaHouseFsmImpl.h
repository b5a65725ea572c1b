#pragma once
// The opera house controller. A visitor pays at a ticket point, collects its ticket at a machine
// when one is free, takes a seat and waits; the show starts as the cinema's film does (every seat
// taken, or 15 s of game time after the last viewer sat, never while an admitted visitor is on
// the way), with the pianist at the piano when one is hired. The first viewer to leave ends the
// performance and asks for the hall to be cleaned; nobody is admitted while a show plays or the
// hall is being cleaned. Capacity stays 0.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

class Cleaner;
class OperaHouse;
class Performer;

SYS_ENUM(OperaHouseState, int32_t, WaitToPlay = 0, Playing = 1)

class OperaHouseFsmImpl : public BuildingFsmImpl {
 public:
  static constexpr float PianoTimeOut = 15.0f;
  static constexpr const char* CustomId_Clean = "CleanP";

  explicit OperaHouseFsmImpl(Building* building);
  ~OperaHouseFsmImpl() override;

  bool CanEnter() override;
  bool IsCleanerBusy() const;
  bool HadEmployee(EmployeeType type) const override;
  void AddVisitor(Visitor* visitor) override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  // After paying, the visitor goes to the ticket machine. The coins are settled (stored, or the player's at once when `isManual`).
  virtual void ToTicketMachine(Visitor* visitor, int32_t coin, bool isManual);
  void ToFindWatchSeat(Visitor* visitor, const std::shared_ptr<FacilityData>& idleSeatData);
  // A viewer sat down.
  void ToCheckCanStartShow(Visitor* visitor);
  void ForcePlayMusic();
  void BeginPlayMusic();
  void HandlePerformerPlay();
  void HandlePerformerEndPlay();
  void HandleClean();
  void AddPerformer(Marovia::Performer* performer);
  void AddCleaner(Marovia::Cleaner* cleaner);
  void VisitorToExit(Visitor* visitor) override;
  void HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>& task) override;
  void ContinueToRun() override;
  void ResetStatus() override;

  OperaHouseState CurOperaHouseState = OperaHouseState::WaitToPlay;
  bool IsCleaning() const { return _isCleaning; }
  const VisitorList& WaitWatchVisitors() const { return _waitWatchVisitors; }
  const VisitorList& ToWatchVisitors() const { return _toWatchVisitors; }
  Marovia::Performer* GetPerformer() const { return _performer.Get(); }
  Marovia::Cleaner* GetCleaner() const { return _cleaner.Get(); }

 private:
  OperaHouse* _operaHouse = nullptr;
  engine::Ref<Marovia::Performer> _performer;
  engine::Ref<Marovia::Cleaner> _cleaner;
  VisitorList _waitWatchVisitors;
  VisitorList _toWatchVisitors;
  bool _isCleaning = false;
};

}  // namespace Marovia
