// The money views over the decks: the coin bubble's visibility through settlements and collects,
// the rent bar and head, the work bar's icon or coins, and the floating plus-amount texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "game/state/MaroviaManager.h"
#include "support/BundledTemplate.h"
#include "support/WorldTest.h"
#include "ui/deck/BuildingCollectCoin.h"
#include "ui/deck/EventAddResView.h"
#include "ui/deck/GuestRoomIncomeView.h"
#include "ui/deck/ViewChild.h"
#include "ui/deck/WorkProgressView.h"
#include "ui/hud/common/NumMeshRenderer.h"

namespace {

using namespace Marovia;
using engine::GameObject;
using engine::Vector3;

using testsupport::Child;

// Checks the small money displays that float over buildings and people, driving each one directly
// and reading back active flags, bar widths, scales and texts. The coin bubble is tested both on
// hand-built objects and on the bundled building templates. For the bubble, coins, a running
// settlement and the store's limit together decide whether it shows and how it looks, so the order
// of calls within a test matters. The rent and work views share the rule that progress never draws
// past the full bar. Animations move only when a test steps the engine.
class CoinBubbleTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = GameObject::Create("Bubble");
    // Set before Init and different from 1, so a test can tell a return to the bubble's own size
    // from a jump to full size.
    root->transform()->SetLocalScale(Vector3(0.8f, 0.8f, 0.8f));
    bubble = root->AddComponent<BuildingCollectCoin>();
    bubble->notFullCon = Child("notFull", root);
    bubble->fullCon = Child("full", root);
    bubble->normalBg = Child("normalBg", root);
    bubble->stuffedBg = Child("stuffedBg", root);
    bubble->maxImgCon = Child("max", root);
    bubble->fullProgressBar = Child("fullBar", root);
    bubble->notFullCoinText = Child("coins", root)->AddComponent<NumMeshRenderer>();
    bubble->progressBar = Child("bar", root)->AddComponent<engine::SpriteRenderer>();
    bubble->Init([this] { ++taps; });
    // Hidden only after Init, so every test starts with a bubble that has been set up but is not
    // showing.
    root->SetActive(false);
  }
  bool Active() const { return root->activeSelf(); }
  std::string Coins() const { return bubble->notFullCoinText->Text(); }

  GameObject* root = nullptr;
  BuildingCollectCoin* bubble = nullptr;
  int taps = 0;
};

// Each bundled building's bubble as its template draws it: the plain background while the store
// has room, the stuffed one with its "max" sign once it is full.
class BundledCoinBubbleTest : public testsupport::WorldTest {};

TEST_F(BundledCoinBubbleTest, EveryBuildingsBubbleSwapsItsBackgroundWhenTheStoreIsFull) {
  const std::filesystem::path folder =
      std::filesystem::path(testsupport::BundledAssetsDir()) / "addressables" / "Building" / "Prefabs";
  int32_t bubbles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The folder may hold other files beside the templates.
    if (entry.path().extension() != ".prefab") continue;
    SCOPED_TRACE(entry.path().filename().string());
    auto tpl = testsupport::BundledTemplate("Building/Prefabs/" + entry.path().filename().string());
    ASSERT_TRUE(tpl);
    GameObject* root = tpl->Instantiate();
    // The argument asks for inactive children as well, since a bubble may be switched off in its
    // template.
    for (BuildingCollectCoin* bubble : root->GetComponentsInChildren<BuildingCollectCoin>(true)) {
      ++bubbles;
      ASSERT_TRUE(bubble->normalBg && bubble->stuffedBg && bubble->maxImgCon);
      bubble->RefreshCoinCapacity(10);
      // With room for 10, 3 is below the limit and 10 reaches it. The final 0 checks that the
      // plain background comes back after the stuffed one.
      for (const auto& [stored, full] : {std::pair{3, false}, std::pair{10, true}, std::pair{0, false}}) {
        bubble->curCapacity = stored;
        // Writing the stored amount straight into the field redraws nothing, so the look has to be
        // refreshed by hand.
        bubble->ResetUI();
        EXPECT_EQ(bubble->normalBg->activeSelf(), !full) << stored;
        EXPECT_EQ(bubble->stuffedBg->activeSelf(), full) << stored;
        EXPECT_EQ(bubble->maxImgCon->activeSelf(), full) << stored;
      }
    }
  }
  // Without this the test would pass having checked nothing, if the folder held no templates or
  // the search found no bubbles.
  EXPECT_GT(bubbles, 30);
}

TEST_F(CoinBubbleTest, CoinsPopTheBubbleInOnceAndZeroHidesItEvenWithTheAnimation) {
  bubble->SetCoin(BigNum(120), true, 1);
  EXPECT_TRUE(Active());
  // The pop-in starts from zero, so the bubble is active but has no size until the engine steps.
  EXPECT_EQ(root->transform()->localScale(), Vector3::zero);
  for (int i = 0; i < 5; ++i) engine::Engine::Step(0.1f);
  EXPECT_EQ(root->transform()->localScale(), Vector3(0.8f, 0.8f, 0.8f));
  EXPECT_EQ(Coins(), "120");

  // Already up: more coins change the text but play no second pop-in.
  bubble->SetCoin(BigNum(250), true, 2);
  // Checked with no step in between: a second pop-in would have put the scale back to zero.
  EXPECT_EQ(root->transform()->localScale(), Vector3(0.8f, 0.8f, 0.8f));
  EXPECT_EQ(Coins(), "250");

  // No step follows here either, so hiding has to be immediate even though the animation was asked
  // for.
  bubble->SetCoin(BigNum::Zero, true, 0);
  EXPECT_FALSE(Active());
  EXPECT_FALSE(bubble->isShow);
}

TEST_F(CoinBubbleTest, ASettlementShowsAHiddenBubbleAtFullSizeAndACollectDuringItKeepsItWithNoCoins) {
  bubble->SetProgress(0.5f);
  EXPECT_TRUE(Active());
  // Full size and not the bubble's own 0.8: a settlement skips the pop-in.
  EXPECT_EQ(root->transform()->localScale(), Vector3::one);
  EXPECT_FALSE(bubble->fullProgressBar->activeSelf());
  // The bar keeps a stub when empty and grows evenly with the settlement.
  const float half = bubble->progressBar->size().x;
  bubble->SetProgress(0.0f);
  const float empty = bubble->progressBar->size().x;
  bubble->SetProgress(1.0f);
  const float full = bubble->progressBar->size().x;
  EXPECT_GT(empty, 0.0f);
  EXPECT_GT(full, empty);
  // Because of the stub, the halfway width is the midpoint between empty and full, not half of the
  // full width.
  EXPECT_FLOAT_EQ(half, (empty + full) / 2.0f);
  // Puts a settlement halfway again, since the collect below is about one still running.
  bubble->SetProgress(0.5f);

  bubble->Collect(0);
  EXPECT_TRUE(Active());
  EXPECT_EQ(Coins(), "0");

  // Without a settlement a collect hides the bubble.
  bubble->SetCoin(BigNum(40), false, 1);
  bubble->Collect(0);
  EXPECT_FALSE(Active());
}

TEST_F(CoinBubbleTest, TheFullLookFollowsTheCapAndANegativeCapMeansNone) {
  struct Case {
    const char* name;
    int32_t cap;
    int32_t stored;
    bool full;
  };
  // The limit itself counts as full. With -1 there is no limit, so even a million stored leaves
  // the normal look.
  const Case cases[] = {{"below the cap", 3, 2, false}, {"at the cap", 3, 3, true}, {"no cap", -1, 1'000'000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bubble->RefreshCoinCapacity(c.cap);
    // The coin amount is the same in each case; the stored count in the third argument decides the
    // look.
    bubble->SetCoin(BigNum(10), false, c.stored);
    EXPECT_EQ(bubble->IsStuffed(), c.full);
    EXPECT_EQ(bubble->fullCon->activeSelf(), c.full);
    EXPECT_EQ(bubble->notFullCon->activeSelf(), !c.full);
  }
  // A full bubble keeps its full look through a collect until the next coins are set.
  bubble->RefreshCoinCapacity(3);
  bubble->SetCoin(BigNum(10), false, 3);
  // Collect leaves the full look alone. Only the next SetCoin, with 1 of 3 stored, switches it
  // back.
  bubble->Collect(0);
  EXPECT_TRUE(bubble->fullCon->activeSelf());
  bubble->SetCoin(BigNum(5), false, 1);
  EXPECT_FALSE(bubble->fullCon->activeSelf());
}

TEST_F(CoinBubbleTest, DecorationModeHidesItAndLeavingShowsItOnlyWithCoinsOrASettlement) {
  bubble->SetCoin(BigNum(10), false, 1);
  bubble->Show(false);
  EXPECT_FALSE(Active());
  bubble->Show(true);
  EXPECT_TRUE(Active());
  bubble->Collect(0);
  // Leaving decoration mode only asks the bubble to show itself. After the collect there are no
  // coins and no settlement, so it stays hidden.
  bubble->Show(true);
  EXPECT_FALSE(Active());
}

class RentViewTest : public testsupport::WorldTest {};

// Progress of 1.5 is drawn as a full bar, 1.57 wide, and 0 still leaves a stub of 0.3. The coin
// and the head container are opposites: each Refresh turns one on and the other off.
TEST_F(RentViewTest, TheBarStopsAtFullAndTheButtonsFollowCompletion) {
  GameObject* root = GameObject::Create("Rent");
  auto* view = root->AddComponent<GuestRoomIncomeView>();
  view->progressBar = Child("bar", root)->AddComponent<engine::SpriteRenderer>();
  view->coinIcon = Child("coin", root);
  view->collectHeadCon = Child("head", root);
  view->Init(nullptr, nullptr);
  view->SetProgress(1.5f);
  EXPECT_FLOAT_EQ(view->progressBar->size().x, 1.57f);
  view->SetProgress(0.0f);
  EXPECT_FLOAT_EQ(view->progressBar->size().x, 0.3f);

  // Nobody lives there: a coin instead of a head.
  view->Refresh(true, MaroviaCommon::RoleType::None);
  EXPECT_TRUE(view->coinIcon->activeSelf());
  EXPECT_FALSE(view->collectHeadCon->activeSelf());
  // A role without a collection row shows the head container and keeps what it showed.
  view->Refresh(true, MaroviaCommon::RoleType::Model);
  EXPECT_FALSE(view->coinIcon->activeSelf());
  EXPECT_TRUE(view->collectHeadCon->activeSelf());
}

// Fixture for the bar shown over a working person. The view and the container are separate root
// objects, which lets the tests see what is placed in the container and what stays with the view.
class WorkViewTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = GameObject::Create("Work");
    view = root->AddComponent<WorkProgressView>();
    view->coinIcon = Child("coinIcon", root);
    view->coinText = Child("coinText", root)->AddComponent<NumMeshRenderer>();
    view->iconRenderer = Child("icon", root)->AddComponent<SpriteMeshRenderer>();
    view->progressBar = Child("bar", root)->AddComponent<engine::SpriteRenderer>();
    view->progressCon = Child("con", root);
    view->addCoinPos = Child("addCoin", root)->transform();
    // Floating texts start from this point, one unit above the view.
    view->addCoinPos->SetLocalPosition({0, 1, 0});
    container = GameObject::Create("Container");
  }
  GameObject* root = nullptr;
  GameObject* container = nullptr;
  WorkProgressView* view = nullptr;
};

TEST_F(WorkViewTest, CashAndPayShowTheCoinAmountEveryOtherWorkItsIcon) {
  using O = Marovia::OperationType;
  // One view is set up again and again, so each Init must undo the look of the one before: Drink
  // to Cash turns the coins on, Pay to Chiropractic turns them off.
  for (O op : {O::None, O::Cook, O::Drink, O::Cash, O::Pay, O::Chiropractic, O::TakeFood}) {
    SCOPED_TRACE(static_cast<int>(op));
    view->Init(container->transform(), op, nullptr);
    const bool coins = op == O::Cash || op == O::Pay;
    EXPECT_EQ(view->coinIcon->activeSelf(), coins);
    EXPECT_EQ(view->coinText->gameObject()->activeSelf(), coins);
    EXPECT_EQ(view->iconRenderer->gameObject()->activeSelf(), !coins);
  }
  // The view stays with its person; only floating texts go to the container.
  EXPECT_EQ(root->transform()->parent(), nullptr);
}

TEST_F(WorkViewTest, ProgressShowsAHiddenViewAndFillsAtMostTheWholeBar) {
  view->Init(container->transform(), Marovia::OperationType::Cook, nullptr);
  // False hides at once; true, further down, plays the shrinking first.
  view->HideProgress(false);
  EXPECT_FALSE(root->activeSelf());
  view->SetWorkProgress(2.0f);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FLOAT_EQ(view->progressBar->size().x, 1.57f);
  // Showing the container also empties the bar, from the full 1.57 back to its stub of 0.3.
  view->ShowProgressCon(true);
  EXPECT_FLOAT_EQ(view->progressBar->size().x, 0.3f);
  view->HideProgress(true);
  EXPECT_TRUE(root->activeSelf());  // shrinking first
  for (int i = 0; i < 5; ++i) engine::Engine::Step(0.1f);
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(WorkViewTest, AFloatingTextRisesTwoUnitsAndReturnsToThePoolAfterThreeSeconds) {
  GameObject* textObj = GameObject::Create("Plus");
  auto* text = textObj->AddComponent<EventAddResView>();
  text->resNumTextMeshPro = Child("num", textObj)->AddComponent<engine::WorldText>();
  // The view takes its floating text from this pool, so one has to be there before the animation
  // is played.
  MaroviaManager::I().PushEventAddResView(text);

  container->transform()->SetPosition({5, 0, 0});
  view->Init(container->transform(), Marovia::OperationType::Pay, nullptr);
  view->PlayAddCoinAnim(1500);
  ASSERT_TRUE(textObj->activeSelf());
  EXPECT_EQ(textObj->transform()->parent(), container->transform());
  const Vector3 start = textObj->transform()->localPosition();
  // The container stands at x = 5 and the start point at x = 0 in the world, so in the container's
  // space it lies at 0 - 5 = -5.
  EXPECT_FLOAT_EQ(start.x, -5.0f);  // the start point in the container's space
  EXPECT_EQ(text->resNumTextMeshPro->text(), "+1.5k");
  // At 2.9 s the text is still active and not fully faded; the two steps after that reach 3.1 s,
  // just past its three seconds.
  for (int i = 0; i < 29; ++i) engine::Engine::Step(0.1f);
  EXPECT_TRUE(textObj->activeSelf());
  EXPECT_GT(text->resNumTextMeshPro->color().a, 0.01f);
  for (int i = 0; i < 2; ++i) engine::Engine::Step(0.1f);
  EXPECT_FALSE(textObj->activeSelf());
  EXPECT_FLOAT_EQ(textObj->transform()->localPosition().y, start.y + 2.0f);
  // Getting the same object back shows that it was returned, and taking it out leaves nothing of
  // this test in the shared manager's pool.
  EXPECT_EQ(MaroviaManager::I().PopEventAddResView(), text);
}

}  // namespace
