/*
 * Exercises redeeming a code from the web exchange to the granted rewards. The exchange tests run
 * a real client against a local HTTPS server: the client reads its address and app credentials
 * from resource files, asks /v2/auth for a token, then sends the code to /v2/exchange, and the
 * server records each request. The granting tests skip the network and pass reward entries
 * straight to GrantRedeemRewards, checking balances and what the reward screen was shown. Server
 * handlers run on their own threads, so data shared with them is locked or atomic.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/i18n/I18n.h"
#include "common/i18n/TextHolder.h"
#include "common/records/RewardRecords.h"
#include "common/time/TestCertificate.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/web/WebRequest.h"
#include "framework/support/ScopeFixtures.h"
#include "online/redeem/BsHTTPManager.h"
#include "online/redeem/RedeemRewards.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"
#include "support/doubles/RecordingExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace redeemtest {
namespace {

using Marovia::BsExchangeDataConfig;
using Marovia::BsHTTPManager;
using FS = engine::FileSystem;

// One request as the server received it. A header that was not sent reads as an empty string, and
// the body is parsed so tests can look at single fields.
struct RedeemSeen {
  std::string path;
  std::string authorization;
  std::string contentType;
  sys::Json body;
};

// The maker's web API on 127.0.0.1 over HTTPS: answers are taken from a queue (status, body), the
// last one repeating.
class BsHTTPManagerTest : public testsupport::WorldTest {
 protected:
  // The order matters: the port is known only after binding, the settings file needs that port,
  // and the client needs the assets path and files before its scope is built.
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    cert_ = testsupport::MakeTestCertificate(TempDir());
    server_ = std::make_unique<httplib::SSLServer>(cert_.certFile.c_str(), cert_.keyFile.c_str());
    // Runs on a server thread, so the lock covers both the record of requests and the answer
    // queues.
    server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      seen_.push_back({req.path, req.get_header_value("Authorization"), req.get_header_value("Content-Type"),
                       sys::TryParseJson(req.body)});
      // Token requests and all other paths draw from separate queues, so a test can script the two
      // steps independently.
      auto& queue = req.path == "/v2/auth" ? tokens_ : exchanges_;
      // An empty queue answers 500 with no body, so a test that forgot to call Answers sees a
      // failed exchange and not a hang.
      const auto answer = queue.empty() ? std::make_pair(500, std::string()) : queue.front();
      // The last answer is never removed, which lets one entry serve any number of requests.
      if (queue.size() > 1) queue.pop_front();
      res.status = answer.first;
      res.set_content(answer.second, "application/json");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Listening starts on another thread, so this polls for up to about five seconds before giving
    // up.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(server_->is_running());
    // The built-in resources the client reads, in an assets folder of the test's own.
    const std::string assets = (TempDir() / "assets").string();
    ASSERT_TRUE(FS::CreateDirectory(FS::Combine(assets, "resources")));
    ASSERT_TRUE(FS::WriteAllText(FS::Combine(assets, "resources/BsConfig.json"),
                                 R"({"AppIdCnAndroid":"app-7","AppSecretCnAndroid":"secret-7"})"));
    // The certificate is made for this test and no system store knows it, so the settings also
    // name it as `caFile` for the client to verify the server against.
    sys::Json api{{"WebApiBaseUrl", "https://127.0.0.1:" + std::to_string(port_)}, {"caFile", cert_.certFile.string()}};
    ASSERT_TRUE(FS::WriteAllText(FS::Combine(assets, "resources/BsWebApi.json"), api.dump()));
    engine::Application::SetAssetsPath(assets);
    // The failure texts come from the bundled language tables.
    StagioSDK::ResourcesTextHolder::SetLoader([](const std::string& path) {
      return FS::ReadAllBytes(testsupport::BundledAssetsDir() + "/addressables/" + path);
    });
    StagioSDK::I18n::Init(StagioSDK::SystemLanguageExtend::English());
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [this](vosktest::RootScope& s) {
      client = std::make_shared<BsHTTPManager>();
      s.Register(client).As<Vosk::IExecutor>();
    });
  }
  // The client goes before the server. `stop` must come before `join`, because the thread sits in
  // the listen call until the server is stopped.
  void TearDown() override {
    scope->Dispose();
    scope.reset();
    sys::StaticState::ResetAll();
    server_->stop();
    thread_.join();
    WorldTest::TearDown();
  }
  // Replaces both queues under the lock but leaves the recorded requests alone; TakeSeen clears
  // those.
  void Answers(std::deque<std::pair<int, std::string>> tokens, std::deque<std::pair<int, std::string>> exchanges) {
    std::lock_guard<std::mutex> lock(mutex_);
    tokens_ = std::move(tokens);
    exchanges_ = std::move(exchanges);
  }
  // Hands over the recorded requests and leaves the list empty, so the next call returns only what
  // arrived in between.
  std::vector<RedeemSeen> TakeSeen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(seen_, {});
  }
  // One exchange to its end: the failure text, or the rewards.
  struct Outcome {
    // Lists rather than single values, so a callback that fires twice or both callbacks firing can
    // be noticed.
    std::vector<std::string> failures;
    std::vector<std::vector<BsExchangeDataConfig>> successes;
  };
  // The client works across frames, so each round waits for the transfers to finish and then steps
  // the engine to let their results be handled. It stops at the first callback, or after 300 steps
  // of 0.02 seconds, six seconds of engine time; then the captured log is added to the failure.
  Outcome Exchange(const std::string& code) {
    Outcome out;
    client->RedeemCodeExchange(
        code, [&out](std::string text) { out.failures.push_back(std::move(text)); },
        [&out](std::vector<BsExchangeDataConfig> c) { out.successes.push_back(std::move(c)); });
    for (int i = 0; i < 300 && out.failures.empty() && out.successes.empty(); ++i) {
      engine::WebRequest::WaitForTransfers();
      engine::Engine::Step(0.02f);
    }
    if (out.failures.empty() && out.successes.empty()) {
      std::string log;
      for (const auto& line : engine::Debug::Captured()) log += line.condition + "\n";
      ADD_FAILURE() << "the exchange never ended; log:\n" << log;
    }
    return out;
  }

  static constexpr const char* Token = R"({"data":{"token_type":"Bearer","access_token":"tok-1","expires_in":7200,"expired_at":1,"scope":"x"}})";
  static constexpr const char* Rewards = R"({"data":{"configs":[{"type_id":0,"count":500,"item_id":0,"type_name":"coin","item_name":""}]}})";

  testsupport::TestCertificate cert_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  // Guards the two answer queues and the recorded requests, which the test thread and the server
  // threads both touch.
  std::mutex mutex_;
  std::deque<std::pair<int, std::string>> tokens_, exchanges_;
  std::vector<RedeemSeen> seen_;
  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<BsHTTPManager> client;
};

// The first exchange makes two requests in a fixed order and the next one only a single request.
// The authorization value is the answer's token type, a space and its access token: "Bearer
// tok-1".
TEST_F(BsHTTPManagerTest, TheFirstExchangeAsksForATokenAndLaterOnesReuseIt) {
  Answers({{200, Token}}, {{200, Rewards}});
  Outcome first = Exchange("SAIL2025");
  ASSERT_EQ(first.successes.size(), 1u);
  ASSERT_EQ(first.successes[0].size(), 1u);
  EXPECT_EQ(first.successes[0][0].count, 500);
  auto seen = TakeSeen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, "/v2/auth");
  EXPECT_EQ(seen[0].body.dump(), R"({"app_id":"app-7","app_secret":"secret-7"})");
  EXPECT_EQ(seen[0].contentType, "application/json;charset=utf-8");
  EXPECT_EQ(seen[0].authorization, "");
  EXPECT_EQ(seen[1].path, "/v2/exchange");
  EXPECT_EQ(seen[1].authorization, "Bearer tok-1");
  EXPECT_EQ(seen[1].body["code"], "SAIL2025");
  // Only the presence of the id is checked, as the test does not set its value.
  EXPECT_TRUE(seen[1].body.contains("uid"));

  // No new answers are needed, since the only entry in the exchange queue repeats.
  EXPECT_EQ(Exchange("AGAIN").successes.size(), 1u);
  seen = TakeSeen();
  ASSERT_EQ(seen.size(), 1u) << "the token is kept for the run";
  EXPECT_EQ(seen[0].path, "/v2/exchange");
  // The secret never reaches the log.
  for (const auto& line : engine::Debug::Captured()) EXPECT_EQ(line.condition.find("secret-7"), std::string::npos);
}

TEST_F(BsHTTPManagerTest, FailuresNameTheInvalidCodeOrTheOtherFailureAndGrantNothing) {
  struct Case {
    const char* name;
    std::pair<int, std::string> token, exchange;
    const char* text;
    bool tokenKept;
  };
  // The text for an invalid code appears only when the body names InvalidExchangeCodeError, even
  // under status 400, and an error wins over rewards in the same answer. Everything else gives the
  // general text. The token is kept after a failed exchange, except that a 401 drops it; a refused
  // or empty token answer leaves none to keep.
  const Case cases[] = {
      {"token refused", {500, ""}, {200, Rewards}, "Association_des_tips5", false},
      {"token without data", {200, R"({"x":1})"}, {200, Rewards}, "Association_des_tips5", false},
      {"invalid code", {200, Token}, {400, R"({"error":{"name":"InvalidExchangeCodeError","message":"no"}})"}, "Association_des_tips3", true},
      {"other error", {200, Token}, {200, R"({"error":{"name":"UsedUp","message":"no"}})"}, "Association_des_tips5", true},
      {"error with rewards", {200, Token},
       {200, R"({"error":{"name":"InvalidExchangeCodeError","message":""},"data":{"configs":[{"type_id":0,"count":5}]}})"},
       "Association_des_tips3", true},
      {"no rewards", {200, Token}, {200, R"({"data":{}})"}, "Association_des_tips5", true},
      {"server error", {200, Token}, {503, "down"}, "Association_des_tips5", true},
      {"token refused later", {200, Token}, {401, R"({"message":"expired"})"}, "Association_des_tips5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new client, otherwise a token kept from an earlier case would skip the
    // scripted token answer.
    scope->Dispose();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [this](vosktest::RootScope& s) {
      client = std::make_shared<BsHTTPManager>();
      s.Register(client).As<Vosk::IExecutor>();
    });
    Answers({c.token}, {c.exchange});
    Outcome out = Exchange("CODE");
    EXPECT_TRUE(out.successes.empty());
    ASSERT_EQ(out.failures.size(), 1u);
    // The expected text is looked up by key, and a missing key stops the test here instead of
    // being compared.
    const auto shown = StagioSDK::I18n::Instance().GetTextOrNull(c.text);
    ASSERT_TRUE(shown.has_value()) << c.text;
    EXPECT_EQ(out.failures[0], *shown);
    EXPECT_EQ(client->HasToken(), c.tokenKept);
    // Drops this case's requests so the record does not grow across cases.
    TakeSeen();
  }
}

// The code, the device id and the app secret travel on the web API: a plain-http address in its
// settings is refused by name, and nothing is sent, although a peer there would answer.
TEST_F(BsHTTPManagerTest, APlainHttpWebApiIsRefusedByName) {
  httplib::Server plain;
  // Atomic because the handler counts on a server thread while the test reads it. The handler
  // gives valid answers, so a request that did get out would end in success and be noticed.
  std::atomic<int> reached{0};
  plain.Post(".*", [&](const httplib::Request& req, httplib::Response& res) {
    ++reached;
    res.set_content(req.path == "/v2/auth" ? Token : Rewards, "application/json");
  });
  const int port = plain.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { plain.listen_after_bind(); });
  for (int i = 0; i < 5000 && !plain.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::string assets = (TempDir() / "assets").string();
  // Overwrites the settings from SetUp with a plain address that has a live server behind it.
  ASSERT_TRUE(FS::WriteAllText(FS::Combine(assets, "resources/BsWebApi.json"),
                               sys::Json{{"WebApiBaseUrl", "http://127.0.0.1:" + std::to_string(port)}}.dump()));
  // The resource system may still hold the earlier settings text, so it is unloaded before the new
  // client reads the file.
  if (auto cached = engine::Resources::Load<engine::TextAsset>("BsWebApi")) engine::Resources::UnloadAsset(cached.Get());
  scope->Dispose();
  scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [this](vosktest::RootScope& s) {
    client = std::make_shared<BsHTTPManager>();
    s.Register(client).As<Vosk::IExecutor>();
  });
  Outcome out = Exchange("CODE");
  // Any transfer still under way is finished before the server stops, so the count of zero covers
  // late requests too.
  engine::WebRequest::WaitForTransfers();
  plain.stop();
  serving.join();
  EXPECT_TRUE(out.successes.empty());
  EXPECT_EQ(out.failures.size(), 1u);
  EXPECT_EQ(reached.load(), 0);
  // The log must name the setting at fault, since the user-facing failure does not say which one
  // it was.
  bool named = false;
  for (const auto& line : engine::Debug::Captured())
    named = named || line.condition.find("'WebApiBaseUrl' is not an https address") != std::string::npos;
  EXPECT_TRUE(named);
}

// ---- granting ----

class RedeemGrantTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    engine::Debug::SetEcho(false);
    // Must be assigned before Boot, which builds the scope these doubles are registered in.
    moreServices = [this](savetest::SaveScope& s) {
      rewards = std::make_shared<testsupport::RecordingExecutor<Marovia::GetRewardUIExecutor>>();
      toast = std::make_shared<testsupport::RecordingExecutor<Marovia::ToastUIExecutor>>();
      s.Register<Marovia::GetRewardUIExecutor>(rewards).As<Vosk::IExecutor>();
      s.Register<Marovia::ToastUIExecutor>(toast).As<Vosk::IExecutor>();
    };
    Boot();
  }
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::GetRewardUIExecutor>> rewards;
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::ToastUIExecutor>> toast;
};

TEST_F(RedeemGrantTest, CurrenciesGoIntoOneRewardListAndBadCountsOrIdsAreSkipped) {
  auto& p = *Model().PropertySaveData;
  // Starting balances are kept so the checks compare differences and do not depend on the default
  // save.
  const int32_t diamonds = p.Diamond, oil = p.Oil, certificates = p.EmployeeCertificate, invest = p.Invest;
  // The fields are type, count and item id, then two names. The first four entries are valid:
  // types 1, 2, 5 and 11 become diamonds, oil, employee certificates and invest. The other six are
  // skipped: a negative count, a zero count, and entries whose id or type yields no reward.
  const std::vector<BsExchangeDataConfig> configs = {
      {1, 30, 0, "", ""},  {2, 500, 0, "", ""},  {5, 2, 0, "", ""}, {11, 4, 0, "", ""},
      {1, -50, 0, "", ""}, {0, 0, 0, "", ""},   {12, 3, 999999, "", ""}, {14, 1, -7, "", ""},
      {6, 1, 42, "", ""},  {77, 5, 0, "", ""},
  };
  Marovia::GrantRedeemRewards(scope.get(), configs);
  EXPECT_EQ(p.Diamond, diamonds + 30) << "a negative count takes nothing";
  EXPECT_EQ(p.Oil, oil + 500) << "beyond the maximum";
  EXPECT_EQ(p.EmployeeCertificate, certificates + 2);
  EXPECT_EQ(p.Invest, invest + 4);
  ASSERT_EQ(rewards->ShowCount(), 1);
  // The reward screen is shown once with a single info object, which holds the four rewards in the
  // order of the entries.
  auto info = sys::ArgAt<std::shared_ptr<Marovia::GetRewardInfo>>(rewards->LastArgs(), 0);
  ASSERT_EQ(info->RewardInfos.size(), 4u);
  const MaroviaCommon::GoodsType goods[] = {MaroviaCommon::GoodsType::diamond, MaroviaCommon::GoodsType::Oil,
                                            MaroviaCommon::GoodsType::EmployeeCertificate, MaroviaCommon::GoodsType::Invest};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(info->RewardInfos[i]->Type, goods[i]) << i;
  EXPECT_EQ(toast->ShowCount(), 0);

  // Earlier shows are cleared so that the zero below belongs to the empty list alone.
  rewards->ClearShows();
  Marovia::GrantRedeemRewards(scope.get(), {});
  EXPECT_EQ(rewards->ShowCount(), 0) << "an empty list presents nothing";
}

}  // namespace
}  // namespace redeemtest
