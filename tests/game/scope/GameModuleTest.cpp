/*
 * Enters, messages and exits the game module inside a small root scope, and checks the service
 * scope that the module builds. Entering through the module system creates that scope as a child
 * of the root; its registration order, the interfaces of each service and the lists run in each
 * loop phase are compared with tables that must change together with the scope. Further tests
 * cover the activity module, a start-up without a resource system, unknown messages, and an exit
 * followed by a new entry. The fixture owns the root and only borrows the modules and the game
 * scope.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/module/ActivityModule.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/module/ModuleSystem.h"
#include "framework/res/ResSubSystem.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "game/module/MaroviaModule.h"
#include "game/scene/SceneCreator.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace Marovia {
namespace {

using Vosk::PlayerLoopTiming;
using Names = std::vector<std::string>;

// The game scope's registrations in their order.
const Names kRegistrations = {
  "StorageSystem", "ResSubSystem", "MainUIExecutor", "MissionUIExecutor", "GetRewardUIExecutor",
  "SettlementUIExecutor", "TutorialPanelExecutor", "RatePanelExecutor", "SettingPanelExecutor",
  "LevelUpdateUIExecutor", "SailingPopUpExecutor", "EmptyUIExecutor", "CoinAnimUIExecutor", "ToastUIExecutor",
  "BuySpeedUpUIExecutor", "ShopPanelUIExecutor", "IllustratedPanelUIExecutor", "AssuresUIExecutor",
  "AssuresTipPopUIExecutor", "DiyUIExecutor", "PortExecutor", "CutSenceExecutor", "BuildSpeedUpUIExecutor",
  "MaroviaSkinUIExecutor", "AllNotEnoughUIExecutor", "SkinShopExecutor", "FloorUnlockHintUIExecutor",
  "FloorBuildDetailsUIExecutor", "OpenTreasurePanelExecutor", "GuestPerformancePanelExecutor",
  "FloorUnlockNewUIExecutor", "IllustratedDetailsPanelUIExecutor", "RewardWheelPanelUIExecutor",
  "ResearchPortRewardUIExecutor", "SpecialSceneryExecutor", "OfflineRewardUIExecutor", "MaintainSmokePanelExecutor",
  "ClearAllDataExecutor", "RegainDiamondExecutor", "SignDayPanelExecutor", "ResidentUIExecutor",
  "EmployeeInfoExecutor", "UnLockNewSystemPanelExecutor", "NoneWaterAndElectricityExecutor", "ExtraVisitorExecutor",
  "FlotsamEventExecutor", "VisitorTipEventExecutor", "FindGoodsExecutor", "NewSpecialSceneryExecutor",
  "NewSceneryTwoExecutor", "NewSpecialRewardExecutor", "OilTankNotEnoughExecutor", "BuyEngineerUIExecutor",
  "PassCardBuyPanelUIExecutor", "ResidentListUIExecutor", "SavingGiftExecutor", "SailingStarGiftExecutor",
  "ProgressGiftExecutor", "PassCardPanelUIExecutor", "FirstGiftExecutor", "EndlessGiftExecutor", "DailyGiftExecutor",
  "SkinMergeGiftExecutor", "BuyLobbyMgrUIExecutor", "ShipBodyLevelUpUIExecutor", "NotEnoughDiamondExecutor",
  "HallowmasShopExecutor", "NewRolePanelExecutor", "GPDownloadUIExecutor", "ChristmasShopExecutor",
  "FrogShopExecutor", "PortBuildingExecutor", "PortInvestUIExecutor", "PortInvestInfoUIExecutor",
  "InterstitialGiftUIExecutor", "GameQuitUIExecutor", "RestartPanelExecutor", "NetworkLoadingPanelExecutor",
  "LobbyMgrUpgradeUIExecutor", "PersonalInfoExecutor", "PortUnderConstructionExecutor", "EmployeeAutomationExecutor",
  "ClickedWaveExecutor", "ActivityLoadingExecutor", "QuestionnaireUIExecutor", "JigsawPuzzleEventExecutor",
  "JigsawPuzzleRewardExecutor", "RoleShredMergeUIExecutor", "FourStarsDetailsUIExecutor", "MergeAutoExecutor",
  "PuzzleMatchAutoExecutor", "GridAutoExecutor", "OfflineVisitorUIExecutor", "EmployeeManagementUIExecutor",
  "NotEnoughRoleShredExecutor", "BuildingMergeUIExecutor", "MergeDetailPopUIExecutor",
  "BuildingMergeLoadingExecutor", "MergeNotEnoughExecutor", "MergeBoxRewardUIExecutor", "MergeUnlockInfoUIExecutor",
  "GuestGameUIExecutor", "GuestLotteryUIExecutor", "EmployeeBeingLazyUIExecutor", "AssuresRewardReadMeUIExecutor",
  "HalloweenPreviewUIExecutor", "TimeLimitatedGiftExecutor", "DisposableGiftTipExecutor", "NetworkErrorUIExecutor",
  "ChristmasScoreRewardExecutor", "ChristmasSelectTeamUIExecutor", "ChristmasEndRewardUIExecutor",
  "MergeUnlockKeyInfoUIExecutor", "CloseMergeUIExecutor", "ChinaFeedBackExecutor", "MergeEntryUIExecutor",
  "OpenGridEntryUIExecutor", "JigsawPuzzleEntryUIExecutor", "LeaderboardEntryUIExecutor",
  "PuzzleMatchEntryUIExecutor", "JigsawPuzzleEndUIExecutor", "LeaderboardEndUIExecutor", "MergeEndUIExecutor",
  "OpenGridEndUIExecutor", "PuzzleMatchEndUIExecutor", "ModifierExecutor", "HalloweenPanelUIExecutor",
  "HallowGetShipSkinPanelUIExecutor", "TimePassCardPanelUIExecutor", "InternalGameSavingManager", "MissionManager",
  "TutorialManager", "UserManager", "TrackManager", "AudioManager", "StoreManager", "SettleManager",
  "RoleCollectionManager", "SolicitingManager", "PortCollectionManager", "StaminaManager", "MaroviaSkinManager",
  "CollectIllustratedManager", "SailingManager", "EventManager", "EventCollectionManager",
  "FindGoodsCollectionManager", "NotificationManager", "RewardWheelManager", "SignDayManager",
  "RemoteGameSavingManager", "PortBuildingManager", "LobbyManager", "BsHTTPManager", "CommonModuleManager",
  "ADManager", "ActivityCarouselManager", "MainPanelManager", "LeaderboardSimulateManager", "BuildingMergeManager",
  "GuestGameManager", "GuestLotteryManager", "HalloweenModelManager", "HalloweenSysManager", "GiftLimitationManager",
  "ChristmasActivityManager", "TilemapSettingsModel", "MaroviaSaveModel", "MaroviaGlobalSettingsModel",
  "MaroviaDispatcher", "AssetsManager", "SceneCreator", "DeckJPSUtility", "SceneViewCtrl", "ActivityModule",
  "EdPassCardModelManager", "EdPassCardSysManager", "EdPassCardPanelUIExecutor", "EdPassExpBuyPanelUIExecutor",
  "EdPassVipCardBuyPanelUIExecutor", "TimePassCardModelManager", "TimePassCardSysManager"
};

// The types each registration is listed under; a registration not named here is listed under
// IExecutor alone (the panel executors and most managers).
const std::map<std::string, Names> kRoles = {
  {"StorageSystem", {"ISystem", "IFixedUpdate"}}, {"ResSubSystem", {"ISystem"}},
  {"UserManager", {"IExecutor", "IUpdate"}}, {"TrackManager", {"IExecutor", "IUpdate"}},
  {"StaminaManager", {"IExecutor", "IUpdate"}}, {"SailingManager", {"IExecutor", "ITick"}},
  {"EventManager", {"IExecutor", "ITick"}}, {"RewardWheelManager", {"IExecutor", "IUpdate"}},
  {"PortBuildingManager", {"IExecutor", "IUpdate"}}, {"ADManager", {"IExecutor", "IUpdate"}},
  {"MainPanelManager", {"IExecutor", "IUpdate"}}, {"LeaderboardSimulateManager", {"IExecutor", "IUpdate"}},
  {"BuildingMergeManager", {"IExecutor", "IUpdate", "ILateUpdate"}}, {"GuestLotteryManager", {"IExecutor", "IUpdate"}},
  {"HalloweenModelManager", {"IModel"}}, {"HalloweenSysManager", {"ISystem", "IUpdate"}},
  {"GiftLimitationManager", {"IExecutor", "IUpdate"}}, {"TilemapSettingsModel", {"IModel"}},
  {"MaroviaSaveModel", {"IModel", "ITick"}}, {"MaroviaGlobalSettingsModel", {"IModel"}},
  // Every interface it implements, those of its base Scope first.
  {"MaroviaDispatcher", {"IBindLifeScope", "IDisposable", "IInitialized", "IStart", "ITick", "IUpdate"}},
  {"AssetsManager", {"ISystem"}},
  {"DeckJPSUtility", {"IUtility", "IUpdate"}}, {"SceneViewCtrl", {"IExecutor", "IUpdate", "ILateUpdate"}},
  {"EdPassCardModelManager", {"IExecutor", "IUpdate"}}, {"EdPassCardSysManager", {"ISystem"}},
  {"TimePassCardModelManager", {"IModel"}}, {"TimePassCardSysManager", {"ISystem", "IUpdate"}},
};

// Short names ("Marovia.UserManager" -> "UserManager").
Names Short(const Names& full) {
  // For a name without a dot rfind gives npos, and npos + 1 wraps to 0, so the name is kept whole.
  Names out;
  for (const auto& n : full) out.push_back(n.substr(n.rfind('.') + 1));
  return out;
}

// A stand-in for "Main": the module system, the storage and module 1, added by the build callback.
class GameModuleTest : public testsupport::WorldTest {
 protected:
  // The root holds just three services. The module system finds the game module only because the
  // build callback adds it under its type, so a test can call Enter straight after SetUp.
  void SetUp() override {
    WorldTest::SetUp();
    main = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::ModuleSystem>()).As<Vosk::ISystem>();
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      s.Register(std::make_shared<MaroviaModule>()).As<Vosk::IExecutor>();
      // The callback reads two services back out of the scope, so it has to run once they are
      // registered. GetShared gives the module system shared ownership of the module, next to the
      // scope's own.
      s.RegisterBuildCallback([&s] {
        s.Get<Vosk::ModuleSystem>(false)->AddModule(Vosk::ModuleType::Marovia, s.GetShared<MaroviaModule>(false));
      });
    });
    // Both pointers are borrowed: the objects belong to main and must not be used after TearDown
    // releases it.
    modules = main->Get<Vosk::ModuleSystem>(false);
    module = main->Get<MaroviaModule>(false);
  }
  void TearDown() override {
    // The root is disposed while the test world is still up, since it was built on top of it: the
    // base SetUp ran first, so the base TearDown runs last.
    main->Dispose();
    main.reset();
    WorldTest::TearDown();
  }
  // Asks the module each time instead of keeping the pointer, because the scope is null before
  // Enter, null again after Exit, and a different object after the next entry.
  MaroviaLifetimeScope* Game() const { return module->lifetimeScope(); }

  std::shared_ptr<vosktest::RootScope> main;
  Vosk::ModuleSystem* modules = nullptr;
  MaroviaModule* module = nullptr;
};

TEST_F(GameModuleTest, EnteringBuildsTheGameScopeOnceWithEveryRegistrationInOrder) {
  // The count is written out as well, so adding or removing a registration means changing this
  // number along with the list. A mismatch stops the test before the long comparison.
  ASSERT_EQ(kRegistrations.size(), 182u);
  EXPECT_EQ(Game(), nullptr);
  modules->Enter(Vosk::ModuleType::Marovia);
  MaroviaLifetimeScope* game = Game();
  ASSERT_NE(game, nullptr);
  modules->Enter(Vosk::ModuleType::Marovia);  // a second entry builds nothing
  EXPECT_EQ(Game(), game);
  EXPECT_EQ(game->Name(), "Marovia");
  EXPECT_EQ(game->Parent(), main.get());
  // The helper finds the scope by its type alone, and must give the very object the module holds.
  EXPECT_EQ(Vosk::LifetimeScopeHelper::GetLifeScope<MaroviaLifetimeScope>(), game);
  EXPECT_EQ(Short(game->RegisteredTypeNames()), kRegistrations);
  const auto roles = game->RegisteredRoleNames();
  // Roles are matched to registrations by index, so the sizes have to agree before the loop reads
  // kRegistrations[i].
  ASSERT_EQ(roles.size(), kRegistrations.size());
  for (size_t i = 0; i < roles.size(); ++i) {
    // A name missing from kRoles is expected under IExecutor alone, as MissionManager is.
    // StorageSystem is found there and must list ISystem before IFixedUpdate, because the vectors
    // are compared in order.
    auto listed = kRoles.find(kRegistrations[i]);
    const Names expected = listed == kRoles.end() ? Names{"IExecutor"} : listed->second;
    EXPECT_EQ(Short(roles[i]), expected) << kRegistrations[i];
  }
  // The panel asset set carries the game's panel label.
  EXPECT_EQ(game->Get<Vosk::ResSubSystem>(false)->UILabel(), "UIPanels_Marovia");
}

TEST_F(GameModuleTest, TheLoopListsRunInRegistrationOrder) {
  modules->Enter(Vosk::ModuleType::Marovia);
  MaroviaLifetimeScope* game = Game();
  ASSERT_NE(game, nullptr);
  struct Case {
    PlayerLoopTiming timing;
    Names names;
  };
  // Each list is the part of kRegistrations whose roles include that phase's interface, in the
  // same order. MaroviaDispatcher has four such roles and so appears under Update, Tick,
  // Initialized and Start; no service has a role for LateTick, so that list is empty. A new
  // service that runs in a loop phase needs a place here as well as in both tables.
  const Case cases[] = {
      {PlayerLoopTiming::Update,
       {"UserManager", "TrackManager", "StaminaManager", "RewardWheelManager", "PortBuildingManager", "ADManager",
        "MainPanelManager", "LeaderboardSimulateManager", "BuildingMergeManager", "GuestLotteryManager",
        "HalloweenSysManager", "GiftLimitationManager", "MaroviaDispatcher", "DeckJPSUtility", "SceneViewCtrl",
        "EdPassCardModelManager", "TimePassCardSysManager"}},
      {PlayerLoopTiming::Tick, {"SailingManager", "EventManager", "MaroviaSaveModel", "MaroviaDispatcher"}},
      {PlayerLoopTiming::LateUpdate, {"BuildingMergeManager", "SceneViewCtrl"}},
      {PlayerLoopTiming::FixedUpdate, {"StorageSystem"}},
      {PlayerLoopTiming::Initialized, {"MaroviaDispatcher"}},
      {PlayerLoopTiming::Start, {"MaroviaDispatcher"}},
      {PlayerLoopTiming::LateTick, {}},
  };
  for (const auto& c : cases) {
    // The cast prints the timing's number, which tells which phase failed.
    EXPECT_EQ(Short(game->LoopTypeNames(c.timing)), c.names) << static_cast<int>(c.timing);
  }
}

TEST_F(GameModuleTest, ModuleTwoExistsAndWithoutAResourceSystemTheSceneNeverStarts) {
  // The start-up error is expected in this test. Turning the echo off does not stop the capture,
  // which the last check reads.
  engine::Debug::SetEcho(false);
  modules->Enter(Vosk::ModuleType::Marovia);
  MaroviaLifetimeScope* game = Game();
  ASSERT_NE(game, nullptr);
  auto* creator = game->Get<SceneCreator>(false);
  ASSERT_NE(creator, nullptr);
  // Module 2 is the scope's own activity module.
  EXPECT_NO_THROW(modules->EnterForeground(Vosk::ModuleType::Activity));
  // SetUp adds only the game module, so the module system knows the activity module only because
  // entering the game brought it in.
  EXPECT_TRUE(modules->IsForeground(Vosk::ModuleType::Activity));
  // This "Main" has no resource system: the start-up load fails by name and nothing is built.
  for (int i = 0; i < 5; ++i) engine::Engine::Step(0.1f);
  // The five steps give the load half a second of frames in which to fail. A count of 0 after them
  // shows that the scene creator did not start in spite of the failed load.
  EXPECT_EQ(creator->StartCount(), 0);
  EXPECT_TRUE(engine::Debug::CapturedContains("Not loaded: the resource system", engine::LogType::Error));
}

TEST_F(GameModuleTest, UnknownMessagesAreIgnoredAndAnswerNull) {
  // Before the game scope exists nothing is fetched.
  modules->Invoke(Vosk::ModuleType::Marovia, 9999, {});
  // With no scope there is nothing to fetch from, so the message must leave the module
  // uninitialised; otherwise a later message would take the fetch as done.
  EXPECT_FALSE(module->IsInit());
  modules->Enter(Vosk::ModuleType::Marovia);
  // An unknown id gives an answer without a value, even when an argument comes with it, yet the
  // module counts as initialised afterwards.
  EXPECT_FALSE(module->InvokeReturn(9999, std::any(5), {}).has_value());
  EXPECT_TRUE(module->IsInit());
  // The same holds for a negative id sent through the module system instead of to the module
  // directly.
  EXPECT_FALSE(modules->InvokeReturn(Vosk::ModuleType::Marovia, -3, {}).has_value());
}

TEST_F(GameModuleTest, ExitDisposesTheScopeAndAnEntryAfterwardsBuildsAFreshOne) {
  modules->Enter(Vosk::ModuleType::Marovia);
  // A weak pointer watches the executor without keeping it alive, so expired() below shows that
  // its last owner has let go.
  std::weak_ptr<MainUIExecutor> hud = Game()->GetShared<MainUIExecutor>(false);
  // A message before the exit gets the module initialised, so the test also covers what the module
  // itself holds on to: a shared pointer left there would keep the executor alive.
  module->InvokeReturn(1, {}, {});
  ASSERT_TRUE(module->IsInit());
  modules->Exit(Vosk::ModuleType::Marovia);
  // The scope must be gone from each place it could be reached: the module, the helper's lookup by
  // type and the root's list of children. An entry left in one of them would still lead to a
  // disposed scope.
  EXPECT_EQ(Game(), nullptr);
  EXPECT_FALSE(module->IsInit());
  EXPECT_EQ(Vosk::LifetimeScopeHelper::GetLifeScope<MaroviaLifetimeScope>(), nullptr);
  EXPECT_TRUE(hud.expired());
  EXPECT_TRUE(main->Children().empty());
  // Entering again builds a new scope and fetches its services anew.
  modules->Enter(Vosk::ModuleType::Marovia);
  ASSERT_NE(Game(), nullptr);
  EXPECT_NE(Game()->Get<MainUIExecutor>(false), nullptr);
  EXPECT_EQ(Game()->Get<SceneCreator>(false)->StartCount(), 0);  // a fresh scene creator
  // The exit cleared IsInit, so this message has to fetch again, now from the new scope. Had the
  // flag stayed set, the module would go on with what it fetched from the old one.
  module->Invoke(1, {});
  EXPECT_TRUE(module->IsInit());
}

}  // namespace
}  // namespace Marovia
