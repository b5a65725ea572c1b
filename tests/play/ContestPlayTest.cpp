// The two-team contest played from the HUD against a local server playing the activity service:
// the entry button, the team choice, joining with its reward, the score panel, and the end of the
// contest once the service runs the next one.
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "common/records/MergeRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/web/WebRequest.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "play/PlayWorld.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/settings/SeasonalSettings.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

// The activity service: the current contest is `round`; a join answers it, a contest by number
// answers that number.
class ContestPlay : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    auto answer = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      int asked = round_;
      const std::string prefix = "/v2/activity/christmas/";
      if (req.path.rfind(prefix, 0) == 0) asked = std::stoi(req.path.substr(prefix.size()));
      if (req.method == "POST") {
        posts_.push_back(req.body);
        ++count2_;
      }
      res.set_content(R"({"count1":40,"count2":)" + std::to_string(count2_) + R"(,"score1":120,"score2":80,"round":)" +
                          std::to_string(asked) + R"(,"start_at":"2026-12-20T00:00:00+08:00","end_at":"2027-01-20T00:00:00+08:00"})",
                      "application/json");
    };
    server_.Get(".*", answer);
    server_.Post(".*", answer);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Marovia::SeasonalSettings s;
    s.christmasSwitch = true;
    s.christmasServiceUrl = "http://127.0.0.1:" + std::to_string(port_);
    Marovia::SeasonalSettings::Override(s);
  }
  void TearDown() override {
    PlayTest::TearDown();
    server_.stop();
    thread_.join();
  }
  void StartShip(const std::string& save = "leisure-open") {
    Start(save);
    auto closeIfShown = [this](const std::string& panel) {
      if (!RunUntil([this, &panel] { return PanelOpen(panel); }, 8.0)) return;
      TapWhenShown(panel + "(Clone)/content/CloseBtn");
      ASSERT_TRUE(RunUntil([this, &panel] { return !PanelOpen(panel); }, 5.0));
    };
    closeIfShown("SignDayPanel");
    // leisure-open is at level 12, the merge-board saves below 10.
    EXPECT_EQ(ClosePackIfUp(), save == "leisure-open" ? "SkinMergeGiftPanel" : "")
        << "the launch offers the skin-merge bundle from level 10 only";
    closeIfShown("EmployeeAutomationPanel");
  }
  // Steps time while the requests' workers finish.
  bool Await(const std::function<bool()>& done) {
    return RunUntil([&done] {
      engine::WebRequest::WaitForTransfers();
      return done();
    }, 10.0);
  }
  Marovia::ChristmasActivitySaveData& Record() {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    return game->Get<Marovia::ChristmasActivityManager>(false)->ChristmasActivityData();
  }
  void SetRound(int round) {
    std::lock_guard<std::mutex> lock(mutex_);
    round_ = round;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  int round_ = 3;
  int count2_ = 30;
  std::vector<std::string> posts_;
};

TEST_F(ContestPlay, AJoinedTeamOpensTheScorePanelWithItsJoinRewardAndTheNextContestEndsIt) {
  StartShip();
  ASSERT_TRUE(Shown("christmasEntryBtn")) << "the contest is on and the ship has a fully staffed building";
  TapWhenShown("christmasEntryBtn");
  ASSERT_TRUE(Await([this] { return PanelOpen("ChristmasSelectTeamPanel"); })) << "no team choice";
  const std::string panel = "ChristmasSelectTeamPanel(Clone)/main/";
  EXPECT_TRUE(Shown(panel + "joinTeamABtn"));
  EXPECT_FALSE(Shown(panel + "endBtn"));
  EXPECT_EQ(TextOf(panel + "teamAPeopleCon/teamAPeopleText"), "40");
  EXPECT_EQ(TextOf(panel + "teamBPeopleCon/teamBPeopleText"), "30");
  EXPECT_EQ(TextOf(panel + "teamBRoleNameText"), Marovia::HudText::Get("Christmas_des_gingerbreadman"))
      << "contest 3 takes the third camp row: Santa Claus against the gingerbread man";
  Run(0.6);

  TapWhenShown(panel + "joinTeamBBtn");
  Run(0.5);
  ASSERT_TRUE(Shown(panel + "christmasJoinConfirmView/content/joinBtn"));
  EXPECT_EQ(TextOf(panel + "christmasJoinConfirmView/content/rewardNumText"), "5") << "the ladder's join row";
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown(panel + "christmasJoinConfirmView/content/joinBtn");
  ASSERT_TRUE(Await([this] { return PanelOpen("ChristmasScoreRewardPanel"); })) << "no score panel";
  EXPECT_FALSE(PanelOpen("ChristmasSelectTeamPanel"));
  EXPECT_EQ(Record().TeamId, 2);
  EXPECT_EQ(Record().Round, 3);
  ASSERT_EQ(posts_.size(), 1u);
  EXPECT_EQ(posts_[0], R"({"typ":"count","group":2,"inc":1})");
  EXPECT_EQ(Save().GetDiamond(), diamonds + 5) << "the join row is granted at the first opening";
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "the join reward is presented";
  const std::string score = "ChristmasScoreRewardPanel(Clone)/main/";
  EXPECT_EQ(TextOf(score + "scoreText"), "0/1000");
  EXPECT_EQ(TextOf(score + "santaClaus/santaClausPlayerCount"), "40");
  EXPECT_EQ(TextOf(score + "scoreProgressCon/red/redScore"), "120");

  // The trophy bubble waits for the reward pop-up, and shows once it closes.
  Run(1.0);
  EXPECT_FALSE(Shown(score + "trophy/popUpDetailView"));
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("GetRewardPanel"); }, 5.0));
  EXPECT_TRUE(RunUntil([this, &score] { return Shown(score + "trophy/popUpDetailView"); }, 1.0));
  Run(2.0);
  EXPECT_FALSE(Shown(score + "trophy/popUpDetailView")) << "it stays a second and goes";
  // The back key closes the score panel.
  Back();
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("ChristmasScoreRewardPanel"); }, 3.0));

  // The service moves on to contest 4: the entry shows contest 3's result.
  SetRound(4);
  TapWhenShown("christmasEntryBtn");
  ASSERT_TRUE(Await([this] { return PanelOpen("ChristmasSelectTeamPanel"); }));
  EXPECT_TRUE(Shown(panel + "endBtn"));
  EXPECT_FALSE(Shown(panel + "joinTeamABtn"));
  EXPECT_TRUE(Shown(panel + "teamBTag")) << "the player's team is marked";
  EXPECT_EQ(TextOf(panel + "remainTimeGroup/remainingTimeText"), Marovia::HudText::Get("Christmas_des_end"));
  Run(0.6);
  TapWhenShown(panel + "endBtn");
  Run(0.5);
  EXPECT_FALSE(PanelOpen("ChristmasSelectTeamPanel"));
  EXPECT_FALSE(PanelOpen("ChristmasEndRewardPanel")) << "fewer points than the grand prize: no end reward";
  EXPECT_EQ(Record().Round, -1);
  EXPECT_EQ(Record().TeamId, 0);
}

// In a running contest with nothing waiting to upload, the score panel's main button leads to the
// merge board that can be played: the panel closes and the pub's board opens.
TEST_F(ContestPlay, WithNothingToUploadTheScorePanelLeadsToAPlayableMergeBoard) {
  StartShip("contest-merge");
  ASSERT_EQ(Record().Round, 3);
  TapWhenShown("christmasEntryBtn");
  ASSERT_TRUE(Await([this] { return PanelOpen("ChristmasScoreRewardPanel"); })) << "the running contest opens its score panel";
  const std::string score = "ChristmasScoreRewardPanel(Clone)/main/";
  EXPECT_TRUE(Shown(score + "addScoreBtn/getText")) << "nothing waits: the button asks for more";
  EXPECT_FALSE(Shown(score + "addScoreBtn/socksCon"));
  EXPECT_FALSE(PanelOpen("GetRewardPanel")) << "the join row was granted before";
  Run(0.8);
  TapWhenShown(score + "addScoreBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("BuildingMergePanel"); }, 10.0)) << "no merge board";
  EXPECT_FALSE(PanelOpen("ChristmasScoreRewardPanel"));
  EXPECT_FALSE(PanelOpen("MergeUnlockInfoPanel"));
  EXPECT_EQ(Save().GetBuildingMergeInfo(102009)->BuildingMergeState, Marovia::mc::BuildingMergeState::Unlock)
      << "the pub's board, the one that can be played";
}

// The board to earn more on still needs unlocking (the restaurant's, its first round done): the
// camera goes to the restaurant, its building panel opens on the merge section, and the next
// round's unlock pop-up follows with its price.
TEST_F(ContestPlay, WithNothingToUploadAndNoPlayableBoardTheScorePanelLeadsToTheBoardsUnlock) {
  StartShip("contest-merge-key");
  TapWhenShown("christmasEntryBtn");
  ASSERT_TRUE(Await([this] { return PanelOpen("ChristmasScoreRewardPanel"); }));
  Run(0.8);
  TapWhenShown("ChristmasScoreRewardPanel(Clone)/main/addScoreBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("MergeUnlockKeyInfoPanel"); }, 10.0)) << "no unlock pop-up";
  EXPECT_FALSE(PanelOpen("ChristmasScoreRewardPanel"));
  EXPECT_FALSE(PanelOpen("BuildingMergePanel"));
  EXPECT_TRUE(PanelOpen("DiyPanel")) << "the restaurant's building panel";
  EXPECT_TRUE(Shown("enterMergeBtn")) << "open on its merge section";
  EXPECT_EQ(TextOf("MergeUnlockKeyInfoPanel(Clone)/content/unlockBtn/unlockNumText"), "-100")
      << "the restaurant's second round";
}

}  // namespace
}  // namespace play
