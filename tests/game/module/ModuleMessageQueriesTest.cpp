// The game module's message table, query by query: every query answers the live record or its
// value, and what cannot be served is logged and ignored.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/records/MergeRecords.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/MergeTables.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/CollectionRecords.h"
#include "engine/core/Debug.h"
#include "game/module/ModuleMessageWorld.h"
#include "progression/collection/NewRolePanelExecutor.h"

namespace savetest {
namespace {

// Asks a started module for its records, values and tables through InvokeReturn and compares each
// answer with what the fixture's model, doubles or scope hold at that moment. State is set just
// before the query that reads it, so the order of the lines matters. Two further tests cover
// requests that cannot be served: a table row that does not exist, and a module that was never
// entered. There the answer is null or empty, and the log shows that the request was noticed.
TEST_F(ModuleMessageTableTest, EveryQueryAnswersTheLiveRecordOrItsValue) {
  MaroviaModule& m = Start();
  MaroviaSaveModel& model = Model();
  // The expected value also fixes the type the answer is unboxed to: false asks for a bool, 4 for
  // an int, a record for its pointer type. An empty answer ends only this one check, as the ASSERT
  // returns from the lambda and not from the test.
  auto same = [&](int32_t id, const auto& expected, sys::Args args = {}) {
    using T = std::decay_t<decltype(expected)>;
    std::any answer = m.InvokeReturn(id, std::any(), args);
    ASSERT_TRUE(answer.has_value()) << id;
    EXPECT_EQ(sys::Unbox<T>(answer), expected) << id;
  };
  // These compare pointers, not contents, so a copy of a record with equal fields would fail.
  same(C::MSG_Core_Read_PropertySaveData, model.PropertySaveData);
  same(C::MSG_Core_Read_UserSettings, model.UserSettings);
  same(C::MSG_Core_Read_ModifierInfo, modifier->ModifierInfo());
  same(C::MSG_Core_Read_StoreRecordData, store->StoreRecordData);
  same(C::MSG_Core_ReadOpenGridActivityData, model.OpenGridActivityData);
  same(C::MSG_Core_Read_LeaderboardSaveData, model.LeaderboardSaveData);
  same(C::MSG_Core_Read_UserData, user->UserData);
  same(C::MSG_Core_Read_PuzzleMatchSaveData, model.PuzzleMatchData);
  same(C::MSG_Core_Read_JigsawPuzzleSaveData, model.JigsawPuzzleSaveData);
  same(C::MSG_Core_Read_BuildingMergeSaveData, model.BuildingMergeData);
  same(C::MSG_Core_Read_CurLvInfo, model.CurLvInfo());
  same(C::MSG_Core_Read_TutorialData, model.TutorialData);
  // Rules out that the level query above matched null with null. The reward sum further down also
  // dereferences this.
  ASSERT_NE(model.CurLvInfo(), nullptr);

  // Values.
  same(C::MSG_Core_IsUnlockGift, false);
  same(C::MSG_Core_Read_InterstitialGiftIsTopUp, false);
  // The cast is unchecked: the scope must have registered the TutorialLog double as its
  // TutorialManager.
  static_cast<TutorialLog*>(scope->Get<TutorialManager>(false))->overlay->mode = mc::TutMode::Plot;
  static_cast<TutorialLog*>(scope->Get<TutorialManager>(false))->overlay->step = 4;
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
  // Role 4 was not added to the unlocked list, so a query that ignored its argument would fail one
  // of these two lines.
  same(C::MSG_Core_Get_IsRoleUnlocked, false, sys::MakeArgs(static_cast<mc::RoleType>(4)));
  same(C::MSG_Core_Read_ActivityCarouselRole, mc::RoleType::None, sys::MakeArgs(mc::ActivityId::Leaderboard));
  // The buildings are initialised before the reward query. The expected amount is rounded up: a
  // basic reward of 5 times 1.5 is 7.5 and gives 8, while 4 gives exactly 6.
  buildings_->Init(nullptr, scope.get(), nullptr);
  same(C::MSG_Core_Get_RwardCoinNumToInt,
       static_cast<int32_t>(std::ceil(static_cast<float>(model.CurLvInfo()->BasicReward) * 1.5f)), sys::MakeArgs(1.5f));

  // The assets manager's tables are the live containers.
  same(C::MSG_Core_Read_JigsawPuzzleRewardConfigDic, &std::as_const(scope->assets->Activities().JigsawPuzzleRewardConfigDic));
  same(C::MSG_Core_Read_GridRewardConfigDic, &std::as_const(scope->assets->Merge().OpenBoxRewards));
  same(C::MSG_Core_Read_MergeRewardConfigDic, &std::as_const(scope->assets->Merge().MergeRewardConfigs));
  same(C::MSG_Core_Read_AIName, std::string(), sys::MakeArgs(7));

  // Activities and roles.
  same(C::MSG_Core_Read_ActivityDetailSaveData, rotation->detail, sys::MakeArgs(mc::ActivityId::Leaderboard));
  same(C::MSG_Core_Convert_Activity_RemainingTimeStr, std::string("90s"), sys::MakeArgs(sys::TimeSpan::FromSeconds(90)));
  same(C::MSG_Core_Get_GetJigsawPuzzleRewardIds, rotation->rewardIds);
  same(C::MSG_Core_Get_JigsawPuzzleUnclaimedRewardInfo, rotation->reward, sys::MakeArgs(true));
  same(C::MSG_Core_Get_ActivityUnclaimedRewardInfo, rotation->reward, sys::MakeArgs(mc::ActivityId::PuzzleMatch));
  same(C::MSG_Core_AddRoleShred, roles->info, sys::MakeArgs(mc::RoleType::None, 2, mc::AddPropertyType::Task));
  // The query passes three arguments; the closing "true None" in the logged call was not supplied
  // by the test.
  EXPECT_EQ(log.back(), "AddRoleShred None 2 Task true None");
  same(C::MSG_Core_Get_GetRewardUIExecutor,
       UIExecutorPtr(scope->GetShared<GetRewardUIExecutor>(false)));
  same(C::MSG_Core_Get_NewRolePanelExecutor, UIExecutorPtr(scope->GetShared<NewRolePanelExecutor>(false)));
  // From here on this local hides the fixture's roles double, which the AddRoleShred check above
  // still uses.
  auto roles = std::make_shared<RoleTypeList>(RoleTypeList{mc::RoleType::None});
  auto added = sys::Unbox<NewRoleInfoListPtr>(m.InvokeReturn(C::MSG_Core_Replenish_SpecialVisitorData, {}, sys::MakeArgs(roles)));
  ASSERT_NE(added, nullptr);
  // With None as the only role the answer is an empty list, not a null one.
  EXPECT_TRUE(added->empty());

  // Ids without a query answer null.
  for (int32_t id : {C::MSG_Core_AddCoin, C::MSG_Core_Tut_Leaderboard_Step3, 4242})
    EXPECT_FALSE(m.InvokeReturn(id, std::any(7), {}).has_value()) << id;
}

TEST_F(ModuleMessageTableTest, AVisitorRoleWithoutARowAnswersNullAndIsLogged) {
  MaroviaModule& m = Start();
  scope->assets->ParseVisitorConfig(R"([{"RoleType":490001,"SkName":"Visitor_Normal1"}])");
  auto row = [&](int32_t role) {
    std::any answer;
    // A missing row has to come back as an answer and not as an exception. The variable is
    // declared outside the macro so that it can be unboxed afterwards.
    EXPECT_NO_THROW(answer = m.InvokeReturn(C::MSG_Core_Get_VisitorConfig, std::any(),
                                            sys::MakeArgs(static_cast<mc::RoleType>(role))));
    return sys::Unbox<const VisitorConfig*>(answer);
  };
  const VisitorConfig* known = row(490001);
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->SkName, "Visitor_Normal1");
  // The table parsed above has a single row, for 490001, so this lookup misses, returns null and
  // leaves the error checked next.
  EXPECT_EQ(row(999999), nullptr);
  EXPECT_TRUE(engine::Debug::CapturedContains("\"VisitorConfig\" has no row", engine::LogType::Error));
}

TEST_F(ModuleMessageTableTest, WithoutItsServicesARequestIsLoggedAndIgnored) {
  MaroviaModule lonely;  // never entered: no game scope
  // Invoke returns nothing, so for these four requests the test relies on their not throwing and
  // on the log lines checked at the end.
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
