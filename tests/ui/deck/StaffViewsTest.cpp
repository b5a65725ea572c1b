// The staff and service views over the decks: manual operations tapped once and timed, the
// lobby manager's seat and its hire or upgrade button, the resident border, the laziness bubble
// and the pointing hand's loop.
#include <gtest/gtest.h>

#include "data/config/records/StaffConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "game/state/MaroviaManager.h"
#include "support/BoundGameScope.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/HandCtrl2D.h"
#include "ui/deck/LazinessView.h"
#include "ui/deck/LobbyMgrUpgradeView.h"
#include "ui/deck/LobbyMgrView.h"
#include "ui/deck/ManualOperationView.h"
#include "ui/deck/ResidentView.h"
#include "ui/deck/ViewChild.h"
#include "ui/hud/common/NumMeshRenderer.h"

namespace {

using namespace Marovia;
using engine::GameObject;
using engine::Vector3;

using testsupport::Child;

// Counts what a facility's controller hears from its operation views.
class CountingFsm : public BuildingFsmImpl {
 public:
  // The base is given null for its constructor argument, so the tests keep to StartOperation, the
  // one call overridden here.
  CountingFsm() : BuildingFsmImpl(nullptr) {}
  void StartOperation(ManualOperationView*) override { ++started; }
  int started = 0;
};

// Wires a ManualOperationView by hand to a button and a progress bar. The view holds a plain
// pointer to fsm; gtest runs TearDown before the fixture's members are destroyed, so the counter
// outlives the world's own clean-up.
class ManualOperationTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = GameObject::Create("Manual");
    view = root->AddComponent<ManualOperationView>();
    view->manualBtn = Child("btn", root)->AddComponent<ScaleButton2D>();
    view->progressView = Child("progress", root)->transform();
    // The bar hangs under the progress object, so switching that object off hides the bar with it.
    view->progressBar = Child("bar", view->progressView->gameObject())->AddComponent<engine::SpriteRenderer>();
  }
  // Advances the engine and then the view's own clock, which these tests drive by calling OnUpdate
  // by hand. The small slack in the loop guards against rounding: a float sum landing just short
  // of the target would otherwise add a step, so Run(1.0f) makes exactly ten.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) {
      engine::Engine::Step(0.1f);
      view->OnUpdate(0.1f);
    }
  }
  GameObject* root = nullptr;
  ManualOperationView* view = nullptr;
  CountingFsm fsm;
};

// The second tap comes at 1.0 s of a 3.0 s job. It must neither reach the controller again nor
// restart the bar: started stays at 1 and progress at a third.
TEST_F(ManualOperationTest, ASecondTapWhileTheBarRunsDoesNothing) {
  view->Init(Marovia::OperationType::Cook, 3.0f, &fsm, nullptr);
  view->OnClick();
  Run(1.0f);
  view->OnClick();
  EXPECT_EQ(fsm.started, 1);
  EXPECT_TRUE(view->IsWorking);
  EXPECT_NEAR(view->Progress(), 1.0f / 3.0f, 1e-4f);
  EXPECT_FALSE(view->manualBtn->gameObject()->activeSelf());
  EXPECT_TRUE(view->progressView->gameObject()->activeSelf());
  // The expected width is 1.27 times the progress plus 0.3: at one third that is 0.423 + 0.3 =
  // 0.723.
  EXPECT_NEAR(view->progressBar->size().x, 1.27f / 3.0f + 0.3f, 1e-4f);
}

// Both rows ask for a 4-second job; the tutorial mode alone decides whether it ends after 1 second
// or after the full 4. ForceBegin starts the work without a tap, and the null controller shows
// that timing does not depend on one.
TEST_F(ManualOperationTest, TheWorkTakesOneSecondDuringTheManualOperationTutorial) {
  auto tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  testsupport::BoundGameScope game(
      [&](vosktest::RootScope& s) { s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>(); });
  struct Case {
    MaroviaCommon::TutMode mode;
    float seconds;
  };
  for (const Case& c : {Case{MaroviaCommon::TutMode::ManualOperation, 1.0f}, Case{MaroviaCommon::TutMode::None, 4.0f}}) {
    SCOPED_TRACE(c.seconds);
    // The mode is in place before Init and ForceBegin, so whichever of them reads it finds this
    // row's value.
    tutorial->overlay->mode = c.mode;
    view->Init(Marovia::OperationType::Drink, 4.0f, nullptr, nullptr);
    view->ForceBegin();
    // The end is bracketed from both sides: still working at 0.9 s and done at 1.1 s in the first
    // row, 3.9 s and 4.1 s in the second.
    Run(c.seconds - 0.1f);
    EXPECT_TRUE(view->IsWorking);
    Run(0.2f);
    EXPECT_FALSE(view->IsWorking);
  }
}

// OnUpdate goes on being called for 2 seconds after Close, twice the length of the job. IsWorking
// would also be false had the work simply run out, so the FsmImpl check is what shows that Close
// lets go of the controller.
TEST_F(ManualOperationTest, AViewReturnedWhileWorkingStopsTiming) {
  view->Init(Marovia::OperationType::Cook, 1.0f, &fsm, nullptr);
  view->OnClick();
  view->Close();
  Run(2.0f);
  EXPECT_FALSE(view->IsWorking);
  EXPECT_EQ(view->FsmImpl, nullptr);
}

class LobbyViewsTest : public buildingtest::BuildingScopeWorld {
 protected:
  // The 1 by 1 area is a filler; the tests tell sprites apart by name.
  static std::shared_ptr<engine::Sprite> Sp(const char* name) {
    return engine::Sprite::Create(name, engine::Rect(0, 0, 1, 1));
  }
};

// One seat goes through all four states in turn, so each row after the first also checks that
// RefreshUI switches off what the row before had switched on, not just that it switches things on.
TEST_F(LobbyViewsTest, TheSeatFollowsTheManagersState) {
  GameObject* root = GameObject::Create("Seat");
  auto* seat = root->AddComponent<LobbyMgrView>();
  seat->notSetBtn = Child("notSet", root)->AddComponent<ScaleButton2D>();
  seat->headBtn = Child("head", root)->AddComponent<ScaleButton2D>();
  seat->progressCon = Child("progress", root);
  seat->tips = Child("tips", root);
  seat->headCon = Child("headCon", root);
  seat->coinIcon = Child("coin", root);
  seat->coinText = Child("coins", root)->AddComponent<NumMeshRenderer>();
  LobbyMgrSaveData data;
  // The seat keeps the address of data: later changes to it show up at the next RefreshUI without
  // another Init, so data has to live as long as the seat is refreshed.
  seat->Init(nullptr, &data, nullptr);
  struct Case {
    LobbyMgrState state;
    bool useFree;
    // empty seat, head button, time, free tip, head, coin icon
    std::tuple<bool, bool, bool, bool, bool, bool> shown;
  };
  // The time shows for AD alone, and the coin icon replaces the head for WaitReceive. The free tip
  // appears in the one row that has both state None and UseFree false.
  const Case cases[] = {
      {LobbyMgrState::None, false, {true, false, false, true, true, false}},
      {LobbyMgrState::AD, true, {false, true, true, false, true, false}},
      {LobbyMgrState::Owned, true, {false, true, false, false, true, false}},
      {LobbyMgrState::WaitReceive, true, {false, true, false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    data.State = c.state;
    data.UseFree = c.useFree;
    data.StorageCash = BigNum(2500);
    seat->RefreshUI();
    // The six flags are compared as one tuple, so a failure prints the whole look of the seat
    // rather than a single part.
    EXPECT_EQ(std::make_tuple(seat->notSetBtn->gameObject()->activeSelf(), seat->headBtn->gameObject()->activeSelf(),
                              seat->progressCon->activeSelf(), seat->tips->activeSelf(), seat->headCon->activeSelf(),
                              seat->coinIcon->activeSelf()),
              c.shown);
    // 2500 reads as 2.5k in every state, including those where the coin icon is hidden: the amount
    // is refreshed whatever is on show.
    EXPECT_EQ(seat->coinText->Text(), "2.5k");
  }
}

// Two choices are checked apart: PriceRow picks the row to pay for from state and level, and
// RefreshUI turns that row into an icon and a background. Yellow stands for a price the save can
// meet, green for one it can't.
TEST_F(LobbyViewsTest, TheUpgradeButtonWeighsTheRightPriceWithCoinsBeyond32Bits) {
  GameObject* root = GameObject::Create("Upgrade");
  auto* button = root->AddComponent<LobbyMgrUpgradeView>();
  // The coins weighed below sit in the world's save and are never handed to the button, so it gets
  // its scope before Init and RefreshUI.
  button->SetLifeScope(scope.get());
  button->bgRenderer = Child("bg", root)->AddComponent<SpriteMeshRenderer>();
  button->iconRenderer = Child("icon", root)->AddComponent<SpriteMeshRenderer>();
  button->greenBgSp = Sp("green");
  button->yellowBgSp = Sp("yellow");
  button->addIcon = Sp("add");
  button->upgradeIcon = Sp("upgrade");
  LobbyManagerConfig config;
  // Row n - 1 is the price of reaching level n.
  config.Infos = {{1, PayType::Money, 1000, 5}, {2, PayType::Money, 2'000'000'000, 5}, {3, PayType::Diamond, 1'000'000, 5}};
  LobbyMgrSaveData data;
  button->Init(&data, &config, nullptr);
  // A signed 32-bit integer ends at 2,147,483,647. Squeezed into one, 3,000,000,000 would wrap to
  // a negative number, fall below the 2,000,000,000 price and turn the owned case green.
  save->PropertySaveData->Coin = BigNum(3'000'000'000.0, 0);  // past the 32-bit range
  struct Case {
    const char* name;
    LobbyMgrState state;
    int32_t lv;
    int32_t priceRowLv;
    const char* icon;
    const char* bg;
  };
  // Only Owned looks one level ahead: level 1 gives row 2, while AD at level 2 stays on row 2. In
  // the diamond case the 3,000,000,000 coins would easily cover 1,000,000, so green proves that
  // the row's own currency is weighed.
  const Case cases[] = {
      {"not hired: its current row", LobbyMgrState::None, 1, 1, "add", "yellow"},
      {"owned: the next level's row, coins as big numbers", LobbyMgrState::Owned, 1, 2, "upgrade", "yellow"},
      {"owned: the next row asks diamonds", LobbyMgrState::Owned, 2, 3, "upgrade", "green"},
      {"advert hire keeps the current row", LobbyMgrState::AD, 2, 2, "add", "yellow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.State = c.state;
    data.Lv = c.lv;
    // The pointer is dereferenced on the next line, and PriceRow may return null, as the last
    // check of this test shows.
    ASSERT_NE(button->PriceRow(), nullptr);
    EXPECT_EQ(button->PriceRow()->Lv, c.priceRowLv);
    button->RefreshUI();
    EXPECT_EQ(button->iconRenderer->Sprite()->name, c.icon);
    EXPECT_EQ(button->bgRenderer->Sprite()->name, c.bg);
  }
  data.State = LobbyMgrState::Owned;
  data.Lv = 3;  // no row past the last: nothing to weigh
  EXPECT_EQ(button->PriceRow(), nullptr);
}

class ResidentBorderTest : public testsupport::WorldTest {};

TEST_F(ResidentBorderTest, LevelsTwoToFourHaveTheirBordersAndAnyOtherLevelTheFirst) {
  auto* view = GameObject::Create("Resident")->AddComponent<ResidentView>();
  // The nested choice yields a reference to one of the four fields, so the assignment stores into
  // it: i = 0 puts "set1" into residentSet1, i = 3 puts "set4" into residentSet4.
  for (int i = 0; i < 4; ++i) {
    auto s = engine::Sprite::Create("set" + std::to_string(i + 1), engine::Rect(0, 0, 1, 1));
    (i == 0 ? view->residentSet1 : i == 1 ? view->residentSet2 : i == 2 ? view->residentSet3 : view->residentSet4) = s;
  }
  // 0 and 7 lie on either side of the range 1 to 4, so the fallback to the first border is tried
  // below and above it.
  const std::pair<int32_t, const char*> cases[] = {{1, "set1"}, {2, "set2"}, {3, "set3"}, {4, "set4"}, {0, "set1"}, {7, "set1"}};
  for (const auto& [level, border] : cases) EXPECT_EQ(view->BorderOf(level)->name, border) << level;
}

class LazinessAndHandTest : public testsupport::WorldTest {};

TEST_F(LazinessAndHandTest, TheLazinessBubblePopsInHidesAfterItsShrinkAndLosesItsTapInDecorationMode) {
  GameObject* root = GameObject::Create("Lazy");
  auto* view = root->AddComponent<LazinessView>();
  GameObject* content = Child("content", root);
  view->content = content->transform();
  // Button and collider share the content object, whose collider is what DisplayContent switches
  // below.
  view->btn = content->AddComponent<ScaleButton2D>();
  auto* collider = content->AddComponent<engine::BoxCollider2D>();
  int taps = 0;
  view->Init([&] { ++taps; });
  view->Show();
  // No step has run yet: Show itself sets the scale to zero, so the bubble can't flash at full
  // size before it grows. Three steps, 0.3 s, are then enough to reach full size.
  EXPECT_EQ(content->transform()->localScale(), Vector3::zero);
  for (int i = 0; i < 3; ++i) engine::Engine::Step(0.1f);
  EXPECT_EQ(content->transform()->localScale(), Vector3::one);
  view->DisplayContent(false);
  EXPECT_FALSE(collider->enabled());
  view->DisplayContent(true);
  // Hide(true) leaves the root active while the shrink plays and switches it off at the end; the
  // two checks, with 0.5 s between them, hold both halves.
  view->Hide(true);
  EXPECT_TRUE(root->activeSelf());
  for (int i = 0; i < 5; ++i) engine::Engine::Step(0.1f);
  EXPECT_FALSE(root->activeSelf());
  // OnClick is called on the view itself, past button and collider, so the callback is counted
  // even though the bubble is hidden.
  view->OnClick();
  EXPECT_EQ(taps, 1);
}

TEST_F(LazinessAndHandTest, TheHandLoopsDownAndUpUntilStopped) {
  GameObject* root = GameObject::Create("Hand");
  auto* hand = root->AddComponent<HandCtrl2D>();
  GameObject* h = Child("hand", root);
  hand->handTrans = h->transform();
  hand->con = Child("con", root);
  hand->Play({1, 1, 0}, 55.0f, 0.5f, -0.3f);
  // The last two arguments shift the target: 1 + 0.5 = 1.5 across and 1 - 0.3 = 0.7 up. The hand
  // starts at DownY before any step has run.
  EXPECT_EQ(root->transform()->position(), Vector3(1.5f, 0.7f, 0.0f));
  EXPECT_FLOAT_EQ(h->transform()->localPosition().y, HandCtrl2D::DownY);
  // Half a second takes the hand up, and the next 0.6 s covers the pause and the way down.
  // Changing the timing of either leg moves the moments at which these positions hold.
  for (int i = 0; i < 5; ++i) engine::Engine::Step(0.1f);
  EXPECT_NEAR(h->transform()->localPosition().y, HandCtrl2D::UpY, 1e-4f);
  EXPECT_EQ(h->transform()->localScale(), Vector3::one);
  for (int i = 0; i < 6; ++i) engine::Engine::Step(0.1f);  // back down after the pause
  EXPECT_NEAR(h->transform()->localPosition().y, HandCtrl2D::DownY, 1e-4f);
  for (int i = 0; i < 5; ++i) engine::Engine::Step(0.1f);  // and round again
  EXPECT_NEAR(h->transform()->localPosition().y, HandCtrl2D::UpY, 1e-3f);
  hand->Stop();
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
