// The deck chest of a treasure-group sailing event: shown only on its deck while an event is
// saved; a treasure chest opens its pop-up; a lost item, once the finder has walked up, flies to
// them under a paused game, a second tap meanwhile doing nothing, and then the game goes on and
// the find-goods pop-up opens.
#include "ui/deck/TreasureItem.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "events/panels/FindGoodsExecutor.h"
#include "events/panels/OpenTreasurePanelExecutor.h"
#include "events/panels/ShowFindGoodsType.h"
#include "events/EventManager.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "people/fsm/FSMState.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/FindGoodsCDView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/EmptyUIExecutor.h"
#include "utility/button/GlobalClickedUtils.h"

namespace {

using namespace Marovia;
using engine::GameObject;
using engine::Vector3;

// The finder's stroll state as the chest sees it: it keeps the opener it is handed.
class HoldingState : public FSMState {
 public:
  // The name has to match the one given to Run in Finder, which starts the machine by name.
  explicit HoldingState(GameObject* npc) : FSMState(engine::Ref<GameObject>(npc)) { Name = "Hold"; }
  // Other messages are ignored. The opener is stored instead of run, so a test decides when the
  // finder has arrived; its argument is the continuation to call once the item has been handed
  // over.
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override {
    if (cmd != static_cast<int32_t>(VisitorFSMMsg::CancelFindGoodsCD)) return;
    ++openings;
    opener = sys::ArgAt<std::function<void(std::function<void()>)>>(datas, 0);
  }
  std::function<void(std::function<void()>)> opener;
  int32_t openings = 0;
};

// Keeps the flag of each ShowAllMainUI message in order, so a test can check that the HUD was
// hidden and then brought back, and not just its final state.
class HudShows : public MainUIExecutor {
  SYS_TYPE(HudShows, "Test.HudShows", MainUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override {
    if (msgID == static_cast<int32_t>(MainPanelMsg::ShowAllMainUI)) shown.push_back(sys::ArgAt<bool>(args, 0));
  }
  std::vector<bool> shown;
};

using TreasurePopup = buildingtest::RecordingPopup<OpenTreasurePanelExecutor>;
using FindGoodsPopup = buildingtest::RecordingPopup<FindGoodsExecutor>;
using Blocker = buildingtest::RecordingPopup<EmptyUIExecutor>;

// A chest on the current deck with its pop-ups, screen blocker and HUD replaced by recorders. A
// test saves an event, places a finder if the path needs one, taps, and then reads the recorders.
class TreasureItemTest : public buildingtest::BuildingScopeWorld {
 protected:
  // Each recorder is registered under the type of the executor it replaces, so a lookup of that
  // type in the scope finds the recorder. The members keep the same objects within a test's reach.
  // The event manager is a real one.
  void MoreServices(vosktest::RootScope& s) override {
    events = std::make_shared<EventManager>();
    s.Register(events).As<Vosk::IExecutor>();
    treasure = std::make_shared<TreasurePopup>();
    s.Register<OpenTreasurePanelExecutor>(treasure).As<Vosk::IExecutor>();
    findGoods = std::make_shared<FindGoodsPopup>();
    s.Register<FindGoodsExecutor>(findGoods).As<Vosk::IExecutor>();
    blocker = std::make_shared<Blocker>();
    s.Register<EmptyUIExecutor>(blocker).As<Vosk::IExecutor>();
    hud = std::make_shared<HudShows>();
    s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    // Comes first, as the scope and the save used below belong to the base world.
    BuildingScopeWorld::SetUp();
    // With no click delay, a repeated tap is refused by the chest's own state and not by the time
    // between taps.
    Utility::GlobalClickedUtils::SetDelay(0);
    chest = GameObject::Create("TreasureItem")->AddComponent<TreasureItem>();
    chest->SetLifeScope(scope.get());
    chest->floorId = FloorManager::CurFloorId();
    chest->transform()->SetPosition(Vector3(0, 0, -88));
  }
  void SaveEvent(SailingEventType type) { save->VisitorEventSaveData->TreasureEventType = type; }
  // A finder standing at `at` whose stroll state is `state`.
  void Finder(Vector3 at) {
    GameObject* obj = GameObject::Create("Finder");
    obj->transform()->SetPosition(at);
    auto* visitor = obj->AddComponent<Visitor>();
    state = std::make_shared<HoldingState>(obj);
    fsm = std::make_shared<FSMSystem>();
    // The state has to be in the machine before Run can enter it by name, and the finished machine
    // goes to the visitor before the event manager points at that visitor.
    fsm->Add(state);
    fsm->Run("Hold");
    visitor->SetFSM(nullptr, fsm);
    events->FindGoodsVisitor = visitor;
  }
  // Calls the handler directly with an event that names the chest as the object hit. No raycast
  // takes place, so neither the blocker nor an inactive chest stops the tap; whatever refuses it
  // is the chest itself.
  void Tap() {
    engine::PointerEventData data;
    data.pointerCurrentRaycast.gameObject = chest->gameObject();
    chest->OnPointerDown(data);
  }
  // Steps of 0.05 s; the slack keeps rounding from adding one more, so Run(1.0f) makes 20.
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::shared_ptr<EventManager> events;
  std::shared_ptr<TreasurePopup> treasure;
  std::shared_ptr<FindGoodsPopup> findGoods;
  std::shared_ptr<Blocker> blocker;
  std::shared_ptr<HudShows> hud;
  std::shared_ptr<HoldingState> state;
  std::shared_ptr<FSMSystem> fsm;
  TreasureItem* chest = nullptr;
};

// The first row meets all three conditions, and each later row breaks exactly one: no saved event,
// display not asked for, or another deck.
TEST_F(TreasureItemTest, TheChestShowsOnlyOnItsDeckWhileAnEventIsSaved) {
  const int32_t here = FloorManager::CurFloorId();
  struct Case {
    SailingEventType saved;
    bool display;
    int32_t floor;
    bool shown;
  };
  const Case cases[] = {
      {SailingEventType::DropMoney, true, here, true},
      {SailingEventType::None, true, here, false},
      {SailingEventType::Treasure, false, here, false},
      {SailingEventType::Treasure, true, here + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.saved));
    SaveEvent(c.saved);
    chest->floorId = c.floor;
    chest->Display(c.display);
    EXPECT_EQ(chest->gameObject()->activeSelf(), c.shown);
    // FloorChange receives a deck and no display flag, so it is tried where display was asked for,
    // and there it must reach the same answer as Display.
    if (c.display) {
      chest->FloorChange(here);
      EXPECT_EQ(chest->gameObject()->activeSelf(), c.shown);
    }
  }
  chest->Reset();
  EXPECT_EQ(chest->floorId, TreasureItem::NoFloor);
  EXPECT_FALSE(chest->gameObject()->activeSelf());
}

// No finder is placed, so this path must work without one. By the end of the tap the chest is free
// again, nobody holds the pause and the save's FindGoods flag is set.
TEST_F(TreasureItemTest, ATreasureChestOpensItsPopUpWithoutPausingTheGame) {
  SaveEvent(SailingEventType::Treasure);
  Tap();
  ASSERT_EQ(treasure->ShowCount(), 1);
  // The countdown bubble opens the same pop-up with true here; a tap on the chest passes false.
  EXPECT_FALSE(sys::ArgAt<bool>(treasure->LastArgs(), 0));
  EXPECT_FALSE(chest->IsEnterItem);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
  EXPECT_TRUE(save->TutorialData->FindGoods);
  EXPECT_EQ(findGoods->ShowCount(), 0);
}

// Follows one hand-over in stages: the tap pauses the game and sends the finder an opener, the
// opener starts the flight, and the landing undoes the pause and opens the pop-up.
TEST_F(TreasureItemTest, ALostItemFliesToItsFinderUnderAPausedGameAndThenTheFinderGoesOn) {
  SaveEvent(SailingEventType::DropMoney);
  chest->gameObject()->SetActive(true);
  Finder(Vector3(6, 2, 0));
  Tap();
  // The tap reaches the finder's state as a message within the same call. The chest is already
  // busy and owns the pause at this point, before the finder has arrived.
  ASSERT_EQ(state->openings, 1);
  EXPECT_TRUE(chest->IsEnterItem);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "TreasureItem");
  Tap();
  EXPECT_EQ(state->openings, 1) << "a second tap while the opening runs does nothing";

  int finderWentOn = 0;
  // Running the stored opener plays the finder's arrival. It hides the HUD and raises the blocker
  // at once, while the continuation passed in has to wait for the landing.
  state->opener([&finderWentOn] { ++finderWentOn; });
  EXPECT_EQ(hud->shown, std::vector<bool>{false});
  EXPECT_EQ(blocker->ShowCount(), 1);
  // One second in, the item is strictly between its start at x = 0 and the finder at x = 6, so the
  // flight is still under way and the next tap falls inside it.
  Run(1.0f);
  const Vector3 mid = chest->transform()->position();
  EXPECT_GT(mid.x, 0.0f);
  EXPECT_LT(mid.x, 6.0f);
  EXPECT_FLOAT_EQ(mid.z, TreasureItem::FlightZ);
  Tap();
  EXPECT_EQ(state->openings, 1) << "nor during the flight";
  EXPECT_EQ(finderWentOn, 0);

  // Brings the flight's time to 2.6 s, past its end. The finder's continuation runs exactly once,
  // the HUD returns and the chest gives up its deck, which leaves it hidden.
  Run(1.6f);
  EXPECT_EQ(finderWentOn, 1);
  EXPECT_FALSE(chest->IsEnterItem);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
  EXPECT_EQ(hud->shown, (std::vector<bool>{false, true}));
  ASSERT_EQ(findGoods->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<SailingEventType>(findGoods->LastArgs(), 1), SailingEventType::DropMoney);
  EXPECT_FALSE(chest->gameObject()->activeSelf());
  EXPECT_EQ(chest->floorId, TreasureItem::NoFloor);
}

TEST_F(TreasureItemTest, TheFlightEndsAboveTheFinderCurvingTowardsThem) {
  struct Case {
    Vector3 from, finder;
  };
  // One flight goes right and one left. The first ends at (6, 3), one unit above its finder; the
  // start depths of 5 and 0 must both give way to FlightZ along the entire path.
  for (const Case& c : {Case{{0, 0, 5}, {6, 2, 0}}, Case{{4, 1, 0}, {-3, 1, 0}}}) {
    const std::vector<Vector3> path = TreasureItem::FlightPath(c.from, c.finder);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_FLOAT_EQ(path.front().x, c.from.x);
    EXPECT_FLOAT_EQ(path.back().x, c.finder.x);
    EXPECT_FLOAT_EQ(path.back().y, c.finder.y + 1.0f);
    for (const Vector3& p : path) EXPECT_FLOAT_EQ(p.z, TreasureItem::FlightZ);
    // The middle of the curve leans past the straight midpoint towards the finder, and up.
    const float midX = (c.from.x + c.finder.x) / 2.0f;
    // Comparing the two conditions covers both directions: the middle point must lie beyond x = 3
    // on the way to 6, but not beyond x = 0.5 on the way from 4 to -3.
    EXPECT_EQ(path[2].x > midX, c.finder.x > c.from.x);
    // The straight midpoint is 1.5 high in both cases: (0 + 2 + 1) / 2 and (1 + 1 + 1) / 2. The
    // curve has to pass above it.
    EXPECT_GT(path[2].y, (c.from.y + c.finder.y + 1.0f) / 2.0f);
  }
}

// The countdown bubble over a finder opens its pop-up as a tip, from the finder's scope.
TEST_F(TreasureItemTest, TheCountdownBubbleOpensItsPopUpAsATip) {
  Finder(Vector3(1, 0, -1));
  Visitor* finder = events->FindGoodsVisitor.Get();
  // The bubble is given no scope of its own. It is a child of the finder and has to reach the
  // services through it.
  finder->SetLifeScope(scope.get());
  GameObject* bubble = GameObject::Create("findGoodsCdView", finder->transform());
  auto* view = bubble->AddComponent<FindGoodsCDView>();
  bubble->AddComponent<ScaleButton2D>();

  view->Init(SailingEventType::Treasure);
  view->OnTap();
  ASSERT_EQ(treasure->ShowCount(), 1);
  EXPECT_TRUE(sys::ArgAt<bool>(treasure->LastArgs(), 0));
  EXPECT_EQ(sys::ArgAt<ShowFindGoodsType>(treasure->LastArgs(), 1), ShowFindGoodsType::ShowTip);

  // The same view is set up again for the other event. The treasure count staying at 1 shows that
  // the second Init replaced the first type and did not add to it.
  view->Init(SailingEventType::DropMoney);
  view->OnTap();
  EXPECT_EQ(treasure->ShowCount(), 1);
  ASSERT_EQ(findGoods->ShowCount(), 1);
  // This pop-up also needs to know which finder it concerns, so the visitor comes first and the
  // tip arguments move to places 2 and 3.
  EXPECT_EQ(sys::ArgAt<engine::Ref<Visitor>>(findGoods->LastArgs(), 0).Get(), finder);
  EXPECT_EQ(sys::ArgAt<SailingEventType>(findGoods->LastArgs(), 1), SailingEventType::DropMoney);
  EXPECT_TRUE(sys::ArgAt<bool>(findGoods->LastArgs(), 2));
  EXPECT_EQ(sys::ArgAt<ShowFindGoodsType>(findGoods->LastArgs(), 3), ShowFindGoodsType::ShowTip);
}

}  // namespace
