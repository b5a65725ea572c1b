// The game module's message table, command by command: every command reaches its service with its
// arguments (recording doubles registered in the scope, or the effect on the save model and the
// singletons).
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/records/MergeRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "game/module/ModuleMessageWorld.h"

namespace savetest {
namespace {

// Runs a table of module messages: each row holds an id, its arguments, the calls the doubles must
// log and, where needed, a probe that reads the effect from the save model or the disk. For every
// row the loop starts the module, zeroes the currencies, empties the save folder and invokes the
// message, then compares the log and the probe's text. The preparation has to come before the
// call, since the expected texts are totals and not differences. A new command needs just a new
// row, with a probe if its effect reaches no double.
struct Row {
  const char* name;
  int32_t id;
  sys::Args args;
  // Compared with the complete log, so an empty list is a claim too: the command must reach no
  // double that logs.
  Calls expected;
  // What the call left behind where no double records it (empty: nothing to read).
  std::function<std::string(MaroviaSaveModel&)> probe = {};
  // Read only when the row has a probe; a text given without one would go unchecked.
  std::string probed = {};
};

// Makes a named object for the tutorial rows, whose doubles log the target's name: R("a") is
// expected back as "StartActivityOpenGrid a". Two targets in one row get different names, so
// swapped arguments show up as "b a" instead of "a b". Each call creates a new object, even for a
// name used before.
Rect R(const std::string& name) {
  auto* go = engine::GameObject::Create(name);
  return Rect(go->AddComponent<engine::RectTransform>());
}

// The coin total is a BigNum, so it is narrowed to int32 before it becomes text. That suits the
// small totals used here.
std::string CoinOf(MaroviaSaveModel& m) { return N(m.GetCoin().ToInt32()); }

TEST_F(ModuleMessageTableTest, EveryCommandReachesItsServiceWithItsArguments) {
  using APT = mc::AddPropertyType;
  using A = mc::ActivityId;
  // The listening row and the row that stops listening pass this same object. Its body is empty
  // because those rows check only that the calls log nothing.
  auto listener = std::make_shared<PropertyChangedAction>([](mc::PropertyType, mc::PropertyChange) {});
  auto params = std::make_shared<TrackParametersPtr::element_type>();
  params->Set("a", std::any(1));
  // Returns a probe for one save key. The model argument is ignored: the evidence is whether the
  // key's file exists. The folder is emptied just before the message is sent, so a file found
  // afterwards was written by the command and not by the start. The key is captured as a pointer,
  // which the SaveKey constants outlive.
  auto saved = [this](const char* key) {
    return [this, key](MaroviaSaveModel&) { return std::string(std::filesystem::exists(FileOf(key)) ? "saved" : "not saved"); };
  };
  // The arguments, game objects included, are made once here, before the loop first calls Start. A
  // row may rely on the log, the probe or both: "coins" expects two HUD calls and a total of 0 + 5
  // = "5", while "diamonds" expects an empty log and finds its 7 in the record. Spending is not
  // stopped at zero, so 3 diamonds taken from 0 leave "-3" and 2 bottles leave "-2". The last
  // three rows expect that nothing is logged.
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
    // Names the row in each failure message until the iteration ends. The checks below are
    // EXPECTs, so one failing row does not keep the later ones from running.
    SCOPED_TRACE(std::string(row.name) + " (" + N(row.id) + ")");
    MaroviaModule& m = Start();
    // Fetched after Start in each round, never carried over from the row before.
    MaroviaSaveModel& model = Model();
    // Zero balances make the probes' texts absolute, whatever amounts the start handed out. The
    // used-shovel counter is not reset here, so the "1" expected by its row depends on the value
    // Start leaves.
    model.PropertySaveData->Coin = BigNum(0);
    model.PropertySaveData->Diamond = model.PropertySaveData->Oil = model.PropertySaveData->EmployeeCertificate = 0;
    model.PropertySaveData->Invest = 0;
    model.OpenGridActivityData->ShovelNum = 0;
    model.PuzzleMatchData->BottleNum = 0;
    // Comes last before the call, so files written by the start or the resets cannot pass for the
    // command's own. A folder that does not exist is no error for remove_all.
    std::filesystem::remove_all(SaveFolder());
    m.Invoke(row.id, row.args);
    // The whole vector is compared, so order and repeats count: "diamonds spent" needs its
    // "AdjustEvent " entry twice. Anything still in the log from before the call would fail the
    // row as well.
    EXPECT_EQ(log, row.expected);
    // Calling an empty std::function throws, so rows without a probe stop at the log check.
    if (row.probe) {
      EXPECT_EQ(row.probe(model), row.probed);
    }
  }
}

}  // namespace
}  // namespace savetest
