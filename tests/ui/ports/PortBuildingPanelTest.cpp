// The port building panel over the voyage managers: the build percentage, the pay offer and
// paying, a finished build shown only once the scene is ready, the reward boxes, collecting a
// return and what closing gives back.
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/ports/PortBuildingPanel.h"

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "game/floor/FloorManager.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "common/managers/PropertyAnimaManager.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/counters/InvestBtnCon.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "support/WorldTest.h"
#include "tutorial/TutorialManager.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "voyage/VoyageFixture.h"
#include "framework/scope/Send.h"

namespace voyagetest {
namespace {

namespace mc = MaroviaCommon;

// Stands in for a pop-up's executor and records instead of showing. Deriving from the real
// executor lets it be registered in that one's place.
template <class Base>
class CountingShows : public Base {
 public:
  // Base::Show is not called, so no pop-up opens. Each call overwrites the last arguments, while
  // the count goes on until a test resets it.
  void Show(const sys::Args& args) override {
    ++shows;
    last = args;
  }
  int32_t shows = 0;
  sys::Args last;
};

class RecordingShortage : public CountingShows<AllNotEnoughUIExecutor> {
  SYS_TYPE(RecordingShortage, "Test.PortShortage", AllNotEnoughUIExecutor)
};
class RecordingToast : public CountingShows<ToastUIExecutor> {
  SYS_TYPE(RecordingToast, "Test.PortToast", ToastUIExecutor)
};
class RecordingFlight : public CountingShows<CoinAnimUIExecutor> {
  SYS_TYPE(RecordingFlight, "Test.PortFlight", CoinAnimUIExecutor)
};

// Runs the panel against the voyage managers with one port of four build steps. Building slots
// start at 2, so slot n belongs to step n - 1 and to row n - 2 of the panel; most of the numbers
// in the tests follow from that.
class PortBuildingPanelTest : public VoyageTest {
 protected:
  static constexpr PortType kPort = PortType::Boston;

  void SetUp() override {
    VoyageTest::SetUp();
    // The fixture's callback is copied before the member is replaced. Calling moreServices from
    // inside the new callback would call itself without end.
    auto voyage = moreServices;
    moreServices = [this, voyage](savetest::SaveScope& s) {
      voyage(s);
      // Registered under the real executor's type, so the panel's lookups reach the recorder.
      s.Register<AllNotEnoughUIExecutor>(shortage).As<Vosk::IExecutor>();
      s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
      s.Register<CoinAnimUIExecutor>(flight).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
    };
    // Start has to follow the assignment above, or the services would come up without the
    // recorders.
    Start();
    // Four build steps: 100, 200, 300, 400 coins; the second box holds 500 coins.
    std::vector<PortInfo> steps(4);
    for (size_t i = 0; i < steps.size(); ++i) {
      steps[i].ConsumptionNum = 100 * static_cast<int32_t>(i + 1);
      steps[i].UpgradeTime = 60 * static_cast<int32_t>(i + 1);
    }
    // Index 1 is the step of slot 3, whose box is row 1 in the panel.
    steps[1].CoinReward = 500;
    AddPort(kPort, 1, 10, 5, 0, steps);
    SetLevelRow(1, 1000);
    Sailing().InitSailingData();
    // Drops the calls made during set-up, so a test sees those it causes itself.
    calls.clear();
  }
  void TearDown() override {
    // The panel goes before the base tear-down, while the scope it points to still exists.
    if (panel) engine::DestroyImmediate(panel->gameObject());
    VoyageTest::TearDown();
  }

  // Creates the panel on the first call and shows the same one again on later calls. A test that
  // needs a fresh panel must destroy the old one and set the pointer to null first.
  PortBuildingPanel& Open() {
    if (!panel) {
      panel = engine::GameObject::Create("PortBuildingPanel")->AddComponent<PortBuildingPanel>();
      // The scope must be set before Show, as the panel is created by hand and nothing else here
      // gives it one.
      panel->ThisScope = scope.get();
      tip = engine::GameObject::Create("RawardInfo");
      panel->RawardInfo = engine::Ref<engine::GameObject>(tip);
    }
    panel->Show(sys::MakeArgs(kPort));
    return *panel;
  }
  void Settle(float seconds = 0.5f) {
    // Steps until the summed time reaches the given length, so rounding can add a step but never
    // cut the wait short.
    for (float t = 0.0f; t < seconds; t += 0.05f) engine::Engine::Step(0.05f);
  }
  // Writes the level straight into the data: nothing is paid and no countdown starts.
  void SetLevel(int32_t level) { Model().PortBuildingData->PortLevelDic.Set(kPort, level); }
  void Coins(int32_t n) {
    // Emptying the purse first makes n the exact balance, whatever an earlier pass left.
    Model().ReduceCoin(Model().GetCoin());
    Model().AddCoin(BigNum(n), mc::AddPropertyType::None, false, "");
  }
  PortBuildInfo& Build() {
    // The slot is a reference into the map, so a record created here is the one the panel reads,
    // and later changes through the returned reference reach it too.
    auto& slot = Model().PortBuildingData->PortBuildData[kPort];
    if (!slot) slot = std::make_shared<PortBuildInfo>();
    return *slot;
  }
  void Box(int32_t slot, UnLockPortRawardState state) {
    // The building is added before its box gets a state, so the box belongs to a slot that has
    // been built.
    Model().PortBuildingData->AddBuilding(kPort, slot);
    Building().SaveUnLockPortRawardData(kPort, slot, state);
  }
  void Offer(int32_t slot) {
    Send(panel, Marovia::PortBuildingPanelMsg::ShowPayBtn, engine::Ref<engine::Transform>(), slot);
  }

  std::shared_ptr<RecordingShortage> shortage = std::make_shared<RecordingShortage>();
  std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
  std::shared_ptr<RecordingFlight> flight = std::make_shared<RecordingFlight>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  PortBuildingPanel* panel = nullptr;
  engine::GameObject* tip = nullptr;
};

TEST_F(PortBuildingPanelTest, ThePercentageCountsTheFinishedQuarters) {
  struct Case {
    int32_t level;
    bool building;
    const char* percent;
  };
  // Each level above 1 is a quarter, less the one still being built. Level 3 while building is two
  // steps begun and one finished, so 25%; level 5 is four finished, so 100%.
  const Case cases[] = {{1, false, "0%"}, {3, true, "25%"}, {5, false, "100%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SetLevel(c.level);
    Build().IsBeginCD = c.building;
    Open();
    Settle();
    EXPECT_EQ(panel->PercentText(), c.percent);
  }
}

TEST_F(PortBuildingPanelTest, OpeningHoldsTheVoyageUntilThePanelHides) {
  Open();
  EXPECT_TRUE(Building().IsPortBuilding);
  // Called directly, so the release is tied to hiding as such and not to the back button.
  panel->OnHide();
  EXPECT_FALSE(Building().IsPortBuilding);
}

TEST_F(PortBuildingPanelTest, TheOfferReadsThePortLevelsRowWhicheverSlotWasTapped) {
  SetLevel(2);
  Open();
  for (int32_t slot : {2, 4}) {
    Offer(slot);
    EXPECT_TRUE(panel->IsOfferShown());
    EXPECT_EQ(panel->Level(), slot);
    // Level 2 reads the second step, 200 coins, for both slots. Level() returns the tapped slot,
    // so the two values must not be mixed up.
    EXPECT_EQ(panel->OfferedInfo().ConsumptionNum, 200);
    panel->OnCloseBtnClick();
    EXPECT_FALSE(panel->IsOfferShown());
  }
}

TEST_F(PortBuildingPanelTest, APortWithoutANextStepOffersNothingAndTakesNothing) {
  // With four steps, level 5 would read a fifth one that does not exist.
  SetLevel(5);
  Coins(10000);
  Open();
  Offer(5);
  EXPECT_FALSE(panel->IsOfferShown());
  // Paying is called although no offer is shown; it must neither take coins nor start a countdown.
  panel->OnPayBtnClick();
  EXPECT_EQ(Model().GetCoin(), BigNum(10000));
  EXPECT_FALSE(Build().IsBeginCD);
}

TEST_F(PortBuildingPanelTest, PayingNeedsTheWholeCost) {
  struct Case {
    int32_t coins;
    int32_t shortages;
    int32_t coinsLeft;
    int32_t levelAfter;
  };
  // Level 1 offers the first step: 100 coins.
  const Case cases[] = {{99, 1, 99, 1}, {100, 0, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    // Panel and data live on from pass to pass, so level, buildings, countdown, purse and count
    // are all put back first.
    SetLevel(1);
    Model().PortBuildingData->UnLockPortLevelDic.Remove(kPort);
    Build().IsBeginCD = false;
    Coins(c.coins);
    shortage->shows = 0;
    Open();
    Offer(2);
    panel->OnPayBtnClick();
    EXPECT_EQ(shortage->shows, c.shortages);
    EXPECT_EQ(Model().GetCoin(), BigNum(c.coinsLeft));
    // The level rises on payment, not when the build ends. That is why the percentage leaves out
    // the running step.
    EXPECT_EQ(*Model().PortBuildingData->PortLevelDic.Find(kPort), c.levelAfter);
    if (c.shortages) {
      // Argument 1 is the gap and not the price: 100 - 99 = 1.
      EXPECT_EQ(sys::ArgAt<BigNum>(shortage->last, 1), BigNum(1)) << "the missing coins";
      // A refused payment leaves the offer open.
      EXPECT_TRUE(panel->IsOfferShown());
    } else {
      EXPECT_TRUE(Build().IsBeginCD);
      // Paying at level 1 starts slot 2, one above the level the port had.
      EXPECT_EQ(Build().BuildId, 2);
      EXPECT_FALSE(panel->IsOfferShown());
    }
  }
}

TEST_F(PortBuildingPanelTest, DurationsJoinHoursMinutesAndSeconds) {
  const std::pair<int32_t, const char*> cases[] = {
      {3600, "1h"}, {3660, "1h1m"}, {61, "1m1s"}, {0, ""}, {59, "59s"}, {7260, "2h1m"}};
  // Parts that are zero are left out: 3660 s is one hour, one minute and no seconds, so "1h1m",
  // and zero seconds gives an empty text.
  for (const auto& [seconds, text] : cases) EXPECT_EQ(PortBuildingPanel::DurationText(seconds), text) << seconds;
}

TEST_F(PortBuildingPanelTest, AFinishedBuildShowsOnlyOnceTheSceneIsReady) {
  SetLevel(2);
  Model().PortBuildingData->AddBuilding(kPort, 2);
  Build().BuildId = 2;
  // Marks the build as finished but not yet shown to the player; the flag must survive until the
  // scene is ready.
  Build().IsPlayAnima = true;
  Open();
  // A full progress with no time left would be enough to show the finish, but it arrives before
  // the message that the scene is ready.
  Send(panel, Marovia::PortBuildingPanelMsg::RefreshPortBuildTime, kPort, std::string("00:00:00"), 1.0f);
  EXPECT_TRUE(Build().IsPlayAnima) << "before the transition has ended";
  EXPECT_EQ(flight->shows, 0);
  Send(panel, Marovia::PortBuildingPanelMsg::RefreshPortBuildState);
  EXPECT_FALSE(Build().IsPlayAnima);
  EXPECT_EQ(flight->shows, 1);
  // Argument 2 of the flight is the kind of goods, which makes this the building's flight and not
  // one of coins.
  EXPECT_EQ(sys::ArgAt<mc::GoodsType>(flight->last, 2), mc::GoodsType::PortBuilding);
  // The icon's arrival refreshes the rows: the box of slot 2 is ready.
  Send(panel, Marovia::PortBuildingPanelMsg::RefreshBuildingPro);
  ASSERT_FALSE(panel->Rows().empty());
  EXPECT_EQ(panel->Rows()[0].box, "img_collected_progress_chest_small_unlocked");
  EXPECT_TRUE(panel->Rows()[0].redDot);
}

TEST_F(PortBuildingPanelTest, AReadyBoxPaysOnceAndAnUnbuiltOneOnlyShowsItsTip) {
  SetLevel(4);
  Box(3, UnLockPortRawardState::Claimable);
  Coins(0);
  // Compared with the starting amount, since the test does not set the diamonds itself.
  const int32_t diamonds = Model().GetDiamond();
  Open();
  panel->OnBoxClick(1);
  EXPECT_EQ(Model().GetCoin(), BigNum(500));
  EXPECT_EQ(Model().GetDiamond(), diamonds) << "a box without diamonds gives none";
  EXPECT_EQ(panel->Rows()[1].box, "img_collected_progress_chest_small_own");
  EXPECT_FALSE(tip->activeSelf());
  panel->OnBoxClick(1);
  EXPECT_EQ(Model().GetCoin(), BigNum(500)) << "an opened box gives nothing";
  // Row 2 is slot 4, which was never added as a building.
  panel->OnBoxClick(2);
  EXPECT_TRUE(tip->activeSelf());
  EXPECT_EQ(Model().GetCoin(), BigNum(500));
  // Half a second more than the tip stays, so the check does not sit on the edge.
  Settle(1.5f);
  EXPECT_FALSE(tip->activeSelf()) << "the tip hides after its second";
}

TEST_F(PortBuildingPanelTest, CollectingAReadyReturnPaysItAndAddsToThePortsSum) {
  Coins(0);
  // Find gives a pointer to the stored shared pointer, hence the two stars. The reference is to
  // the live record, so what the panel changes can be read from it afterwards.
  auto& invest = **Model().PortBuildingData->PortInvestTime.Find(kPort);
  invest.IsReceive = true;
  invest.IsShowBtn = true;
  invest.InvestReward = BigNum(1500);
  invest.PortInvestState = PortInvestState::Receive;
  Open();
  panel->OnInvestConBtnClick();
  EXPECT_EQ(Model().GetCoin(), BigNum(1500));
  EXPECT_EQ(invest.InvestNum, BigNum(1500));
  EXPECT_FALSE(invest.IsShowBtn);
}

TEST_F(PortBuildingPanelTest, CollectingDuringTheCoolDownOnlyToastsTheTimeLeft) {
  Coins(0);
  auto& invest = **Model().PortBuildingData->PortInvestTime.Find(kPort);
  // The reward is already in the record and the button is shown, so the running countdown alone
  // has to hold back the payment.
  invest.IsBeginCD = true;
  invest.IsShowBtn = true;
  invest.InvestReward = BigNum(1500);
  Open();
  panel->OnInvestConBtnClick();
  EXPECT_EQ(toast->shows, 1);
  EXPECT_EQ(Model().GetCoin(), BigNum(0));
}

TEST_F(PortBuildingPanelTest, TheInvestmentGuideTakesTheInvestButtonUntilItIsDoneAndTheWayOut) {
  // The order matters: the last pass leaves the guide undone and the panel open, which the check
  // of the way out after the loop depends on.
  for (bool done : {true, false}) {
    SCOPED_TRACE(done);
    Model().TutorialData->PortInvest = done;
    tutorial->guideSteps.clear();
    Open();
    Settle();
    bool pointed = false;
    // Looks through every recorded step, so other guide steps do not disturb the result.
    for (const auto& step : tutorial->guideSteps) pointed |= step.step == "PortInvest4";
    EXPECT_EQ(pointed, !done);
  }
  tutorial->guideSteps.clear();
  panel->OnBackBtnClick();
  ASSERT_FALSE(tutorial->guideSteps.empty());
  EXPECT_EQ(tutorial->guideSteps.front().step, "PortInvest9");
}

TEST_F(PortBuildingPanelTest, LeavingGivesTheHudBackAndAtSeaReturnsToTheFirstDeck) {
  struct Case {
    bool atWharf;
    int32_t floor;  // the deck shown afterwards
  };
  for (const Case& c : {Case{true, -10}, Case{false, 1}}) {
    SCOPED_TRACE(c.atWharf);
    // Both passes start on deck -10, so staying there at the wharf and going to deck 1 at sea can
    // be told apart.
    FloorManager::ChangeFloor(-10, false);
    Voyage().IsAtWharf = c.atWharf;
    if (panel) engine::DestroyImmediate(panel->gameObject());
    // The back button acts once per opening, so each pass needs a new panel. Clearing the pointer
    // makes Open build one and keeps TearDown from destroying the old one again.
    panel = nullptr;
    Open();
    Settle();
    calls.clear();
    panel->OnBackBtnClick();
    panel->OnBackBtnClick();
    EXPECT_EQ(FloorManager::CurFloorId(), c.floor);
    EXPECT_EQ(Only("HUD 9"), Calls{"HUD 9 true"}) << "once, however often the button is tapped";
    EXPECT_EQ(Only("HUD 50").size(), 1u);
  }
}

TEST_F(PortBuildingPanelTest, EveryOpeningDrawsTheInvestmentPointsAndListensOnce) {
  Model().PropertySaveData->Invest = 6;
  auto* points = engine::GameObject::Create("InvestBtnCon")->AddComponent<InvestBtnCon>();
  points->investText = engine::GameObject::Create("text", points->transform())->AddComponent<engine::Text>();
  // The first Open creates the panel, so the counter can only be attached after it; the two
  // openings that follow are the ones that use it.
  Open().InvestBtnCon = engine::Ref<InvestBtnCon>(points);
  Open();
  Open();  // shown again with the panel open
  EXPECT_EQ(points->investText->text(), "6");
  EXPECT_EQ(PropertyAnimaManager::I().InvestListenerCount(), 1u);
  // Destroying the counter must also remove its listener, or the manager would go on calling an
  // object that is gone.
  engine::DestroyImmediate(points->gameObject());
  EXPECT_EQ(PropertyAnimaManager::I().InvestListenerCount(), 0u);
}

class PortBuildingTemplateTest : public testsupport::WorldTest {};

TEST_F(PortBuildingTemplateTest, TheBundledTemplateBindsTheButtonsAndTexts) {
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/UIPanels/PortBuildingPanel.prefab");
  // Waits for the load in place, so no frames have to be stepped.
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  ASSERT_TRUE(t);
  engine::GameObject* root = engine::Instantiate(t);
  auto* bundled = root->GetComponent<PortBuildingPanel>();
  ASSERT_NE(bundled, nullptr);
  EXPECT_TRUE(bundled->backBtn && bundled->payBtn && bundled->closeBtn && bundled->InvestBtn && bundled->InvestConBtn &&
              bundled->buildTimeBtn && bundled->PortBuildBtn && bundled->RawardInfo);
  EXPECT_TRUE(bundled->CountDownText && bundled->buildCanPrice && bundled->buildCanTime && bundled->ProCpinText &&
              bundled->coinIcon && bundled->buildingIcon);
  // Fatal, because the next check reads through this reference.
  ASSERT_TRUE(bundled->InvestBtnCon);
  EXPECT_TRUE(bundled->InvestBtnCon->investText && bundled->InvestBtnCon->investBtn && bundled->InvestBtnCon->GetGasIconTween());
  engine::DestroyImmediate(root);
}

}  // namespace
}  // namespace voyagetest
