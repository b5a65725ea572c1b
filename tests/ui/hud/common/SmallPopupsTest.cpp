// The small common pop-ups opened through the UI system from their bundled templates: the input
// blocker holds the camera, the curtain plays in, runs its action and plays back out, the network
// error pop-up retries and closes, the restart notice clears every layer above the HUD, the
// download panel follows its pack, and the quit confirmation sizes its advert slot.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/ads/ADManager.h"
#include "common/i18n/I18n.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/startup/StartupSettings.h"
#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/storage/StorageSystem.h"
#include "framework/ui/UiFixture.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "platform/sim/AssetPackDeliverySim.h"
#include "support/ContentPacks.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/ClearAllDataExecutor.h"
#include "ui/hud/common/ClearAllDataPanel.h"
#include "ui/hud/common/CutSenceExecutor.h"
#include "ui/hud/common/CutSencePanel.h"
#include "ui/hud/common/EmptyUIExecutor.h"
#include "online/track/TrackManager.h"
#include "ui/hud/common/GPDownloadPanel.h"
#include "ui/hud/common/MaintainSmokePanel.h"
#include "ui/hud/common/MaintainSmokePanelExecutor.h"
#include "ui/hud/common/MergeAutoExecutor.h"
#include "ui/hud/common/MergeAutoPanel.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/GameQuitPanel.h"
#include "ui/hud/common/GameQuitUIExecutor.h"
#include "ui/hud/common/NetworkErrorPanel.h"
#include "ui/hud/common/NetworkErrorUIExecutor.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"
#include "ui/hud/common/RestartPanel.h"
#include "ui/hud/common/RestartPanelExecutor.h"
#include "support/doubles/TrackManagerSpy.h"

namespace Marovia {
namespace {

using Action = std::function<void()>;

// Analytics that keeps the scope to itself.
class QuietTrack : public testsupport::TrackManagerSpy {
  // The type is registered with TrackManager as its base, and SetUp likewise registers the object
  // under TrackManager, so lookups of the analytics service by that type reach this double.
  SYS_TYPE(QuietTrack, "Test.QuietTrack", TrackManager)
 public:
  // Left empty on purpose: the inherited start-up work does not run, while the records the spy
  // keeps, such as adButtonsShown, can still be read by the tests.
  void OnInit() override {}
};

// A panel of another layer, from the UI fixture's own template.
template <int N>
class OtherPanelExecutor : public vosktest::TestExecutor<N> {
 public:
  explicit OtherPanelExecutor(Vosk::EUILayer layer) : vosktest::TestExecutor<N>({.layer = layer, .syncPath = "UI/{0}"}) {}
  std::string PanelName() const override { return "TestPanel"; }
};

// Fixture that puts the real pop-up executors into a child scope beside a scripted pack store, a
// tutorial spy and quiet analytics. A test opens a pop-up through its executor's Show, steps
// frames until the panel exists, then reads the panel and the shared pause state of the camera and
// MaroviaManager. GoogleTest builds a new fixture per test, so the executors and their panels are
// not carried from one test to the next.
class SmallPopupsTest : public vosktest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // Content packs are switched on with two known packs. The download tests use Remote_Floor2 for
    // a panel that starts its own download and Remote_Floor3 for one that joins a running
    // download.
    testsupport::SetContentPacksOn(true, {{"Remote_Floor2", {"b"}}, {"Remote_Floor3", {"c"}}});
    // In manual mode a download moves only when a test calls SetProgress, Fail or Complete, so the
    // states between them can be checked without racing a timer.
    platform::AssetPackDelivery::script().manual = true;
    // Both paths must point at the bundled content before the panel templates are loaded at the
    // end of SetUp.
    engine::Application::SetAssetsPath(testsupport::BundledAssetsDir());
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
    // The main scope has to exist first, because the child scope built next takes main.get() as
    // its parent.
    BuildMain();
    child = Build<vosktest::MidScope>(main.get(), "Game", [this](vosktest::MidScope& s) {
      res = std::make_shared<Vosk::ResSubSystem>("UIPanels_Marovia");
      s.Register(res).As<Vosk::ISystem>();
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem, Vosk::IFixedUpdate>();
      s.Register(packMgr).As<Vosk::IExecutor, Vosk::IUpdate>();
      s.Register(ads).As<Vosk::IExecutor>();
      s.Register(camera).As<Vosk::IExecutor>();
      // The explicit template argument registers the spy as a TutorialManager. Without it the
      // object would be known by its own type, and code asking for the tutorial manager would not
      // be given the one whose overlay mode the tests change.
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register(empty).As<Vosk::IExecutor>();
      s.Register(curtain).As<Vosk::IExecutor>();
      s.Register(error).As<Vosk::IExecutor>();
      s.Register(loading).As<Vosk::IExecutor>();
      s.Register(restart).As<Vosk::IExecutor>();
      s.Register(download).As<Vosk::IExecutor>();
      s.Register(users).As<Vosk::IExecutor>();
      s.Register(clearAll).As<Vosk::IExecutor>();
      s.Register(quit).As<Vosk::IExecutor>();
      s.Register(hud).As<Vosk::IExecutor>();
      s.Register(shop).As<Vosk::IExecutor>();
      s.Register(pop).As<Vosk::IExecutor>();
      s.Register(maintain).As<Vosk::IExecutor>();
      s.Register(mergeAuto).As<Vosk::IExecutor>();
      s.Register<TrackManager>(track).As<Vosk::IExecutor>();
    });
    // The framework-default templates come with the game's panel label.
    res->LoadUIPanel();
    res->Loading();
    Frames(10);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing bundle is
    // reported here once instead of as a null panel further on.
    ASSERT_NE(res->GetTemplateWithPair("EmptyPanel"), nullptr);
  }
  // The fixture's panels are found under its own root; the game's under the bundled one.
  void ShowFixturePanel(Vosk::UIExecutor& executor) {
    // The root path is shared by the whole process, so it is swapped only for this one show. The
    // two frames have to pass before it is put back, since the panel is looked up under the root
    // in force while it opens.
    engine::Addressables::SetRootPath(Fixture("ui/addressables").generic_string());
    executor.Show({});
    Frames(2);
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
  }
  // False both for a panel that was destroyed and for one that is merely hidden. Tests that care
  // about the difference also compare GetPanel() with null.
  static bool Visible(const Vosk::UIExecutor& e) { return e.GetPanel() && e.GetPanel()->gameObject()->activeInHierarchy(); }
  static void Run(float seconds) {
    // Steps in twentieths of a second, so Run(0.5f) makes ten steps. The small tolerance absorbs
    // the rounding of the repeated additions: a sum that lands just under 0.5 would otherwise add
    // an eleventh step and shift the timed checks.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  // These members are initialised before SetUp runs, which is what lets the scope builder there
  // register them. The tests keep the same pointers and so act on the very objects the scope
  // holds.
  std::shared_ptr<RemoteAssetPackMgr> packMgr = std::make_shared<RemoteAssetPackMgr>();
  std::shared_ptr<ADManager> ads = std::make_shared<ADManager>();
  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<EmptyUIExecutor> empty = std::make_shared<EmptyUIExecutor>();
  std::shared_ptr<CutSenceExecutor> curtain = std::make_shared<CutSenceExecutor>();
  std::shared_ptr<NetworkErrorUIExecutor> error = std::make_shared<NetworkErrorUIExecutor>();
  std::shared_ptr<NetworkLoadingPanelExecutor> loading = std::make_shared<NetworkLoadingPanelExecutor>();
  std::shared_ptr<RestartPanelExecutor> restart = std::make_shared<RestartPanelExecutor>();
  std::shared_ptr<GPDownloadUIExecutor> download = std::make_shared<GPDownloadUIExecutor>();
  std::shared_ptr<UserManager> users = std::make_shared<UserManager>();
  std::shared_ptr<ClearAllDataExecutor> clearAll = std::make_shared<ClearAllDataExecutor>();
  std::shared_ptr<GameQuitUIExecutor> quit = std::make_shared<GameQuitUIExecutor>();
  std::shared_ptr<OtherPanelExecutor<1>> hud = std::make_shared<OtherPanelExecutor<1>>(Vosk::EUILayer::bottom);
  std::shared_ptr<OtherPanelExecutor<2>> shop = std::make_shared<OtherPanelExecutor<2>>(Vosk::EUILayer::top);
  std::shared_ptr<OtherPanelExecutor<3>> pop = std::make_shared<OtherPanelExecutor<3>>(Vosk::EUILayer::pop);
  std::shared_ptr<MaintainSmokePanelExecutor> maintain = std::make_shared<MaintainSmokePanelExecutor>();
  std::shared_ptr<MergeAutoExecutor> mergeAuto = std::make_shared<MergeAutoExecutor>();
  std::shared_ptr<QuietTrack> track = std::make_shared<QuietTrack>();
};

TEST_F(SmallPopupsTest, TheMaintenancePopUpDrawsItsAdvertButtonByAvailabilityAndCloses) {
  // Counted before the pop-up opens, so that the last check can show that closing leaves no advert
  // listener behind, whatever number the other parts had registered.
  const size_t listeners = ads->IncentiveListenerCount();
  maintain->Show({});
  Frames(2);
  auto* panel = dynamic_cast<MaintainSmokePanel*>(maintain->GetPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(camera->IsPaused());
  EXPECT_TRUE(MaroviaManager::I().PauseMark);
  // Availability changes while the panel stays open, and no frame is stepped between the change
  // and the checks. The button must therefore be redrawn within SetHasIncentiveVideo itself, in
  // both directions: yellow with shine and icon when ready, black without them when not.
  for (bool ready : {true, false}) {
    ads->SetHasIncentiveVideo(ready);
    EXPECT_EQ(panel->adYellowBg->gameObject()->activeSelf(), ready);
    EXPECT_EQ(panel->adBlackBg->gameObject()->activeSelf(), !ready);
    EXPECT_EQ(panel->adShine->gameObject()->activeSelf(), ready);
    EXPECT_EQ(panel->adTipIcon->gameObject()->activeSelf(), ready);
  }
  // A lower bound: the two availability changes call for at least two recorded displays, and
  // further ones do not fail the test.
  EXPECT_GE(track->adButtonsShown.size(), 2u);
  panel->closeBtn->onClick().Invoke();
  Frames(2);
  EXPECT_FALSE(Visible(*maintain));
  EXPECT_FALSE(camera->IsPaused());
  EXPECT_FALSE(MaroviaManager::I().PauseMark);
  EXPECT_EQ(ads->IncentiveListenerCount(), listeners);
}

TEST_F(SmallPopupsTest, TheInputBlockerHoldsTheCameraWhileShown) {
  empty->Show({});
  Frames(2);
  ASSERT_TRUE(Visible(*empty));
  EXPECT_TRUE(camera->IsPaused());
  empty->Hide();
  // Hiding is given half a second to finish, as the panel need not vanish in the frame that Hide
  // is called.
  Run(0.5f);
  EXPECT_FALSE(Visible(*empty));
  EXPECT_FALSE(camera->IsPaused());
  // Hidden, not destroyed: the next show reuses it.
  EXPECT_NE(empty->GetPanel(), nullptr);

  loading->Show({});
  Frames(2);
  EXPECT_TRUE(Visible(*loading));
}

TEST_F(SmallPopupsTest, TheCurtainCoversRunsItsActionOnceAndPlaysBackOut) {
  // The second pass shows the same executor again, so it also covers reopening a curtain that was
  // hidden and kept. Its counters start from zero because they are declared inside the loop.
  for (bool withActions : {true, false}) {
    SCOPED_TRACE(withActions);
    int covered = 0, finished = 0;
    sys::Args args;
    if (withActions) {
      // The first action belongs to the moment the screen is covered and the second to the end.
      // Both capture the pass's local counters by reference, so they must have run before the pass
      // ends.
      args = {Action([&] { ++covered; }), Action([&] { ++finished; })};
    } else {
      // An argument of the wrong type must be passed over: the curtain still plays its whole
      // course and both counters stay at zero.
      args = {std::string("not an action")};
    }
    curtain->Show(args);
    Frames(1);
    auto* panel = dynamic_cast<CutSencePanel*>(curtain->GetPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->right && panel->left && panel->rightPic);
    auto* picture = panel->right->GetComponentsInChildren<engine::Image>(true).front();
    // The checks follow one timeline, counted in seconds after the first frame: at 0.35 the
    // picture is half faded in, at 0.8 it covers and the first action has run, at 2.0 it is
    // transparent again and the second has run, and at 2.5 the panel is hidden. Changing one wait
    // moves the later checks with it.
    Run(0.35f);
    EXPECT_GT(picture->color().a, 0.0f);
    EXPECT_LT(picture->color().a, 1.0f);
    EXPECT_EQ(covered, 0);
    Run(0.45f);  // in and holding
    EXPECT_FLOAT_EQ(panel->right->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(picture->color().a, 1.0f);
    EXPECT_EQ(covered, withActions ? 1 : 0);
    EXPECT_TRUE(Visible(*curtain));
    Run(1.2f);  // back out: the action is not run again on the way
    EXPECT_EQ(covered, withActions ? 1 : 0);
    EXPECT_EQ(finished, withActions ? 1 : 0);
    EXPECT_FLOAT_EQ(picture->color().a, 0.0f);
    Run(0.5f);
    EXPECT_FALSE(Visible(*curtain));
    // The panel is hidden but kept, unlike the network error pop-up, which is destroyed when it
    // closes.
    EXPECT_NE(curtain->GetPanel(), nullptr);
  }
}

TEST_F(SmallPopupsTest, TheNetworkErrorRetriesOrOnlyCloses) {
  int retries = 0;
  error->Show({Action([&] { ++retries; })});
  Frames(2);
  auto* panel = dynamic_cast<NetworkErrorPanel*>(error->GetPanel());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->retryBtn && panel->cancelBtn && panel->closeBtn);
  Run(1.0f);  // taps closer together than the global debounce are dropped
  panel->retryBtn->onClick().Invoke();
  Frames(2);
  EXPECT_EQ(retries, 1);
  // From here the panel pointer taken above dangles, which is why the next part asks the executor
  // for its panel again after the second show.
  EXPECT_EQ(error->GetPanel(), nullptr) << "closed and destroyed";

  error->Show({Action([&] { ++retries; })});
  Frames(2);
  Run(1.0f);
  dynamic_cast<NetworkErrorPanel*>(error->GetPanel())->cancelBtn->onClick().Invoke();
  Frames(2);
  // Still one: the cancel button closes the pop-up without running the second action.
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(error->GetPanel(), nullptr);

  // The back key is always taken, and closes only outside a tutorial.
  error->Show({Action([] {})});
  Frames(2);
  tutorial->overlay->mode = MaroviaCommon::TutMode::FirstFloor;
  // Escape reports whether the key was consumed, not whether the pop-up closed. It is true here
  // although the panel stays, so the key goes no further during a tutorial.
  EXPECT_TRUE(error->Escape());
  Frames(2);
  EXPECT_NE(error->GetPanel(), nullptr);
  tutorial->overlay->mode = MaroviaCommon::TutMode::None;
  EXPECT_TRUE(error->Escape());
  Frames(2);
  EXPECT_EQ(error->GetPanel(), nullptr);
}

TEST_F(SmallPopupsTest, TheRestartNoticeLeavesOnlyTheHudAndItselfAndQuits) {
  ShowFixturePanel(*hud);
  ShowFixturePanel(*shop);
  ShowFixturePanel(*pop);
  ASSERT_TRUE(Visible(*hud) && Visible(*shop) && Visible(*pop));
  // Sets up a camera pause held in another owner's name before the notice opens, so that the
  // checks below can show who holds it afterwards.
  camera->Pause(true, "ShopPanel", false);
  restart->Show({std::string("Setting_des_delete_title"), std::string("Setting_des_delete_description")});
  Frames(2);
  auto* panel = dynamic_cast<RestartPanel*>(restart->GetPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Visible(*hud));
  EXPECT_FALSE(Visible(*shop));
  EXPECT_FALSE(Visible(*pop));
  EXPECT_TRUE(Visible(*restart));
  // The pauses are taken from their other owners.
  EXPECT_TRUE(camera->IsPaused());
  camera->Pause(false, "ShopPanel", false);
  // Releasing the pause under the old name no longer frees the camera, so the hold does not depend
  // on ShopPanel any more.
  EXPECT_TRUE(camera->IsPaused());
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "RestartPanel");
  ASSERT_TRUE(panel->titleText && panel->desText && panel->confirmBtn);
  EXPECT_FALSE(panel->titleText->text().empty());

  // This flag hides the fixture's executor of the same name for the rest of the test. The hook
  // below writes to it by reference.
  bool quit = false;
  engine::Engine::AddQuitHook("restart-test", [&] { quit = true; });
  // Waits out the tap debounce, or the click on the confirm button could be dropped. The quit is
  // then expected within the click itself, with no frame stepped in between.
  Run(1.0f);
  panel->confirmBtn->onClick().Invoke();
  EXPECT_TRUE(quit);
}

// Falls back to the key when there is no text for it, so an expectation built with this still
// holds for a label that shows its bare key.
std::string Localised(const std::string& key) { return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key); }

TEST_F(SmallPopupsTest, TheDownloadBarAndTextFollowTheProgressWithinTheirBounds) {
  download->Show({AssetDeliveryType::Remote_Floor2});
  Frames(2);
  auto* panel = dynamic_cast<GPDownloadPanel*>(download->GetPanel());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->progressBar && panel->progressText);
  struct Case {
    float progress, width;
    const char* text;
  };
  // The full bar is 564 wide and never narrower than 11. Half gives 564 * 0.5 = 282; 0.005 would
  // give 2.82 and is raised to 11 while the text still reads 0.50%; 1.2 stops at 564 and 100%;
  // -0.1 rests at 11 and 0.00%. Going from 1.2 down to 0.5 also shows that the bar can shrink.
  for (const Case& c : {Case{0.005f, 11.0f, "0.50%/100%"}, Case{1.2f, 564.0f, "100.00%/100%"}, Case{0.5f, 282.0f, "50.00%/100%"},
                        Case{-0.1f, 11.0f, "0.00%/100%"}}) {
    // Called directly, so the bounds are tested with values outside 0 to 1 without sending them
    // through the store.
    panel->OnProgressUpdate(c.progress);
    EXPECT_FLOAT_EQ(panel->progressBar->rect().width, c.width) << c.progress;
    EXPECT_EQ(panel->progressText->text(), c.text) << c.progress;
  }
}

TEST_F(SmallPopupsTest, TheDownloadPanelOffersRetriesAndClosesOnceThePackIsPresent) {
  download->Show({AssetDeliveryType::Remote_Floor2});
  Frames(2);
  auto* panel = dynamic_cast<GPDownloadPanel*>(download->GetPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(camera->IsPaused());
  // Before any download the panel uses failedView as its start screen. What tells this state from
  // a real failure is the title, the button text and the Wi-Fi image in place of the warning one,
  // as the checks after Fail() show.
  EXPECT_TRUE(panel->failedView->gameObject()->activeSelf());
  EXPECT_FALSE(panel->downloadingView->gameObject()->activeSelf());
  EXPECT_EQ(panel->titleText->text(), Localised("Main_title_download"));
  EXPECT_EQ(panel->btnText->text(), Localised("Turntable_title_start"));
  EXPECT_TRUE(panel->wifiImg->gameObject()->activeSelf());
  EXPECT_FALSE(panel->warningImg->gameObject()->activeSelf());

  // A failed download offers a retry.
  Run(1.0f);
  // The click alone is not checked for a change of view; the downloading view is expected once the
  // store has reported progress and a frame has passed.
  panel->downloadBtn->onClick().Invoke();
  platform::AssetPackDelivery::SetProgress(0.25f);
  Frames(1);
  EXPECT_TRUE(panel->downloadingView->gameObject()->activeSelf()) << "at the store's first report";
  EXPECT_EQ(panel->progressText->text(), "25.00%/100%");
  platform::AssetPackDelivery::Fail();
  Frames(1);
  EXPECT_TRUE(panel->failedView->gameObject()->activeSelf());
  EXPECT_EQ(panel->titleText->text(), Localised("Main_title_fail"));
  EXPECT_EQ(panel->btnText->text(), Localised("Main_button_retry"));
  EXPECT_TRUE(panel->warningImg->gameObject()->activeSelf() && panel->warningObj->gameObject()->activeSelf());
  EXPECT_FALSE(panel->wifiImg->gameObject()->activeSelf());

  // The retry completes: the panel closes by itself and lets the camera go.
  panel->OnDownloadBtnClick();
  // The retry above goes straight to the handler and not through the button, so no wait for the
  // tap debounce is needed before it.
  platform::AssetPackDelivery::Complete();
  Frames(2);
  // Completion destroys the panel, so the old pointer must not be used after this point.
  EXPECT_EQ(download->GetPanel(), nullptr);
  EXPECT_FALSE(camera->IsPaused());
  EXPECT_EQ(packMgr->QueryDownloadStatus(AssetDeliveryType::Remote_Floor2).first, AssetDownloadStatus::Complete);

  // A present pack closes the panel as it opens.
  download->Show({AssetDeliveryType::Remote_Floor2});
  Frames(2);
  EXPECT_EQ(download->GetPanel(), nullptr);
}

TEST_F(SmallPopupsTest, TheDownloadPanelJoinsARunningDownloadAndLeavesOtherListenersAlone) {
  std::vector<float> heard;
  // The other screen registers first and must be accepted. A pack's progress has one listener, so
  // this claim is what makes the panel's later registration fail.
  ASSERT_TRUE(packMgr->ListenDownloadProgress(AssetDeliveryType::Remote_Floor3, [&](float p) { heard.push_back(p); }));
  packMgr->DownloadAsset(AssetDeliveryType::Remote_Floor3, RemoteAssetType::Gp, true, nullptr, nullptr);
  // The download has to be running before the panel opens; otherwise the panel would show its
  // start view and not the downloading one.
  EXPECT_EQ(packMgr->QueryDownloadStatus(AssetDeliveryType::Remote_Floor3),
            std::make_pair(AssetDownloadStatus::Downloading, RemoteAssetType::Gp));
  download->Show({AssetDeliveryType::Remote_Floor3});
  Frames(2);
  auto* panel = dynamic_cast<GPDownloadPanel*>(download->GetPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->downloadingView->gameObject()->activeSelf()) << "the downloading view at once";
  // The other screen keeps the progress listener: the panel's registration was ignored.
  platform::AssetPackDelivery::SetProgress(0.4f);
  Frames(1);
  // The store has reported 0.4, yet the text stays at its starting value, because the report went
  // to the listener registered above and not to the panel.
  EXPECT_EQ(panel->progressText->text(), "0.00%/100%");
  ASSERT_FALSE(heard.empty());
  EXPECT_FLOAT_EQ(heard.back(), 0.4f);
  // Closed by hand, the panel gives back only what it held; the download goes on.
  download->Hide(true, true);
  Frames(1);
  platform::AssetPackDelivery::SetProgress(0.6f);
  Frames(1);
  // Had closing the panel removed a listener it did not own, the last value heard would still be
  // 0.4.
  EXPECT_FLOAT_EQ(heard.back(), 0.6f);
  platform::AssetPackDelivery::Complete();
  Frames(1);
  EXPECT_EQ(packMgr->QueryDownloadStatus(AssetDeliveryType::Remote_Floor3).first, AssetDownloadStatus::Complete);
}

TEST_F(SmallPopupsTest, TheQuitAdvertSlotIsSizedFromTheSafeArea) {
  struct Case {
    double safe, standard, y, height;
    GameQuitPanel::AdSlotSize size;
  };
  // With safe and standard equal at 1334 the slot keeps the given 300 and 600. Lowering both to
  // 800 leaves the 300 and reduces 600 to 480. Doubling only the safe value doubles the slot to
  // 600 and 1200; the last figure becomes 1367 and not 2 * 683 = 1366, so it is not the first
  // case's rounded result scaled up.
  for (const Case& c : {Case{1334, 1334, -300, 600, {300, 600, 683}}, Case{800, 800, -300, 600, {300, 480, 547}},
                        Case{2668, 1334, -300, 600, {600, 1200, 1367}}}) {
    // The sizing is a static function of four numbers, so no panel is opened. The two streamed
    // values name the failing case.
    EXPECT_EQ(GameQuitPanel::SizeAdSlot(c.safe, c.standard, c.y, c.height), c.size) << c.safe << " " << c.standard;
  }
}

TEST_F(SmallPopupsTest, TheQuitConfirmationWithoutAdvertHoldsTheGameAndCloses) {
  quit->Show({});
  Frames(2);
  auto* panel = dynamic_cast<GameQuitPanel*>(quit->GetPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ShowsAdvert());
  EXPECT_TRUE(panel->noAdContent->gameObject()->activeSelf());
  EXPECT_FALSE(panel->adContent->gameObject()->activeSelf());
  EXPECT_FALSE(ads->IsNativeShowing) << "no native advert is asked for";
  EXPECT_TRUE(camera->IsPaused());
  // The game pause records the name of its holder, so this shows that the pop-up itself holds the
  // game and not something left over from before.
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "GameQuitPanel");

  // The back key in a tutorial does nothing; outside one it closes and resumes.
  tutorial->overlay->mode = MaroviaCommon::TutMode::FirstFloor;
  EXPECT_TRUE(quit->Escape());
  Frames(2);
  EXPECT_NE(quit->GetPanel(), nullptr);
  tutorial->overlay->mode = MaroviaCommon::TutMode::None;
  EXPECT_TRUE(quit->Escape());
  Frames(2);
  EXPECT_EQ(quit->GetPanel(), nullptr);
  EXPECT_FALSE(camera->IsPaused());
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");

  // Its quit button ends the application.
  quit->Show({});
  Frames(2);
  bool ended = false;
  engine::Engine::AddQuitHook("quit-test", [&] { ended = true; });
  // The reopened panel is a new one, and its button is subject to the same tap debounce, hence the
  // wait before the click.
  Run(1.0f);
  dynamic_cast<GameQuitPanel*>(quit->GetPanel())->quitBtn->onClick().Invoke();
  EXPECT_TRUE(ended);
}

TEST_F(SmallPopupsTest, ClearingAllDataIsForTestersAndKeepsOnlyTheBoughtDiamonds) {
  clearAll->Show({});
  Frames(2);
  // The default settings lack the tester flag, so Show must leave no panel at all. This has to be
  // checked before the override below lifts the refusal.
  EXPECT_EQ(clearAll->GetPanel(), nullptr) << "refused without the tester tools";

  StartupSettings tester;
  tester.testerTools = true;
  StartupSettings::Override(tester);
  ASSERT_NE(users->UserData, nullptr);
  // The diamonds are the value that must survive the reset; the name and the stored preference are
  // there to be wiped.
  users->UserData->ShopPayDiamond = 120;
  users->UserData->Name = std::string("old name");
  engine::PlayerPrefs::SetInt("SomeChoice", 3);
  // Saved to disk first, so that the later search of the file proves a removal and not just that
  // the key was never written.
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  clearAll->Show({});
  Frames(2);
  auto* panel = dynamic_cast<ClearAllDataPanel*>(clearAll->GetPanel());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->confirmBtn && panel->TweenTarget);
  // Read after only two frames, while the opening animation is still under way; 0.4 s later the
  // scale must have settled at 1.
  EXPECT_LT(panel->TweenTarget->localScale().x, 1.0f) << "scaling in";
  EXPECT_TRUE(camera->IsPaused());
  Run(0.4f);
  EXPECT_FLOAT_EQ(panel->TweenTarget->localScale().x, 1.0f);

  bool ended = false;
  std::string prefsOnDisk;  // what the next start reads, should the process end at the quit
  engine::Engine::AddQuitHook("clear-test", [&] {
    ended = true;
    // The file is read inside the hook, at the moment of quitting. Read after the click, it could
    // also reflect a save made once the quit had begun. A missing file reads as empty text and so
    // counts as cleared.
    prefsOnDisk = engine::FileSystem::ReadAllText(engine::PlayerPrefs::FilePath()).value_or("");
  });
  Run(1.0f);
  panel->confirmBtn->onClick().Invoke();
  EXPECT_TRUE(ended);
  // Checks the preferences in memory, while the next line checks the file. Clearing only one of
  // them would let the old choice return or linger.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SomeChoice"));
  EXPECT_EQ(prefsOnDisk.find("SomeChoice"), std::string::npos) << prefsOnDisk;
  // Fetched again through the manager, because the reset may have put another profile object in
  // place of the one changed above.
  ASSERT_NE(users->UserData, nullptr);
  EXPECT_FALSE(users->UserData->Name.has_value()) << "a new profile";
  EXPECT_EQ(users->UserData->FirstVersion, engine::Application::version());
  EXPECT_EQ(users->UserData->ShopPayDiamond, 120);
}

TEST_F(SmallPopupsTest, TheMergeAutoProductionPopUpHoldsTheGameAndClosesOnTheBackKeyOutsideATutorial) {
  mergeAuto->Show({});
  Frames(2);
  // The cast also fails on a panel of another type, so this checks both that something opened and
  // that it is the right pop-up.
  ASSERT_NE(dynamic_cast<MergeAutoPanel*>(mergeAuto->GetPanel()), nullptr);
  EXPECT_TRUE(camera->IsPaused());
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "MergeAutoPanel");
  tutorial->overlay->mode = MaroviaCommon::TutMode::FirstFloor;
  // As with the other pop-ups, the key counts as handled during the tutorial while the panel, and
  // with it the hold on the game, stays in place.
  EXPECT_TRUE(mergeAuto->Escape());
  Frames(2);
  EXPECT_NE(mergeAuto->GetPanel(), nullptr);
  tutorial->overlay->mode = MaroviaCommon::TutMode::None;
  EXPECT_TRUE(mergeAuto->Escape());
  Frames(2);
  EXPECT_EQ(mergeAuto->GetPanel(), nullptr);
  // Both holds must be released by the close: the camera's here and the game's in the next check.
  // A leftover in either would keep part of the game paused with no pop-up on screen.
  EXPECT_FALSE(camera->IsPaused());
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
}

}  // namespace
}  // namespace Marovia
