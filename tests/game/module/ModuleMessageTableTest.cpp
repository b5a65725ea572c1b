// The game module's message table: the listeners, the game state and pop-up queue, the fliers,
// activities, focus and the wharf's panel, every query answers the live record or its value, and
// what cannot be served is logged and ignored (every command: ModuleMessageCommandsTest.cpp).
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/module/ModuleMessageWorld.h"

namespace savetest {
namespace {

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
