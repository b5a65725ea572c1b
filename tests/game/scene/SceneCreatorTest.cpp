/*
 * Checks how SceneCreator brings a game up, on two levels. The SceneStartTest cases run the whole
 * start on bundled data: Launch builds the scopes, loads the assets and steps frames until the
 * film plays or the game is load-ready, and Restart repeats this over the same data folder, so
 * what one run saved decides what the next one shows. The later cases register the creator with a
 * few services and send it single messages. Singletons such as MaroviaManager can still be reached
 * after a scope is gone, so scopes are disposed before the world is reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/ads/ADManager.h"
#include "common/time/TimeSystem.h"
#include "common/timers/LTimer.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/ui/Camera.h"
#include "framework/module/ModuleSystem.h"
#include "framework/res/ResSystem.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/startup/GameManager.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "framework/ui/UISystem.h"
#include "framework/ui/UiFixture.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/film/NightSceneFilm.h"
#include "game/floor/FloorManager.h"
#include "game/module/MaroviaModule.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/scene/SceneCreator.h"
#include "game/scene/SceneCreatorMsg.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "support/ContentPacks.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "progression/missions/MissionUIExecutor.h"
#include "runtime/core/Clock.h"
#include "game/scene/SceneStartWorld.h"
#include "online/OnlineParamManager.h"
#include "support/WorldTest.h"
#include "ui/hud/MainUIExecutor.h"
#include "framework/ui/UIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/common/EmptyUIExecutor.h"
#include "ui/voyage/SailingPopUpExecutor.h"
#include "ui/voyage/SettlementUIExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"
#include "game/ship/WhartCtrl.h"
#include "game/wharf/PortCtrl.h"
#include "voyage/ShipAndWharfManager.h"
#include "framework/scope/Send.h"

namespace Marovia {
namespace {

using Stagio_Tools::Components::MainThreadDispatch;

// ---- the whole start on the bundled data (SceneStartWorld.h) ----

TEST_F(SceneStartTest, AFirstRunPlaysTheFilmThenOpensTheMainPanelAndTheNextRunSkipsIt) {
  std::vector<std::string> steps;
  // Listening has to begin before Launch, because the steps are announced while the scene is being
  // built. The test rfind(prefix, 0) == 0 means "starts with", so "decks loaded: 1" is kept by
  // "decks"; steps outside these four kinds are dropped and cannot upset the exact comparison
  // further down.
  sys::Subscription listening = GameManager::Steps().Subscribe([&](const std::string& step) {
    if (step.rfind("decks", 0) == 0 || step.rfind("first floor", 0) == 0 || step == "intro film" ||
        step.rfind("main panel", 0) == 0)
      steps.push_back(step);
  });
  Launch();
  MaroviaBodyCtrl* body = creator->BodyCtrl();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(Film(), nullptr);
  // The daily advert limits of the bundled settings (coin, fuel, diamond, certificate).
  EXPECT_EQ((std::vector<int32_t>{OnlineParamManager::CoinAdLimit(), OnlineParamManager::StaminaAdLimit(),
                                  OnlineParamManager::DiamondAdLimit(), OnlineParamManager::StaffAdLimit()}),
            (std::vector<int32_t>{5, 5, 3, 3}));
  // Body and ship exist already while the film plays but stay hidden; both are checked again as
  // active once it has ended.
  EXPECT_FALSE(body->gameObject()->activeSelf());
  ASSERT_TRUE(ShipAndWharfManager::I().ShipCtrl);
  EXPECT_FALSE(ShipAndWharfManager::I().ShipCtrl->gameObject()->activeSelf());
  // A new game lies at the wharf: the outside view, with the ship moved to the origin.
  EXPECT_EQ(ShipAndWharfManager::I().ShipCtrl->transform()->position(), engine::Vector3::zero);
  EXPECT_EQ(FloorManager::CurFloorId(), FloorManager::OutsideFloorId);
  EXPECT_FALSE(MaroviaManager::I().LoadReady);
  EXPECT_FALSE(MainPanelShown());
  // The start stamps and opens what the running game needs.
  EXPECT_FALSE(LTimer::Instance().Ready());

  // The camera pulls back from 18 to 12 in 3 s even at half time scale.
  engine::Time::SetTimeScale(0.5f);
  // 3.1 s is 155 frames of 0.02 s. At half scale only 1.55 s of scaled time goes by, so a
  // pull-back that followed the time scale would still be short of 12 here.
  Seconds(3.1f);
  EXPECT_FLOAT_EQ(CameraSize(), 12.0f);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FALSE(MaroviaManager::I().LoadReady) << "nothing runs while the film plays";
  // With the 3.1 s before it this makes 8.1 s, enough for the film to end, remove itself and hand
  // over to the main panel.
  Seconds(5.0f);
  EXPECT_EQ(Film(), nullptr);
  EXPECT_TRUE(MaroviaManager::I().LoadReady);
  EXPECT_TRUE(MainPanelShown());
  EXPECT_TRUE(body->gameObject()->activeSelf());
  EXPECT_TRUE(ShipAndWharfManager::I().ShipCtrl->gameObject()->activeSelf());
  // The wharf shows the start port with its first building.
  WhartCtrl* wharf = ShipAndWharfManager::I().ShipCtrl->GetWharfCtrl();
  ASSERT_TRUE(wharf);
  EXPECT_TRUE(wharf->gameObject()->activeInHierarchy());
  ASSERT_TRUE(wharf->port && wharf->GetCurPortCtrl());
  EXPECT_EQ(wharf->port->name(), "Miami");
  EXPECT_TRUE(wharf->GetCurPortCtrl()->GetConParent()->Find("Miami_Building_1"));
  EXPECT_TRUE(PlotSaved());
  // The whole list is compared, so a repeated, missing or reordered step fails too. The main panel
  // must come after the film, not beside it.
  EXPECT_EQ(steps, (std::vector<std::string>{"decks loaded: 1", "first floor -10", "intro film", "main panel, load-ready"}));
  EXPECT_TRUE(LTimer::Instance().Ready());
  // startTime is read in Launch just before the start is triggered, and the stamp must be exactly
  // that time.
  EXPECT_EQ(game->Get<ADManager>(false)->GameStartTime(), startTime);
  // The dispatch now belongs to this (the main) thread: another thread cannot claim it.
  bool refused = false;
  // The exception has to be caught inside the thread, since one that leaves a thread's function
  // ends the process. The plain bool needs no lock because it is read only after join.
  std::thread other([&] {
    try {
      MainThreadDispatch::Initialize();
    } catch (const std::logic_error&) {
      refused = true;
    }
  });
  other.join();
  EXPECT_TRUE(refused);

  // The data folder is kept, so the Plot flag saved by the first run is what makes this run go
  // straight to load-ready.
  Restart();
  EXPECT_EQ(Film(), nullptr);
  EXPECT_TRUE(MaroviaManager::I().LoadReady);
  Seconds(0.1f);
  EXPECT_TRUE(MainPanelShown());
}

TEST_F(SceneStartTest, TheVoyageBannerAndTheSettlementPanelOpenFromTheirBundledTemplates) {
  Launch();
  // Long enough for the first run's film to finish, so that the main panel is up before other
  // panels are opened over it.
  Seconds(8.5f);
  ASSERT_TRUE(MainPanelShown());
  auto* banner = game->Get<SailingPopUpExecutor>(false);
  auto* settlement = game->Get<SettlementUIExecutor>(false);
  ASSERT_TRUE(banner && settlement);
  banner->Show({std::string("Main_text_start")});
  settlement->Show({});
  // Five frames give both panels time to open; the banner must be checked before it slides out
  // again.
  Seconds(0.1f);
  EXPECT_TRUE(banner->IsShown());
  EXPECT_TRUE(settlement->IsShown());
  EXPECT_NE(settlement->GetPanel(), nullptr);
  // The banner hides itself once it has slid out.
  Seconds(2.0f);
  EXPECT_FALSE(banner->IsShown());
  EXPECT_TRUE(settlement->IsShown());
}

TEST_F(SceneStartTest, AReturningPlayerStartsOnDeckOneWithoutTheFilmAndLegacyResourcesCleared) {
  // This first run serves only to create the save models; what matters is the data written through
  // them below, which Restart then reads.
  Launch();
  // An old user (installed with another version) who never saw the film, away from the wharf,
  // with legacy resources left over.
  auto* save = game->Get<MaroviaSaveModel>(false);
  auto* user = game->Get<UserManager>(false);
  // An unset Plot flag alone would bring the film back, as the test on quitting during the film
  // shows. Other saved data must therefore be what keeps it away after the restart.
  save->TutorialData->Plot = false;
  save->SaveTutorialData();
  save->SailingSaveData->IsAtWharf = false;
  save->SaveSailingData();
  // The negative amount stands between two positive ones, so each resource has to be judged by
  // itself: 5 and 2 become 0 while -3 stays.
  save->PropertySaveData->Steel = 5;
  save->PropertySaveData->Lumber = -3;
  save->PropertySaveData->Rock = 2;
  save->SaveProperty();
  user->UserData->FirstVersion = "0.0.1";
  user->SaveData();

  Restart();
  EXPECT_EQ(Film(), nullptr);
  EXPECT_TRUE(MaroviaManager::I().LoadReady);
  // Saved away from the wharf, the game opens on deck 1 instead of the outside view that a new
  // game gets.
  EXPECT_EQ(FloorManager::CurFloorId(), 1);
  // Restart disposed the scope that the old pointer came from, so the model is fetched again. The
  // user pointer above belongs to that earlier run as well and must not be used from here on.
  save = game->Get<MaroviaSaveModel>(false);
  EXPECT_EQ(save->PropertySaveData->Steel, 0);
  EXPECT_EQ(save->PropertySaveData->Lumber, -3) << "negative values are left as they are";
  EXPECT_EQ(save->PropertySaveData->Rock, 0);
  engine::Engine::Step(0.02f);  // saves reach the disk at the end of the frame
  auto text = engine::FileSystem::ReadAllText(engine::Application::persistentDataPath() + "/SaveData/PropertyPath.json");
  ASSERT_TRUE(text);
  // The search is on raw text, so it relies on the JSON being written without a space after the
  // colon.
  EXPECT_NE(text->find("\"Steel\":0"), std::string::npos);
}

TEST_F(SceneStartTest, QuittingDuringTheFilmPlaysItAgainNextTime) {
  Launch();
  ASSERT_NE(Film(), nullptr);
  Seconds(2.0f);
  // The flag may reach the disk only once the film is over. If it were saved at the beginning, a
  // player who quit after 2 s would never see the rest.
  EXPECT_FALSE(PlotSaved());
  Restart();
  EXPECT_NE(Film(), nullptr);
  EXPECT_FALSE(MaroviaManager::I().LoadReady);
}

TEST_F(SceneStartTest, DisposingTheGameDestroysTheBodyAndAFilmStillPlaying) {
  Launch();
  // A Ref turns false when its object is destroyed, where a raw pointer would dangle. Both are
  // first asserted to be alive, as otherwise the checks after Quit would pass without proving
  // anything.
  engine::Ref<MaroviaBodyCtrl> body(creator->BodyCtrl());
  engine::Ref<NightSceneFilm> film(Film());
  ASSERT_TRUE(body);
  ASSERT_TRUE(film);
  // The link to the scope must be there beforehand, so that the null found after Quit shows it was
  // cleared and not merely never set.
  ASSERT_EQ(AutoPopLayerManger::I().LifeScope(), game);
  Quit();
  EXPECT_FALSE(body);
  EXPECT_FALSE(film);
  // Nothing keeps reaching the services of the scope that went.
  EXPECT_EQ(AutoPopLayerManger::I().LifeScope(), nullptr);
  EXPECT_EQ(MaroviaManager::I().Scope(), nullptr);
  // There is no check after these frames: a callback left over from the film would run here on
  // destroyed objects.
  Seconds(1.0f);  // nothing of the film's runs on
}

// ---- a start that cannot build the scene ----

class SceneCreatorTest : public testsupport::WorldTest {
 protected:
  void TearDown() override {
    // The scope goes first, so that its services shut down while the world they use still exists.
    // It is null if a test ended before building one.
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // Held by the fixture and not by the test, so it is disposed even when a failed ASSERT leaves
  // the test early.
  std::shared_ptr<vosktest::RootScope> scope;
};

TEST_F(SceneCreatorTest, AFailingStepIsLoggedWithItsStepAndNothingOfTheMainPanelOpens) {
  engine::Debug::SetEcho(false);
  auto creator = std::make_shared<SceneCreator>();
  // Just the advert manager and the creator are registered and no assets are loaded, so the first
  // step finds no ship body template and the start stops there.
  scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [&](vosktest::RootScope& s) {
    s.Register(std::make_shared<ADManager>()).As<Vosk::IExecutor>();
    s.Register(creator).As<Vosk::IExecutor>();
  });
  const sys::DateTime before = scope->Get<ADManager>(false)->GameStartTime();
  // Without this jump a wrongly repeated stamp could carry the same time as the first and go
  // unnoticed. Now it would differ by 90 s.
  sys::Clock::AdvanceSeconds(90);
  Send(creator.get(), SceneCreatorMsg::Start);
  engine::Engine::Step(0.02f);
  EXPECT_EQ(creator->Failure(), "step 1 (ship body): the ship body template is not loaded");
  EXPECT_TRUE(engine::Debug::CapturedContains("step 1 (ship body)", engine::LogType::Error));
  EXPECT_FALSE(MaroviaManager::I().LoadReady);
  EXPECT_FALSE(LTimer::Instance().Ready());
  EXPECT_EQ(scope->Get<ADManager>(false)->GameStartTime(), before) << "the game never started";
}

TEST_F(SceneCreatorTest, BackgroundPackDownloadStartsTwoSecondsAfterTheMainPanelWhenBothSettingsAllow) {
  struct Case {
    bool remoteContent;
    bool background;
    int32_t starts;
  };
  // Either setting alone must hold the download back, so each is switched off once while the other
  // stays on.
  const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.remoteContent) + std::to_string(c.background));
    // Each round needs a fresh world: the previous scope is disposed before the reset, and the
    // settings are made after it, since the reset would undo them. TearDown disposes the last
    // scope.
    if (scope) scope->Dispose();
    testsupport::ResetWorld();
    testsupport::SetContentPacksOn(c.remoteContent, {{"Remote_Port", {"a1"}}}, c.background);
    auto creator = std::make_shared<SceneCreator>();
    auto packs = std::make_shared<RemoteAssetPackMgr>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [&](vosktest::RootScope& s) {
      s.Register(packs).As<Vosk::IExecutor, Vosk::IUpdate>();
      s.Register(creator).As<Vosk::IExecutor>();
    });
    // Sent directly, without the Start message, so no film or asset load comes before it and the
    // two seconds count from here.
    Send(creator.get(), SceneCreatorMsg::CreateMainPanel);
    EXPECT_TRUE(MaroviaManager::I().LoadReady);
    for (int i = 0; i < 95; ++i) engine::Engine::Step(0.02f);  // 1.9 s
    // The background chain takes the packs in type order: the deck-1 pack first.
    EXPECT_FALSE(packs->IsDownloading(AssetDeliveryType::Remote_Floor1).first);
    // Ten more frames make 105, or 2.1 s. Checking at 1.9 s and 2.1 s leaves 0.1 s on either side,
    // so rounding in the summed frame times cannot decide the result.
    for (int i = 0; i < 10; ++i) engine::Engine::Step(0.02f);
    EXPECT_EQ(packs->IsDownloading(AssetDeliveryType::Remote_Floor1).first, c.starts == 1);
  }
}

// ---- which panels count as showing ----

// A panel executor that shows a real panel through the UI system on a layer of the test's choice.
template <class Base>
class ShownPanel : public Base {
 public:
  ShownPanel(Vosk::EUILayer layer, std::string name) : layer_(layer), name_(std::move(name)) {
    // The members come from a base that depends on the template parameter, so they are found only
    // through this->. All test panels load the same template and differ by layer and name.
    this->instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
    this->addressableSyncPath = "UI/TestPanel";
  }
  Vosk::EUILayer UILayer() const override { return layer_; }
  std::string PanelName() const override { return name_; }
  // The qualified call goes straight to the general Show, so an override in the wrapped executor
  // does not run and nothing beyond the panel itself is needed.
  void Show(const sys::Args& args) override { Vosk::UIExecutor::Show(args); }

 private:
  Vosk::EUILayer layer_;
  std::string name_;
};

class ShowingPanelsTest : public vosktest::UiWorld {};

TEST_F(ShowingPanelsTest, OnlyPanelsOtherThanTheCoinFlightAboveTheBottomLayerCount) {
  using Vosk::EUILayer;
  BuildMain();
  auto creator = std::make_shared<SceneCreator>();
  auto coins = std::make_shared<ShownPanel<CoinAnimUIExecutor>>(EUILayer::overlay, "CoinAnimPanel");
  auto hud = std::make_shared<ShownPanel<MissionUIExecutor>>(EUILayer::bottom, "HudPanel");
  auto centre = std::make_shared<ShownPanel<GetRewardUIExecutor>>(EUILayer::center, "RewardPanel");
  auto overlay = std::make_shared<ShownPanel<ToastUIExecutor>>(EUILayer::overlay, "ToastPanel");
  auto pop = std::make_shared<ShownPanel<EmptyUIExecutor>>(EUILayer::pop, "EmptyPanel");
  BuildChild([&](vosktest::MidScope& s) {
    // The explicit template argument registers the panel under the real executor's type instead of
    // ShownPanel, and the creator has to recognise the coin flight among such executors.
    s.Register<CoinAnimUIExecutor>(coins).As<Vosk::IExecutor>();
    s.Register<MissionUIExecutor>(hud).As<Vosk::IExecutor>();
    s.Register<GetRewardUIExecutor>(centre).As<Vosk::IExecutor>();
    s.Register<ToastUIExecutor>(overlay).As<Vosk::IExecutor>();
    s.Register<EmptyUIExecutor>(pop).As<Vosk::IExecutor>();
    s.Register(creator).As<Vosk::IExecutor>();
  });
  auto answer = [&] { return std::any_cast<bool>(SendReturn(creator.get(), SceneCreatorQuery::HadShowingPanel)); };
  struct Case {
    const char* name;
    Vosk::UIExecutor* show;
    bool showing;
  };
  // The order matters, because panels that do not count are left open. By the fourth row the
  // bottom panel and the coin flight are both still showing, and the toast on the coin flight's
  // own layer must turn the answer to true.
  const Case cases[] = {
      {"nothing", nullptr, false},
      {"a bottom-layer panel", hud.get(), false},
      {"the coin flight alone", coins.get(), false},
      {"another panel beside the coin flight", overlay.get(), true},
      {"a centre panel", centre.get(), true},
      {"a pop panel", pop.get(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.show) c.show->Show({});
    Frames(3);
    EXPECT_EQ(answer(), c.showing);
    // A panel that counts is hidden again, or it would make the answer true for each later row
    // whatever that row opened.
    if (c.show && c.showing) {
      c.show->Hide();
      Frames(3);
    }
  }
  // A query id the creator does not know hands back the default passed in, here 7, unchanged.
  EXPECT_EQ(std::any_cast<int>(creator->InvokeReturn(999, std::any(7), {})), 7);
}

}  // namespace
}  // namespace Marovia
