// The foredeck's activities: the railing's countdowns and a closing activity (the bought visitors:
// ForedeckVisitorsTest.cpp).
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/assets/CollectionTables.h"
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
#include "runtime/json/JsonConvert.h"
#include "ui/deck/ActivityPropView.h"
#include "ui/deck/NewSceneryCDView.h"
#include "ui/hud/MainPanelMsg.h"

namespace deckstest {
namespace {

// At the railing a scenery event first runs the event's own countdown; when it ends the visitor's
// countdown starts; cancelling the wait ends the step and the visitor leaves.
TEST_F(DecksTest, AtTheRailingTheSceneryCountdownComesFirstThenTheVisitorsOwn) {
  SetBehaviorTime(static_cast<int32_t>(S::ForedeckSit), 600);
  // Static because the event table is given its address, which must stay valid after the test body
  // returns.
  static EventControlDetail whale;
  whale.Duration = 2.0f;
  Assets().Collections()._eventControlDetailDic.Set(SailingEventType::Whale, &whale);
  // This layout leaves the railing place Stand0 for the visitor, which the checks below rely on.
  Foredeck* b = MakeForedeck(0, 0, 1);
  Visitor* v = MakeDiner(1);
  auto* cd = engine::GameObject::Create("newSceneryCDView", v->transform())->AddComponent<NewSceneryCDView>();
  v->newSceneryCDView = cd;
  b->FsmImpl->AddVisitor(v);
  ASSERT_TRUE(RunUntil([&] { return State(v) == "ForedeckStand"; }, 5.0f));

  // The event type passed here is the key whose Duration was set to 2 seconds above.
  v->Fsm()->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::SceneryCD), sys::MakeArgs(0, SailingEventType::Whale));
  EXPECT_TRUE(cd->gameObject()->activeSelf());
  EXPECT_TRUE(v->IsFirstScenery) << "the event's countdown runs first";
  // Half a second past the event's 2 seconds, so the first countdown is over and the flag has
  // flipped.
  Run(2.5f);
  EXPECT_FALSE(v->IsFirstScenery) << "then the visitor's own";
  EXPECT_EQ(State(v), "ForedeckStand") << "the railing's wait goes on";

  // Nothing runs between this message and the two checks, so freeing Stand0 and leaving must both
  // happen while the message is handled.
  v->Fsm()->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::CancelSceneryCD), {});
  EXPECT_TRUE(Idle(b, F::ForedeckStand, "Stand0"));
  EXPECT_EQ(State(v), "Exit");
}

// One activity with the step it leads to: `step` sets the behaviour time, `state` is the name the
// visitor's state is compared with, and `place` with `customId` finds the facility that must be
// idle afterwards.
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
  // A minute is far longer than the test runs, so a step that ends here was ended by the closing
  // and not by its own time.
  SetBehaviorTime(static_cast<int32_t>(c.step), 60);
  // Five collects fill a batch worth 3 items, so a single collect stays visible as a count of 1.
  OpenActivity(c.activity, 5, 3);
  Foredeck* b = MakeForedeck();
  // The prayer lasts as long as the praying character's animation: without one it ends at once.
  std::string error;
  // The three prayer clips last 1, 2 and 1 seconds. The asset must outlive the skeleton component,
  // which receives only the raw pointer, so it is held here until the test ends.
  auto prayer = engine::SkeletonDataAsset::FromJson(
      sys::Json::parse(R"({"animations":[{"name":"front_idle2","duration":1},{"name":"front_pray_chang1","duration":1},)"
                       R"({"name":"front_pray_chang2","duration":2},{"name":"front_pray_chang3","duration":1}]})"),
      "Yate", error);
  ASSERT_TRUE(prayer) << error;
  // Only praying depends on this character, so the drawing case goes without it. The data asset is
  // set before Initialize, which builds the skeleton from it, and yateSk is filled in before the
  // character is shown.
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
  // Reaching the state may take a few steps, so the wait polls every 0.1 seconds for up to 5.
  ASSERT_TRUE(RunUntil([&] { return State(v) == c.state; }, 5.0f));
  Run(0.5f);
  ASSERT_EQ(State(v), c.state) << "still at it half a second in";
  // The rotation closes the activity and announces it; the foredeck hears it as every building does.
  for (AId id : {AId::GridBasedGame, AId::PuzzleMatch}) SetActivityOpen(id, false);
  // Sent after both activities are marked closed, so listeners find none of the two open. The
  // checks follow without another Run, so the whole ending has to happen inside this call.
  scope->activities->ActivityChanged();
  EXPECT_TRUE(Idle(b, c.place, c.customId));
  // The interrupted step counts as one full collect: 1 of the 5 a batch needs, so no items are
  // paid out yet.
  EXPECT_EQ(b->Data->MergePropCollect, 1);
  EXPECT_EQ(State(v), "Exit");
}

// Drawing belongs to PuzzleMatch and praying to GridBasedGame; the activity, step, place and state
// name in a row must agree, or the wait for the state fails.
INSTANTIATE_TEST_SUITE_P(
    Steps, ForedeckClosingTest,
    ::testing::Values(ClosingCase{AId::PuzzleMatch, S::ForedeckDraw, F::ForedeckDraw, Foredeck::DrawCustomId, "ForedeckDraw"},
                      ClosingCase{AId::GridBasedGame, S::ForedeckPray, F::ForedeckPray, Foredeck::PrayCustomId,
                                  "ForedeckPray"}));

}  // namespace
}  // namespace deckstest
