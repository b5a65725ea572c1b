#pragma once
// The contest service in the save model's scope, against a local HTTP server on 127.0.0.1 that
// plays the activity service: each request is recorded, and answered from a queue per method and
// path (the last answer repeating; 500 when none is queued).
#include <httplib.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/save/SaveModelFixture.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/christmas/ChristmasEndRewardUIExecutor.h"
#include "seasonal/christmas/ChristmasScoreRewardExecutor.h"
#include "seasonal/christmas/ChristmasSelectTeamUIExecutor.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/TrackManagerSpy.h"
#include "ui/hud/common/NetworkErrorUIExecutor.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace contesttest {

struct ContestRequest {
  std::string method, path, contentType, body;
};

class ContestTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One start with the contest switch as given, the ladder and camps of the tables below.
  void Start(bool contestSwitch = true);
  void Answer(const std::string& method, const std::string& path, std::deque<std::pair<int, std::string>> answers);
  std::vector<ContestRequest> TakeRequests();
  // Steps frames until `done` or 5 s of transfers have passed.
  bool RunUntil(const std::function<bool()>& done);
  // The result of one request made by `start`, once it arrived.
  using Round = Marovia::ChristmasActivityManager::RoundPtr;
  Round Await(const std::function<void(Marovia::ChristmasActivityManager::RoundCallback)>& start);
  // A contest answer's body.
  static std::string Body(int count1, int count2, int score1, int score2, int round, const std::string& endAt = "");

  Marovia::ChristmasActivityManager& Contest() { return *contest; }
  Marovia::ChristmasActivitySaveData& Record() { return contest->ChristmasActivityData(); }

  std::string leaderboard =
      R"([{"ChristmasPeople":50,"ChristmasPoints":100.0,"GrandPrizePoints":1000,"WinType":1,"WinNumber":50,"LoseType":1,)"
      R"("LoseNumber":20,"Infos":[{"PrizePoints":0,"PrizeType":1,"PrizeNumber":5},{"PrizePoints":100,"PrizeType":1,"PrizeNumber":10},)"
      R"({"PrizePoints":300,"PrizeType":1,"PrizeNumber":20},{"PrizePoints":600,"PrizeType":0,"PrizeNumber":2}]}])";
  std::string camps = R"([{"CampCoherence":1,"CampA":1,"CampB":2},{"CampCoherence":2,"CampA":3,"CampB":9}])";

  std::shared_ptr<Marovia::ChristmasActivityManager> contest;
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::NetworkLoadingPanelExecutor>> waiting;
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::NetworkErrorUIExecutor>> networkError;
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::ChristmasSelectTeamUIExecutor>> selectTeam;
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::ChristmasScoreRewardExecutor>> scorePanel;
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::ChristmasEndRewardUIExecutor>> endReward;
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::ToastUIExecutor>> toast;
  std::shared_ptr<testsupport::TrackManagerSpy> track;
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::GetRewardUIExecutor>> rewardPopup;
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::CoinAnimUIExecutor>> flyingIcons;
  int port = 0;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, std::deque<std::pair<int, std::string>>> answers_;
  std::vector<ContestRequest> requests_;
};

}  // namespace contesttest
