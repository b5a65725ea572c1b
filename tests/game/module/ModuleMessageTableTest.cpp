// The game module's message table: the listeners, the game state and pop-up queue, the fliers,
// activities, focus and the wharf's panel (every command: ModuleMessageCommandsTest.cpp, every
// query: ModuleMessageQueriesTest.cpp).
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/BuiltInTables.h"
#include "data/records/ActivitySaveRecords.h"
#include "game/module/ModuleMessageWorld.h"
#include "store/shop/ShopPanelUIExecutor.h"

namespace savetest {
namespace {

// Listeners are matched by their shared pointer, not by what they hold. The count traces it: one
// AddDiamond after two registrations of the same pointer gives 1, the next still arrives after a
// copy is "removed" and gives 2, and the last leaves 2 because the registered pointer itself was
// taken out.
TEST_F(ModuleMessageTableTest, ACurrencyListenerIsRemovedByIdentity) {
  MaroviaModule& m = Start();
  int32_t heard = 0;
  auto listener = std::make_shared<PropertyChangedAction>([&](mc::PropertyType, mc::PropertyChange) { ++heard; });
  m.Invoke(C::MSG_Core_ListenPropertyChanged, sys::MakeArgs(listener));
  m.Invoke(C::MSG_Core_ListenPropertyChanged, sys::MakeArgs(listener));  // the same action once
  // A null action has to be accepted quietly, and the AddDiamond that follows would run into it if
  // it had been stored.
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

// The messages are checked through the state of the two singletons rather than through the log:
// who owns the pause, and what the pop-up queue holds in which order.
TEST_F(ModuleMessageTableTest, GameStateAndPopUpQueueMessagesReachTheirSingletons) {
  MaroviaModule& m = Start();
  m.Invoke(C::MSG_Core_Pause_Game, sys::MakeArgs(std::string("ads")));
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "ads");
  m.Invoke(C::MSG_Core_Resume_Game, sys::MakeArgs(std::string("ads")));
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
  m.Invoke(C::MSG_Core_Force_Pause_Game, sys::MakeArgs(std::string("tool")));
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "tool");
  // The forced resume names no owner, yet it ends the pause held by "tool"; the plain resume above
  // passes the same owner that paused.
  m.Invoke(C::MSG_Core_Force_Resume_Game, {});
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");

  // These shared pointers keep both executors alive while the entries are read, since an entry's
  // Executor is a weak reference that has to be locked.
  std::shared_ptr<Vosk::UIExecutor> panel = scope->GetShared<ShopPanelUIExecutor>(false);
  std::shared_ptr<Vosk::UIExecutor> port = scope->GetShared<PortExecutor>(false);
  m.Invoke(C::MSG_Core_AddPopData, sys::MakeArgs(Vosk::PanelPopData{panel, {}}, false));
  ASSERT_EQ(AutoPopLayerManger::I().PopDataList().size(), 1u);
  auto list = std::make_shared<PanelPopDataList>(PanelPopDataList{Vosk::PanelPopData{port, {}}});
  // The block goes in front of what is already waiting, so the port is at index 0 and the shop
  // moves to index 1.
  m.Invoke(C::MSG_Core_InsertPopDatasAtFirst, sys::MakeArgs(list));
  ASSERT_EQ(AutoPopLayerManger::I().PopDataList().size(), 2u);
  EXPECT_EQ(AutoPopLayerManger::I().PopDataList()[0].Executor.lock(), port);
  m.Invoke(C::MSG_Core_Pause_AutoPopPanel, {});
  EXPECT_TRUE(AutoPopLayerManger::I().IsPausePop());
}

// Each goods type has its own HUD question, and the answer is the place the coins fly to. Exp has
// no question at all, so its log stays empty although the HUD has a target. A coin without a
// target also gives an empty log, because HudLog records a question only when it can answer it,
// and no animation is shown.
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
    // The HUD double belongs to the fixture and outlives each Start, so the flag is set on every
    // pass; otherwise the last case's value would carry over.
    hud->withTargets = c.hudHasTarget;
    m.Invoke(C::MSG_Core_Send_CoinAnimaPanel, sys::MakeArgs(engine::Vector3(1, 2, 0), c.goods));
    EXPECT_EQ(log, c.expected);
  }
}

// Every exit shows the HUD content again and refreshes the entries. Only a record with status
// Finish goes further: the end panel's data is made first, then the activity is ended, then the
// panel is shown. The shop panel plays the end panel here, hence "show Shop 0".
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
    // Each pass gets a new queue, so nothing that one case left queued or showing can hold back
    // the next one. The recorded Show opens no panel that could close later.
    sys::Singleton<AutoPopLayerManger>::Replace(std::make_shared<AutoPopLayerManger>());
    rotation->InActivityPage = true;
    rotation->endPanel = scope->GetShared<ShopPanelUIExecutor>(false);
    // The rotation double is shared by all passes, so the record of the case before must be
    // dropped for "no record" to mean a null detail.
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
    // Ending the activity clears its shovels, 3 to 0; a plain exit leaves the 3 untouched.
    EXPECT_EQ(Model().OpenGridActivityData->ShovelNum, ended ? 0 : 3);
  }
}

// Focusing alone writes nothing to the log, so an empty log shows only that the Diy panel stayed
// closed. The log is not cleared between the steps, which makes the last comparison cover the
// whole run.
TEST_F(ModuleMessageTableTest, FocusReachesOnlyExistingBuildingsAndOpensOnRequest) {
  MaroviaModule& m = Start();
  m.Invoke(C::MSG_Core_FocusBuilding, sys::MakeArgs(101, true));  // no building: nothing
  EXPECT_EQ(log, Calls{});

  BuildingConfig row;
  row.Id = Foredeck::Id;
  scope->assets->BuiltIn().BuildingInfoDic.Add(row.Id, std::make_shared<const BuildingConfig>(row));
  buildings_->Init(nullptr, scope.get(), nullptr);
  // A completed building with its option view on the ship body: focused, and opened on request.
  BuildingConfig room;
  room.Id = 101;
  scope->assets->BuiltIn().BuildingInfoDic.Add(room.Id, std::make_shared<const BuildingConfig>(room));
  buildings_->Init(nullptr, scope.get(), nullptr);
  auto* building = engine::GameObject::Create("Room")->AddComponent<Building>();
  building->bId = 101;
  buildings_->placed.push_back(building);
  auto* body = engine::GameObject::Create("Body")->AddComponent<MaroviaBodyCtrl>();
  auto* view = engine::GameObject::Create("View")->AddComponent<BuildingOptionView>();
  // The view is stored under the same id as the building's bId and the message's argument; all
  // three must be 101 for the focus to find its target.
  body->BuildingOptionViewDic.Set(101, engine::Ref<BuildingOptionView>(view));
  MaroviaManager::I().Init(body, nullptr);
  m.Invoke(C::MSG_Core_FocusBuilding, sys::MakeArgs(101, false));
  EXPECT_EQ(log, Calls{});
  m.Invoke(C::MSG_Core_FocusBuilding, sys::MakeArgs(101, true));
  // The panel is shown without arguments and then receives message 2 with two arguments, in that
  // order.
  EXPECT_EQ(log, (Calls{"show Diy 0", "Diy message 2 2"}));

  auto* foredeck = engine::GameObject::Create("Foredeck")->AddComponent<ForedeckLog>();
  foredeck->bId = Foredeck::Id;
  buildings_->placed.push_back(foredeck);
  // The foredeck is found by its id among the placed buildings, so it must be in that list before
  // the message is sent.
  m.Invoke(C::MSG_Core_FocusActivity, {});
  EXPECT_EQ(foredeck->focuses, 1);
  EXPECT_FALSE(foredeck->hadCallback);
}

// Being at the wharf is the first condition, and the end port then picks the panel: with Miami the
// assurance panel opens, with None the port panel opens in its place. Away from the wharf nothing
// opens, even with a port set.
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

}  // namespace
}  // namespace savetest
