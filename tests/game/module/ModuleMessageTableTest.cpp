// The game module's message table, id by id: every command reaches its service with its
// arguments (recording doubles registered in the scope, or the effect on the save model and the
// singletons), every query answers the live record or its value, and what cannot be served is
// logged and ignored.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/ActivityManagers.h"
#include "activities/carousel/MainPanelManager.h"
#include "activities/panels/ActivityExecutors.h"
#include "common/module/ModuleConst.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "data/profile/UserManager.h"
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
#include "online/OnlineExecutors.h"
#include "online/track/TrackManager.h"
#include "progression/ProgressionExecutors.h"
#include "progression/ProgressionManagers.h"
#include "runtime/core/EnumNames.h"
#include "store/offers/OfferExecutors.h"
#include "store/offers/StoreManager.h"
#include "store/shop/ShopExecutors.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/PortExecutor.h"
#include "voyage/recruit/SolicitingManager.h"

namespace savetest {
namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;
using C = ModuleConst;
using Calls = std::vector<std::string>;
using Rect = TutorialManager::Rect;

std::string N(int32_t v) { return std::to_string(v); }
template <class E>
std::string Name(E e) {
  return sys::EnumToString(e);
}
std::string Flag(bool b) { return b ? "true" : "false"; }

// Shows of a panel executor, recorded with their argument count.
template <class Base>
class ShowLog : public Base {
 public:
  ShowLog(Calls& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Show(const sys::Args& args) override { log_.push_back("show " + name_ + " " + N(static_cast<int32_t>(args.size()))); }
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
  void Invoke(int32_t msgID, const sys::Args& args) override {
    std::string line = "HUD " + Name(static_cast<MainPanelMsg>(msgID));
    if (!args.empty() && args[0].type() == typeid(bool)) line += " " + Flag(std::any_cast<bool>(args[0]));
    log_.push_back(line);
  }
  std::any InvokeReturn(int32_t msgID, std::any, const sys::Args&) override {
    if (!withTargets) return {};
    log_.push_back("HUD asked " + Name(static_cast<MainPanelQuery>(msgID)));
    if (!target) target = TransformRef(engine::GameObject::Create("Counter")->transform());
    return target;
  }
  bool withTargets = true;
  TransformRef target;

 private:
  Calls& log_;
};

class TutorialLog : public TutorialManager {
  SYS_TYPE(TutorialLog, "Test.TutorialLog", TutorialManager)
 public:
  explicit TutorialLog(Calls& log) : log_(log) {}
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
  void Leaderboard(engine::Ref<engine::Component>, engine::Ref<engine::Transform> ship, Rect a, BigNum cash, Rect b,
                   Rect c, std::function<void()> done) override {
    Log("Leaderboard " + ship->gameObject()->name() + " " + N(cash.ToInt32()), {a, b, c});
    if (done) done();
  }
  void HideActivityTutorialText() override { Log("HideActivityTutorialText", {}); }

 private:
  // Each rectangle by its object's name.
  void Log(std::string line, std::vector<Rect> rects) {
    for (const Rect& r : rects) line += " " + (r ? r->gameObject()->name() : std::string("null"));
    log_.push_back(line);
  }
  Calls& log_;
};

class TrackLog : public TrackManager {
  SYS_TYPE(TrackLog, "Test.TrackLog", TrackManager)
 public:
  explicit TrackLog(Calls& log) : log_(log) {}
  void TrackEvent(const std::string& key, std::shared_ptr<Parameters> p) override {
    log_.push_back("TrackEvent " + key + " " + N(p ? static_cast<int32_t>(p->Count()) : -1));
  }
  void SetUserProperty(const std::string& key, const std::any& value) override {
    log_.push_back("SetUserProperty " + key + " " + N(std::any_cast<int32_t>(value)));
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
  void PayAndVideoPrice(double v) override { log_.push_back("PayAndVideoPrice " + std::to_string(v)); }
  void AdjustEvent_CN(const std::string& key) override { log_.push_back("AdjustEvent_CN " + key); }
  void AdjustUserEvent_CN(const std::string& key) override { log_.push_back("AdjustUserEvent_CN " + key); }

 private:
  Calls& log_;
};

class RotationLog : public ActivityCarouselManager {
  SYS_TYPE(RotationLog, "Test.RotationLog", ActivityCarouselManager)
 public:
  explicit RotationLog(Calls& log) : log_(log) {}
  void EnterActivity(mc::ActivityId id, bool main) override { log_.push_back("EnterActivity " + Name(id) + " " + Flag(main)); }
  void EndActivity(mc::ActivityId id, bool next, bool tool) override {
    log_.push_back("EndActivity " + Name(id) + " " + Flag(next) + " " + Flag(tool));
  }
  void ActivityRewardClaimed(mc::ActivityId id) override { log_.push_back("ActivityRewardClaimed " + Name(id)); }
  std::shared_ptr<ActivityDetailSaveData> GetActivityDetailSaveData(mc::ActivityId) override { return detail; }
  Vosk::PanelPopData CreateActivityEndPopData(const ActivityDetailSaveData& d) override {
    log_.push_back("CreateActivityEndPopData " + Name(d.Id));
    return Vosk::PanelPopData{endPanel, {}};
  }
  bool IsActivityRewardUnclaimed(mc::ActivityId id) override { return id == mc::ActivityId::Leaderboard; }
  bool HadPropUnused(mc::ActivityId id) override { return id == mc::ActivityId::PuzzleMatch; }
  int32_t RemainingPropsNum(mc::ActivityId id) override { return static_cast<int32_t>(id) * 10; }
  int32_t JigsawPuzzleRewardCoin(float v) override { return static_cast<int32_t>(v * 2.0f); }
  std::string ActivityRemainingTimeStr(sys::TimeSpan span) override { return N(static_cast<int32_t>(span.TotalSeconds())) + "s"; }
  std::shared_ptr<std::vector<int32_t>> GetJigsawPuzzleRewardIds() override { return rewardIds; }
  std::shared_ptr<GetRewardInfo> JigsawPuzzleUnclaimedRewardInfo(bool) override { return reward; }
  std::shared_ptr<GetRewardInfo> GetActivityUnclaimedRewardInfo(mc::ActivityId) override { return reward; }

  std::shared_ptr<ActivityDetailSaveData> detail;
  std::shared_ptr<Vosk::UIExecutor> endPanel;
  std::shared_ptr<std::vector<int32_t>> rewardIds = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{4});
  std::shared_ptr<GetRewardInfo> reward = std::make_shared<GetRewardInfo>();

 private:
  Calls& log_;
};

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
  std::shared_ptr<RoleCollectionSaveData> GetRoleCollectionDetail(mc::RoleType role) override {
    log_.push_back("GetRoleCollectionDetail " + Name(role));
    return nullptr;
  }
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
  void SaveData() override { log_.push_back("StoreSaveData " + N(StoreRecordData->ADTIMES_ALL)); }

 private:
  Calls& log_;
};

class ForedeckLog : public Foredeck {
  SYS_TYPE(ForedeckLog, "Test.ForedeckLog", Foredeck)
 public:
  void FocusActivity(std::function<void()> done) override {
    ++focuses;
    hadCallback = static_cast<bool>(done);
  }
  int32_t focuses = 0;
  bool hadCallback = true;
};

// The singleton building manager: answers the foredeck (and any placed building) by id.
class Buildings : public BuildingManager {
 public:
  Building* GetBuilding(mc::BuildingType, int32_t id, bool) const override {
    for (Building* b : placed)
      if (b->bId == id) return b;
    return nullptr;
  }
  std::vector<Building*> placed;
};

struct Row {
  const char* name;
  int32_t id;
  sys::Args args;
  Calls expected;
  // What the call left behind where no double records it (empty: nothing to read).
  std::function<std::string(MaroviaSaveModel&)> probe = {};
  std::string probed = {};
};

Rect R(const std::string& name) {
  auto* go = engine::GameObject::Create(name);
  return Rect(go->AddComponent<engine::RectTransform>());
}

class ModuleMessageTableTest : public SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    auto buildings = std::make_shared<Buildings>();
    buildings_ = buildings.get();
    sys::Singleton<BuildingManager>::Replace(buildings);
    moreServices = [this](SaveScope& s) {
      s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
      s.Register<TutorialManager>(std::make_shared<TutorialLog>(log)).As<Vosk::IExecutor>();
      s.Register<TrackManager>(std::make_shared<TrackLog>(log)).As<Vosk::IExecutor>();
      s.Register<ActivityCarouselManager>(rotation).As<Vosk::IExecutor>();
      s.Register<MainPanelManager>(std::make_shared<EntriesLog>(log)).As<Vosk::IExecutor>();
      s.Register<MissionManager>(std::make_shared<MissionsLog>(log)).As<Vosk::IExecutor>();
      s.Register<LeaderboardSimulateManager>(std::make_shared<RaceLog>(log)).As<Vosk::IExecutor>();
      s.Register<RoleCollectionManager>(roles).As<Vosk::IExecutor>();
      s.Register<StoreManager>(store).As<Vosk::IExecutor>();
      s.Register<UserManager>(user).As<Vosk::IExecutor>();
      s.Register<ModifierExecutor>(modifier).As<Vosk::IExecutor>();
      s.Register<SolicitingManager>(soliciting).As<Vosk::IExecutor>();
      Panel<InterstitialGiftUIExecutor>(s, "InterstitialGift");
      Panel<ToastUIExecutor>(s, "Toast");
      Panel<GetRewardUIExecutor>(s, "GetReward");
      Panel<CoinAnimUIExecutor>(s, "CoinAnim");
      Panel<JigsawPuzzleEventExecutor>(s, "JigsawPuzzleEvent");
      Panel<FourStarsDetailsUIExecutor>(s, "FourStarsDetails");
      Panel<NewRolePanelExecutor>(s, "NewRole");
      Panel<AssuresUIExecutor>(s, "Assures");
      Panel<PortExecutor>(s, "Port");
      Panel<ShopPanelUIExecutor>(s, "Shop");
      Panel<NotEnoughDiamondExecutor>(s, "NotEnoughDiamond");
      Panel<DiyUIExecutor>(s, "Diy");
    };
  }
  template <class T>
  void Panel(SaveScope& s, const std::string& name) {
    s.Register<T>(std::make_shared<ShowLog<T>>(log, name)).template As<Vosk::IExecutor>();
  }
  // A fresh game and a module whose messages reach this scope.
  MaroviaModule& Start() {
    Boot();
    module = std::make_shared<MaroviaModule>();
    module->SetServiceScope(scope.get());
    log.clear();
    return *module;
  }

  Calls log;
  Buildings* buildings_ = nullptr;
  std::shared_ptr<HudLog> hud = std::make_shared<HudLog>(log);
  std::shared_ptr<RotationLog> rotation = std::make_shared<RotationLog>(log);
  std::shared_ptr<RolesLog> roles = std::make_shared<RolesLog>(log);
  std::shared_ptr<StoreLog> store = std::make_shared<StoreLog>(log);
  std::shared_ptr<UserManager> user = std::make_shared<UserManager>();
  std::shared_ptr<ModifierExecutor> modifier = std::make_shared<ModifierExecutor>();
  std::shared_ptr<SolicitingManager> soliciting = std::make_shared<SolicitingManager>();
  std::shared_ptr<MaroviaModule> module;
};

std::string CoinOf(MaroviaSaveModel& m) { return N(m.GetCoin().ToInt32()); }

TEST_F(ModuleMessageTableTest, EveryCommandReachesItsServiceWithItsArguments) {
  using APT = mc::AddPropertyType;
  using A = mc::ActivityId;
  auto listener = std::make_shared<PropertyChangedAction>([](mc::PropertyType, mc::PropertyChange) {});
  auto params = std::make_shared<TrackParametersPtr::element_type>();
  params->Set("a", std::any(1));
  auto saved = [this](const char* key) {
    return [this, key](MaroviaSaveModel&) { return std::string(std::filesystem::exists(FileOf(key)) ? "saved" : "not saved"); };
  };
  const std::vector<Row> rows = {
      // The save model and its currencies.
      {"save the property record", C::MSG_Core_Save_PropertySaveData, {}, {}, saved(PropertySaveData::SaveKey), "saved"},
      {"save the grid record", C::MSG_Core_SaveOpenGridActivityData, {}, {}, saved(OpenGridActivityData::SaveKey), "saved"},
      {"save the race record", C::MSG_Core_Save_LeaderboardSaveData, {}, {}, saved(LeaderboardSaveData::SaveKey), "saved"},
      {"save the sort record", C::MSG_Core_Save_PuzzleMatchSaveData, {}, {}, saved(PuzzleMatchData::SaveKey), "saved"},
      {"save the jigsaw record", C::MSG_Core_Save_JigsawPuzzleSaveData, {}, {}, saved(JigsawPuzzleSaveData::SaveKey), "saved"},
      {"save the boards", C::MSG_Core_Save_BuildingMergeSaveData, {}, {}, saved(BuildingMergeData::SaveKey), "saved"},
      {"save the rotation", C::MSG_Core_Save_ActivityCarouselData, {}, {}, saved(ActivityCarouselSaveData::SaveKey), "saved"},
      {"save the tutorials", C::MSG_Core_Save_TutorialData, {}, {}, saved(TutorialData::SaveKey), "saved"},
      {"coins", C::MSG_Core_AddCoin, sys::MakeArgs(5, APT::Task, true), {"HUD RefreshCoinText", "HUD ShowPortBuildBtnTagTips"},
       [](MaroviaSaveModel& m) { return CoinOf(m); }, "5"},
      {"diamonds", C::MSG_Core_AddDiamond, sys::MakeArgs(7, APT::Task, false), {},
       [](MaroviaSaveModel& m) { return N(m.PropertySaveData->Diamond); }, "7"},
      {"diamonds spent", C::MSG_Core_ReduceDiamond, sys::MakeArgs(3), {"AdjustEvent ", "AdjustEvent "},
       [](MaroviaSaveModel& m) { return N(m.PropertySaveData->Diamond); }, "-3"},
      {"certificates", C::MSG_Core_AddEmployeeCertificate, sys::MakeArgs(4, APT::Task), {},
       [](MaroviaSaveModel& m) { return N(m.PropertySaveData->EmployeeCertificate); }, "4"},
      {"fuel beyond the tank", C::MSG_Core_AddOil, sys::MakeArgs(9, APT::Task, true), {},
       [](MaroviaSaveModel& m) { return N(m.PropertySaveData->Oil); }, "9"},
      {"invest points", C::MSG_Core_Add_Invest, sys::MakeArgs(6, APT::Task), {"HUD ShowPortBuildBtnTagTips"},
       [](MaroviaSaveModel& m) { return N(m.PropertySaveData->Invest); }, "6"},
      {"shovels", C::MSG_Core_AddShovel, sys::MakeArgs(4), {},
       [](MaroviaSaveModel& m) { return N(m.OpenGridActivityData->ShovelNum); }, "4"},
      {"shovels used", C::MSG_Core_ReduceShovel, sys::MakeArgs(1), {},
       [](MaroviaSaveModel& m) { return N(m.OpenGridActivityData->UseShovelCount); }, "1"},
      {"bottles", C::MSG_Core_Save_AddBottleData, sys::MakeArgs(5), {},
       [](MaroviaSaveModel& m) { return N(m.PuzzleMatchData->BottleNum); }, "5"},
      {"bottles used", C::MSG_Core_Save_ReduceBottleData, sys::MakeArgs(2), {},
       [](MaroviaSaveModel& m) { return N(m.PuzzleMatchData->BottleNum); }, "-2"},
      {"props cleared", C::MSG_Core_Clear_ActivityPropNum, sys::MakeArgs(A::GridBasedGame), {},
       [](MaroviaSaveModel& m) { return N(m.OpenGridActivityData->ShovelNum); }, "0"},
      {"listen to currency changes", C::MSG_Core_ListenPropertyChanged, sys::MakeArgs(listener), {}, {}, ""},
      {"stop listening", C::MSG_Core_RemovePropertyChanged, sys::MakeArgs(listener), {}, {}, ""},
      {"the shop's advert count", C::MSG_Core_Set_StoreRecordData_AdTimes, {}, {"StoreSaveData 1"}, {}, ""},

      // Panels and the HUD.
      {"interstitial offer", C::MSG_Core_Show_InterstitialGift, {}, {"show InterstitialGift 0"}},
      {"gift list", C::MSG_Core_RefreshGiftList, {}, {"HUD RefreshGiftList"}},
      {"toast", C::MSG_Core_Show_Toast, sys::MakeArgs(std::string("hi")), {"show Toast 1"}},
      {"reward panel", C::MSG_Core_Show_GetRewardPanel, sys::MakeArgs(std::make_shared<GetRewardInfo>()), {"show GetReward 1"}},
      {"HUD content", C::MSG_Core_Show_MainPanel_Content, sys::MakeArgs(false), {"HUD ShowContent false"}},
      {"jigsaw event", C::MSG_Core_ShowJigsawPuzzleEventPanel, {}, {"show JigsawPuzzleEvent 0"}},
      {"role details", C::MSG_Core_ShowIllustratedDetailsPanel, sys::MakeArgs(mc::RoleType::None),
       {"GetRoleCollectionDetail None", "show FourStarsDetails 1"}},
      {"new roles", C::MSG_Core_Replenish_SpecialVisitorUI, sys::MakeArgs(std::make_shared<NewRoleInfoList>()), {"show NewRole 1"}},
      {"activity prop flight", C::MSG_Core_ShowActivityPropertyAnimA,
       sys::MakeArgs(engine::Vector3(), TransformRef(), mc::GoodsType::diamond), {"show CoinAnim 3"}},
      {"shop", C::MSG_Core_ShowShopPanel, sys::MakeArgs(mc::GoodsType::diamond), {"show Shop 1"}},
      {"not enough diamonds", C::MSG_Core_ShowDiamonNotEnough, {}, {"show NotEnoughDiamond 0"}},
      {"entry buttons", C::MSG_Core_RefreshGroupsActivity, {}, {"RefreshGroupsActivity false"}},

      // Activities and adverts.
      {"rewarded video", C::MSG_Core_IncentiveVideo_Complete, {}, {"SetIncentiveVideoCount", "AddLeaderboardAdCount"}},
      {"enter", C::MSG_Core_Enter_Activity, sys::MakeArgs(A::PuzzleMatch), {"EnterActivity PuzzleMatch false"}},
      {"end", C::MSG_Core_End_Activity, sys::MakeArgs(A::Leaderboard, true),
       {"EndActivity Leaderboard true false", "HUD ShowActivityEventConAnima"}},
      {"reward claimed", C::MSG_Core_ActivityRewardClaimed, sys::MakeArgs(A::JigsawPuzzle), {"ActivityRewardClaimed JigsawPuzzle"}},

      // Activity tutorials, one to one.
      {"grid 1", C::MSG_Core_OpenGridStartTutMode, sys::MakeArgs(R("a")), {"StartActivityOpenGrid a"}},
      {"grid 2", C::MSG_Core_OpenGridTutMode2, sys::MakeArgs(R("a")), {"ActivityOpenGrid2 a"}},
      {"grid 3", C::MSG_Core_OpenGridTutMode3, {}, {"ActivityOpenGrid3"}},
      {"grid 4", C::MSG_Core_OpenGridTutMode4, sys::MakeArgs(R("a")), {"ActivityOpenGrid4 a"}},
      {"grid 5", C::MSG_Core_OpenGridTutMode5, sys::MakeArgs(R("a")), {"ActivityOpenGrid5 a"}},
      {"grid 6", C::MSG_Core_OpenGridTutMode6, sys::MakeArgs(R("a")), {"ActivityOpenGrid6 a"}},
      {"grid 7", C::MSG_Core_OpenGridTutMode7, {}, {"ActivityOpenGrid7"}},
      {"sort 1", C::MSG_Core_PuzzleMatchStartTutMode, sys::MakeArgs(R("a")), {"StartActivityPuzzleMatch a"}},
      {"sort 2", C::MSG_Core_PuzzleMatchTutMode2, {}, {"ActivityPuzzleMatch2"}},
      {"sort 3", C::MSG_Core_PuzzleMatchTutMode3, sys::MakeArgs(R("a"), R("b")), {"ActivityPuzzleMatch3 a b"}},
      {"sort 4", C::MSG_Core_PuzzleMatchTutMode4, sys::MakeArgs(R("a"), R("b")), {"ActivityPuzzleMatch4 a b"}},
      {"sort 5", C::MSG_Core_PuzzleMatchTutMode5, sys::MakeArgs(R("a"), R("b")), {"ActivityPuzzleMatch5 a b"}},
      {"sort 6", C::MSG_Core_PuzzleMatchTutMode6, {}, {"ActivityPuzzleMatch6"}},
      {"sort 7", C::MSG_Core_PuzzleMatchTutMode7, sys::MakeArgs(R("a")), {"ActivityPuzzleMatch7 a"}},
      {"sort 8", C::MSG_Core_PuzzleMatchTutMode8, sys::MakeArgs(R("a")), {"ActivityPuzzleMatch8 a"}},
      {"sort 9", C::MSG_Core_PuzzleMatchTutMode9, {}, {"ActivityPuzzleMatch9"}},
      {"race", C::MSG_Core_Tut_Leaderboard_Step1,
       sys::MakeArgs(engine::Ref<engine::Component>(), TransformRef(engine::GameObject::Create("ship")->transform()), R("end"),
                     BigNum(1200), R("chest"), R("rule"), std::function<void()>([] {})),
       {"Leaderboard ship 1200 end chest rule"}},
      {"hide text", C::MSG_Core_HideActivityTutorialText, {}, {"HideActivityTutorialText"}},

      // Analytics.
      {"event", C::MSG_Core_Track_TrackEvent, sys::MakeArgs(std::string("k"), params), {"TrackEvent k 1"}},
      {"user property", C::MSG_Core_Track_SetUserProperty, sys::MakeArgs(std::string("k"), 3), {"SetUserProperty k 3"}},
      {"user event", C::MSG_Core_Track_AdjustUserEvent, sys::MakeArgs(std::string("k")), {"AdjustUserEvent k"}},
      {"revenue", C::MSG_Core_Track_AdjustUserEventWithRevenue, sys::MakeArgs(std::string("1.99"), std::string("k")),
       {"AdjustUserEventWithRevenue 1.99 k"}},
      {"attribution", C::MSG_Core_Track_AdjustEvent, sys::MakeArgs(std::string("k")), {"AdjustEvent k"}},
      {"analytics save", C::MSG_Core_Track_SaveData, {}, {"SaveData"}},
      {"guide", C::MSG_Core_Track_Guide, sys::MakeArgs(mc::TutMode::Plot), {"Guide Plot"}},
      {"resource use", C::MSG_Core_Track_ResUse,
       sys::MakeArgs(mc::PropertyType::Diamond, static_cast<mc::UsePropertyType>(1), 8),
       {"ResUse Diamond " + Name(static_cast<mc::UsePropertyType>(1)) + " 8 0 0"}},
      {"price", C::MSG_Core_Track_PayAndVideoPrice, sys::MakeArgs(2.5), {"PayAndVideoPrice 2.500000"}},
      {"attribution CN", C::MSG_Core_Track_AdjustEvent_CN, sys::MakeArgs(std::string("k")), {"AdjustEvent_CN k"}},
      {"user event CN", C::MSG_Core_Track_AdjustUserEvent_CN, sys::MakeArgs(std::string("k")), {"AdjustUserEvent_CN k"}},

      // Ids that name nothing in this operation.
      {"a query id", C::MSG_Core_Read_PropertySaveData, {}, {}},
      {"the race's third step", C::MSG_Core_Tut_Leaderboard_Step3, {}, {}},
      {"an unknown id", 4242, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " (" + N(row.id) + ")");
    MaroviaModule& m = Start();
    MaroviaSaveModel& model = Model();
    model.PropertySaveData->Coin = BigNum(0);
    model.PropertySaveData->Diamond = model.PropertySaveData->Oil = model.PropertySaveData->EmployeeCertificate = 0;
    model.PropertySaveData->Invest = 0;
    model.OpenGridActivityData->ShovelNum = 0;
    model.PuzzleMatchData->BottleNum = 0;
    std::filesystem::remove_all(SaveFolder());
    m.Invoke(row.id, row.args);
    EXPECT_EQ(log, row.expected);
    if (row.probe) {
      EXPECT_EQ(row.probe(model), row.probed);
    }
  }
}

TEST_F(ModuleMessageTableTest, ACurrencyListenerIsRemovedByIdentity) {
  MaroviaModule& m = Start();
  int32_t heard = 0;
  auto listener = std::make_shared<PropertyChangedAction>([&](mc::PropertyType, mc::PropertyChange) { ++heard; });
  m.Invoke(C::MSG_Core_ListenPropertyChanged, sys::MakeArgs(listener));
  m.Invoke(C::MSG_Core_ListenPropertyChanged, sys::MakeArgs(listener));  // the same action once
  m.Invoke(C::MSG_Core_ListenPropertyChanged, sys::MakeArgs(PropertyChangedActionPtr()));
  Model().AddDiamond(1, mc::AddPropertyType::Task, false, "");
  EXPECT_EQ(heard, 1);
  auto other = std::make_shared<PropertyChangedAction>(*listener);  // equal, but another action
  m.Invoke(C::MSG_Core_RemovePropertyChanged, sys::MakeArgs(other));
  Model().AddDiamond(1, mc::AddPropertyType::Task, false, "");
  EXPECT_EQ(heard, 2);
  m.Invoke(C::MSG_Core_RemovePropertyChanged, sys::MakeArgs(listener));
  Model().AddDiamond(1, mc::AddPropertyType::Task, false, "");
  EXPECT_EQ(heard, 2);
}

TEST_F(ModuleMessageTableTest, GameStateAndPopUpQueueMessagesReachTheirSingletons) {
  MaroviaModule& m = Start();
  m.Invoke(C::MSG_Core_Pause_Game, sys::MakeArgs(std::string("ads")));
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "ads");
  m.Invoke(C::MSG_Core_Resume_Game, sys::MakeArgs(std::string("ads")));
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
  m.Invoke(C::MSG_Core_Force_Pause_Game, sys::MakeArgs(std::string("tool")));
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "tool");
  m.Invoke(C::MSG_Core_Force_Resume_Game, {});
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");

  std::shared_ptr<Vosk::UIExecutor> panel = scope->GetShared<ShopPanelUIExecutor>(false);
  std::shared_ptr<Vosk::UIExecutor> port = scope->GetShared<PortExecutor>(false);
  m.Invoke(C::MSG_Core_AddPopData, sys::MakeArgs(Vosk::PanelPopData{panel, {}}, false));
  ASSERT_EQ(AutoPopLayerManger::I().PopDataList().size(), 1u);
  auto list = std::make_shared<PanelPopDataList>(PanelPopDataList{Vosk::PanelPopData{port, {}}});
  m.Invoke(C::MSG_Core_InsertPopDatasAtFirst, sys::MakeArgs(list));
  ASSERT_EQ(AutoPopLayerManger::I().PopDataList().size(), 2u);
  EXPECT_EQ(AutoPopLayerManger::I().PopDataList()[0].Executor.lock(), port);
  m.Invoke(C::MSG_Core_Pause_AutoPopPanel, {});
  EXPECT_TRUE(AutoPopLayerManger::I().IsPausePop());
}

TEST_F(ModuleMessageTableTest, CoinsDiamondsAndFuelFlyToTheirHudCounter) {
  const struct {
    mc::GoodsType goods;
    bool hudHasTarget;
    Calls expected;
  } cases[] = {
      {mc::GoodsType::coin, true, {"HUD asked GetCoinIcon", "show CoinAnim 3"}},
      {mc::GoodsType::diamond, true, {"HUD asked GetDiamondIcon", "show CoinAnim 3"}},
      {mc::GoodsType::Oil, true, {"HUD asked GetOilRect", "show CoinAnim 3"}},
      {mc::GoodsType::Exp, true, {}},
      {mc::GoodsType::coin, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.goods) + (c.hudHasTarget ? "" : " without a target"));
    MaroviaModule& m = Start();
    hud->withTargets = c.hudHasTarget;
    m.Invoke(C::MSG_Core_Send_CoinAnimaPanel, sys::MakeArgs(engine::Vector3(1, 2, 0), c.goods));
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(ModuleMessageTableTest, LeavingAnActivityEndsItOnlyWhenFinished) {
  const struct {
    const char* name;
    bool hasRecord;
    mc::ActivityDetailStatus status;
    Calls expected;
  } cases[] = {
      {"finished", true, mc::ActivityDetailStatus::Finish,
       {"HUD ShowContent true", "RefreshAllActivityEntryPropNum", "CreateActivityEndPopData GridBasedGame",
        "EndActivity GridBasedGame false false", "show Shop 0"}},
      {"still open", true, mc::ActivityDetailStatus::Open, {"HUD ShowContent true", "RefreshAllActivityEntryPropNum"}},
      {"no record", false, mc::ActivityDetailStatus::Finish, {"HUD ShowContent true", "RefreshAllActivityEntryPropNum"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MaroviaModule& m = Start();
    sys::Singleton<AutoPopLayerManger>::Replace(std::make_shared<AutoPopLayerManger>());
    rotation->InActivityPage = true;
    rotation->endPanel = scope->GetShared<ShopPanelUIExecutor>(false);
    rotation->detail.reset();
    if (c.hasRecord) {
      rotation->detail = std::make_shared<ActivityDetailSaveData>();
      rotation->detail->Id = mc::ActivityId::GridBasedGame;
      rotation->detail->Status = c.status;
    }
    Model().OpenGridActivityData->ShovelNum = 3;
    m.Invoke(C::MSG_Core_Exit_Activity, sys::MakeArgs(mc::ActivityId::GridBasedGame));
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(rotation->InActivityPage);
    // The end panel went to the head of the queue, which the exit starts.
    const bool ended = c.expected.size() > 2;
    EXPECT_EQ(Model().OpenGridActivityData->ShovelNum, ended ? 0 : 3);
  }
}

TEST_F(ModuleMessageTableTest, FocusReachesOnlyExistingBuildingsAndOpensOnRequest) {
  MaroviaModule& m = Start();
  m.Invoke(C::MSG_Core_FocusBuilding, sys::MakeArgs(101, true));  // no building: nothing
  EXPECT_EQ(log, Calls{});

  BuildingConfig row;
  row.Id = Foredeck::Id;
  scope->assets->BuildingInfoDic.Add(row.Id, std::make_shared<const BuildingConfig>(row));
  buildings_->Init(nullptr, scope.get(), nullptr);
  // A completed building with its option view on the ship body: focused, and opened on request.
  BuildingConfig room;
  room.Id = 101;
  scope->assets->BuildingInfoDic.Add(room.Id, std::make_shared<const BuildingConfig>(room));
  buildings_->Init(nullptr, scope.get(), nullptr);
  auto* building = engine::GameObject::Create("Room")->AddComponent<Building>();
  building->bId = 101;
  buildings_->placed.push_back(building);
  auto* body = engine::GameObject::Create("Body")->AddComponent<MaroviaBodyCtrl>();
  auto* view = engine::GameObject::Create("View")->AddComponent<BuildingOptionView>();
  body->BuildingOptionViewDic.Set(101, engine::Ref<BuildingOptionView>(view));
  MaroviaManager::I().Init(body, nullptr);
  m.Invoke(C::MSG_Core_FocusBuilding, sys::MakeArgs(101, false));
  EXPECT_EQ(log, Calls{});
  m.Invoke(C::MSG_Core_FocusBuilding, sys::MakeArgs(101, true));
  EXPECT_EQ(log, (Calls{"show Diy 0", "Diy message 2 2"}));

  auto* foredeck = engine::GameObject::Create("Foredeck")->AddComponent<ForedeckLog>();
  foredeck->bId = Foredeck::Id;
  buildings_->placed.push_back(foredeck);
  m.Invoke(C::MSG_Core_FocusActivity, {});
  EXPECT_EQ(foredeck->focuses, 1);
  EXPECT_FALSE(foredeck->hadCallback);
}

TEST_F(ModuleMessageTableTest, TheAssurancePanelOpensOnlyAtTheWharf) {
  const struct {
    bool atWharf;
    PortType endPort;
    Calls expected;
  } cases[] = {
      {true, PortType::Miami, {"show Assures 0"}},
      {true, PortType::None, {"show Port 0"}},
      {false, PortType::Miami, {}},
  };
  for (const auto& c : cases) {
    MaroviaModule& m = Start();
    Model().SailingSaveData->IsAtWharf = c.atWharf;
    Model().SailingSaveData->EndPort = c.endPort;
    m.Invoke(C::MSG_Core_ShowAssuresPanel, {});
    EXPECT_EQ(log, c.expected) << c.atWharf << " " << Name(c.endPort);
  }
}

TEST_F(ModuleMessageTableTest, EveryQueryAnswersTheLiveRecordOrItsValue) {
  MaroviaModule& m = Start();
  MaroviaSaveModel& model = Model();
  auto same = [&](int32_t id, const auto& expected, sys::Args args = {}) {
    using T = std::decay_t<decltype(expected)>;
    std::any answer = m.InvokeReturn(id, std::any(), args);
    ASSERT_TRUE(answer.has_value()) << id;
    EXPECT_EQ(sys::Unbox<T>(answer), expected) << id;
  };
  same(C::MSG_Core_Read_PropertySaveData, model.PropertySaveData);
  same(C::MSG_Core_Read_UserSettings, model.UserSettings);
  same(C::MSG_Core_Read_ModifierInfo, modifier->ModifierInfo);
  same(C::MSG_Core_Read_StoreRecordData, store->StoreRecordData);
  same(C::MSG_Core_ReadOpenGridActivityData, model.OpenGridActivityData);
  same(C::MSG_Core_Read_LeaderboardSaveData, model.LeaderboardSaveData);
  same(C::MSG_Core_Read_UserData, user->UserData);
  same(C::MSG_Core_Read_PuzzleMatchSaveData, model.PuzzleMatchData);
  same(C::MSG_Core_Read_JigsawPuzzleSaveData, model.JigsawPuzzleSaveData);
  same(C::MSG_Core_Read_BuildingMergeSaveData, model.BuildingMergeData);
  same(C::MSG_Core_Read_CurLvInfo, model.CurLvInfo());
  same(C::MSG_Core_Read_TutorialData, model.TutorialData);
  ASSERT_NE(model.CurLvInfo(), nullptr);

  // Values.
  same(C::MSG_Core_IsUnlockGift, false);
  same(C::MSG_Core_Read_InterstitialGiftIsTopUp, false);
  scope->Get<TutorialManager>(false)->CurMode = mc::TutMode::Plot;
  scope->Get<TutorialManager>(false)->CurStep = 4;
  same(C::MSG_Core_Read_TutMode, mc::TutMode::Plot);
  same(C::MSG_Core_Read_CurStep, 4);
  same(C::MSG_Core_Read_GameTimeForMinute, user->GameTimeForMinute());
  model.MaroviaSkinSaveData->CurSkin = mc::MaroviaSkinType::Frog;
  same(C::MSG_Core_Read_CurMaroviaSkinType, mc::MaroviaSkinType::Frog);
  model.ActivityCarouselSaveData->AddRound(mc::ActivityId::Leaderboard);
  same(C::MSG_Core_Read_ActivityCarouselRound, 1, sys::MakeArgs(mc::ActivityId::Leaderboard));
  same(C::MSG_Core_Get_IsActivityRewardUnclaimed, true, sys::MakeArgs(mc::ActivityId::Leaderboard));
  same(C::MSG_Core_Get_HadPropUnused, true, sys::MakeArgs(mc::ActivityId::PuzzleMatch));
  same(C::MSG_Core_Get_RemainingPropsNum, 50, sys::MakeArgs(mc::ActivityId::JigsawPuzzle));
  same(C::MSG_Core_Get_JigsawPuzzleRewardCoin, 5, sys::MakeArgs(2.5f));
  model.SolicitingSaveData->UnlockRoleTypes.push_back(static_cast<mc::RoleType>(3));
  same(C::MSG_Core_Get_IsRoleUnlocked, true, sys::MakeArgs(static_cast<mc::RoleType>(3)));
  same(C::MSG_Core_Get_IsRoleUnlocked, false, sys::MakeArgs(static_cast<mc::RoleType>(4)));
  same(C::MSG_Core_Read_ActivityCarouselRole, mc::RoleType::None, sys::MakeArgs(mc::ActivityId::Leaderboard));
  buildings_->Init(nullptr, scope.get(), nullptr);
  same(C::MSG_Core_Get_RwardCoinNumToInt,
       static_cast<int32_t>(std::ceil(static_cast<float>(model.CurLvInfo()->BasicReward) * 1.5f)), sys::MakeArgs(1.5f));

  // The assets manager's tables are the live containers.
  same(C::MSG_Core_Read_JigsawPuzzleRewardConfigDic, &std::as_const(scope->assets->JigsawPuzzleRewardConfigDic));
  same(C::MSG_Core_Read_GridRewardConfigDic, &std::as_const(scope->assets->OpenBoxRewards));
  same(C::MSG_Core_Read_MergeRewardConfigDic, &std::as_const(scope->assets->MergeRewardConfigs));
  same(C::MSG_Core_Read_AIName, std::string(), sys::MakeArgs(7));

  // Activities and roles.
  same(C::MSG_Core_Read_ActivityDetailSaveData, rotation->detail, sys::MakeArgs(mc::ActivityId::Leaderboard));
  same(C::MSG_Core_Convert_Activity_RemainingTimeStr, std::string("90s"), sys::MakeArgs(sys::TimeSpan::FromSeconds(90)));
  same(C::MSG_Core_Get_GetJigsawPuzzleRewardIds, rotation->rewardIds);
  same(C::MSG_Core_Get_JigsawPuzzleUnclaimedRewardInfo, rotation->reward, sys::MakeArgs(true));
  same(C::MSG_Core_Get_ActivityUnclaimedRewardInfo, rotation->reward, sys::MakeArgs(mc::ActivityId::PuzzleMatch));
  same(C::MSG_Core_AddRoleShred, roles->info, sys::MakeArgs(mc::RoleType::None, 2, mc::AddPropertyType::Task));
  EXPECT_EQ(log.back(), "AddRoleShred None 2 Task true None");
  same(C::MSG_Core_Get_GetRewardUIExecutor,
       UIExecutorPtr(scope->GetShared<GetRewardUIExecutor>(false)));
  same(C::MSG_Core_Get_NewRolePanelExecutor, UIExecutorPtr(scope->GetShared<NewRolePanelExecutor>(false)));
  auto roles = std::make_shared<RoleTypeList>(RoleTypeList{mc::RoleType::None});
  auto added = sys::Unbox<NewRoleInfoListPtr>(m.InvokeReturn(C::MSG_Core_Replenish_SpecialVisitorData, {}, sys::MakeArgs(roles)));
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->empty());

  // Ids without a query answer null.
  for (int32_t id : {C::MSG_Core_AddCoin, C::MSG_Core_Tut_Leaderboard_Step3, 4242})
    EXPECT_FALSE(m.InvokeReturn(id, std::any(7), {}).has_value()) << id;
}

TEST_F(ModuleMessageTableTest, WithoutItsServicesARequestIsLoggedAndIgnored) {
  MaroviaModule lonely;  // never entered: no game scope
  lonely.Invoke(C::MSG_Core_AddCoin, sys::MakeArgs(5, mc::AddPropertyType::Task, true));
  lonely.Invoke(C::MSG_Core_Show_Toast, sys::MakeArgs(std::string("hi")));
  lonely.Invoke(C::MSG_Core_Track_Guide, sys::MakeArgs(mc::TutMode::Plot));
  lonely.Invoke(C::MSG_Core_Exit_Activity, sys::MakeArgs(mc::ActivityId::PuzzleMatch));
  EXPECT_FALSE(lonely.InvokeReturn(C::MSG_Core_Read_PropertySaveData, std::any(), {}).has_value());
  EXPECT_FALSE(lonely.InvokeReturn(C::MSG_Core_Read_GameTimeForMinute, std::any(), {}).has_value());
  EXPECT_FALSE(lonely.InvokeReturn(C::MSG_Core_Get_GetRewardUIExecutor, std::any(), {}).has_value());
  EXPECT_TRUE(engine::Debug::CapturedContains("Module message 2 ignored: MaroviaSaveModel is not available"));
  EXPECT_TRUE(engine::Debug::CapturedContains("Module message 1006 ignored"));
}

}  // namespace
}  // namespace savetest
