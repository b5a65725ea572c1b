/*
 * Runs a local HTTPS server beside the test thread and points the client's settings at it, so
 * requests travel over a real connection. Server handlers record each request in `seen_` and reply
 * with `answer_`, while the test thread sets answers and reads the records. `mutex_` guards that
 * shared state, and `released_` wakes handlers that were told to hold their reply. Start-up and
 * shutdown both depend on their order.
 */
#include "backend/BackendServerTest.h"

#include <chrono>
#include <condition_variable>

#include "backend/core/FirebaseCore.h"
#include "backend/core/FirebaseSettings.h"
#include "backend/core/MonoFirebase.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequest.h"
#include "runtime/core/StaticState.h"

namespace backendtest {

void BackendServerTest::SetUp() {
  WorldTest::SetUp();
  cert_ = testsupport::MakeTestCertificate(TempDir());
  server_ = std::make_unique<httplib::SSLServer>(cert_.certFile.c_str(), cert_.keyFile.c_str());
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Put(".*", handler);
  server_->Delete(".*", handler);
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() does nothing to a server whose loop has not started, so wait for it.
  for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(server_->is_running()) << "the test HTTPS server did not start";

  FirebaseExt::FirebaseSettings settings;
  settings.baseUrl = BaseUrl() + "/api";
  settings.storageDownloadEndpoint = BaseUrl() + "/v0/b/";
  settings.caFile = cert_.certFile.string();
  // The URLs contain the port, which is known only once the server has bound, so the settings come
  // after that.
  FirebaseExt::FirebaseSettings::Override(settings);
  FirebaseExt::MonoFirebase::Init();
}

void BackendServerTest::TearDown() {
  // A handler still waiting on `released_` would keep its server worker busy, and joining the
  // server thread would then never finish.
  Release();
  sys::StaticState::ResetAll();  // aborts and joins the transfers before the server goes
  server_->stop();
  thread_.join();
  WorldTest::TearDown();
}

void BackendServerTest::Handle(const httplib::Request& req, httplib::Response& res) {
  SeenRequest s;
  s.method = req.method;
  // Without a '?', find gives npos and substr keeps the whole target; "/api/u?x=1" gives path
  // "/api/u" and query "x=1".
  s.path = req.target.substr(0, req.target.find('?'));
  s.query = req.target.find('?') == std::string::npos ? "" : req.target.substr(req.target.find('?') + 1);
  s.headers = req.headers;
  s.body = req.body;
  s.files = req.files;
  std::unique_lock<std::mutex> lock(mutex_);
  seen_.push_back(std::move(s));
  // The request is already recorded, so a test can see it while it is held. Waiting gives up the
  // mutex, and `answer_` is read only afterwards, so an answer set during the hold is the one
  // sent.
  released_.wait(lock, [this] { return !hold_; });
  res.status = answer_.status;
  res.set_content(answer_.body, answer_.contentType.c_str());
}

void BackendServerTest::SetAnswer(Answer a) {
  std::lock_guard<std::mutex> lock(mutex_);
  answer_ = std::move(a);
}

std::vector<SeenRequest> BackendServerTest::Seen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

SeenRequest BackendServerTest::LastSeen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_.empty() ? SeenRequest{} : seen_.back();
}

void BackendServerTest::Settle(float frame) {
  engine::WebRequest::WaitForTransfers();
  engine::Engine::Step(frame);
}

void BackendServerTest::HoldAnswers() {
  std::lock_guard<std::mutex> lock(mutex_);
  hold_ = true;
}

void BackendServerTest::Release() {
  {
    // Changing the flag under the mutex keeps a handler from missing the wake-up between its check
    // and its sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    hold_ = false;
  }
  released_.notify_all();
}

}  // namespace backendtest
