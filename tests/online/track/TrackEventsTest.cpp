// Each event operation: the event key and its parameters in order (before the common ones).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/bridges/Pexo.h"
#include "common/records/SavedRecords.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "online/track/TrackManager.h"
#include "platform/sim/SimRuntime.h"
#include "platform/sim/StagioSdkSim.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;
using platform::StagioSdkSim;

// Fixture with a scope that registers just the storage system and the track manager. No save model
// or account is registered beside them, so the operations are checked by their own parameters
// alone.
class TrackEventsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Brisel::Pexo::Pexo::Instance();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      s.Register(std::make_shared<TrackManager>()).As<Vosk::IExecutor>();
    });
    // The scope owns the manager; this raw pointer is good until TearDown disposes the scope.
    track = scope->Get<TrackManager>(false);
  }
  void TearDown() override {
    // Dispose ends the scope's members explicitly, since reset drops this one reference only. Both
    // come before the threads are joined and the base fixture is torn down, so the manager does
    // not outlive the world it was started in.
    scope->Dispose();
    scope.reset();
    platform::SimRuntime::I().JoinThreads();
    WorldTest::TearDown();
  }
  // "key: name=value name=value" of each event sent by `act`, without the common parameters.
  static std::vector<std::string> SentBy(const std::function<void()>& act) {
    // Drops what start-up or an earlier case recorded, so the result holds the events of `act`
    // alone.
    StagioSdkSim::Get().Data().events.clear();
    act();
    std::vector<std::string> out;
    for (const auto& e : StagioSdkSim::Get().Data().events) {
      std::string text = e.key + ":";
      // An event sent without parameters has an empty text, which is not valid JSON to parse, so
      // it is read as an empty object.
      const sys::Json json = e.json.empty() ? sys::Json::object() : sys::Json::parse(e.json);
      for (auto it = json.begin(); it != json.end(); ++it) {
        // The common parameters would repeat in each expected line. An operation that set "stars"
        // or "uid" itself would not show here either.
        if (it.key() == "stars" || it.key() == "uid") continue;
        // Texts are written bare and other values as JSON, so the number 102001 and the text
        // "102001" look the same: these expectations fix names, order and values, but not whether
        // a value was sent as text or number.
        text += " " + it.key() + "=" + (it->is_string() ? it->get<std::string>() : it->dump());
      }
      // Without parameters the line ends at the colon, as in "pay_cancel:". An operation that
      // sends nothing gives no line at all, which is an empty vector.
      out.push_back(text);
    }
    return out;
  }

  std::shared_ptr<vosktest::RootScope> scope;
  TrackManager* track = nullptr;
};

// Runs a table of calls against one manager. The expected parameters are not alphabetical
// ("target_key" comes before "flags"), so a change in the order of setting them fails the test
// even when the values stay right.
TEST_F(TrackEventsTest, EachOperationSendsItsKeyAndParametersInOrder) {
  // The lambdas capture these two records by reference, so they have to stay alive and unchanged
  // until the loop below has run.
  BuildingSaveData building;
  building.Id = 102001;
  building.Level = 4;
  MissionConfig daily;
  daily.Id = 31;
  struct Case {
    const char* name;
    std::function<void(TrackManager&)> act;
    std::vector<std::string> sent;
  };
  // Rows worth knowing before a change: the building id 200000 sends no DIY unlock;
  // EvaluateQv(true, 5) reports "cancel" with levels=0, not the 5; a cancelled login carries no
  // login_type, and one with an unknown account sends nothing; NotEnough for diamonds has no
  // flags. In the pass events 1 becomes "pay" and 0 becomes "free", and the first argument of
  // TimePassCardTrackEvent, 5, does not appear. ChristmascampScore turns 2 into "B".
  const Case cases[] = {
      {"SpecialEventAD", [](TrackManager& t) { t.SpecialEventAD(7); }, {"unlock: target_key=special_event target_id=7 flags=ad"}},
      {"SpecialEventIncomplete", [](TrackManager& t) { t.SpecialEventIncomplete(8); },
       {"unlock: target_key=special_event target_id=8 flags=incomplete"}},
      {"BuildingLvUp", [&](TrackManager& t) { t.BuildingLvUp(BuildingUpgradeEntrance::Mission, building); },
       {"upgrade: target_key=levels_up target_id=102001 levels=4 flags=mission"}},
      {"UnlockBuild", [](TrackManager& t) { t.UnlockBuild("102003"); }, {"button_click: flags=unlock_build button_id=102003"}},
      {"EmployeeUnlock", [](TrackManager& t) { t.EmployeeUnlockOrLvUp(EmployeeType{}, 5, 1, true, false); },
       {"upgrade: target_key=unlock_employee target_id=5 levels=1"}},
      {"EmployeeLvUp", [](TrackManager& t) { t.EmployeeUnlockOrLvUp(EmployeeType{}, 5, 2, false, false); },
       {"upgrade: target_key=employee_lvup target_id=5 levels=2"}},
      {"DIYElecteStyle", [](TrackManager& t) { t.DIYElecteStyle("102001", "p1", 2); },
       {"counting: target_key=change_diy target_id=102001 diy_name=p1 diy_id=2"}},
      {"DIYItemUnlock", [](TrackManager& t) { t.DIYItemUnlock(102001, "p1", 3); },
       {"unlock: target_key=unlock_diy target_id=102001 diy_name=p1 diy_id=3"}},
      {"DIYItemUnlock foredeck", [](TrackManager& t) { t.DIYItemUnlock(200000, "p1", 3); }, {}},
      {"ADBtnShow", [](TrackManager& t) { t.ADBtnShow("mechanical", false); }, {"ad_btnshow: ad_id=mechanical flags=no_ad"}},
      {"NotEnough fuel", [](TrackManager& t) { t.NotEnough(mc::GoodsType::Oil, "ad"); },
       {"button_click: button_id=ad flags=stamina_pop"}},
      {"NotEnough coins", [](TrackManager& t) { t.NotEnough(mc::GoodsType::coin, "diamond"); },
       {"button_click: button_id=diamond flags=cash_pop"}},
      {"NotEnough diamonds", [](TrackManager& t) { t.NotEnough(mc::GoodsType::diamond, "store"); },
       {"button_click: button_id=store"}},
      {"Pay_Ok", [](TrackManager& t) { t.Pay_Ok("coin_pack", "o-1", 2); },
       {"pay_ok: item_id=coin_pack order_id=o-1 active_round=2"}},
      {"Pay_Cancel", [](TrackManager& t) { t.Pay_Cancel(); }, {"pay_cancel:"}},
      {"MissionComplete", [](TrackManager& t) { t.MissionComplete(12); }, {"mission: target_key=mission_receive mission_id=12"}},
      {"DailyMissionComplete", [&](TrackManager& t) { t.DailyMissionComplete(daily); },
       {"mission: target_key=mission_daily mission_id=31"}},
      {"MissionClose all", [](TrackManager& t) { t.MissionClose(-1, false); },
       {"mission: target_key=mission_close mission_id=-1 flags=allcompleted"}},
      {"IllustratedCollectEvent find", [](TrackManager& t) { t.IllustratedCollectEvent(IllustratedType::FindGoods, 3); },
       {"unlock: target_key=collection flags=find target_id=3"}},
      {"IllustratedCollectAllEvent find", [](TrackManager& t) { t.IllustratedCollectAllEvent(IllustratedType::FindGoods, 3); }, {}},
      {"PortEF", [](TrackManager& t) { t.PortEF(500002); }, {"counting: target_key=goto_port target_id=500002"}},
      {"PortUnlockEF", [](TrackManager& t) { t.PortUnlockEF(500002); }, {"counting: target_key=unlock_port target_id=500002"}},
      {"EvaluateQv cancel", [](TrackManager& t) { t.EvaluateQv(true, 5); },
       {"counting: target_key=evaluate target_id=cancel levels=0"}},
      {"GoSocialmedia empty", [](TrackManager& t) { t.GoSocialmedia(""); }, {}},
      {"Login cancelled", [](TrackManager& t) { t.Login(FirebaseExt::FirebaseAccount::Google, "login", "cancel"); },
       {"login: target_key=login target_id=login flags=cancel"}},
      {"Login Apple", [](TrackManager& t) { t.Login(FirebaseExt::FirebaseAccount::Apple, "login", "success"); },
       {"login: target_key=login target_id=login flags=success login_type=Apple"}},
      {"Login unknown", [](TrackManager& t) { t.Login(FirebaseExt::FirebaseAccount::Unknown, "login", "success"); }, {}},
      {"UploadDataBtnClick", [](TrackManager& t) { t.UploadDataBtnClick(); },
       {"login: target_key=login target_id=upload_button"}},
      {"DeleteData", [](TrackManager& t) { t.DeleteData("success"); }, {"login: target_key=login target_id=delete flags=success"}},
      {"Guide SecondSail", [](TrackManager& t) { t.Guide(mc::TutMode::SecondSail); }, {}},
      {"Guide Leaderboard", [](TrackManager& t) { t.Guide(mc::TutMode::Leaderboard); }, {}},
      {"Guide Plot", [](TrackManager& t) { t.Guide(mc::TutMode::Plot); }, {"guide: guide_evt_key=plot"}},
      {"StartActivity merge", [](TrackManager& t) { t.StartActivity(mc::ActivityId::MergeActivity); }, {}},
      {"StartActivity rank", [](TrackManager& t) { t.StartActivity(mc::ActivityId::Leaderboard); },
       {"activite_rank: target_key=start_activite"}},
      {"MergeTrackEvent", [](TrackManager& t) { t.MergeTrackEvent(9, 3, "build_merge2"); },
       {"build_merge2: target_key=build_merge2 target_id=9 levels=3"}},
      {"OpenMergeTrack", [](TrackManager& t) { t.OpenMergeTrack(9, "key", "open_merge"); },
       {"open_merge: target_key=open_merge target_id=9 flags=key"}},
      {"HalloweenTrackEvent", [](TrackManager& t) { t.HalloweenTrackEvent(2, 1, 40); },
       {"halloween_pass: target_key=halloween_pass target_id=2 flags=pay levels=40"}},
      {"TimePassCardTrackEvent", [](TrackManager& t) { t.TimePassCardTrackEvent(5, 2, 0, 41); },
       {"time_pass_card: target_key=time_pass_card target_id=2 flags=free levels=41"}},
      {"ChristmascampScore", [](TrackManager& t) { t.ChristmascampScore(3, 2, 90); },
       {"christmascamp_score: active_round=3 target_id=B score=90"}},
      {"no-effect hooks", [](TrackManager& t) { t.AdjustEvent("x"); t.AdjustUserEvent("x"); t.Pay_Error(); t.SpeedUpCounting(); }, {}},
  };
  for (const auto& c : cases) {
    // SentBy empties the recording before each call, so a row is not affected by the events of the
    // row above, though the manager and its record are shared by the whole table.
    EXPECT_EQ(SentBy([&] { c.act(*track); }), c.sent) << c.name;
  }
}

// The level is left at its default, which is sent as levels=1. An entrance of None still sends the
// event, with an empty flags value, and still counts.
TEST_F(TrackEventsTest, BuildingLevelsAreCountedWithTheirEntrance) {
  const auto sent = SentBy([&] {
    BuildingSaveData data;
    data.Id = 102001;
    track->BuildingLvUp(BuildingUpgradeEntrance::Build, data);
    track->BuildingLvUp(BuildingUpgradeEntrance::None, data);
  });
  EXPECT_EQ(sent, (std::vector<std::string>{"upgrade: target_key=levels_up target_id=102001 levels=1 flags=build",
                                            "upgrade: target_key=levels_up target_id=102001 levels=1 flags="}));
  // Two calls raise the count to 2, so the None entrance is not left out of the saved counter.
  EXPECT_EQ(track->Data()->BuildingLvUpCount, 2);
}

}  // namespace
}  // namespace Marovia
