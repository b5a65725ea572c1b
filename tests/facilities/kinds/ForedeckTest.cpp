// The foredeck: its fixed bound, its extra chairs while an activity is open, the chair's mirroring
// by its mark, the prayer's loop count, item batches, the item cap, the view's tap and the focus.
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
#include "facilities/kinds/DeckKindsWorld.h"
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

// Checks who the foredeck lets in, which place a visitor is given and how collected items reach
// the activity. An open activity steers a new visitor to drawing or praying until the held items
// reach the cap, and then to a leisure place. Chairs 6 to 9 are in play only while no activity is
// open. Collects fill a batch, a full batch adds to the held items, and a tap on the view hands
// those over. The tests set the activity and the saved counts before adding a visitor, because the
// place is chosen during that call.
TEST_F(DecksTest, ForedeckAdmitsElevenWhateverItsCapacitySetting) {
  Foredeck* b = MakeForedeck();
  // This world loads no settings asset.
  Assets().GlobalSettings = std::make_shared<Marovia::GlobalSettings>();
  Assets().GlobalSettings->ForedeckCapacity = 30;
  // Capacity reports the setting as it is, while CanEnter below still stops after 11 visitors.
  EXPECT_EQ(b->FsmImpl->Capacity(), 30);
  for (int32_t i = 0; i < 11; ++i) {
    ASSERT_TRUE(b->FsmImpl->CanEnter()) << i;
    // The qualified name runs the base class's AddVisitor and bypasses any override, so the loop
    // does not depend on free places. The ids 1 to 11 keep the visitors distinct.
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
  // Chairs 1 to 5 are taken under an id that none of the test's visitors has, so only chairs 6 to
  // 9 could still be free.
  for (int32_t i = 1; i <= 5; ++i) b->FindFacilityData(F::ForedeckChair, "Chair" + std::to_string(i))->VisitorUse(999);
  Visitor* v = MakeDiner(open ? 2 : 1);
  b->FsmImpl->AddVisitor(v);
  if (open) {
    // Chairs 6 to 9 are out of play: with chairs 1 to 5 taken there is no place, the visitor leaves.
    EXPECT_EQ(State(v), "Exit");
  } else {
    const std::string chair = Place0(v);
    // This compares text, not numbers. It works for Chair6 to Chair9 because each has a single
    // digit; "Chair10" would sort below "Chair6".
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
  // The mark is set before the visitor is added, so it is in place by the time the visitor lies
  // down.
  b->FindTrigger("Chair1")->FMark = mark;
  Visitor* v = MakeDiner(1);
  b->FsmImpl->AddVisitor(v);
  ASSERT_TRUE(RunUntil([&] { return State(v) == "ForedeckSit"; }, 10.0f));
  const engine::Vector3 at = v->transform()->localPosition();
  // Mark 0 puts the visitor 0.022 lower than any other mark, with a sideways shift of only 0.001.
  const engine::Vector3 want = mark == 0 ? engine::Vector3{-0.171f, 0.178f, 0} : engine::Vector3{-0.17f, 0.2f, 0};
  EXPECT_FLOAT_EQ(at.x, want.x) << mark;
  EXPECT_FLOAT_EQ(at.y, want.y) << mark;
  // A visitor may have no animation container, and then only the position is checked.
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
  // The expected counts fit the time left after the first and third animations, divided by the
  // second and rounded, with at least one loop. For 10 that is (10 - 1 - 1) / 2 = 4. For 9 and 11
  // it gives 3.5 and 4.5, both expected as 4, so halves go to the even number. For 2 it gives 0,
  // raised to 1, and all zeros must also yield 1.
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
    // The counter runs 1, 2, 3, 4 and returns to 0 on the fifth collect, when the batch is full.
    EXPECT_EQ(b->Data->MergePropCollect, i % 5) << i;
  }
  EXPECT_EQ(b->Data->MergePropNum, 3);
  EXPECT_EQ(b->Data->MergeCompleteCount, 1);
  // Five collects send a single refresh in total, one for the completed batch.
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
  // The cap is 4, so holding 4 turns the visitor away from the activity, while holding 0 leaves it
  // open.
  b->Data->MergePropNum = c.held;
  Visitor* v = MakeDiner(1);
  b->FsmImpl->AddVisitor(v);
  if (!c.place.empty()) {
    // The place is read without running the world, so it must already be assigned when AddVisitor
    // returns.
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
  // With no items held, the tap must leave the shovels unchanged.
  b->gridPropView->OnClick();
  EXPECT_EQ(Model().OpenGridActivityData->ShovelNum, before) << "nothing to hand over";
  b->Data->MergePropNum = 6;
  b->gridPropView->OnClick();
  EXPECT_EQ(Model().OpenGridActivityData->ShovelNum, before + 6);
  EXPECT_EQ(b->Data->MergePropNum, 0);
  // Indexing gives an empty list if the message was never sent, so the emptiness check has to come
  // before the argument is read.
  const auto& args = scope->hud->lastArgs[static_cast<int32_t>(MainPanelMsg::RefreshActivityUI)];
  ASSERT_FALSE(args.empty());
  EXPECT_EQ(sys::ArgAt<int32_t>(args, 0), 0);
  // Two taps but one collect: the empty tap does not count as a collect.
  EXPECT_EQ(b->gridPropView->Collects(), 1);
}

TEST_F(DecksTest, FocusingTheActivityShowsDeckOneFirst) {
  Foredeck* b = MakeForedeck();
  FloorManager::ChangeLowerHold(false);
  int32_t arrived = 0;
  // The counter is captured by reference and read right after the call, with no Run between, so a
  // delayed callback would fail the check.
  b->FocusActivity([&] { ++arrived; });
  EXPECT_EQ(FloorManager::CurFloorId(), 1);
  EXPECT_EQ(arrived, 1) << "without a camera to move the callback runs at once";
  b->FocusActivity(nullptr);  // no callback: nothing to run
  EXPECT_EQ(FloorManager::CurFloorId(), 1);
}

}  // namespace
}  // namespace deckstest
