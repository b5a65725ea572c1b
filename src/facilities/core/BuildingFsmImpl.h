#pragma once
// The visitor-flow controller of one facility: admits the visitors the deck controller sends,
// walks them to a free slot or into the enter queue, lets the queue advance, takes them through
// payment (by a cashier or a tapped bubble) and hands them back to the decks. It never moves
// people itself: it queues tasks on a visitor and lets the visitor's machine perform them.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "data/records/FacilityRecords.h"
#include "engine/core/Ref.h"
#include "facilities/core/BaseFsmImpl.h"
#include "facilities/core/BuildingEnums.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

struct BuildingConfig;
struct TaskInfo;
class AssetsManager;
class BITrigger;
class Cashier;
class ClothingShopSale;
class FSMSystem;
class CoinAnimUIExecutor;
class Employee;
class LeaderboardSimulateManager;
class ManualOperationView;
class MaroviaSaveModel;
class IMissions;
class SailingManager;
class ITutorialGuide;
class ActivityCarouselManager;

class BuildingFsmImpl : public BaseFsmImpl {
 public:
  using VisitorList = std::vector<engine::Ref<Visitor>>;

  explicit BuildingFsmImpl(Building* building);
  ~BuildingFsmImpl() override;

  // ---- admission and entry ----
  void AddVisitor(Visitor* visitor) override;
  void VisitorExit(Visitor* visitor) override;
  void ResetStatus() override;
  void OnUpdate(float deltaTime, float speedUpDeltaTime) override;
  // Whether one more visitor may be sent; every kind answers, the base admits nobody.
  virtual bool CanEnter() { return false; }
  virtual int32_t Capacity() { return 0; }
  virtual int32_t ActualCapacity() { return 0; }
  virtual void VisitorTask(Visitor* visitor);
  virtual bool TryToConsume(Visitor* visitor, bool isLineUp);
  // The player started a manual operation; the kinds that place views answer.
  virtual void StartOperation(ManualOperationView*) {}
  virtual void HandleOperationComplete(ManualOperationView*, const std::shared_ptr<TaskInfo>&) {}
  // A view's work is done: the view leaves the building when asked, then the kind goes on.
  void OnOperationComplete(ManualOperationView* view, bool removeView);
  // The building's open views of one operation, copied (completing one changes the building's list).
  std::vector<engine::Ref<ManualOperationView>> OpenViews(OperationType type) const;
  // Every open view of `type` completed as if tapped, then taken off the building (a newly hired
  // member of staff takes the work over).
  void CompleteOpenViews(OperationType type);
  virtual bool HadEmployee(EmployeeType type) const;
  virtual void VisitorToManualState(Visitor* visitor, VisitorManualType manualType);
  virtual void ConsultComplete(Visitor*) {}
  virtual void VisitorToExit(Visitor* visitor);
  virtual void BuildingUpgrade() {}
  virtual void ContinueToRun();

  void EnterIntoBuilding(Visitor* visitor, bool enterBuilding);
  // An admitted visitor's visit begins: `fsm` (the kind's states) runs from Walk, the visitor's
  // old tasks end, a visitor on another deck changes deck first, then walks in (onto the
  // building's own grid with `enterBuilding`).
  void StartVisit(Visitor* visitor, std::shared_ptr<FSMSystem> fsm, bool enterBuilding = false);
  // Which of the visitor's queued tasks a visit ends as it begins.
  enum class OldTasks { All, First };
  // The first half of StartVisit, for a kind that queues its own way in.
  void BeginVisit(Visitor* visitor, std::shared_ptr<FSMSystem> fsm, OldTasks end = OldTasks::All);
  // A visitor's machine with the states every visit has (deck change, walk, the tap bubbles, the
  // queue); a kind adds its own states before StartVisit.
  static std::shared_ptr<FSMSystem> VisitMachine(Visitor* visitor);
  // One queued step of a visit: a state, its message and the facility it uses.
  static std::shared_ptr<TaskInfo> Step(VisitorFSMState state, VisitorFSMMsg msg, int32_t bId, FacilityType type,
                                        const std::string& id);
  std::shared_ptr<TaskInfo> EntranceTask(Visitor* visitor);
  // Whether the head of the enter queue was admitted.
  bool NotiVisitorLineUp();
  bool IsLineUp() const { return !LineUpVisitors.empty() || !ToLineUpVisitors.empty(); }
  BITrigger* FindNearestCheckPoint(Visitor* visitor) const;
  BITrigger* FindNearestEntrancePoint(Visitor* visitor) const;

  // ---- staff ----
  void AddCashier(Cashier* cashier);
  void AddSale(ClothingShopSale* sale);
  bool CanAutoPay() const;
  // A payer that comes while the cashier settles another waits for it, in arrival order.
  void CashierToSettlement(int32_t vId, int32_t coin);
  // The next waiting payer still here goes to the cashier under its cap, else to its pay bubble.
  void OfferWaitingPayer();
  // The salesman takes the visitor's consultation, or, while it serves another, takes it next.
  void SaleToConsult(Visitor* visitor);
  // The next waiting visitor still here goes to the salesman.
  void OfferWaitingConsult();
  // A waiting pay bubble goes to the cashier once it may take payments again.
  void CheckWaitPayVisitor();
  Cashier* GetCashier() const;
  ClothingShopSale* GetSale() const;

  // ---- consult ----
  bool CanConsult() const;
  void HandleConsult(Visitor* visitor, bool isLineUp);

  // ---- payment ----
  void VisitorPrepareToPay(Visitor* visitor);
  void HandlePay(Visitor* visitor);
  bool TryToPay(Visitor* visitor);
  void NotiVisitorPayLineUp();
  // Coins for one service; saturates at the 32-bit bounds.
  int32_t CalcEarning(Visitor* visitor) const;
  static int32_t CalcEarning(int32_t employeeRevenue, int32_t buffEarning, float managerRevenuePer,
                             float additionalBenefits);
  void PayAndExit(Visitor* visitor, int32_t coin, const std::shared_ptr<TaskInfo>& task, bool isManual);
  void SettleAccounts(Visitor* visitor, int32_t coin, bool isManual);
  void CollectMergeProp();
  // Up to one admission per held visitor while they keep succeeding.
  void NotiAllVisitorLineUp();

  // ---- durations (seconds) ----
  float CalcBehaviorTime(int32_t id) const;
  float CalcPayTime() const;
  float CalcOrderTime() const;
  float CalcCookTime() const;
  float CalcTakeFoodTime() const;
  float CalcConsultTime() const;
  static int32_t PayTimeId(MaroviaCommon::BuildingType type);
  static int32_t OrderTimeId(MaroviaCommon::BuildingType type);
  static int32_t CookTimeId(MaroviaCommon::BuildingType type);
  static int32_t TakeFoodTimeId(MaroviaCommon::BuildingType type);
  static int32_t ConsultTimeId(MaroviaCommon::BuildingType type);

  Building* GetBuilding() const { return _building; }
  int32_t WaitPayVisitorId() const { return _waitPayVisitorId; }

  // Removes the visitor from a list; false when it was not there.
  static bool RemoveFrom(VisitorList& list, const Visitor* visitor);

  VisitorList LineUpVisitors, ToLineUpVisitors, PayLineUpVisitors, ToPayLineUpVisitors, OnTheRoadVisitors,
      ConsultLineUpVisitors, ToConsultLineUpVisitors;
  const Marovia::BuildingConfig* BuildingConfig = nullptr;

 protected:
  int32_t FloorId() const;
  bool ManualTutorialDone() const;
  // Every open manual-operation view of the building advances by game-speed time.
  void TickOperationViews(float speedUpDeltaTime);
  std::shared_ptr<TaskInfo> QueueWalk(BITrigger* point) const;

  int32_t _bId = 0;
  Building* _building = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  Marovia::ITutorialGuide* TutorialManager = nullptr;
  Vosk::UIExecutor* _mainUI = nullptr;
  CoinAnimUIExecutor* _coinAnimUI = nullptr;
  SailingManager* _sailingManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
  IMissions* _missionManager = nullptr;
  ActivityCarouselManager* _activityManager = nullptr;
  LeaderboardSimulateManager* _leaderboardSimulate = nullptr;
  float _lineupCheckTimer = 0.0f;
  // The kinds whose visitors enter the building before queueing (the halls) walk to the enter
  // queue inside it.
  bool _queueInsideBuilding = false;
  engine::Ref<Marovia::Cashier> _cashier;
  engine::Ref<ClothingShopSale> _sale;
  int32_t _waitPayVisitorId = 0;
  std::vector<std::pair<int32_t, int32_t>> _waitSettlementPayers;  // (visitor id, coins)
  std::vector<int32_t> _waitConsultVisitorIds;
};

}  // namespace Marovia
