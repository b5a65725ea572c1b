// What a request refuses to do on its way: move a secure request to plain http, carry its own
// headers or body to another origin, wait for ever, or crash the run that quits while it is out.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/TestCertificate.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequest.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace {

using engine::WebRequest;
using engine::WebRequestResult;

// One request as the server received it, copied out so that it outlives the handler. The token is
// empty when no x-token header came, so comparing it with "" proves that the header did not
// travel.
struct Seen {
  std::string method;
  std::string path;
  std::string token;
  std::string body;
};

// An http or https server on 127.0.0.1: a path given a redirect answers with it, "/slow" waits
// until released, every other path answers "landed <path>". It keeps what reached it.
class Peer {
 public:
  // A null certificate gives a plain http server, any other an https one. SSLServer derives from
  // Server, so everything after this choice is the same for both.
  explicit Peer(const testsupport::TestCertificate* cert) {
    if (cert) {
      server_ = std::make_unique<httplib::SSLServer>(cert->certFile.c_str(), cert->keyFile.c_str());
      scheme_ = "https";
    } else {
      server_ = std::make_unique<httplib::Server>();
      scheme_ = "http";
    }
    // Runs on the server's own threads, while the test thread calls Redirect and Take, hence the
    // mutex. The hop is copied out under the lock so that the answer can be built without holding
    // it.
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
      std::pair<std::string, int> hop;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before any waiting or answering, so a request that is redirected or gives up on
        // "/slow" is still counted.
        seen_.push_back({req.method, req.path, req.get_header_value("x-token"), req.body});
        if (auto it = redirects_.find(req.path); it != redirects_.end()) hop = it->second;
      }
      if (req.path == "/slow") {
        std::unique_lock<std::mutex> lock(mutex_);
        // The wait gives the mutex back while it sleeps, so other requests and Release can still
        // take it. The 20 seconds bound the handler if nobody releases it.
        released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
      }
      if (!hop.first.empty()) {
        res.set_redirect(hop.first, hop.second);
      } else {
        res.set_content("landed " + req.path, "text/plain");
      }
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    // Binding comes before the thread starts, so port_ is known before Url is first called. The
    // system picks a free port, which lets several peers live side by side.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits up to about five seconds for the listener, so that a test normally starts against a
    // server that already runs.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The order matters: handlers held in "/slow" must be let go before the transfers can finish,
  // and the server must be stopped before the join, because the thread sits in its listen loop
  // until then.
  ~Peer() {
    Release();
    WebRequest::WaitForTransfers();
    server_->stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path; }
  // The target may be a full address on another peer or a bare path on this one. A second call for
  // the same path replaces the first, which is how each table row can reuse "/start".
  void Redirect(const std::string& path, const std::string& to, int status = 302) {
    std::lock_guard<std::mutex> lock(mutex_);
    redirects_[path] = {to, status};
  }
  // Hands the record over and leaves it empty, so each row counts only its own requests.
  std::vector<Seen> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(seen_, {});
  }
  // The flag is set under the mutex so that a handler between its check and its sleep cannot miss
  // the wake-up. It stays set, so later requests for "/slow" are answered at once.
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::map<std::string, std::pair<std::string, int>> redirects_;
  std::vector<Seen> seen_;
};

// A TCP peer that takes connections (the system's backlog does) and never says a word.
class SilentPeer {
 public:
  // There is no accept call: the kernel completes the TCP connection on its own, and the client
  // then waits for bytes that never come.
  SilentPeer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    // The address was sent to bind with port 0, so the system chooses one and getsockname reads it
    // back. If any step fails, the rest is skipped and port_ stays 0.
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(fd_, 8) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0) {
      port_ = ntohs(a.sin_port);
    }
  }
  ~SilentPeer() {
    if (fd_ >= 0) ::close(fd_);
  }
  // With "https" the client gets stuck in the TLS handshake; with "http" it can send its request
  // and gets stuck waiting for the answer.
  std::string Url(const char* scheme) const { return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/"; }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Holds two https peers and one http peer. The https peers share a certificate and a host and
// differ only in port, which is enough to make them different origins.
class WebRequestSafetyTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The certificate files must exist before the secure peers are built, because those load them
    // by name.
    cert_ = testsupport::MakeTestCertificate(TempDir());
    secure_ = std::make_unique<Peer>(&cert_);
    secureOther_ = std::make_unique<Peer>(&cert_);
    plain_ = std::make_unique<Peer>(nullptr);
  }
  void TearDown() override {
    // The peers go before the static state is reset, since their destructors still call
    // WebRequest::WaitForTransfers.
    secure_.reset();
    secureOther_.reset();
    plain_.reset();
    sys::StaticState::ResetAll();
    WorldTest::TearDown();
  }
  std::shared_ptr<WebRequest> Make(const std::string& url, const std::string& method = "GET") const {
    auto request = WebRequest::Create(url, method);
    request->SetDownloadBuffer();
    // Set on every request, plain http ones included, because a redirect may lead from there to a
    // peer that uses the test certificate.
    request->SetCaFile(cert_.certFile.string());
    return request;
  }
  // Alternates between waiting for the transfers and stepping a frame, because a finished transfer
  // becomes visible only through a frame. The limit of 100 turns makes a request that never ends
  // fail in the caller's check instead of hanging the run.
  static void Finish(const std::shared_ptr<WebRequest>& request) {
    auto op = request->SendWebRequest();
    for (int i = 0; i < 100 && !op->isDone(); ++i) {
      WebRequest::WaitForTransfers();
      engine::Engine::Step(0.02f);
    }
  }

  testsupport::TestCertificate cert_;
  std::unique_ptr<Peer> secure_, secureOther_, plain_;
};

TEST_F(WebRequestSafetyTest, RedirectsNeverWeakenTheRequest) {
  // The values index the peers array in the loop below, so both must keep the same order.
  enum Where { Secure, SecureOther, Plain };
  const struct {
    const char* what;
    Where from;
    std::string method;
    bool token;                      // an x-token header of the caller's own
    std::optional<std::string> body;
    int status;
    Where to;
    bool followed;
    std::string landedMethod;        // what reached the target when followed
    std::string landedBody;
  } rows[] = {
      {"https to https elsewhere", Secure, "GET", false, std::nullopt, 302, SecureOther, true, "GET", ""},
      {"https to plain http", Secure, "GET", false, std::nullopt, 302, Plain, false, "", ""},
      {"https to plain http, kept method", Secure, "GET", false, std::nullopt, 307, Plain, false, "", ""},
      {"plain http up to https", Plain, "GET", false, std::nullopt, 302, Secure, true, "GET", ""},
      {"a token to another origin", Secure, "GET", true, std::nullopt, 302, SecureOther, false, "", ""},
      {"a token within its origin", Secure, "GET", true, std::nullopt, 302, Secure, true, "GET", ""},
      {"a token over plain http to another origin", Plain, "GET", true, std::nullopt, 302, Secure, false, "", ""},
      {"a body kept by 307 to another origin", Secure, "POST", false, std::string("code=1&app_secret=s"), 307, SecureOther, false, "", ""},
      {"a body kept by 307 within its origin", Secure, "POST", false, std::string("code=1"), 307, Secure, true, "POST", "code=1"},
      {"a post seen other within its origin", Secure, "POST", false, std::string("code=1"), 303, Secure, true, "GET", ""},
  };
  for (const auto& r : rows) {
    Peer* peers[] = {secure_.get(), secureOther_.get(), plain_.get()};
    Peer& from = *peers[r.from];
    Peer& to = *peers[r.to];
    from.Redirect("/start", to.Url("/end"), r.status);
    auto request = Make(from.Url("/start"), r.method);
    if (r.token) request->SetRequestHeader("x-token", "tok");
    if (r.body) request->SetUploadData(std::vector<uint8_t>(r.body->begin(), r.body->end()));
    Finish(request);
    ASSERT_TRUE(request->isDone()) << r.what;
    const auto reachedFrom = from.Take();
    // When a peer redirects to itself, one record holds both requests. For "a token within its
    // origin" it is /start, then /end; dropping the first leaves what the target saw. This relies
    // on /start having arrived.
    const auto reachedTo = r.from == r.to ? std::vector<Seen>(reachedFrom.begin() + 1, reachedFrom.end()) : to.Take();
    if (r.followed) {
      EXPECT_EQ(request->result(), WebRequestResult::Success) << r.what << ": " << request->error();
      EXPECT_EQ(request->text(), "landed /end") << r.what;
      ASSERT_EQ(reachedTo.size(), 1u) << r.what;
      EXPECT_EQ(reachedTo[0].method, r.landedMethod) << r.what;
      EXPECT_EQ(reachedTo[0].body, r.landedBody) << r.what;
      EXPECT_EQ(reachedTo[0].token, r.token ? "tok" : "") << r.what;
    } else {
      EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << r.what;
      // A refused redirect still reports the status of the answer that asked for it, such as 302,
      // although the result is a connection error.
      EXPECT_EQ(request->responseCode(), r.status) << r.what;
      EXPECT_NE(request->error().find("Redirect refused"), std::string::npos) << r.what << ": " << request->error();
      EXPECT_EQ(request->text(), "") << r.what;  // nothing of the refused answer is handed on
      EXPECT_TRUE(reachedTo.empty()) << r.what << ": the refused target was reached";
    }
  }
}

TEST_F(WebRequestSafetyTest, RedirectsEndAtTheirLimitAndAtOtherSchemes) {
  secure_->Redirect("/loop", "/loop");
  secure_->Redirect("/file", "file:///etc/hostname");
  const struct {
    const char* what;
    std::string path;
    int32_t limit;
    const char* error;
    // Counts every request that arrived, the first included: a limit of 3 gives 1 + 3 = 4, while
    // the file target is refused after the single answer naming it.
    size_t reached;
  } rows[] = {
      {"a loop", "/loop", 3, "Redirect limit of 3 reached", 4},  // the first answer and three hops
      {"to a file", "/file", 32, "Redirect refused: only http and https are followed", 1},
  };
  for (const auto& r : rows) {
    auto request = Make(secure_->Url(r.path));
    request->SetRedirectLimit(r.limit);
    Finish(request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << r.what;
    EXPECT_EQ(request->error(), r.error) << r.what;
    EXPECT_EQ(secure_->Take().size(), r.reached) << r.what;
  }
}

// A peer that takes the connection and then says nothing ends the request by itself: the total
// time-out holds for requests that set none (and for a time-out of 0), and reaching a peer that
// never finishes the TLS handshake is bounded by the connect time-out.
TEST_F(WebRequestSafetyTest, NoRequestWaitsForEver) {
  WebRequest::SetDefaultTimeouts(1, 2);
  SilentPeer silent;
  const struct {
    const char* what;
    std::string url;
    // Here -1 means that SetTimeout is not called at all, so that 0 can be passed as a real value.
    // For connectTimeout, 0 means not set.
    int32_t timeout;
    int32_t connectTimeout;
  } rows[] = {
      {"the default total", plain_->Url("/slow"), -1, 0},
      {"a time-out of 0 is the default", plain_->Url("/slow"), 0, 0},
      {"the default connect", silent.Url("https"), 30, 0},
      {"a connect time-out of its own", silent.Url("https"), 30, 1},
  };
  for (const auto& r : rows) {
    auto request = Make(r.url);
    if (r.timeout >= 0) request->SetTimeout(r.timeout);
    if (r.connectTimeout > 0) request->SetConnectTimeout(r.connectTimeout);
    Finish(request);
    ASSERT_TRUE(request->isDone()) << r.what;
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << r.what;
    EXPECT_NE(request->error().find("time"), std::string::npos) << r.what << ": " << request->error();
  }
  // Lets handlers still held in "/slow" finish now; their clients gave up long before.
  plain_->Release();
}

// The run quits (the static destructors run) while a transfer waits on its peer: the transfer is
// aborted and the program ends cleanly, under the sanitizers too.
TEST(WebRequestQuitTest, QuittingDuringADownloadExitsCleanly) {
  // In this style the child process runs the test binary afresh instead of going on from a bare
  // fork, which matters in a program that has threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // std::exit runs static destructors but does not unwind the block, so silent and request are
  // never destroyed. The socket stays open and the transfer is still waiting when the static state
  // is torn down.
  EXPECT_EXIT(
      {
        testsupport::ResetWorld();
        SilentPeer silent;
        auto request = WebRequest::Create(silent.Url("http"), "GET");
        request->SetDownloadBuffer();
        request->SendWebRequest();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
