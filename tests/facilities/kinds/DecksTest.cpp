// The observation deck, the foredeck and the lower hold's rooms: admission bounds, the draw between
// a seat and a telescope, the telescope after a seat and never after a telescope, the foredeck's
// fixed bound, its extra chairs while an activity is open, the prayer's loop count, item batches,
// the item cap, the view's tap, a closing activity, the chair's mirroring by its mark, bought
// activity visitors made up to the count still due; the engineer's console round, its first
// console on entering the hold, and the rooms without a controller.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/settings/GlobalSettings.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/Template.h"
#include "facilities/kinds/DecksWorld.h"
#include "facilities/kinds/DynamicRoom.h"
#include "facilities/kinds/DynamicRoomFsmImpl.h"
#include "facilities/kinds/Foredeck.h"
#include "facilities/kinds/ForedeckFsmImpl.h"
#include "facilities/kinds/ObservationDeck.h"
#include "facilities/kinds/ObservationDeckFsmImpl.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/staff/Engineer.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "ui/deck/ActivityPropView.h"
#include "ui/deck/NewSceneryCDView.h"
#include "ui/hud/MainPanelMsg.h"

namespace deckstest {
namespace {

using AId = MaroviaCommon::ActivityId;

class DecksTest : public DecksWorld {
 protected:
  ObservationDeck* MakeObservationDeck(int32_t id, int32_t seats, int32_t telescopes) {
    return MakeKind<ObservationDeck>(B::ObservationDeck, id, 1, [&](ObservationDeck* b, const std::string& p) {
      for (int32_t i = 0; i < seats; ++i) Place(b, p + "seat" + std::to_string(i), F::ObservationDickSit, i);
      for (int32_t i = 0; i < telescopes; ++i) Place(b, p + "scope" + std::to_string(i), F::ObservationDickTelescope, i);
    });
  }
  // Chairs "Chair1".."Chair9", one side and one railing place, the draw and pray places.
  Foredeck* MakeForedeck(int32_t chairs = 9, int32_t sides = 1, int32_t stands = 1) {
    return MakeKind<Foredeck>(B::Foredeck, Foredeck::Id, 0, [&](Foredeck* b, const std::string&) {
      for (int32_t i = 1; i <= chairs; ++i) Place(b, "Chair" + std::to_string(i), F::ForedeckChair, i);
      for (int32_t i = 0; i < sides; ++i) Place(b, "Side" + std::to_string(i), F::ForedeckSide, i);
      for (int32_t i = 0; i < stands; ++i) Place(b, "Stand" + std::to_string(i), F::ForedeckStand, i);
      Place(b, Foredeck::DrawCustomId, F::ForedeckDraw);
      Place(b, Foredeck::PrayCustomId, F::ForedeckPray);
      b->chair2Con = engine::GameObject::Create("chair2", b->transform());
      auto* views = engine::GameObject::Create("views", b->transform());
      b->puzzlePropView = engine::GameObject::Create("puzzle", views->transform())->AddComponent<ActivityPropView>();
      b->gridPropView = engine::GameObject::Create("grid", views->transform())->AddComponent<ActivityPropView>();
    });
  }
  void OpenActivity(AId id, int32_t count = 5, int32_t mergeValue = 3, int32_t propMax = 100) {
    scope->activities->OpenActivityIds.insert(static_cast<int32_t>(id));
    ActivityPropConfig row;
    row.ActivityId = id;
    row.PropMax = propMax;
    ActivityPropInfo info;
    info.Start = 0;
    info.End = 1000;
    info.Count = count;
    info.MergeValue = mergeValue;
    row.Infos = {info};
    Assets().ActivityPropConfigDic.Set(id, std::make_shared<const ActivityPropConfig>(row));
  }
  static ForedeckFsmImpl& Deck(Building* b) { return static_cast<ForedeckFsmImpl&>(*b->FsmImpl); }
  static std::string Place0(Visitor* v) { return v->Data->TaskInfos.size() > 1 ? v->Data->TaskInfos[1]->CustomId : ""; }
};

TEST_F(DecksTest, ObservationDeckAdmitsItsSeatsAndTelescopes) {
  ObservationDeck* b = MakeObservationDeck(2101, 4, 2);
  for (int32_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(b->FsmImpl->CanEnter()) << i;
    b->FsmImpl->BuildingFsmImpl::AddVisitor(MakeDiner(i + 1));
  }
  EXPECT_FALSE(b->FsmImpl->CanEnter());
  EXPECT_EQ(b->FsmImpl->Capacity(), 6);
}

TEST_F(DecksTest, ObservationDeckDrawsSeatOrTelescopeOnlyWhenBothAreFree) {
  struct Case {
    int32_t id, seats, telescopes;
    std::set<std::string> kinds;  // the kinds of first place seen over the admissions
  };
  const Case cases[] = {{2103, 1, 1, {"scope", "seat"}}, {2104, 2, 0, {"seat"}}, {2105, 0, 2, {"scope"}}};
  for (const Case& c : cases) {
    ObservationDeck* b = MakeObservationDeck(c.id, c.seats, c.telescopes);
    std::set<std::string> seen;
    for (int32_t i = 0; i < 40; ++i) {
      Visitor* v = MakeDiner(c.id * 100 + i);
      ASSERT_TRUE(b->FsmImpl->TryToConsume(v, false)) << c.id;
      std::string place;
      for (const auto& task : v->Data->TaskInfos)
        if (task->CustomId.find("seat") != std::string::npos || task->CustomId.find("scope") != std::string::npos)
          place = task->CustomId;
      ASSERT_FALSE(place.empty()) << c.id;
      seen.insert(place.find("scope") != std::string::npos ? "scope" : "seat");
      // The place is given back, so every admission draws between the same free places.
      const F type = place.find("scope") != std::string::npos ? F::ObservationDickTelescope : F::ObservationDickSit;
      b->FindFacilityData(type, place)->SetIdle();
    }
    EXPECT_EQ(seen, c.kinds) << c.id;
  }
}

TEST_F(DecksTest, ObservationDeckGoesFromASeatToAFreeTelescopeButNeverToASecond) {
  ObservationDeck* b = MakeObservationDeck(2102, 1, 1);
  // With the telescope taken, the first visitor sits; freed later, it is the seated one's next step.
  b->FindFacilityData(F::ObservationDickTelescope, "2102_scope0")->VisitorUse(999);
  Visitor* v = MakeDiner(1);
  Send(b, v);
  ASSERT_TRUE(RunUntil([&] { return State(v) == "ObservationDeckSitState"; }, 5.0f));
  EXPECT_EQ(v->FirstTask()->FsmStateMsg, static_cast<int32_t>(M::ObservationDeckSitMsg));
  b->FindFacilityData(F::ObservationDickTelescope, "2102_scope0")->SetIdle();
  ASSERT_TRUE(RunUntil([&] {
    return State(v) == "ObservationDeckSitState" &&
           v->FirstTask()->FsmStateMsg == static_cast<int32_t>(M::ObservationDeckTelescopeMsg);
  }));
  EXPECT_TRUE(Idle(b, F::ObservationDickSit, "2102_seat0"));
  // The walk out ends within its frame here, so leaving shows as the deck no longer holding the
  // visitor. The telescope is free again after the look: a second look would be a new step there.
  // The looks are told apart by their tasks, kept alive so no later task reuses one's address.
  std::vector<std::shared_ptr<TaskInfo>> looks;
  EXPECT_TRUE(RunUntil([&] {
    if (!v->Data->TaskInfos.empty()) {
      const auto& task = v->FirstTask();
      if (task->FsmStateMsg == static_cast<int32_t>(M::ObservationDeckTelescopeMsg) &&
          std::find(looks.begin(), looks.end(), task) == looks.end())
        looks.push_back(task);
    }
    return !b->FsmImpl->HoldsVisitor(v->Data->Id);
  }));
  EXPECT_EQ(looks.size(), 1u);
  EXPECT_TRUE(Idle(b, F::ObservationDickTelescope, "2102_scope0"));
}

TEST_F(DecksTest, ForedeckAdmitsElevenWhateverItsCapacitySetting) {
  Foredeck* b = MakeForedeck();
  // This world loads no settings asset.
  Assets().GlobalSettings = std::make_shared<Marovia::GlobalSettings>();
  Assets().GlobalSettings->ForedeckCapacity = 30;
  EXPECT_EQ(b->FsmImpl->Capacity(), 30);
  for (int32_t i = 0; i < 11; ++i) {
    ASSERT_TRUE(b->FsmImpl->CanEnter()) << i;
    b->FsmImpl->BuildingFsmImpl::AddVisitor(MakeDiner(i + 1));
  }
  EXPECT_FALSE(b->FsmImpl->CanEnter());
}

// One foredeck per case: its id is fixed, and the registry keeps the first building of an id.
class ForedeckChairsTest : public DecksTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ForedeckChairsTest, ExtraChairsOnlyWhileNoActivityIsOpen) {
  const bool open = GetParam();
  if (open) OpenActivity(AId::GridBasedGame, 5, 3, 0);  // at the cap: nobody prays
  Foredeck* b = MakeForedeck(9, 0, 0);
  for (int32_t i = 1; i <= 5; ++i) b->FindFacilityData(F::ForedeckChair, "Chair" + std::to_string(i))->VisitorUse(999);
  Visitor* v = MakeDiner(open ? 2 : 1);
  b->FsmImpl->AddVisitor(v);
  if (open) {
    // Chairs 6 to 9 are out of play: with chairs 1 to 5 taken there is no place, the visitor leaves.
    EXPECT_EQ(State(v), "Exit");
  } else {
    const std::string chair = Place0(v);
    EXPECT_GE(chair, "Chair6");
  }
  b->OnActivityChanged();
  EXPECT_EQ(b->chair2Con->activeSelf(), !open);
}

INSTANTIATE_TEST_SUITE_P(ActivityOpen, ForedeckChairsTest, ::testing::Bool());

// A deck chair of mark 0 lays its visitor mirrored a little lower; any other mark unmirrored.
class ForedeckChairMarkTest : public DecksTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ForedeckChairMarkTest, TheChairsMarkMirrorsTheLyingVisitor) {
  const int32_t mark = GetParam();
  SetBehaviorTime(static_cast<int32_t>(S::ForedeckSit), 60);
  Foredeck* b = MakeForedeck(1, 0, 0);
  b->FindTrigger("Chair1")->FMark = mark;
  Visitor* v = MakeDiner(1);
  b->FsmImpl->AddVisitor(v);
  ASSERT_TRUE(RunUntil([&] { return State(v) == "ForedeckSit"; }, 10.0f));
  const engine::Vector3 at = v->transform()->localPosition();
  const engine::Vector3 want = mark == 0 ? engine::Vector3{-0.171f, 0.178f, 0} : engine::Vector3{-0.17f, 0.2f, 0};
  EXPECT_FLOAT_EQ(at.x, want.x) << mark;
  EXPECT_FLOAT_EQ(at.y, want.y) << mark;
  if (engine::Transform* anim = v->animCon.Get()) {
    EXPECT_FLOAT_EQ(anim->localScale().x, mark == 0 ? -1.0f : 1.0f) << mark;
  }
}

INSTANTIATE_TEST_SUITE_P(Marks, ForedeckChairMarkTest, ::testing::Values(0, 1));

TEST_F(DecksTest, PrayerLoopCountFromTheBehaviourTimeAndTheThreeAnimations) {
  struct Case {
    float behaviour, pray1, pray2, pray3;
    int32_t loops;
  };
  for (const Case& c : {Case{10, 1, 2, 1, 4}, Case{2, 1, 2, 1, 1}, Case{9, 1, 2, 1, 4}, Case{11, 1, 2, 1, 4},
                        Case{0, 0, 0, 0, 1}}) {
    SCOPED_TRACE(c.behaviour);
    EXPECT_EQ(Foredeck::PrayLoopTarget(c.behaviour, c.pray1, c.pray2, c.pray3), c.loops);
  }
}

TEST_F(DecksTest, AFullBatchAddsItsItemsAndTellsTheHud) {
  OpenActivity(AId::PuzzleMatch, 5, 3);
  Foredeck* b = MakeForedeck();
  Visitor* v = MakeDiner(1);
  for (int32_t i = 1; i <= 5; ++i) {
    Deck(b).AddPropCollect(AId::PuzzleMatch, v);
    EXPECT_EQ(b->Data->MergePropCollect, i % 5) << i;
  }
  EXPECT_EQ(b->Data->MergePropNum, 3);
  EXPECT_EQ(b->Data->MergeCompleteCount, 1);
  EXPECT_EQ(scope->hud->Count(static_cast<int32_t>(MainPanelMsg::RefreshActivityUI)), 1);
  EXPECT_EQ(b->puzzlePropView->PropNum(), 3);
}

struct FirstStepCase {
  const char* what;
  AId activity;
  int32_t held;
  std::string place;  // empty: a leisure place, neither the drawing nor the praying one
};

class ForedeckFirstStepTest : public DecksTest, public ::testing::WithParamInterface<FirstStepCase> {};

TEST_P(ForedeckFirstStepTest, TheActivityUnlessItsItemsAreAtTheCap) {
  const FirstStepCase& c = GetParam();
  OpenActivity(c.activity, 5, 3, 4);
  Foredeck* b = MakeForedeck();
  b->Data->MergePropNum = c.held;
  Visitor* v = MakeDiner(1);
  b->FsmImpl->AddVisitor(v);
  if (!c.place.empty()) {
    EXPECT_EQ(Place0(v), c.place);
  } else {
    EXPECT_NE(Place0(v), std::string(Foredeck::DrawCustomId));
    EXPECT_NE(Place0(v), std::string(Foredeck::PrayCustomId));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ForedeckFirstStepTest,
                         ::testing::Values(FirstStepCase{"drawing", AId::PuzzleMatch, 0, Foredeck::DrawCustomId},
                                           FirstStepCase{"praying", AId::GridBasedGame, 0, Foredeck::PrayCustomId},
                                           FirstStepCase{"drawing at the cap", AId::PuzzleMatch, 4, ""}));

TEST_F(DecksTest, TappingTheViewHandsTheItemsOverOrOpensTheSpeedUp) {
  OpenActivity(AId::GridBasedGame);
  Foredeck* b = MakeForedeck();
  const int32_t before = Model().OpenGridActivityData->ShovelNum;
  b->gridPropView->OnClick();
  EXPECT_EQ(Model().OpenGridActivityData->ShovelNum, before) << "nothing to hand over";
  b->Data->MergePropNum = 6;
  b->gridPropView->OnClick();
  EXPECT_EQ(Model().OpenGridActivityData->ShovelNum, before + 6);
  EXPECT_EQ(b->Data->MergePropNum, 0);
  const auto& args = scope->hud->lastArgs[static_cast<int32_t>(MainPanelMsg::RefreshActivityUI)];
  ASSERT_FALSE(args.empty());
  EXPECT_EQ(sys::ArgAt<int32_t>(args, 0), 0);
  EXPECT_EQ(b->gridPropView->Collects(), 1);
}

TEST_F(DecksTest, FocusingTheActivityShowsDeckOneFirst) {
  Foredeck* b = MakeForedeck();
  FloorManager::ChangeLowerHold(false);
  int32_t arrived = 0;
  b->FocusActivity([&] { ++arrived; });
  EXPECT_EQ(FloorManager::CurFloorId(), 1);
  EXPECT_EQ(arrived, 1) << "without a camera to move the callback runs at once";
  b->FocusActivity(nullptr);  // no callback: nothing to run
  EXPECT_EQ(FloorManager::CurFloorId(), 1);
}

// At the railing a scenery event first runs the event's own countdown; when it ends the visitor's
// countdown starts; cancelling the wait ends the step and the visitor leaves.
TEST_F(DecksTest, AtTheRailingTheSceneryCountdownComesFirstThenTheVisitorsOwn) {
  SetBehaviorTime(static_cast<int32_t>(S::ForedeckSit), 600);
  static EventControlDetail whale;
  whale.Duration = 2.0f;
  Assets()._eventControlDetailDic.Set(SailingEventType::Whale, &whale);
  MaroviaManager::I().AssetsManager_ = &Assets();
  Foredeck* b = MakeForedeck(0, 0, 1);
  Visitor* v = MakeDiner(1);
  auto* cd = engine::GameObject::Create("newSceneryCDView", v->transform())->AddComponent<NewSceneryCDView>();
  v->newSceneryCDView = cd;
  b->FsmImpl->AddVisitor(v);
  ASSERT_TRUE(RunUntil([&] { return State(v) == "ForedeckStand"; }, 5.0f));

  v->Fsm()->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::SceneryCD), sys::MakeArgs(0, SailingEventType::Whale));
  EXPECT_TRUE(cd->gameObject()->activeSelf());
  EXPECT_TRUE(v->IsFirstScenery) << "the event's countdown runs first";
  Run(2.5f);
  EXPECT_FALSE(v->IsFirstScenery) << "then the visitor's own";
  EXPECT_EQ(State(v), "ForedeckStand") << "the railing's wait goes on";

  v->Fsm()->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::CancelSceneryCD), {});
  EXPECT_TRUE(Idle(b, F::ForedeckStand, "Stand0"));
  EXPECT_EQ(State(v), "Exit");
  MaroviaManager::I().AssetsManager_ = nullptr;
}

struct ClosingCase {
  AId activity;
  VisitorFSMState step;
  F place;
  const char* customId;
  const char* state;
};

// One foredeck per case, as its id is fixed.
class ForedeckClosingTest : public DecksTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ForedeckClosingTest, AClosingActivityEndsTheStepAtOnceFreesItsPlaceAndStillCounts) {
  const ClosingCase& c = GetParam();
  SetBehaviorTime(static_cast<int32_t>(c.step), 60);
  OpenActivity(c.activity, 5, 3);
  Foredeck* b = MakeForedeck();
  // The prayer lasts as long as the praying character's animation: without one it ends at once.
  std::string error;
  auto prayer = engine::SkeletonDataAsset::FromJson(
      sys::Json::parse(R"({"animations":[{"name":"front_idle2","duration":1},{"name":"front_pray_chang1","duration":1},)"
                       R"({"name":"front_pray_chang2","duration":2},{"name":"front_pray_chang3","duration":1}]})"),
      "Yate", error);
  ASSERT_TRUE(prayer) << error;
  if (c.step == S::ForedeckPray) {
    b->yateCon = engine::GameObject::Create("yate", b->transform());
    auto* sk = engine::GameObject::Create("sk", b->yateCon->transform())->AddComponent<engine::skeleton::SkeletonAnimation>();
    sk->SetSkeletonDataAsset(prayer.get());
    sk->Initialize(true);
    b->yateSk = sk;
    b->ShowActivitycharacter();
  }
  Visitor* v = MakeDiner(1);
  b->FsmImpl->AddVisitor(v);
  ASSERT_TRUE(RunUntil([&] { return State(v) == c.state; }, 5.0f));
  Run(0.5f);
  ASSERT_EQ(State(v), c.state) << "still at it half a second in";
  scope->activities->OpenActivityIds.clear();
  b->OnActivityChanged();
  EXPECT_TRUE(Idle(b, c.place, c.customId));
  EXPECT_EQ(b->Data->MergePropCollect, 1);
  EXPECT_EQ(State(v), "Exit");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ForedeckClosingTest,
    ::testing::Values(ClosingCase{AId::PuzzleMatch, S::ForedeckDraw, F::ForedeckDraw, Foredeck::DrawCustomId, "ForedeckDraw"},
                      ClosingCase{AId::GridBasedGame, S::ForedeckPray, F::ForedeckPray, Foredeck::PrayCustomId,
                                  "ForedeckPray"}));

TEST_F(DecksTest, BoughtActivityVisitorsAreToppedUpToTheCountStillDue) {
  OpenActivity(AId::PuzzleMatch);
  Foredeck* b = MakeForedeck();
  b->Data->StrengthenCount = 3;
  b->GenerateActivityFakeVisitor();
  const auto made = Deck(b).ActivityVisitors().size();
  // Without a pool in this world no visitor is made; a second call must not add beyond the count.
  b->GenerateActivityFakeVisitor();
  EXPECT_EQ(Deck(b).ActivityVisitors().size(), made);
  EXPECT_LE(static_cast<int32_t>(made), 3);
}

// Bought activity visitors come from the visitor pool, made here from the bundled visitor
// template. Each case: `bought` made at first, then `served` of them finish their drawing (and walk
// out), `left` others leave undrawn, `boughtAgain` more are bought, and the group is made again.
struct RemakeCase {
  const char* what;
  int32_t bought, served, left, boughtAgain;
  int32_t unserved, present;  // after the second making
};
void PrintTo(const RemakeCase& c, std::ostream* os) { *os << c.what; }

class ActivityVisitorRemakeTest : public DecksTest, public ::testing::WithParamInterface<RemakeCase> {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/Person/Visitor.prefab");
    Assets().allPersonPrefabPair.Set("Visitor", handle.WaitForCompletion());
    Assets().NormalRoleTypes = {MaroviaCommon::RoleType::None};
    VisitorManager::I().Init(nullptr, scope.get(), nullptr);
  }
};

TEST_P(ActivityVisitorRemakeTest, TheGroupIsMadeUpToTheCountStillDueCountingOnlyUnservedOnes) {
  const RemakeCase& c = GetParam();
  OpenActivity(AId::PuzzleMatch);
  Foredeck* b = MakeForedeck();
  ForedeckFsmImpl& deck = Deck(b);
  b->Data->StrengthenCount = c.bought;
  b->GenerateActivityFakeVisitor();
  ASSERT_EQ(static_cast<int32_t>(deck.ActivityVisitors().size()), c.bought) << "none here: the whole group";
  const auto made = deck.ActivityVisitors();
  for (int32_t i = 0; i < c.served; ++i) deck.AddPropCollect(AId::PuzzleMatch, made[static_cast<size_t>(i)].Get());
  for (int32_t i = 0; i < c.left; ++i) deck.VisitorExit(made[made.size() - 1 - static_cast<size_t>(i)].Get());
  EXPECT_EQ(b->Data->StrengthenCount, c.bought - c.served);
  b->Data->StrengthenCount += c.boughtAgain;
  b->GenerateActivityFakeVisitor();
  EXPECT_EQ(deck.UnservedActivityVisitorCount(), c.unserved);
  EXPECT_EQ(static_cast<int32_t>(deck.ActivityVisitors().size()), c.present);
  for (const auto& ref : deck.ActivityVisitors()) {
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->Data->IsActivityFake);
    EXPECT_TRUE(deck.HoldsVisitor(ref->Data->Id));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActivityVisitorRemakeTest,
    ::testing::Values(RemakeCase{"a refresh with the whole group here", 3, 0, 0, 0, 3, 3},
                      RemakeCase{"one left undrawn", 3, 0, 1, 0, 3, 3},
                      RemakeCase{"a served one walking out", 3, 1, 0, 0, 2, 3},
                      RemakeCase{"bought again while the served one walks out", 1, 1, 0, 3, 3, 4}),
    [](const auto& info) {
      std::string name;
      for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

class LowerHoldTest : public DecksTest {
 protected:
  DynamicRoom* MakeRoom(B type, int32_t id) {
    return MakeKind<DynamicRoom>(type, id, 0, [&](DynamicRoom* b, const std::string& p) {
      Place(b, p + "left", F::ComputerLeftFacilityPoint, 0, PersonDir::LeftUp);
      Place(b, p + "right", F::ComputerRightFacilityPoint, 1, PersonDir::RigthDown);
      Place(b, p + "centre", F::CentreConsoleFacilityPoint, 2, PersonDir::RigthUp);
    });
  }
  static DynamicRoomFsmImpl& Room(Building* b) { return static_cast<DynamicRoomFsmImpl&>(*b->FsmImpl); }
};

TEST_F(LowerHoldTest, TheEngineerNeverChecksTheSameConsoleKindTwiceInARow) {
  using T = EngineerTaskInfoType;
  SetBehaviorTime(static_cast<int32_t>(EngineerFSMState::BackCheckState), 1);
  for (B type : {B::LH_DynamicRoom, B::LH_PowerRoom, B::LH_WaterRoom}) {
    SCOPED_TRACE(sys::EnumToString(type));
    FloorManager::ChangeFloor1(false);
    DynamicRoom* b = MakeRoom(type, 1500 + static_cast<int32_t>(type));
    EXPECT_FALSE(b->FsmImpl->CanEnter());
    EXPECT_EQ(b->FsmImpl->Capacity(), 0);
    auto* engineer = Hire<Engineer>(b, EmployeeType::Engineer, 3100 + static_cast<int32_t>(type));
    Room(b).GoToRandomToDo(T::GoToLeftComputer);  // the room does nothing off the hold
    EXPECT_TRUE(engineer->Data->TaskInfos.empty());

    FloorManager::ChangeLowerHold(false);
    ASSERT_TRUE(Room(b).IsLowerHoldNow());
    // From each kind the next is one of the two others, both of them in time.
    for (T cur : {T::GoToLeftComputer, T::GoToRightComputer, T::GoToCentreConsole}) {
      SCOPED_TRACE(sys::EnumToString(cur));
      std::set<T> next;
      int32_t same = 0;
      for (int32_t i = 0; i < 40; ++i) {
        Room(b).GoToRandomToDo(cur);
        ASSERT_EQ(engineer->Data->TaskInfos.size(), 2u);
        const T kind = Engineer::TaskTypeOf(engineer->FirstTask()->FacilityType);
        same += kind == cur;
        next.insert(kind);
      }
      EXPECT_EQ(same, 0);
      EXPECT_EQ(next.size(), 2u);
    }
    // The round itself: walk, a one-second check, on to another console. A console checked twice
    // in a row would show as one console held for two checks.
    restauranttest::PendingWalks().clear();
    FloorManager::ChangeFloor1(false);
    FloorManager::ChangeLowerHold(false);
    std::string console;
    float held = 0, longest = 0;
    int32_t visits = 0;
    for (int32_t step = 0; step < 120; ++step) {
      Run(0.1f);
      const std::string now = engineer->Data->TaskInfos.empty() ? "" : engineer->FirstTask()->CustomId;
      if (now != console) {
        console = now;
        held = 0;
        ++visits;
      }
      held += 0.1f;
      longest = std::max(longest, held);
    }
    EXPECT_GE(visits, 10);
    EXPECT_LT(longest, 1.5f);
    // Off the hold the running check ends and the room resets: no next console.
    FloorManager::ChangeFloor1(false);
    Run(1.5f);
    EXPECT_TRUE(engineer->Data->TaskInfos.empty());
    FloorManager::ChangeFloor1(false);
  }
}

TEST_F(LowerHoldTest, EnteringTheHoldStartsAtTheRightComputerOrTheCentreConsole) {
  using T = EngineerTaskInfoType;
  FloorManager::ChangeFloor1(false);
  DynamicRoom* b = MakeRoom(B::LH_DynamicRoom, 1516);
  auto* engineer = Hire<Engineer>(b, EmployeeType::Engineer, 3199);
  std::set<T> first;
  for (int32_t i = 0; i < 30; ++i) {
    engineer->CompleteAllTask();
    FloorManager::ChangeFloor1(false);
    FloorManager::ChangeLowerHold(false);
    ASSERT_FALSE(engineer->Data->TaskInfos.empty());
    first.insert(Engineer::TaskTypeOf(engineer->FirstTask()->FacilityType));
  }
  EXPECT_EQ(first, (std::set<T>{T::GoToRightComputer, T::GoToCentreConsole}));
  FloorManager::ChangeFloor1(false);
}

// The warehouse and the freight room create no controller: every call of the framework that would
// reach one passes over them, and they give no capacity.
TEST_F(LowerHoldTest, RoomsWithoutVisitorsOrController) {
  auto* ware = MakeKind<WareHouse>(B::None, 2201, 0, nullptr);
  auto* freight = MakeKind<FreightHouseAreaRoom>(B::LH_FreightHouseAreaRoom, 2301, 0, nullptr);
  // Two levels, so an upgrade goes all the way to the controller's turn.
  BuildingConfig levels;
  levels.LvInfos.resize(2);
  levels.LvInfos[0].Level = 1;
  levels.LvInfos[1].Level = 2;
  BuildingUpgradeConfig upgrades;
  upgrades.Upgrade.resize(1);
  Visitor* v = MakeDiner(1);
  struct Call {
    const char* what;
    std::function<void(Building*)> run;
  };
  const std::vector<Call> calls = {
      {"frames", [](Building*) { Run(0.3f); }},
      {"the controller's tick", [](Building* b) { b->FsmOnUpdate(0.1f, 0.1f); }},
      {"a tap on the coin bubble", [](Building* b) { b->OnTapCollectCoinView(); }},
      {"an upgrade", [](Building* b) { b->Upgrade(); }},
      {"leaving decoration mode", [](Building*) { BuildingManager::I().NotiAllBuildingContinueToRun(); }},
      {"a reset", [](Building* b) { b->FsmResetStatus(); }},
      {"pause and speed-up",
       [](Building*) {
         MaroviaManager& m = MaroviaManager::I();
         m.Pause("rooms test");
         m.Resume("rooms test");
         m.OpenSpeedUp();
         m.CloseSpeedUp();
       }},
      {"a floor change", [](Building* b) { b->FloorChange(FloorManager::LowerHoldFloorId); }},
      {"a visitor sent to the kind",
       [v](Building* b) { EXPECT_FALSE(DeckFsmImpl::I().CheckBuildEnter(v, b->Data->Type)); }},
  };
  for (Building* b : std::initializer_list<Building*>{ware, freight}) {
    SCOPED_TRACE(b->gameObject()->name());
    b->Config = &levels;
    b->UpgradeConfig = &upgrades;
    for (const Call& c : calls) {
      SCOPED_TRACE(c.what);
      c.run(b);
      EXPECT_EQ(b->FsmImpl, nullptr);
      EXPECT_EQ(b->FsmCapacity(), 0);
    }
    EXPECT_EQ(b->Data->Level, 2) << "the upgrade went through";
    b->Config = nullptr;
    b->UpgradeConfig = nullptr;
  }
}

TEST_F(LowerHoldTest, WithoutAnEngineerFloorChangesAreIgnored) {
  DynamicRoom* b = MakeRoom(B::LH_DynamicRoom, 1515);
  Room(b).FloorChange(0);
  EXPECT_EQ(Room(b).GetEngineer(), nullptr);
}

}  // namespace
}  // namespace deckstest
