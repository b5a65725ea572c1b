#pragma once
// The cinema controller. A visitor buys a ticket, rides the lift up, takes a seat and waits; the
// film starts when every seat holds a waiting viewer or 15 s of game time after the last viewer
// sat down, never while an admitted visitor is still on the way. The viewers ride down and
// leave, and the hall is cleaned (by the cleaner or the player's clean view) before it admits
// anyone again; nobody is admitted while a film plays.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class Cinema;
class Cleaner;

class CinemaFsmImpl : public BuildingFsmImpl {
 public:
  static constexpr float CinemaTimeOut = 15.0f;
  static constexpr const char* CustomId_Seat4 = "Seat4";

  explicit CinemaFsmImpl(Building* building);
  ~CinemaFsmImpl() override;

  bool CanEnter() override;
  int32_t Capacity() override;
  bool IsBusy() const;
  bool HadEmployee(EmployeeType type) const override;
  void AddVisitor(Visitor* visitor) override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  // After paying, the visitor rides up to the hall. The coins are settled (stored, or the player's at once when `isManual`).
  virtual void ToLiftUp(Visitor* visitor, int32_t coin, bool isManual);
  // A viewer sat down.
  void CheckToPlayMovie(Visitor* visitor);
  void ForcePlayMovie();
  void BeginPlayMovie();
  void FinishWatchMovie();
  void VisitorToExit(Visitor* visitor) override;
  void HandleClean();
  void AddCleaner(Marovia::Cleaner* cleaner);
  void HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>& task) override;
  void ContinueToRun() override;
  void ResetStatus() override;

  bool IsPlayingMovie() const { return _isPlayingMovie; }
  bool IsCleaning() const { return _isCleaning; }
  const VisitorList& WaitWatchVisitors() const { return _waitWatchVisitors; }
  const VisitorList& ToWatchVisitors() const { return _toWatchVisitors; }
  Marovia::Cleaner* GetCleaner() const { return _cleaner.Get(); }

 private:
  Cinema* _cinema = nullptr;
  VisitorList _waitWatchVisitors;
  VisitorList _toWatchVisitors;
  bool _isPlayingMovie = false;
  engine::Vector3 _exitLocPos;
  engine::Ref<Marovia::Cleaner> _cleaner;
  bool _isCleaning = false;
};

}  // namespace Marovia
