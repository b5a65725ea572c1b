/*
 * Gives tests of the module a scope where the work a message causes ends up as text lines in one
 * shared log, in the order it happened. A test calls Start, sends messages to the returned module
 * and compares the log with the expected lines. The doubles override the virtual methods the
 * module reaches, write a line and mostly skip the real work; queries answer from public fields
 * that a test can change first. Because the log is shared, a comparison also checks the order
 * between different services.
 */
#pragma once
// The game module's message table world: a save-model scope whose services are recording doubles
// (panels, HUD, tutorial, analytics, activities, missions, race, roles, store), a building manager
// that answers placed buildings by id, and the module under test reaching that scope.
#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/module/ModuleConst.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "data/profile/UserManager.h"
#include "data/records/CollectionRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/Foredeck.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/module/MaroviaModule.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "online/settings/ModifierExecutor.h"
#include "online/track/TrackManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionManager.h"
#include "runtime/core/EnumNames.h"
#include "store/offers/StoreManager.h"
#include "support/doubles/RecordingTutorialOverlay.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/MainUIExecutor.h"
#include "framework/ui/UIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/PortExecutor.h"
#include "voyage/recruit/SolicitingManager.h"

namespace savetest {

using namespace Marovia;
namespace mc = MaroviaCommon;
using C = ModuleConst;
using Calls = std::vector<std::string>;
using Rect = TutorialManager::Rect;

inline std::string N(int32_t v) { return std::to_string(v); }
template <class E>
std::string Name(E e) {
  return sys::EnumToString(e);
}
inline std::string Flag(bool b) { return b ? "true" : "false"; }

// Shows of a panel executor, recorded with their argument count.
template <class Base>
class ShowLog : public Base {
 public:
  // The log is held by reference, so it must outlive the executor.
  ShowLog(Calls& log, std::string name) : log_(log), name_(std::move(name)) {}
  // Only the number of arguments is kept, not their values: three arguments to the coin panel read
  // "show CoinAnim 3". The base Show is not called, so no panel really opens or closes.
  void Show(const sys::Args& args) override { log_.push_back("show " + name_ + " " + N(static_cast<int32_t>(args.size()))); }
  // The first number is the message id and the second the argument count, so "Diy message 2 2" is
  // message 2 with two arguments.
  void Invoke(int32_t msgID, const sys::Args& args) override {
    log_.push_back(name_ + " message " + N(msgID) + " " + N(static_cast<int32_t>(args.size())));
  }

 private:
  Calls& log_;
  std::string name_;
};

class HudLog : public MainUIExecutor {
  SYS_TYPE(HudLog, "Test.HudLog", MainUIExecutor)
 public:
  explicit HudLog(Calls& log) : log_(log) {}
  // The message is logged by its enum name, which assumes that the id belongs to MainPanelMsg.
  void Invoke(int32_t msgID, const sys::Args& args) override {
    std::string line = "HUD " + Name(static_cast<MainPanelMsg>(msgID));
    // The type is tested before the cast because any_cast throws on a mismatch. Arguments that are
    // not a leading bool leave no trace in the line.
    if (!args.empty() && args[0].type() == typeid(bool)) line += " " + Flag(std::any_cast<bool>(args[0]));
    log_.push_back(line);
  }
  std::any InvokeReturn(int32_t msgID, std::any, const sys::Args&) override {
    // Without targets the answer is an empty any and nothing is logged, so a test cannot tell from
    // the log that the question was put.
    if (!withTargets) return {};
    log_.push_back("HUD asked " + Name(static_cast<MainPanelQuery>(msgID)));
    // The counter object is made at the first question and kept, so later questions get the same
    // transform and a test can compare against target.
    if (!target) target = TransformRef(engine::GameObject::Create("Counter")->transform());
    return target;
  }
  bool withTargets = true;
  TransformRef target;

 private:
  Calls& log_;
};

// Records which tutorial step was started and with which rectangles. The steps do nothing else, so
// the mode and step a query reports come from the overlay, which a test sets directly.
class TutorialLog : public TutorialManager {
  SYS_TYPE(TutorialLog, "Test.TutorialLog", TutorialManager)
 public:
  explicit TutorialLog(Calls& log) : log_(log) {}
  // The mode and step the queries read.
  std::shared_ptr<testsupport::RecordingTutorialOverlay> overlay = std::make_shared<testsupport::RecordingTutorialOverlay>();
  // The overlay stays owned by this double; callers get a plain pointer that is valid only while
  // the double lives.
  TutorialPanelExecutor* Overlay() const override { return overlay.get(); }
  void StartActivityOpenGrid(Rect r) override { Log("StartActivityOpenGrid", {r}); }
  void ActivityOpenGrid2(Rect r) override { Log("ActivityOpenGrid2", {r}); }
  void ActivityOpenGrid3() override { Log("ActivityOpenGrid3", {}); }
  void ActivityOpenGrid4(Rect r) override { Log("ActivityOpenGrid4", {r}); }
  void ActivityOpenGrid5(Rect r) override { Log("ActivityOpenGrid5", {r}); }
  void ActivityOpenGrid6(Rect r) override { Log("ActivityOpenGrid6", {r}); }
  void ActivityOpenGrid7() override { Log("ActivityOpenGrid7", {}); }
  void StartActivityPuzzleMatch(Rect r) override { Log("StartActivityPuzzleMatch", {r}); }
  void ActivityPuzzleMatch2() override { Log("ActivityPuzzleMatch2", {}); }
  void ActivityPuzzleMatch3(Rect a, Rect b) override { Log("ActivityPuzzleMatch3", {a, b}); }
  void ActivityPuzzleMatch4(Rect a, Rect b) override { Log("ActivityPuzzleMatch4", {a, b}); }
  void ActivityPuzzleMatch5(Rect a, Rect b) override { Log("ActivityPuzzleMatch5", {a, b}); }
  void ActivityPuzzleMatch6() override { Log("ActivityPuzzleMatch6", {}); }
  void ActivityPuzzleMatch7(Rect r) override { Log("ActivityPuzzleMatch7", {r}); }
  void ActivityPuzzleMatch8(Rect r) override { Log("ActivityPuzzleMatch8", {r}); }
  void ActivityPuzzleMatch9() override { Log("ActivityPuzzleMatch9", {}); }
  // The line holds the ship's name and the cash before the three rectangles. The ship is
  // dereferenced without a test, so callers must pass a live one, while an empty rectangle is
  // allowed.
  void Leaderboard(engine::Ref<engine::Component>, engine::Ref<engine::Transform> ship, Rect a, BigNum cash, Rect b,
                   Rect c, std::function<void()> done) override {
    Log("Leaderboard " + ship->gameObject()->name() + " " + N(cash.ToInt32()), {a, b, c});
    // The callback runs at once, after the line is written, so whatever it causes appears later in
    // the log.
    if (done) done();
  }
  void HideActivityTutorialText() override { Log("HideActivityTutorialText", {}); }

 private:
  // Each rectangle by its object's name.
  void Log(std::string line, std::vector<Rect> rects) {
    // Rectangles keep their argument order, and an empty one still takes its place as "null", so a
    // missing rectangle cannot shift the others unnoticed.
    for (const Rect& r : rects) line += " " + (r ? r->gameObject()->name() : std::string("null"));
    log_.push_back(line);
  }
  Calls& log_;
};

// Writes a line for each analytics call the module forwards, with the arguments in the order they
// were passed.
class TrackLog : public TrackManager {
  SYS_TYPE(TrackLog, "Test.TrackLog", TrackManager)
 public:
  explicit TrackLog(Calls& log) : log_(log) {}
  // Logs what the module sends only: it hands the pop-up queue its scope as the service does, but
  // does not listen to the save model's currency events.
  void OnInit() override { AutoPopLayerManger::I().SetLifeScope(ThisScope()); }
  void TrackEvent(const std::string& key, std::shared_ptr<Parameters> p) override {
    // A null parameter set logs -1 and an empty one logs 0, so the two can be told apart.
    log_.push_back("TrackEvent " + key + " " + N(p ? static_cast<int32_t>(p->Count()) : -1));
  }
  void SetUserProperty(const std::string& key, const std::any& value) override {
    // The start-up properties are texts; the module's test sends a number.
    const auto* number = std::any_cast<int32_t>(&value);
    const auto* text = std::any_cast<std::string>(&value);
    log_.push_back("SetUserProperty " + key + " " + (number ? N(*number) : text ? *text : std::string("?")));
  }
  void AdjustUserEvent(const std::string& key) override { log_.push_back("AdjustUserEvent " + key); }
  void AdjustUserEventWithRevenue(const std::string& revenue, const std::string& key) override {
    log_.push_back("AdjustUserEventWithRevenue " + revenue + " " + key);
  }
  void AdjustEvent(const std::string& key) override { log_.push_back("AdjustEvent " + key); }
  void SaveData() override { log_.push_back("SaveData"); }
  void Guide(mc::TutMode mode) override { log_.push_back("Guide " + Name(mode)); }
  void ResUse(mc::PropertyType p, mc::UsePropertyType u, int32_t v, int32_t b, int32_t l) override {
    log_.push_back("ResUse " + Name(p) + " " + Name(u) + " " + N(v) + " " + N(b) + " " + N(l));
  }
  // std::to_string prints a double with six decimals, so 1.5 is logged as "1.500000".
  void PayAndVideoPrice(double v) override { log_.push_back("PayAndVideoPrice " + std::to_string(v)); }
  void AdjustEvent_CN(const std::string& key) override { log_.push_back("AdjustEvent_CN " + key); }
  void AdjustUserEvent_CN(const std::string& key) override { log_.push_back("AdjustUserEvent_CN " + key); }

 private:
  Calls& log_;
};

// Actions such as entering or ending an activity are logged. The plain queries stay silent and
// answer from the public fields or from a fixed rule on their argument, so a test can see that the
// right argument arrived.
class RotationLog : public ActivityCarouselManager {
  SYS_TYPE(RotationLog, "Test.RotationLog", ActivityCarouselManager)
 public:
  explicit RotationLog(Calls& log) : log_(log) {}
  void EnterActivity(mc::ActivityId id, bool main) override { log_.push_back("EnterActivity " + Name(id) + " " + Flag(main)); }
  void EndActivity(mc::ActivityId id, bool next, bool tool) override {
    log_.push_back("EndActivity " + Name(id) + " " + Flag(next) + " " + Flag(tool));
  }
  void ActivityRewardClaimed(mc::ActivityId id) override { log_.push_back("ActivityRewardClaimed " + Name(id)); }
  // The id is ignored: whatever activity is asked for gets the same record, and null, the starting
  // value, stands for no record.
  std::shared_ptr<ActivityDetailSaveData> GetActivityDetailSaveData(mc::ActivityId) override { return detail; }
  Vosk::PanelPopData CreateActivityEndPopData(const ActivityDetailSaveData& d) override {
    log_.push_back("CreateActivityEndPopData " + Name(d.Id));
    // endPanel is null until a test sets it, and it keeps the panel alive while the entry is
    // queued, because the entry refers to it weakly.
    return Vosk::PanelPopData{endPanel, {}};
  }
  // True for one activity only, and the next query for a different one, so an answer passed
  // through with the wrong id or from the wrong query shows up.
  bool IsActivityRewardUnclaimed(mc::ActivityId id) override { return id == mc::ActivityId::Leaderboard; }
  bool HadPropUnused(mc::ActivityId id) override { return id == mc::ActivityId::PuzzleMatch; }
  // The result carries the id back: an activity whose enum value is 3 answers 30.
  int32_t RemainingPropsNum(mc::ActivityId id) override { return static_cast<int32_t>(id) * 10; }
  // The cast drops the fraction, so 1.75 gives 3.5 and then 3.
  int32_t JigsawPuzzleRewardCoin(float v) override { return static_cast<int32_t>(v * 2.0f); }
  // Whole seconds only: a span of a minute and a half reads "90s".
  std::string ActivityRemainingTimeStr(sys::TimeSpan span) override { return N(static_cast<int32_t>(span.TotalSeconds())) + "s"; }
  std::shared_ptr<std::vector<int32_t>> GetJigsawPuzzleRewardIds() override { return rewardIds; }
  std::shared_ptr<GetRewardInfo> JigsawPuzzleUnclaimedRewardInfo(bool) override { return reward; }
  // The same object as the jigsaw query above returns, whatever the activity, so a test can
  // compare pointers to see that the answer was passed on unchanged.
  std::shared_ptr<GetRewardInfo> GetActivityUnclaimedRewardInfo(mc::ActivityId) override { return reward; }

  std::shared_ptr<ActivityDetailSaveData> detail;
  std::shared_ptr<Vosk::UIExecutor> endPanel;
  std::shared_ptr<std::vector<int32_t>> rewardIds = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{4});
  std::shared_ptr<GetRewardInfo> reward = std::make_shared<GetRewardInfo>();

 private:
  Calls& log_;
};

// Logs the refreshes of the activity entries instead of touching any panel.
class EntriesLog : public MainPanelManager {
  SYS_TYPE(EntriesLog, "Test.EntriesLog", MainPanelManager)
 public:
  explicit EntriesLog(Calls& log) : log_(log) {}
  void RefreshAllActivityEntryPropNum() override { log_.push_back("RefreshAllActivityEntryPropNum"); }
  void RefreshGroupsActivity(bool restart) override { log_.push_back("RefreshGroupsActivity " + Flag(restart)); }

 private:
  Calls& log_;
};

class MissionsLog : public MissionManager {
  SYS_TYPE(MissionsLog, "Test.MissionsLog", MissionManager)
 public:
  explicit MissionsLog(Calls& log) : log_(log) {}
  void SetIncentiveVideoCount() override { log_.push_back("SetIncentiveVideoCount"); }

 private:
  Calls& log_;
};

class RaceLog : public LeaderboardSimulateManager {
  SYS_TYPE(RaceLog, "Test.RaceLog", LeaderboardSimulateManager)
 public:
  explicit RaceLog(Calls& log) : log_(log) {}
  void AddLeaderboardAdCount() override { log_.push_back("AddLeaderboardAdCount"); }

 private:
  Calls& log_;
};

class RolesLog : public RoleCollectionManager {
  SYS_TYPE(RolesLog, "Test.RolesLog", RoleCollectionManager)
 public:
  explicit RolesLog(Calls& log) : log_(log) {}
  // The lookup is logged but finds nothing, so callers are tested with a role that has no detail.
  std::shared_ptr<RoleCollectionDetail> GetRoleCollectionDetail(mc::RoleType role) override {
    log_.push_back("GetRoleCollectionDetail " + Name(role));
    return nullptr;
  }
  // No shreds are added anywhere; all five arguments go into the line, and the caller receives the
  // shared info object, which a test may fill beforehand.
  std::shared_ptr<AddRoleShredInfo> AddRoleShred(mc::RoleType role, int32_t v, mc::AddPropertyType t, bool add,
                                                 mc::RoleType source) override {
    log_.push_back("AddRoleShred " + Name(role) + " " + N(v) + " " + Name(t) + " " + Flag(add) + " " + Name(source));
    return info;
  }
  std::shared_ptr<AddRoleShredInfo> info = std::make_shared<AddRoleShredInfo>();

 private:
  Calls& log_;
};

class StoreLog : public StoreManager {
  SYS_TYPE(StoreLog, "Test.StoreLog", StoreManager)
 public:
  explicit StoreLog(Calls& log) : log_(log) {}
  // The total is read at the moment of saving, so the line shows whether the count was raised
  // before the save or after it. StoreRecordData must exist by then.
  void SaveData() override { log_.push_back("StoreSaveData " + N(StoreRecordData->ADTIMES_ALL)); }

 private:
  Calls& log_;
};

class ForedeckLog : public Foredeck {
  SYS_TYPE(ForedeckLog, "Test.ForedeckLog", Foredeck)
 public:
  // The callback is noted but never run, so nothing that waits for the focus to end will go on.
  void FocusActivity(std::function<void()> done) override {
    ++focuses;
    hadCallback = static_cast<bool>(done);
  }
  int32_t focuses = 0;
  // Starts true, so a false reading proves that FocusActivity ran and was given an empty callback.
  bool hadCallback = true;
};

// The singleton building manager: answers the foredeck (and any placed building) by id.
class Buildings : public BuildingManager {
 public:
  // The type and the flag are ignored and only bId counts. The first match wins if two placed
  // buildings share an id, and null means that none was placed.
  Building* GetBuilding(mc::BuildingType, int32_t id, bool) const override {
    for (Building* b : placed)
      if (b->bId == id) return b;
    return nullptr;
  }
  // The pointers are borrowed; the buildings belong to their game objects.
  std::vector<Building*> placed;
};

// The doubles are made in ModuleMessageWorld.cpp, once for the module's tests.
class ModuleMessageTableTest : public SaveModelTest {
 protected:
  ModuleMessageTableTest();
  ~ModuleMessageTableTest() override;
  void SetUp() override;
  // A fresh game and a module whose messages reach this scope.
  MaroviaModule& Start();

  // Declared before the doubles because they hold a reference to it: it is built before them and
  // destroyed after them.
  Calls log;
  Buildings* buildings_ = nullptr;
  std::shared_ptr<HudLog> hud;
  std::shared_ptr<RotationLog> rotation;
  std::shared_ptr<RolesLog> roles;
  std::shared_ptr<StoreLog> store;
  std::shared_ptr<UserManager> user;
  std::shared_ptr<ModifierExecutor> modifier;
  std::shared_ptr<SolicitingManager> soliciting;
  std::shared_ptr<MaroviaModule> module;

 private:
  template <class T>
  void Panel(SaveScope& s, const std::string& name);
};

}  // namespace savetest
