#include "common/i18n/I18n.h"
#include "engine/files/FileSystem.h"
#include "engine/app/Application.h"
#include "framework/startup/StartupFixture.h"
#include "platform/sim/AssetPackDeliverySim.h"
#include "support/ContentPacks.h"

namespace startuptest {
namespace {

using Store = platform::AssetPackDelivery;
using Marovia::GameManager;

float BarWidth(const Marovia::LoadingPanel* p) { return p->progressBar->sizeDelta().x; }
std::string Percent(const Marovia::LoadingPanel* p) { return p->progressText->text(); }

// A returning player (a saved profile) with two content packs missing.
class DownloadPathTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    testsupport::SetContentPacksOn(true, {{"Remote_Floor1", {"h0"}}, {"Remote_Port", {"h1"}}, {"Remote_Activity", {"h4"}},
                                          {"Remote_LowerHold", {"h5"}}, {"Remote_Floor2", {"h2", "h3"}}, {"Remote_Floor3", {"h6"}}});
    // Every pack but two is on the device and up to date.
    const std::pair<const char*, const char*> present[] = {
        {"Remote_Floor1", "h0"}, {"Remote_Activity", "h4"}, {"Remote_LowerHold", "h5"}, {"Remote_Floor3", "h6"}};
    for (const auto& [pack, hash] : present) ASSERT_TRUE(testsupport::PlaceContentPack(pack, {hash}));
    Store::script().manual = true;
    const std::string saves = engine::FileSystem::Combine(engine::Application::persistentDataPath(), "SaveData");
    ASSERT_TRUE(engine::FileSystem::CreateDirectory(saves));
    ASSERT_TRUE(engine::FileSystem::WriteAllText(engine::FileSystem::Combine(saves, "UserDataPath.json"), "{}"));
  }
  // Runs the chain up to the start of the download.
  void ToDownload() {
    GameManager::GameStart();
    ASSERT_TRUE(RunUntil("flash closed"));
    ASSERT_TRUE(Has("content-pack download"));
    Frames(1);
    ASSERT_NE(Loading(), nullptr);
  }
  static void Pack(float progress) {
    Store::SetProgress(progress);
    Frames(1);
  }
  static void EndPack(bool ok) {
    if (ok) {
      Store::Complete();
    } else {
      Store::Fail();
    }
    Frames(1);
  }
};

TEST_F(DownloadPathTest, DownloadFillsTheFirstHalfThenTheLoaderTheSecond) {
  ToDownload();
  auto* panel = Loading();
  EXPECT_TRUE(panel->NeedDownload());
  EXPECT_EQ(Percent(panel), "0.00%") << "the store's first report: nothing downloaded yet";
  EXPECT_FLOAT_EQ(BarWidth(panel), 38.0f);
  EXPECT_FALSE(panel->downloadFailCon->activeSelf());

  Pack(0.5f);  // half of the first of two packs
  EXPECT_EQ(Percent(panel), "12.50%");
  EXPECT_FLOAT_EQ(BarWidth(panel), 1418.0f * 0.125f + 38.0f);
  EndPack(true);
  EXPECT_EQ(Percent(panel), "25.00%");
  EXPECT_EQ(module->enters, 0);
  EndPack(true);
  EXPECT_EQ(Percent(panel), "50.00%");
  EXPECT_EQ(InMain<Marovia::MainDispatcher>()->StartMaroviaCount(), 1);

  // The loader's 0.5 reaches the panel as 0.45 and shows past the download half.
  InMain<Vosk::LoadingExecutor>()->LoadingProcess(0.5f);
  EXPECT_EQ(Percent(panel), "72.50%");
  EXPECT_FLOAT_EQ(BarWidth(panel), 1418.0f * 0.725f + 38.0f);

  ASSERT_TRUE(RunUntil("module 1 entered", 30));
  EXPECT_EQ(module->enters, 1);
  EXPECT_TRUE(InMain<Marovia::RemoteAssetPackMgr>()->FindNeedDownloadPackIds().empty());
}

TEST_F(DownloadPathTest, FailureShowsTheRetryGroupAndRetrySucceeds) {
  ToDownload();
  auto* panel = Loading();
  EndPack(true);
  Pack(0.4f);
  EndPack(false);
  EXPECT_TRUE(panel->downloadFailCon->activeSelf());
  // Nothing else proceeds meanwhile.
  Seconds(5.0);
  EXPECT_EQ(InMain<Marovia::MainDispatcher>()->StartMaroviaCount(), 0);
  EXPECT_TRUE(panel->downloadFailCon->activeSelf());

  const int started = Store::Started();
  panel->retryBtn->onClick().Invoke();
  EXPECT_FALSE(panel->downloadFailCon->activeSelf());
  EXPECT_EQ(Store::Started(), started + 1);
  EXPECT_EQ(Percent(panel), "0%");
  // Only the pack still missing is fetched again: it is the whole download now.
  Pack(0.5f);
  EXPECT_EQ(Percent(panel), "25.00%");
  EndPack(true);
  EXPECT_EQ(Percent(panel), "50.00%");
  ASSERT_TRUE(RunUntil("module 1 entered", 30));
  EXPECT_EQ(module->enters, 1);
}

// The launch flow is held back, so the loading panel stays up while the tips turn.
class TipsTest : public StartupTest {};

TEST_F(TipsTest, FirstTipAtOnceNextEveryThreeSecondsWrappingAfterTheEighth) {
  Stagio().launchFlowEnds = false;
  GameManager::GameStart();
  for (int i = 0; i < 60 && !Loading(); ++i) Frames(1);
  auto* panel = Loading();
  ASSERT_NE(panel, nullptr);
  const auto tips = panel->TipsList();
  ASSERT_EQ(tips.size(), 8u);
  auto text = [&](size_t i) { return StagioSDK::I18n::Instance().GetTextOrNull(tips[i]).value_or(""); };
  EXPECT_FALSE(text(0).empty());
  EXPECT_EQ(panel->tipsText->text(), text(0));

  // Frames of 1/8 s add up exactly: 24 of them are 3 s.
  Frames(23, 0.125f);
  EXPECT_EQ(panel->tipsText->text(), text(0));
  Frames(1, 0.125f);
  EXPECT_EQ(panel->tipsText->text(), text(1));
  for (size_t i = 2; i < 8; ++i) {
    Frames(23, 0.125f);
    EXPECT_EQ(panel->tipsText->text(), text(i - 1)) << i;
    Frames(1, 0.125f);
    EXPECT_EQ(panel->tipsText->text(), text(i)) << i;
  }
  Frames(24, 0.125f);
  EXPECT_EQ(panel->tipsText->text(), text(0));
  EXPECT_EQ(panel->TipsIndex(), 1);
}

TEST_F(TipsTest, ShowingAgainRefreshesWithoutANewEntrance) {
  Stagio().launchFlowEnds = false;
  GameManager::GameStart();
  for (int i = 0; i < 60 && !Loading(); ++i) Frames(1);
  auto* panel = Loading();
  ASSERT_NE(panel, nullptr);
  Frames(30, 0.125f);
  const int32_t before = panel->TipsIndex();
  InMain<Vosk::LoadingExecutor>()->Show();
  Frames(1);
  EXPECT_EQ(Loading(), panel);
  // The refresh shows the tip at the current place of the new order.
  EXPECT_EQ(panel->TipsIndex(), (before + 1) % 8);
  EXPECT_FALSE(panel->NeedDownload());
  EXPECT_EQ(panel->retryBtn->onClick().listenerCount(), 1u);
  EXPECT_FALSE(panel->logoEn->activeSelf());
  EXPECT_TRUE(panel->logoCn->activeSelf());
}

}  // namespace
}  // namespace startuptest
