// The foredeck's activity-item counter: the full state only when the foredeck says so, the bar
// and the HUD's activity bar, and items handed over flying to the activity's HUD button (none
// when the button is missing).
#include "ui/deck/ActivityPropView.h"

#include <gtest/gtest.h>

#include <vector>

#include "activities/carousel/MainPanelManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "engine/core/GameObject.h"
#include "engine/tilemap/Animator.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/state/MaroviaManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/NumMeshRenderer.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace {

using namespace Marovia;
using engine::GameObject;
using AId = MaroviaCommon::ActivityId;
using Goods = MaroviaCommon::GoodsType;

// Tests the foredeck's counter with recorders in place of the services it talks to. The recorders
// are registered under the service types they derive from, so the view's calls land in plain
// vectors that the tests can compare and clear. A view is built by hand from empty child objects
// and then set up for one activity; after that the tests feed it counts, progress and hand-overs,
// and check both its own parts and what reached the recorders.
class EntryButtons : public MainPanelManager {
  SYS_TYPE(EntryButtons, "Test.EntryButtons", MainPanelManager)
 public:
  engine::Transform* ActivityEntryBtnTrans(AId id) override {
    // The request is logged even when there is no button to return, so a test can tell a lookup
    // that found nothing from no lookup.
    asked.push_back(id);
    return button.Get();
  }
  engine::Ref<engine::Transform> button;
  std::vector<AId> asked;
};

class Flights : public CoinAnimUIExecutor {
  SYS_TYPE(Flights, "Test.Flights", CoinAnimUIExecutor)
 public:
  void Show(const sys::Args& args) override {
    // The arguments are read by position: the target at 1 and the kind of goods at 2. A change in
    // the order the sender uses has to be made here too.
    targets.push_back(sys::ArgAt<TransformRef>(args, 1).Get());
    goods.push_back(sys::ArgAt<Goods>(args, 2));
  }
  std::vector<engine::Transform*> targets;
  std::vector<Goods> goods;
};

class ProgressHud : public MainUIExecutor {
  SYS_TYPE(ProgressHud, "Test.ProgressHud", MainUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override {
    // Other messages are dropped, so the list holds just the progress values in the order they
    // were sent.
    if (msgID == static_cast<int32_t>(MainPanelMsg::RefreshActivityProgress)) sent.push_back(sys::ArgAt<float>(args, 0));
  }
  std::vector<float> sent;
};

class ActivityPropViewTest : public buildingtest::BuildingScopeWorld {
 protected:
  void MoreServices(vosktest::RootScope& s) override {
    entries = std::make_shared<EntryButtons>();
    s.Register<MainPanelManager>(entries).As<Vosk::IExecutor>();
    flights = std::make_shared<Flights>();
    s.Register<CoinAnimUIExecutor>(flights).As<Vosk::IExecutor>();
    hud = std::make_shared<ProgressHud>();
    s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
  }
  // Needs root to be set, so it can only be used once View has created the object.
  GameObject* Child(const char* name) { return GameObject::Create(name, root->transform()); }
  ActivityPropView* View(AId id) {
    // Each call makes a new object and points root at it; in a loop, root refers to the view of
    // the current row.
    root = GameObject::Create("ActivityProp");
    auto* view = root->AddComponent<ActivityPropView>();
    view->SetLifeScope(scope.get());
    view->notFullCon = Child("notFull");
    view->fullCon = Child("full");
    view->maxImgCon = Child("max");
    view->propText = Child("count")->AddComponent<NumMeshRenderer>();
    view->fullPropText = Child("fullCount")->AddComponent<NumMeshRenderer>();
    view->progressBar = Child("bar")->AddComponent<engine::SpriteRenderer>();
    view->iconAnimator = Child("icon")->AddComponent<engine::Animator>();
    // Comes last, after the scope and all the parts are in place.
    view->Init(nullptr, id, static_cast<int32_t>(MaroviaCommon::BuildingType::Foredeck));
    return view;
  }
  std::shared_ptr<EntryButtons> entries;
  std::shared_ptr<Flights> flights;
  std::shared_ptr<ProgressHud> hud;
  GameObject* root = nullptr;
};

TEST_F(ActivityPropViewTest, TheFullStateFollowsTheForedecksMarkAndTheIconMovesOnlyWithItemsBelowIt) {
  ActivityPropView* view = View(AId::GridBasedGame);
  // Nothing in View hides the object, so the view has to do that itself during its setup.
  EXPECT_FALSE(root->activeSelf()) << "hidden until the foredeck shows it";
  struct Case {
    int32_t count;
    bool isMax;
    bool iconMoves;
  };
  // The bar value is 0.5 in every row, so the full state can only come from the flag. Going from
  // 10 back to 9 checks that the state is left again. The icon rests at 0, with no items, and at
  // 10, when full.
  for (const Case& c : {Case{0, false, false}, Case{3, false, true}, Case{10, true, false}, Case{9, false, true}}) {
    SCOPED_TRACE(c.count);
    view->SetPropNum(c.count, 0.5f, c.isMax);
    EXPECT_EQ(view->fullCon->activeSelf(), c.isMax);
    EXPECT_EQ(view->maxImgCon->activeSelf(), c.isMax);
    EXPECT_EQ(view->notFullCon->activeSelf(), !c.isMax);
    // Both texts get the count, including the one under the container that is hidden at the
    // moment.
    EXPECT_EQ(view->propText->Text(), std::to_string(c.count));
    EXPECT_EQ(view->fullPropText->Text(), std::to_string(c.count));
    EXPECT_EQ(view->iconAnimator->enabled(), c.iconMoves);
  }
}

TEST_F(ActivityPropViewTest, TheBarStopsAtFullAndOnlyItemActivitiesMoveTheHudsBar) {
  struct Case {
    AId id;
    bool toHud;
  };
  for (const Case& c : {Case{AId::GridBasedGame, true}, Case{AId::PuzzleMatch, true}, Case{AId::MergeActivity, false}}) {
    SCOPED_TRACE(static_cast<int>(c.id));
    // Cleared before the view is built, so a value sent during setup would also break the exact
    // comparison below.
    hud->sent.clear();
    ActivityPropView* view = View(c.id);
    view->SetProgress(1.4f);
    EXPECT_FLOAT_EQ(view->progressMain, 1.0f);
    // Progress 1.4 is cut to 1 and gives the full width of 1.57. At zero the bar keeps 0.3, which
    // leaves 1.27 for the progress itself.
    EXPECT_FLOAT_EQ(view->progressBar->size().x, 1.57f);
    view->SetProgress(0.0f);
    EXPECT_FLOAT_EQ(view->progressBar->size().x, 0.3f);
    // The HUD gets the cut value, 1.0 and not 1.4, followed by 0.0; for the merge activity it gets
    // nothing.
    const std::vector<float> expected = c.toHud ? std::vector<float>{1.0f, 0.0f} : std::vector<float>{};
    EXPECT_EQ(hud->sent, expected);
  }
}

TEST_F(ActivityPropViewTest, HandedOverItemsFlyToTheActivitysButtonAndWithoutOneOnlyTheCountsChange) {
  GameObject* button = GameObject::Create("EntryButton");
  struct Case {
    AId id;
    bool hasButton;
    std::vector<Goods> flown;
  };
  const Case cases[] = {
      {AId::GridBasedGame, true, {Goods::GridProp}},
      {AId::PuzzleMatch, true, {Goods::BottleProp}},
      {AId::GridBasedGame, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    flights->goods.clear();
    flights->targets.clear();
    entries->asked.clear();
    entries->button = c.hasButton ? button->transform() : nullptr;
    ActivityPropView* view = View(c.id);
    // Starts from the full state with 12 items, so that the hand-over has both a count to bring
    // down to 0 and a full state to leave.
    view->SetPropNum(12, 0.4f, true);
    view->Collect(0, 0.4f, c.id);
    EXPECT_EQ(view->propText->Text(), "0");
    EXPECT_FALSE(view->fullCon->activeSelf()) << "a hand-over never leaves the full state";
    // The button is looked up exactly once for each hand-over, with or without a result; only the
    // flight depends on finding it.
    EXPECT_EQ(entries->asked, std::vector<AId>{c.id});
    EXPECT_EQ(flights->goods, c.flown);
    // Without a button the empty goods list already shows that no flight started, as the recorder
    // adds a target and a kind of goods together.
    if (c.hasButton) {
      EXPECT_EQ(flights->targets, std::vector<engine::Transform*>{button->transform()});
    }
  }
}

}  // namespace
