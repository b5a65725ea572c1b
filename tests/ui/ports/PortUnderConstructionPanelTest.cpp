// The port construction speed-up: the price by the minute left and when the advert is offered,
// paying in diamonds or falling short, and the pause it holds while open.
#include "ui/ports/PortUnderConstructionPanel.h"

#include <gtest/gtest.h>

#include "common/ads/ADManager.h"
#include "common/time/TimeSystem.h"
#include "data/config/records/PortConfigRecords.h"
#include "engine/core/GameObject.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "voyage/VoyageFixture.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/TrackManagerSpy.h"

namespace voyagetest {
namespace {

// Prices the remaining time of a port build, spends diamonds to end it, and checks the pause and
// the advert button around that. SetUp adds a recording executor for the shortage pop-up and an
// advert manager to the services. Open() then starts a build, overwrites its end time and shows
// the one panel that a test reuses. Tests read the results from the panel, the saved build and the
// recorder.
class PortUnderConstructionPanelTest : public VoyageTest {
 protected:
  static constexpr PortType kPort = PortType::Boston;

  void SetUp() override {
    VoyageTest::SetUp();
    // The copy keeps the earlier hook callable; calling moreServices from inside the new lambda
    // would recurse into itself.
    auto voyage = moreServices;
    moreServices = [this, voyage](savetest::SaveScope& s) {
      voyage(s);
      s.Register<NotEnoughDiamondExecutor>(shortage).As<Vosk::IExecutor>();
      s.Register(ads).As<Vosk::IExecutor>();
    };
    Start();
    PortInfo step;
    // This duration never reaches the expected prices, because Open() overwrites the end time.
    step.UpgradeTime = 3600;
    AddPort(kPort, 1, 10, 5, 0, {step, step});
    SetLevelRow(1, 1000);
    Sailing().InitSailingData();
    // One diamond a minute, rounded up: 590 s is 9.83 minutes and costs 10, 30 s costs 1.
    settings->BuildSpeedUpMinute = 1;
  }
  void TearDown() override {
    // Destroyed ahead of the base teardown, while the scope it was given is still in place.
    if (panel) engine::DestroyImmediate(panel->gameObject());
    VoyageTest::TearDown();
  }
  // A build of slot 2 with `seconds` left, then the pop-up opened on it.
  PortUnderConstructionPanel& Open(double seconds) {
    // Has to come first: the lookup below dereferences twice and needs an entry under kPort.
    Building().StartPortBuildTime(kPort, 2);
    auto& build = **Model().PortBuildingData->PortBuildData.Find(kPort);
    // The end is set relative to the current local time, so a negative value means the build ran
    // out that many seconds ago.
    build.dateTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime() + sys::TimeSpan::FromSeconds(seconds));
    if (!panel) {
      panel = engine::GameObject::Create("PortUnderConstructionPanel")->AddComponent<PortUnderConstructionPanel>();
      panel->ThisScope = scope.get();
    }
    panel->Show(sys::MakeArgs(kPort));
    return *panel;
  }
  PortBuildInfo& Build() { return **Model().PortBuildingData->PortBuildData.Find(kPort); }

  std::shared_ptr<testsupport::RecordingExecutor<NotEnoughDiamondExecutor>> shortage = std::make_shared<testsupport::RecordingExecutor<NotEnoughDiamondExecutor>>();
  std::shared_ptr<ADManager> ads = std::make_shared<ADManager>();
  PortUnderConstructionPanel* panel = nullptr;
};

TEST_F(PortUnderConstructionPanelTest, ThePriceFollowsTheMinutesLeftAndTheAdvertStaysBelowEleven) {
  struct Case {
    double seconds;
    int32_t price;
    bool advert;
  };
  // The rate per second is kept in single precision: 600 s already costs 11.
  const Case cases[] = {{30, 1, true}, {590, 10, true}, {600, 11, false}, {650, 11, false}, {-5, 0, true}};
  // 1/60 as a float lies slightly above the true value, so 600 s comes to just over 10 and rounds
  // up to 11.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    Open(c.seconds);
    EXPECT_EQ(panel->DiamondNum(), c.price);
    EXPECT_EQ(panel->IsAdShown(), c.advert);
    EXPECT_EQ(panel->BuildID(), 2);
    // The panel object is kept, so it is closed here for the next pass to show it afresh.
    panel->Close();
  }
}

TEST_F(PortUnderConstructionPanelTest, DiamondsEndTheBuildOnlyWhenThereAreEnough) {
  // Emptying the purse first makes the balance exactly 5, which leaves 10 - 5 = 5 missing.
  Model().ReduceDiamond(Model().GetDiamond());
  Model().AddDiamond(5, MaroviaCommon::AddPropertyType::None, false, "");
  Open(590);  // 10 diamonds
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), PortUnderConstructionPanel::LockId);
  panel->OnDiamondBuyBtnClick();
  EXPECT_EQ(shortage->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<int32_t>(shortage->LastArgs(), 1), 5) << "the missing diamonds";
  EXPECT_TRUE(Build().IsBeginCD);

  Model().AddDiamond(5, MaroviaCommon::AddPropertyType::None, false, "");
  // Nothing is reopened: the tap that fell short left the panel usable, and with 10 diamonds the
  // same button pays.
  panel->OnDiamondBuyBtnClick();
  EXPECT_EQ(Model().GetDiamond(), 0);
  EXPECT_TRUE(Build().IsPlayAnima) << "the build ended";
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "") << "closing resumes the game";
}

TEST_F(PortUnderConstructionPanelTest, TheAdvertButtonIsReportedWithWhetherAnAdvertIsReady) {
  Open(30);
  const auto& shown = testsupport::Spied(Get<TrackManager>()).adButtonsShown;
  // Guards the back() calls below, which are undefined on an empty list.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().first, PortUnderConstructionPanel::AdId);
  // Compared with the panel's own answer, so the test holds whether or not an advert is ready.
  EXPECT_EQ(shown.back().second, panel->IsAdReady());
}

}  // namespace
}  // namespace voyagetest
