// The visitor: its animation table, tap bubbles, event tips, wharf and port walks, the reset and
// the stay time.
#include "events/guestgame/GuestGameUIExecutor.h"
#include "events/panels/FindGoodsExecutor.h"
#include "events/panels/NewSpecialSceneryExecutor.h"
#include "events/panels/OpenTreasurePanelExecutor.h"
#include "events/panels/VisitorTipEventExecutor.h"
#include "framework/ui/UIExecutor.h"
#include "people/visitors/Visitor.h"

#include <gtest/gtest.h>

#include "data/assets/CollectionTables.h"
#include "data/config/records/EventConfigRecords.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/ui/Camera.h"
#include "engine/random/Random.h"
#include "runtime/core/Clock.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/floor/StrollPoint.h"
#include "game/ship/WhartCtrl.h"
#include "people/visitors/VisitorManager.h"
#include "people/fsm/FSMState.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/VisitorWorld.h"
#include "ui/deck/WorkProgressView.h"
#include "ui/hud/common/NumMeshRenderer.h"
#include "utility/button/GlobalClickedUtils.h"
#include "support/doubles/RecordingExecutor.h"

namespace Marovia {
namespace {

using A = VisitorAnimState;
using visitortest::Role;

// Checks the table in two passes: totals over every index below VisitorAnimCount, then single
// names, where a wrong or shifted entry would show.
TEST(VisitorAnimTableTest, FortySixNamesWithAGapAndThreeSpaces) {
  int named = 0, spaced = 0;
  for (int32_t i = 0; i < VisitorAnimCount; ++i) {
    const std::string& name = VisitorAnimName(static_cast<A>(i));
    if (!name.empty()) ++named;
    if (name.find(' ') != std::string::npos) ++spaced;
  }
  // Index 19 is the one value in the range without a name, so the named total is one less than the
  // number of entries walked.
  EXPECT_EQ(named, 45);
  // The three names with a space all appear in the cases below. The space is part of the expected
  // string, so tidying it away in the table fails both checks.
  EXPECT_EQ(spaced, 3);
  struct Case {
    A state;
    const char* name;
  };
  // Covers the gap at 19, None and a value past the last name: each must give an empty string and
  // not a neighbour's name.
  for (const Case& c : std::vector<Case>{{A::Back_ask, "back_ask"},
                                         {static_cast<A>(19), ""},
                                         {A::Front_food, "front_food"},
                                         {A::Back_tablesoccer, "back_ tablesoccer"},
                                         {A::Front_tablesoccer, "front_ tablesoccer"},
                                         {A::Back_PlayBowling, "back_ playbowling"},
                                         {A::Front_Shot, "front_shot"},
                                         {A::None, ""},
                                         {static_cast<A>(46), ""}})
    EXPECT_EQ(Visitor::GetAnimationWithState(c.state), c.name) << static_cast<int>(c.state);
}

// A state that records the messages it gets.
class Recorder : public FSMState {
 public:
  // The name is the key that FSMSystem::Run is given later, so it must match the string passed
  // there. The vector is borrowed, not owned.
  explicit Recorder(std::vector<int32_t>* got) : FSMState(nullptr), got_(got) { Name = "CommonManual"; }
  // Keeps just the command number; the arguments are dropped, so these tests prove which messages
  // arrive and in what order, not what they carry.
  void OnHandleMessage(int32_t cmd, const sys::Args&) override { got_->push_back(cmd); }

 private:
  std::vector<int32_t>* got_;
};

// Gives each test a visitor whose state machine holds a single recording state. Whatever the
// visitor sends to its machine ends up in got, so no real state reacts and changes the visitor
// behind the test's back.
class VisitorTest : public visitortest::VisitorWorld {
 protected:
  void SetUp() override {
    VisitorWorld::SetUp();
    visitor = MakeVisitor();
    // A fatal assertion, because the lines after it dereference the visitor at once.
    ASSERT_NE(visitor, nullptr);
    auto fsm = std::make_shared<FSMSystem>();
    fsm->Add(std::make_shared<Recorder>(&got));
    visitor->SetFSM(nullptr, fsm);
    // The state has to be added before Run names it, and messages are recorded from here on.
    fsm->Run("CommonManual");
  }
  // Calls the click handler directly with a hand-made event. No camera, raycast or event system
  // takes part, so the target is exactly the object given.
  void Tap(engine::GameObject* target) {
    engine::PointerEventData e;
    e.pointerPressRaycast.gameObject = target;
    visitor->OnPointerClick(e);
  }
  // Counts one-shot vibrations of exactly this length. The records pile up during a test, so
  // callers compare with a count taken earlier.
  static int Vibrations(int64_t ms) {
    int n = 0;
    for (const auto& r : platform::Vibration::Records())
      if (r.kind == platform::VibrationRecord::Kind::OneShot && r.milliseconds == ms) ++n;
    return n;
  }
  // The small margin absorbs float rounding in the summed time. With 0.2 s and steps of 0.05 s it
  // gives four steps and not a stray fifth.
  static void Run(float seconds, float dt = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine::Engine::Step(dt);
  }
  Visitor* visitor = nullptr;
  // The recording state writes through a pointer to this vector. As a fixture member it outlives
  // TearDown, where the world is taken apart.
  std::vector<int32_t> got;
};

TEST_F(VisitorTest, TheLookAndTheWalkingAnimations) {
  engine::skeleton::SkeletonAnimation* sk = visitor->PersonSk.Get();
  ASSERT_TRUE(sk && sk->skeletonDataAsset());
  // An upward facing selects the back walk, and the left side is made by mirroring: the x scale of
  // animCon becomes -1.
  visitor->ChangePlayerAnimation(PersonDir::LeftUp);
  EXPECT_EQ(visitor->CurPlayerState(), A::Back_walk);
  EXPECT_EQ(visitor->animCon->localScale().x, -1.0f);
  // Straight facings keep the walk; replaying it only changes the mirroring.
  visitor->ChangePlayerAnimation(PersonDir::Left);
  EXPECT_EQ(visitor->CurPlayerState(), A::Back_walk);
  visitor->PlayAnimation(A::Back_walk, false, true);
  EXPECT_EQ(visitor->animCon->localScale().x, 1.0f);
  // The film flag swaps the walk for its cinema variant; the facing still chooses between front
  // and back.
  visitor->IsWatchAFilm = true;
  visitor->ChangePlayerAnimation(PersonDir::RigthDown);
  EXPECT_EQ(visitor->CurPlayerState(), A::Front_walk_cinema);
  // Stopping a walk falls back to the idle of the same side. The current state becomes None while
  // the walk moves to the previous state, so it can still be read afterwards.
  visitor->StopAnimation();
  EXPECT_EQ(sk->AnimationName(), "front_idle");
  EXPECT_EQ(visitor->CurPlayerState(), A::None);
  EXPECT_EQ(visitor->PrePlayerState(), A::Front_walk_cinema);
  // Sitting is not a walk: StopAnimation leaves it as the current state, so a seated visitor does
  // not stand up.
  visitor->PlayAnimation(A::Back_sit, false, true);
  visitor->StopAnimation();
  EXPECT_EQ(visitor->CurPlayerState(), A::Back_sit);
}

TEST_F(VisitorTest, APayBubbleWithACashierShowsTheCoinsButNoPayBox) {
  // The second argument says whether a cashier is there. With one, the bubble only informs: it
  // shows the amount and offers nothing to tap.
  visitor->ShowManualCon(VisitorManualType::Pay, true, 120);
  EXPECT_TRUE(visitor->manualCon->activeSelf());
  EXPECT_EQ(visitor->payCoinText->Text(), "120");
  EXPECT_FALSE(visitor->payBox->activeSelf());
  EXPECT_FALSE(visitor->orderBox->activeSelf());
  // Without a cashier the same call must bring up the box and hand the amount to the progress
  // view, even though the bubble is already open from the call before.
  visitor->ShowManualCon(VisitorManualType::Pay, false, 120);
  EXPECT_TRUE(visitor->payBox->activeSelf());
  EXPECT_EQ(visitor->WorkProgressView->Coin(), 120);
  visitor->ShowManualCon(VisitorManualType::Consult, false, 0);
  EXPECT_TRUE(visitor->enterBuildingBox->activeSelf());
  visitor->HideManualCon(false);
  EXPECT_FALSE(visitor->manualCon->activeSelf());
}

TEST_F(VisitorTest, TappingABoxStartsItsProgressBehindTheThrottle) {
  struct Case {
    VisitorManualType type;
    // A pointer to member lets the table name a box without a visitor; it is resolved against the
    // fixture's visitor inside the loop.
    engine::Ref<engine::GameObject> Visitor::*box;
    VisitorFSMMsg msg;
    OperationType op;
  };
  // Order and OrderPubDrink share one box and one operation type but expect different messages.
  // The message therefore has to follow the type given to ShowManualCon, not the box that was
  // tapped.
  const std::vector<Case> cases{
      {VisitorManualType::Pay, &Visitor::payBox, VisitorFSMMsg::PayProgress, OperationType::Pay},
      {VisitorManualType::Order, &Visitor::orderBox, VisitorFSMMsg::OrderProgress, OperationType::Order},
      {VisitorManualType::Consult, &Visitor::enterBuildingBox, VisitorFSMMsg::ConsultProgress, OperationType::Consult},
      {VisitorManualType::OrderPubDrink, &Visitor::orderBox, VisitorFSMMsg::PubOrderProgress, OperationType::Order},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    got.clear();
    const int before = Vibrations(10);
    sys::Clock::AdvanceSeconds(1);  // past the throttle of the previous case
    visitor->ShowManualCon(c.type, false, 10);
    engine::GameObject* box = (visitor->*c.box).Get();
    Tap(box);
    Tap(box);  // inside the throttle: ignored
    // Exactly one entry for two taps: the second is neither sent nor felt, as the vibration count
    // below confirms.
    EXPECT_EQ(got, std::vector<int32_t>{static_cast<int32_t>(c.msg)});
    EXPECT_EQ(Vibrations(10), before + 1);
    EXPECT_EQ(visitor->WorkProgressView->OperationType(), c.op);
    // Four steps of 0.05 s, enough for the box to shrink away and the progress view to take its
    // place.
    Run(0.2f);
    EXPECT_FALSE(box->activeSelf()) << "the tapped box shrinks away";
    EXPECT_TRUE(visitor->WorkProgressView->Shown());
  }
  // Anything else is not a bubble.
  got.clear();
  // Moves past the throttle first, so that the empty result is due to the target and not to the
  // tap coming too soon.
  sys::Clock::AdvanceSeconds(1);
  Tap(visitor->manualCon.Get());
  EXPECT_TRUE(got.empty());
}

// Takes the whole input path, from a screen position through the raycaster and the event system to
// the visitor, where the other tap test calls the handler itself.
TEST_F(VisitorTest, ATapOnTheSceneReachesTheBoxUnderIt) {
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  // The world's camera comes without a raycaster and there is no event system yet, so both are
  // added here.
  cam->gameObject()->AddComponent<engine::Physics2DRaycaster>();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  visitor->ShowManualCon(VisitorManualType::Pay, false, 10);
  // The bubble opens with a growing animation. The tap waits for full scale, because the box's
  // place on the screen is worked out from its position at that moment.
  Run(0.3f);
  EXPECT_FLOAT_EQ(visitor->manualCon->transform()->localScale().x, 1.0f) << "the bubble has grown";
  const engine::Vector3 screen = cam->WorldToScreenPoint(visitor->payBox->transform()->position());
  engine::Input::SimulateTap({screen.x, screen.y});
  // Several short frames let the simulated tap be taken up and delivered as a click.
  Run(0.1f, 0.02f);
  EXPECT_EQ(got, std::vector<int32_t>{static_cast<int32_t>(VisitorFSMMsg::PayProgress)});
}

TEST_F(VisitorTest, TheEventTipOpensThePanelOfItsGroup) {
  using T = SailingEventType;
  using G = EventControlGroup;
  // The rows own the records while the collection table gets bare pointers to them. Holding them
  // by unique_ptr keeps each address valid when the vector grows.
  std::vector<std::unique_ptr<EventControlDetail>> rows;
  auto row = [&](T type, G group, GuestGameType game) {
    rows.push_back(std::make_unique<EventControlDetail>());
    rows.back()->Id = static_cast<int32_t>(type) * 10;
    rows.back()->EventType = type;
    rows.back()->GuestGameType = game;
    // A type needs two entries: its detail row and its group. The tip's click depends on both the
    // group and the details of the event.
    assets->Collections()._eventControlDetailDic.Set(type, rows.back().get());
    assets->Collections().EventDetailGroupDic.Set(type, group);
  };
  struct Case {
    T type;
    G group;
    GuestGameType game;
    std::function<Vosk::UIExecutor*()> panel;  // null: no panel
    std::function<int32_t()> operations;
    bool tipHidden;
  };
  // Turns a panel type into a getter. The type_identity value only carries the type into the
  // generic lambda, and the panel is looked up when the getter is called.
  auto of = [this](auto tag) {
    return std::function<Vosk::UIExecutor*()>([this] { return Get<typename decltype(tag)::type>(); });
  };
  // The group alone does not settle the panel. Treasure and DropMoney agree in group and game but
  // open different panels, and Maintain shares its group with Whale yet opens none. Of these rows,
  // only Whale takes its tip button away after the click.
  const std::vector<Case> cases{
      {T::SwimmingParty, G::FindTreasure, GuestGameType::GuestGame, of(std::type_identity<GuestGameUIExecutor>{}),
       [this] { return events->treasureOperations; }, false},
      {T::Treasure, G::FindTreasure, GuestGameType::FindGoods, of(std::type_identity<OpenTreasurePanelExecutor>{}),
       [this] { return events->treasureOperations; }, false},
      {T::DropMoney, G::FindTreasure, GuestGameType::FindGoods, of(std::type_identity<FindGoodsExecutor>{}),
       [this] { return events->treasureOperations; }, false},
      {T::Whale, G::SailingEvent, GuestGameType::None, of(std::type_identity<NewSpecialSceneryExecutor>{}),
       [this] { return events->sceneryOperations; }, true},
      {T::Tip_4_1, G::TipEvent, GuestGameType::None, of(std::type_identity<VisitorTipEventExecutor>{}),
       [this] { return events->tipOperations; }, false},
      {T::Maintain, G::SailingEvent, GuestGameType::None, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    row(c.type, c.group, c.game);
    visitor->ShowEventTip(c.type, [] {}, true, "Look!");
    EXPECT_TRUE(visitor->eventTipBtn->activeSelf());
    // The spies live for the whole test and three cases share the treasure counter, so each case
    // measures its own increase and not a fixed total.
    const int shown = c.panel ? testsupport::Recorded(c.panel()).ShowCount() : 0;
    const int ops = c.operations ? c.operations() : 0;
    visitor->EventTipBtnClick();
    EXPECT_TRUE(visitor->manualCon->activeSelf());
    // A row without a panel has empty functions, and calling one would throw. For it, the test
    // only asks that the click leaves the bubble open.
    if (!c.panel) continue;
    EXPECT_EQ(testsupport::Recorded(c.panel()).ShowCount(), shown + 1);
    EXPECT_EQ(c.operations(), ops + 1);
    EXPECT_EQ(visitor->eventTipBtn->activeSelf(), !c.tipHidden);
  }
  // The guest game gets (type, visitor); the find-goods panel (visitor, type, true).
  EXPECT_EQ(sys::ArgAt<T>(testsupport::Recorded(Get<GuestGameUIExecutor>()).LastArgs(), 0), T::SwimmingParty);
  // The argument order differs by panel: here the visitor comes first, while the guest game puts
  // the event type there.
  EXPECT_EQ(sys::ArgAt<engine::Ref<Visitor>>(testsupport::Recorded(Get<FindGoodsExecutor>()).LastArgs(), 0).Get(), visitor);
  EXPECT_TRUE(sys::ArgAt<bool>(testsupport::Recorded(Get<FindGoodsExecutor>()).LastArgs(), 2));
}

TEST_F(VisitorTest, ResetForLeavingClearsTheStepAndStopsTheUpdates) {
  // Sets up everything the reset has to undo: a building, an open bubble, an event tip and hidden
  // content.
  visitor->Data->EnterBuilding(MaroviaCommon::BuildingType::Restaurant, 101001);
  visitor->ShowManualCon(VisitorManualType::Order, false, 0);
  visitor->ShowEventTip(SailingEventType::Whale, nullptr, true, "tip");
  visitor->Data->Floor = 2;  // on another floor than the one shown: hidden
  visitor->FloorChange(1);
  EXPECT_FALSE(visitor->content->activeSelf());
  visitor->ResetStatus(true);
  EXPECT_EQ(visitor->Fsm(), nullptr);
  EXPECT_EQ(visitor->Data->BuildingType, -1);
  EXPECT_FALSE(visitor->manualCon->activeSelf());
  EXPECT_FALSE(visitor->eventTipBtn->activeSelf());
  // The content is shown again although the visitor's floor still differs from the shown one, so a
  // reused visitor does not start out invisible.
  EXPECT_TRUE(visitor->content->activeSelf());
  // Both commands must go out, in this order, before the machine is let go: the recorder is part
  // of that machine and would hear nothing later.
  EXPECT_EQ(got, (std::vector<int32_t>{100011, 10000}));
  // No longer ticked by the visitor manager.
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<Recorder>(&got));
  visitor->SetFSM(nullptr, fsm);
  fsm->Run("CommonManual");
  EXPECT_FALSE(VisitorManager::I().IsListening(visitor));
}

TEST_F(VisitorTest, StayTimeCountsOnlyForSpecialRolesWithALimit) {
  struct Case {
    const char* name;
    bool special;
    int32_t duration;
    bool activityShow;
    int32_t counted;
    bool timedOut;
  };
  const std::vector<Case> cases{
      {"special", true, 600, false, 2, false},
      {"normal", false, 600, false, 0, false},
      {"no limit", true, -1, false, 0, false},
      {"activity show", true, 600, true, 0, false},
  };
  // A copy, taken before the loop points Config at rows of its own.
  const VisitorConfig base = *visitor->Config;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitorConfig row = base;
    row.IsSpecial = c.special;
    row.Duration = c.duration;
    visitor->Config = &row;
    visitor->Info->Duration = 0;
    visitor->Info->StayTime = 3;
    visitor->Info->ActivityShowMark = c.activityShow;
    // Only whole seconds count: 2.7 s adds 2. With a stay time of 3 that leaves 1 second, so the
    // visitor has not timed out yet.
    visitor->VisitorDurationUpdate(2.7f);
    EXPECT_EQ(visitor->Info->Duration, c.counted);
    EXPECT_EQ(visitor->IsStayTimeOut(), c.timedOut);
    visitor->Info->Duration = 3;  // less than one second left
    // The check itself looks at the limit and not at the role: with 3 of 3 seconds used, the
    // normal and the activity show rows time out too, and only a duration of -1 never does.
    EXPECT_EQ(visitor->IsStayTimeOut(), c.duration != -1);
    // The row is local to this pass of the loop, so the visitor must not keep a pointer to it.
    visitor->Config = nullptr;
  }
  // Saved at once.
  VisitorConfig row = assets->GetVisitorConfig(Role::Explorer);
  row.IsSpecial = true;
  visitor->Config = &row;
  visitor->Info->ActivityShowMark = false;
  visitor->VisitorDurationUpdate(2.0f);
  // The last case left the count at 3, and two more seconds make 5.
  EXPECT_EQ(visitor->Info->Duration, 5);
  EXPECT_EQ(save->LoadVisitorInfo(visitor->Info->Id)->Duration, visitor->Info->Duration);
  visitor->Config = nullptr;
}

// Leaves the visitors without a recording machine; these tests watch positions, callbacks and
// vibrations while the engine steps.
class VisitorWalkTest : public visitortest::VisitorWorld {
 protected:
  // The position is local to the parent, like the visitors' own. The cast carries the facing over
  // by number, so both enumerations must number their directions alike.
  StrollPoint* Point(engine::Transform* parent, engine::Vector3 pos, PersonDir dir) {
    auto* p = engine::GameObject::Create("p", parent)->AddComponent<StrollPoint>();
    p->transform()->SetLocalPosition(pos);
    p->PersonDir = static_cast<Utility::PlayerDir>(dir);
    return p;
  }
  static void Run(float seconds, float dt = 0.01f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine::Engine::Step(dt);
  }
};

TEST_F(VisitorWalkTest, ABoardingGroupStartsFiveHundredthsApartAndOnlyTheFirstVibrates) {
  auto* wharf = engine::GameObject::Create("wharf")->AddComponent<WhartCtrl>();
  for (int i = 0; i < 2; ++i) wharf->EnterStairPoints.push_back(Point(wharf->transform(), {0.0f, float(i), 0}, PersonDir::RigthUp));
  std::vector<StrollPoint*> inside;
  for (int i = 0; i < 6; ++i) inside.push_back(Point(wharf->transform(), {1.0f + i, 2.0f, 0}, PersonDir::RigthUp));
  std::vector<Visitor*> group;
  for (int i = 0; i < 5; ++i) {
    Visitor* v = MakeVisitor(Role::Explorer, i + 1);
    v->transform()->SetParent(wharf->transform(), false);
    // Everyone starts at the local origin, so the first distance above zero marks the step in
    // which a visitor set off.
    v->transform()->SetLocalPosition({0, 0, 0});
    group.push_back(v);
  }
  int completed = 0;
  // The fourth argument is the place in the group. It sets the delay: place 4 starts about 0.2 s
  // after place 0.
  for (int i = 0; i < 5; ++i) group[i]->IntoShipWalk(wharf, inside, i, [&completed] { ++completed; });
  // Each starts when the one before has had 0.05 s.
  std::vector<float> starts(5, -1.0f);
  bool deep = false;
  for (float t = 0; t < 6.0f; t += 0.01f) {
    engine::Engine::Step(0.01f);
    for (int i = 0; i < 5; ++i)
      if (starts[i] < 0 && group[i]->transform()->localPosition().sqrMagnitude() > 0) starts[i] = t;
    // Sampled in every step, because the depth is only held on the gangway and is back at 0 by the
    // end.
    if (group[0]->animCon->localPosition().z == Visitor::WharfDepth) deep = true;
  }
  // Start times are read on a grid of 0.01 s, so a gap can be off by one step; the tolerance
  // allows that but not a missing or doubled delay.
  for (int i = 1; i < 5; ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 0.05f, 0.015f) << i;
  EXPECT_TRUE(deep) << "on the gangway the skeleton goes behind the ship";
  EXPECT_EQ(group[4]->animCon->localPosition().z, 0.0f);
  EXPECT_EQ(completed, 5);
  int patterns = 0;
  for (const auto& r : platform::Vibration::Records())
    if (r.kind == platform::VibrationRecord::Kind::Pattern) ++patterns;
  // Five visitors board but a single pattern is recorded, so the group shakes the device once and
  // not five times.
  EXPECT_EQ(patterns, 1);
}

TEST_F(VisitorWalkTest, APortGroupWaitsByItsPlace) {
  auto* port = engine::GameObject::Create("port");
  std::vector<StrollPoint*> points{Point(port->transform(), {0, 0, 0}, PersonDir::RigthUp),
                                   Point(port->transform(), {0.7f, 0, 0}, PersonDir::RigthUp),
                                   Point(port->transform(), {1.4f, 0, 0}, PersonDir::RigthUp)};
  // Fixes the seed so that the random wait is the same in each run. The check below still accepts
  // any of the three waits.
  engine::Random::InitState(5);
  Visitor* first = MakeVisitor(Role::Explorer, 1);
  Visitor* third = MakeVisitor(Role::Explorer, 3);
  for (Visitor* v : {first, third}) {
    v->transform()->SetParent(port->transform(), false);
    v->transform()->SetLocalPosition({-1, 0, 0});
  }
  int done = 0;
  first->PortVisitorWalk(port->transform(), points, 0, [&done] { ++done; });
  // Places count from zero, so 2 is the third in line, whatever the visitor's id.
  third->PortVisitorWalk(port->transform(), points, 2, [&done] { ++done; });
  engine::Engine::Step(0.01f);
  EXPECT_NE(first->transform()->localPosition().x, -1.0f) << "the first walks at once";
  float start = -1;
  // Starts at 0.01 because one step has already run. Twelve seconds cover the longest wait of 9.3
  // s and the walk after it.
  for (float t = 0.01f; t < 12.0f; t += 0.01f) {
    engine::Engine::Step(0.01f);
    if (start < 0 && third->transform()->localPosition().x != -1.0f) start = t;
  }
  // 0.3 s, then 4, 6 or 8 s, then 1 s.
  const bool onAStep = std::abs(start - 5.3f) < 0.03f || std::abs(start - 7.3f) < 0.03f || std::abs(start - 9.3f) < 0.03f;
  // The margin is three steps wide. A visitor that never moves keeps the start at -1 and fails
  // here as well.
  EXPECT_TRUE(onAStep) << start;
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(third->PersonSk->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Marovia
