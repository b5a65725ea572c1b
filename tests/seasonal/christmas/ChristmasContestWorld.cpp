/*
 * Runs an HTTP server on a thread of its own and the contest service on the test's thread; the two
 * share a request log and the answer queues, both behind one mutex. SetUp starts the server and
 * sets the hook that registers the contest manager with recording doubles around it. Start then
 * points the settings at the server's port and boots the scope. A request begun in Await reaches
 * the handler, which logs it and picks an answer, while RunUntil steps frames until the callback
 * has run.
 */
#include "seasonal/christmas/ChristmasContestWorld.h"

#include <chrono>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequest.h"
#include "runtime/core/StaticState.h"
#include "seasonal/settings/SeasonalSettings.h"

namespace contesttest {

void ContestTest::SetUp() {
  SaveModelTest::SetUp();
  engine::Debug::SetEcho(false);
  server_ = std::make_unique<httplib::Server>();
  // Runs on the server's threads while the test queues answers and reads the log, hence the lock
  // for the whole body.
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back({req.method, req.path, req.get_header_value("Content-Type"), req.body});
    // An unknown key creates an empty queue here, which then gives the 500 with an empty body.
    auto& queue = answers_[req.method + " " + req.path];
    const auto answer = queue.empty() ? std::make_pair(500, std::string()) : queue.front();
    // The last answer is never popped: a queue of A and B answers A, B, B and so on.
    if (queue.size() > 1) queue.pop_front();
    res.status = answer.first;
    res.set_content(answer.second, "application/json");
  };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  // The system picks a free port, and it has to be known before Start writes it into the service
  // address.
  port = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // The thread may not be listening yet, so this polls for up to about 5 s before the assertion
  // gives up.
  for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(server_->is_running());
  // Each run of this hook makes new doubles, so their show counts begin at zero. They are
  // registered under the real panel's type, so code that looks the panel up gets the recorder.
  moreServices = [this](savetest::SaveScope& s) {
    contest = std::make_shared<Marovia::ChristmasActivityManager>();
    s.Register(contest).As<Vosk::IExecutor>();
    waiting = std::make_shared<testsupport::RecordingExecutor<Marovia::NetworkLoadingPanelExecutor>>();
    s.Register<Marovia::NetworkLoadingPanelExecutor>(waiting).As<Vosk::IExecutor>();
    networkError = std::make_shared<testsupport::RecordingExecutor<Marovia::NetworkErrorUIExecutor>>();
    s.Register<Marovia::NetworkErrorUIExecutor>(networkError).As<Vosk::IExecutor>();
    selectTeam = std::make_shared<testsupport::RecordingExecutor<Marovia::ChristmasSelectTeamUIExecutor>>();
    s.Register<Marovia::ChristmasSelectTeamUIExecutor>(selectTeam).As<Vosk::IExecutor>();
    scorePanel = std::make_shared<testsupport::RecordingExecutor<Marovia::ChristmasScoreRewardExecutor>>();
    s.Register<Marovia::ChristmasScoreRewardExecutor>(scorePanel).As<Vosk::IExecutor>();
    endReward = std::make_shared<testsupport::RecordingExecutor<Marovia::ChristmasEndRewardUIExecutor>>();
    s.Register<Marovia::ChristmasEndRewardUIExecutor>(endReward).As<Vosk::IExecutor>();
    toast = std::make_shared<testsupport::RecordingExecutor<Marovia::ToastUIExecutor>>();
    s.Register<Marovia::ToastUIExecutor>(toast).As<Vosk::IExecutor>();
    rewardPopup = std::make_shared<testsupport::RecordingExecutor<Marovia::GetRewardUIExecutor>>();
    s.Register<Marovia::GetRewardUIExecutor>(rewardPopup).As<Vosk::IExecutor>();
    flyingIcons = std::make_shared<testsupport::RecordingExecutor<Marovia::CoinAnimUIExecutor>>();
    s.Register<Marovia::CoinAnimUIExecutor>(flyingIcons).As<Vosk::IExecutor>();
    track = std::make_shared<testsupport::TrackManagerSpy>();
    s.Register<Marovia::TrackManager>(track).As<Vosk::IExecutor>();
  };
}

void ContestTest::TearDown() {
  // The scope closes while the server can still answer; the server is stopped next, which lets its
  // thread return and be joined.
  if (scope) Shutdown();
  sys::StaticState::ResetAll();
  server_->stop();
  thread_.join();
  SaveModelTest::TearDown();
}

void ContestTest::Start(bool contestSwitch) {
  Marovia::SeasonalSettings s;
  s.christmasSwitch = contestSwitch;
  s.christmasServiceUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
  // The override has to be in place before Boot, while the tables can be parsed only after it,
  // when the scope and its assets exist.
  Marovia::SeasonalSettings::Override(s);
  Boot();
  scope->assets->ParseTable("ChristmasLeaderboard", leaderboard);
  scope->assets->ParseTable("ChristmasCamp", camps);
}

void ContestTest::Answer(const std::string& method, const std::string& path,
                         std::deque<std::pair<int, std::string>> answers) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Replaces what was queued for this key instead of adding to it.
  answers_[method + " " + path] = std::move(answers);
}

std::vector<ContestRequest> ContestTest::TakeRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(requests_, {});
}

bool ContestTest::RunUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 250; ++i) {
    if (done()) return true;
    // Finished transfers come first, so that the frame stepped next can deliver their results. 250
    // frames of 0.02 s make 5 s of game time.
    engine::WebRequest::WaitForTransfers();
    engine::Engine::Step(0.02f);
  }
  return done();
}

// The arrival flag is kept apart from the result because null is a valid outcome: it means an
// answer came and was refused, or the request failed.
ContestTest::Round ContestTest::Await(const std::function<void(Marovia::ChristmasActivityManager::RoundCallback)>& start) {
  bool arrived = false;
  Round result;
  start([&arrived, &result](Round r) {
    arrived = true;
    result = std::move(r);
  });
  EXPECT_TRUE(RunUntil([&arrived] { return arrived; })) << "no answer arrived";
  return result;
}

std::string ContestTest::Body(int count1, int count2, int score1, int score2, int round, const std::string& endAt) {
  return R"({"count1":)" + std::to_string(count1) + R"(,"count2":)" + std::to_string(count2) + R"(,"score1":)" +
         std::to_string(score1) + R"(,"score2":)" + std::to_string(score2) + R"(,"round":)" + std::to_string(round) +
         R"(,"start_at":"2026-12-01T00:00:00+08:00","end_at":")" + endAt + R"("})";
}

}  // namespace contesttest
