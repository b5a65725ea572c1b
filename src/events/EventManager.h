#pragma once
// The sailing-event scheduler: when each of the three groups (sights and scene objects, lost items
// and guest games, tips) starts its next event during a voyage, which kind runs, which visitor
// carries it, and when it ends. It also counts the plays of each kind per voyage, keeps the
// collection-book records of met events and found items, and computes the rewards the event
// pop-ups pay. Other code calls its operations directly; its messages do nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "data/config/records/KeyEnums.h"
#include "data/services/IVoyageEvents.h"
#include "engine/core/Ref.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

class ActivityCarouselManager;
class AssetsManager;
class MainUIExecutor;
class MaroviaSaveModel;
class PortBuildingManager;
class TrackManager;
class TutorialManager;
class Visitor;
struct EventControlDetail;
struct SailingSaveData;
struct VisitorEventSaveData;

class EventManager : public Vosk::AbstractExecutor, public virtual Vosk::ITick, public IVoyageEvents {
  SYS_TYPE(EventManager, "Marovia.EventManager", Vosk::AbstractExecutor, Vosk::ITick)
 public:
  using RoleType = MaroviaCommon::RoleType;

  EventManager();
  ~EventManager() override;

  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  using AbstractExecutor::InvokeReturn;
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }

  // The group-1 draw, every frame of the game scope's tick list.
  void Tick(float) override;

  // Start-up: the voyage's events start again while some group still fits in the remaining time,
  // else everything ends.
  void RestartEventData() override;
  // At a departure (never on the first voyage): the record is cleared and the three groups drawn.
  void BeginNewEvent() override;
  // At arrival: every group stops and its running event closes.
  void EndEvent() override;

  // A visitor standing on the foredeck asks for a sight; `action` releases it when none is given.
  void AssignSceneryEvent(Visitor* visitor, std::function<void()> action) override;
  // Starts a group-1 event of `type`, carried by `visitor` (none for a scene object).
  virtual void TriggerEvent(SailingEventType type, Visitor* visitor);
  // A strolling visitor asks for a group-2 event; `action` runs when it closes, at once when none.
  void AssignTreasureEvent(Visitor* visitor, std::function<void()> action) override;
  // An eating visitor offers a tip; `action` travels with the tip, or runs at once when none.
  void VisitorTipEvent(Visitor* visitor, std::function<void()> action) override;

  void CloseCurEvent() override;
  void CloseTreasureEvent() override;
  void CloseVisitorTipEvent() override;
  // Near the end of a voyage: the group starts nothing more this voyage.
  void CloseCurEventBegin() override;
  void CloseTreasureBegin() override;
  void CloseTipBegin() override;

  // Reserves `group` for `type` unless it is reserved already (the scene objects' window).
  void AddEventContorlGrops(EventControlGroup group, SailingEventType type);
  // The player acted on the group's event: no automatic-close report.
  void TreasureHadOperation() override;
  void SceneryEventOperation() override;
  void VisitorTipEventOperation() override;

  // The lost-item search started: the next group-2 time is drawn and the chest shown on `floor`.
  void FoundGoods(int32_t floor);
  // The bar button of a reserved group was tapped: the camera goes to the event and its tap runs.
  void FocusEventVisitor(EventControlGroup group, SailingEventType type);
  // The sight's camera and its special pop-up, under a pause named after the kind.
  void FocusEvent();

  // A special event met for the first time enters the record and unlocks its entry of the
  // collection book; type 0 and an event met before change nothing.
  virtual void AddSailingEvent(SailingEventType tempType);
  // The same for a lost item found for the first time; only items of the treasure group count.
  virtual void AddFindGoodsEvent(SailingEventType tempType);

  // floor(draw in [low, high + 0.01] x the level's basic reward x multiplier).
  int32_t GetEventCoinReward(const EventControlDetail* detail, float multiplier);
  // floor(basic reward x coin).
  int32_t GetEventCoinReward(float coin);
  // The certificate range times the level's certificate value, a fraction of t tenths adding one
  // with chance t in 10.
  int32_t GetCertificateReward(const EventControlDetail* detail);
  // Round(draw in [low, high + 0.001] x the level's basic reward).
  int32_t GetVisitorTipReward(Visitor* visitor, const EventControlDetail* detail);
  // The certificates of a drawn x and a drawn n in 1..10 (the rule of GetCertificateReward).
  static int32_t CertificatesOf(float x, int32_t n);

  // Writes the sailing-event record through the save model.
  void SaveData() override;
  SailingEventType CurEvent() const;
  void AddEventClickCount();

  // The kind each group runs; the event bar reads it.
  const sys::Dictionary<EventControlGroup, SailingEventType>& sailingEventTypes() const { return sailingEventTypes_; }
  bool IsReserved(EventControlGroup group) const { return sailingEventTypes_.ContainsKey(group); }
  SailingEventType Reserved(EventControlGroup group) const;
  // Moves at every change of the groups' kinds: a watcher of them looks again only then.
  uint64_t ReservedChanges() const { return reservedChanges_; }

  bool WantsSceneryVisitor() const override { return IsTriggerSceneryEvent; }
  void SceneryVisitorSent() override { IsTriggerSceneryEvent = false; }
  bool SceneryGameShown() const override { return IsScenceryEventGame; }
  bool FlotsamWindowOpen() const override { return IsFlotsamEventCD; }
  bool TreasureCountdownRuns() const override { return IsTreasureCD; }
  engine::Ref<Visitor> FindGoodsFinder() const override { return FindGoodsVisitor; }

  // Groups enabled for this voyage.
  bool Begin = false, FindGoodsBegin = false, TipBegin = false;
  // Voyage time at which group 1, 2, 3 may start its next event.
  float additionalTime = 0.0f, treasureTarTime = 0.0f, VisitorTipTimer = 0.0f;

  engine::Ref<Visitor> SceneryVisitor;
  // The visitor of the running lost-item event; its stroll state takes the chest's opening
  // (message 38 with a callback given the visitor's continuation). None while no event runs.
  engine::Ref<Visitor> FindGoodsVisitor;
  engine::Ref<Visitor> tipVisitor;
  std::function<void()> SceneryAction, TreasureEventAction;
  const EventControlDetail* curEventDetail = nullptr;
  const EventControlDetail* treasureEventDetail = nullptr;
  const EventControlDetail* visitorTipEventDetail = nullptr;

  // The deck controller is to send a free visitor to the foredeck.
  bool IsTriggerSceneryEvent = false;
  // A group-1 draw is out: no further tick draw until a group-1 event closes.
  bool IsDistributeVisitor = false;
  bool IsDisplaySceneryEvent = false;
  bool sceneryEventOperation = false, treasureHadOperation = false, visitorTipEventOperation = false;
  // A scene object's tap window is open; a lost-item search's countdown runs.
  bool IsFlotsamEventCD = false;
  bool isDisplayTreasure = false;
  bool IsTreasureCD = false;
  bool isVisitorTip = false;
  // Set while the special-scenery pop-up is open (the automatic pop-up queue waits).
  bool IsScenceryEventGame = false;
  int32_t TreasureFloor = 0;
  // Coin reward of the open lost-item request, 0 when none.
  int32_t findGoodsReward = 0;

 private:
  VisitorEventSaveData* Record() const;
  SailingSaveData* Voyage() const;
  float VoyageTime() const;
  float ResidueTime() const;
  int32_t PlayCount(SailingEventType type) const;
  void AddPlayCount(SailingEventType type);
  const std::vector<EventControlDetail>* GroupRows(EventControlGroup group) const;
  const EventControlDetail* Detail(SailingEventType type) const;
  // Draws by weight over `candidates` into `weighted` (a weight of 0 or less puts a kind in not
  // at all); None when the weighted list ends up empty.
  SailingEventType WeightedDraw(const std::vector<SailingEventType>& candidates, std::vector<SailingEventType>& weighted);
  int32_t RandomExtra() const;
  void SetTarTime();
  void SetTreasureTarTime();
  void SetVisitorTipTarTime();
  void AssignEvent(Visitor* visitor);
  // Reservation test: whether `group` was reserved already; reserves it when it was not.
  bool AddEventControlGrops(EventControlGroup group, SailingEventType type);
  void RemoveEventControlGrops(EventControlGroup group);
  void ShowSailingEventBtn(bool show);
  void ShowFindGoodsEventBtn(bool show);
  void ShowTipEventBtn(bool show);
  void ShowRainbowEvent();
  void RunSceneryAction();
  // A group-1 draw that started nothing lets the next one come at the next group-1 time.
  void ReleaseGroup1Draw();
  std::string TextOf(const std::string& key) const;
  void FocusOn(Visitor* visitor, bool block, std::function<void(Visitor*)> arrived);

  MaroviaSaveModel* saveModel_ = nullptr;
  AssetsManager* assets_ = nullptr;
  MainUIExecutor* mainUI_ = nullptr;
  TrackManager* track_ = nullptr;
  TutorialManager* tutorial_ = nullptr;
  ActivityCarouselManager* activity_ = nullptr;
  PortBuildingManager* portBuilding_ = nullptr;

  sys::Dictionary<EventControlGroup, SailingEventType> sailingEventTypes_;
  uint64_t reservedChanges_ = 0;
  std::vector<SailingEventType> sailingCandidates_, treasureCandidates_, tipCandidates_;
  std::vector<SailingEventType> sailingWeighted_, treasureWeighted_;
  std::vector<RoleType> roleScratch_;
};

}  // namespace Marovia
