/*
 * Runs the game's network time lookup against real servers on the loopback address: a small SNTP
 * server over UDP and an HTTPS server with a test certificate. Each test points the settings at
 * these servers or at closed ports, starts the lookup with Init, lets it settle, and checks the
 * time obtained, the number of attempts and the trace lines. SNTP is asked first and HTTPS only
 * when that exchange fails. Exchanges run on workers and their answers land in an engine step, so
 * waiting and stepping must alternate.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <string>
#include <chrono>
#include <thread>

#include "common/time/TestCertificate.h"
#include "common/time/TimeSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace {

using Marovia::NetworkTimeSettings;
using Marovia::TimeSystem;

// SNTP counts seconds from 1900, Unix time from 1970; this is the distance between the two.
constexpr uint64_t kNtpToUnixSeconds = 2'208'988'800;
// 2030-01-01T00:00:00Z.
constexpr uint64_t kNet2030Unix = 1'893'456'000;

// An SNTP server on 127.0.0.1 that answers each request with a fixed transmit time stamp, or
// stays silent.
class SntpServer {
 public:
  // Binding to port 0 lets the system pick a free port, which is read back for the settings. The
  // thread starts last, once the socket and the port are set.
  SntpServer() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    socklen_t len = sizeof(a);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // The order matters: the loop must have ended before its socket is closed. It notices the stop
  // flag within one poll timeout, about 20 ms.
  ~SntpServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  // Seconds and fraction are separate atomics, so set the stamp before starting an exchange; a
  // request served between the two writes could mix an old half with a new one.
  void Answer(uint32_t seconds, uint32_t fraction) {
    seconds_ = seconds;
    fraction_ = fraction;
    silent_ = false;
  }
  void Silent() { silent_ = true; }
  uint16_t Port() const { return port_; }
  int Requests() const { return requests_; }
  bool RequestsWellFormed() const { return wellFormed_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The timeout brings the loop back to the stop flag even when no request ever comes.
      if (::poll(&p, 1, 20) <= 0) continue;
      // Larger than a valid request, so one that is too long shows as a wrong length instead of
      // being cut to 48 bytes.
      std::array<uint8_t, 64> in{};
      sockaddr_in from{};
      socklen_t len = sizeof(from);
      const ssize_t n = ::recvfrom(fd_, in.data(), in.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
      ++requests_;
      // Once false it stays false, so one bad request among several is not hidden. 0x1B stands for
      // protocol version 3 in client mode.
      wellFormed_ = wellFormed_ && n == 48 && in[0] == 0x1B;
      // A silent server still counts and checks the request; it just sends nothing back.
      if (silent_) continue;
      std::array<uint8_t, 48> out{};
      out[0] = 0x1C;  // server mode
      const uint32_t s = seconds_, f = fraction_;
      for (int i = 0; i < 4; ++i) {
        // Network byte order: i = 0 takes the top byte with a shift of 24, i = 3 the lowest with a
        // shift of 0.
        out[40 + i] = static_cast<uint8_t>(s >> (24 - 8 * i));
        out[44 + i] = static_cast<uint8_t>(f >> (24 - 8 * i));
      }
      ::sendto(fd_, out.data(), out.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
  }

  int fd_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> silent_{false};
  std::atomic<uint32_t> seconds_{0}, fraction_{0};
  std::atomic<int> requests_{0};
  std::atomic<bool> wellFormed_{true};
};

// A port of `type` on 127.0.0.1 where nothing listens.
uint16_t ClosedPort(int type) {
  // Binds to a port the system picks, notes its number and closes the socket again. The type
  // matters because UDP and TCP ports are separate: SNTP needs a datagram port, HTTPS a stream
  // port.
  int fd = ::socket(AF_INET, type, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
  socklen_t len = sizeof(a);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

class NetworkTimeTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    sys::Clock::UseSimulated(testsupport::kFixedUtcTicks, 0, 3600 * sys::Clock::TicksPerSecond);
    cert_ = testsupport::MakeTestCertificate(TempDir());
    https_ = std::make_unique<httplib::SSLServer>(cert_.certFile.c_str(), cert_.keyFile.c_str());
    // The date is fixed and equals kNet2030Unix, so a test can compare the result exactly.
    https_->Get("/time", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", "Tue, 01 Jan 2030 00:00:00 GMT");
      res.set_content("ok", "text/plain");
    });
    https_->Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.status = 302;
      res.set_header("Date", "Tue, 01 Jan 2030 00:00:00 GMT");
      res.set_header("Location", "/elsewhere");
    });
    // Carries a date one day later than the redirect that points here, so following the redirect
    // would change the resulting time as well as the hit count.
    https_->Get("/elsewhere", [this](const httplib::Request&, httplib::Response& res) {
      ++elsewhereHits_;
      res.set_header("Date", "Wed, 02 Jan 2030 00:00:00 GMT");
    });
    https_->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_header("Date", "Tue, 01 Jan 2030 00:00:00 GMT");
    });
    https_->Get("/nodate", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    // Runs for each routed request on a server thread, hence the atomic counter. Zero hits prove
    // that HTTPS was not asked.
    https_->set_post_routing_handler([this](const httplib::Request&, httplib::Response&) { ++httpsHits_; });
    // The port must be known before the server thread starts, because Settings builds the address
    // from it.
    httpsPort_ = https_->bind_to_any_port("127.0.0.1");
    httpsThread_ = std::thread([this] { https_->listen_after_bind(); });
    // The socket already listens: connections wait in its backlog until the server loop runs.
    // The loop must be running before TearDown's stop(), which does nothing to a server that has
    // not started yet (its loop would then never end).
    for (int i = 0; i < 5000 && !https_->is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(https_->is_running()) << "the test HTTPS server did not start";
    TimeSystem::SetEnableLog(true);
  }

  void TearDown() override {
    sys::StaticState::ResetAll();  // joins the workers before the servers go
    https_->stop();
    httpsThread_.join();
    WorldTest::TearDown();
  }

  // Without trustTestCa the CA file stays unset, so the server's test certificate has no trusted
  // issuer and the TLS handshake is expected to fail.
  NetworkTimeSettings Settings(uint16_t sntpPort, const std::string& path, bool trustTestCa = true) const {
    NetworkTimeSettings s;
    s.OnlineTime_Address2 = "127.0.0.1";
    s.SntpPort = sntpPort;
    s.OnlineTime_Address = "https://127.0.0.1:" + std::to_string(httpsPort_) + path;
    if (trustTestCa) s.CaFile = cert_.certFile.string();
    return s;
  }

  // Lets every started exchange (and the retry it may start) end and deliver its answer.
  static void Settle() {
    // The first round ends the SNTP exchange, and its step may start the HTTPS one; the second
    // round ends that. At most two attempts are made, so the third round is slack.
    for (int i = 0; i < 3; ++i) {
      TimeSystem::WaitForNetwork();
      engine::Engine::Step(0.02f);
    }
  }

  static int64_t AnswerUnix() { return TimeSystem::GetTimeTick(TimeSystem::GetTime()); }

  testsupport::TestCertificate cert_;
  std::unique_ptr<httplib::SSLServer> https_;
  std::thread httpsThread_;
  int httpsPort_ = 0;
  std::atomic<int> httpsHits_{0};
  std::atomic<int> elsewhereHits_{0};
};

TEST_F(NetworkTimeTest, SntpAnswerGivesTheNetworkTime) {
  SntpServer sntp;
  // 1 893 456 000 + 2 208 988 800 = 4 102 444 800, which still fits in 32 bits. The fraction
  // 0x40000000 is a quarter of 2^32.
  sntp.Answer(static_cast<uint32_t>(kNet2030Unix + kNtpToUnixSeconds), 0x40000000u);  // + 0.25 s
  TimeSystem::SetSettings(Settings(sntp.Port(), "/time"));
  TimeSystem::Init(true);
  Settle();
  ASSERT_TRUE(TimeSystem::GotNetTime());
  EXPECT_TRUE(sntp.RequestsWellFormed());
  EXPECT_EQ(sntp.Requests(), 1);
  EXPECT_EQ(httpsHits_, 0);
  EXPECT_EQ(TimeSystem::CheckCount(), 1);
  EXPECT_TRUE(engine::Debug::CapturedContains("TCD:获取到在线时间:"));
  // Stored as whole seconds.
  EXPECT_EQ(std::stoll(engine::PlayerPrefs::GetString(TimeSystem::LastLocalTimeKey)), int64_t(kNet2030Unix));
  // The obtained time moves on with the local clock, so five seconds later it reads five seconds
  // more; the quarter second is lost in whole seconds.
  sys::Clock::AdvanceSeconds(5);
  EXPECT_EQ(AnswerUnix(), int64_t(kNet2030Unix) + 5);
}

TEST_F(NetworkTimeTest, EarlySntpTimeIsIgnoredWithoutFallback) {
  SntpServer sntp;
  // 2016-01-01: before the earliest time accepted.
  sntp.Answer(static_cast<uint32_t>(1'451'606'400 + kNtpToUnixSeconds), 0);
  TimeSystem::SetSettings(Settings(sntp.Port(), "/time"));
  TimeSystem::Init(true);
  Settle();
  // A stamp that is too early is still an answer: it is dropped, but it does not count as a failed
  // exchange, so HTTPS is never asked.
  EXPECT_FALSE(TimeSystem::GotNetTime());
  EXPECT_EQ(sntp.Requests(), 1);
  EXPECT_EQ(httpsHits_, 0);
  EXPECT_EQ(TimeSystem::CheckCount(), 1);
}

// Stamps after the 32-bit seconds roll over (2036-02-07) read as the next era; a zero stamp
// stays an unsynchronised server's.
TEST_F(NetworkTimeTest, SntpTimeAfterTheEraRollover) {
  // Equal to kNtpToUnixSeconds because 1900 to 1970 and 1970 to 2040 both span 25 567 days; the
  // two constants mean different things.
  constexpr uint64_t k2040Unix = 2'208'988'800;  // 2040-01-01
  SntpServer sntp;
  // The sum 4 417 977 600 exceeds 32 bits and wraps to 123 010 304. Read in the first era that
  // would be a date in 1903, so the right result depends on the era being chosen.
  sntp.Answer(static_cast<uint32_t>((k2040Unix + kNtpToUnixSeconds) & 0xFFFFFFFFull), 0);
  TimeSystem::SetSettings(Settings(sntp.Port(), "/time"));
  TimeSystem::Init(true);
  Settle();
  ASSERT_TRUE(TimeSystem::GotNetTime());
  EXPECT_EQ(AnswerUnix(), int64_t(k2040Unix));
}

TEST_F(NetworkTimeTest, ZeroSntpStampIsIgnored) {
  SntpServer sntp;
  sntp.Answer(0, 0);
  TimeSystem::SetSettings(Settings(sntp.Port(), "/time"));
  TimeSystem::Init(true);
  Settle();
  EXPECT_FALSE(TimeSystem::GotNetTime());
  EXPECT_EQ(sntp.Requests(), 1);
}

// SNTP fails (nothing listens), so the HTTPS address is asked once.
struct HttpsCase {
  // Also becomes the suffix of the test's name, so it must be unique and hold only letters, digits
  // or underscores.
  const char* name;
  const char* path;
  bool trustTestCa;
  bool gotTime;
  const char* trace;  // expected trace line, or empty
};

class NetworkTimeHttpsTest : public NetworkTimeTest, public ::testing::WithParamInterface<HttpsCase> {};

TEST_P(NetworkTimeHttpsTest, FallsBackToTheDateHeaderOnce) {
  const HttpsCase& c = GetParam();
  TimeSystem::SetSettings(Settings(ClosedPort(SOCK_DGRAM), c.path, c.trustTestCa));
  TimeSystem::Init(true);
  Settle();
  EXPECT_TRUE(engine::Debug::CapturedContains("TCD:Ntp获取在线时间错误："));
  EXPECT_EQ(TimeSystem::CheckCount(), 2);  // SNTP, then HTTPS, never a third attempt
  EXPECT_EQ(TimeSystem::GotNetTime(), c.gotTime);
  EXPECT_EQ(elsewhereHits_, 0);  // redirects are not followed
  // A 302 with a Date header counts as an answer, while a 404 with the same header does not.
  if (c.gotTime) {
    EXPECT_EQ(AnswerUnix(), int64_t(kNet2030Unix));
  }
  // An empty trace means the row makes no claim about the log.
  if (*c.trace) {
    EXPECT_TRUE(engine::Debug::CapturedContains(c.trace)) << c.trace;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NetworkTimeHttpsTest,
    ::testing::Values(HttpsCase{"Success", "/time", true, true, ""},
                      HttpsCase{"RedirectCarriesTheTime", "/redirect", true, true, ""},
                      HttpsCase{"NotFound", "/missing", true, false, "TCD:未获取到在线时间：错误代码：NotFound"},
                      HttpsCase{"NoDateHeader", "/nodate", true, false, ""},
                      HttpsCase{"UntrustedCertificate", "/time", false, false, "TCD:Http获取在线时间错误："}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkTimeTest, HttpsFailureAfterSntpFailureEndsTheAttempts) {
  NetworkTimeSettings s = Settings(ClosedPort(SOCK_DGRAM), "/time");
  // Here no HTTPS response comes back at all, since the TCP port is closed too; the NotFound row
  // covers a server that does respond.
  s.OnlineTime_Address = "https://127.0.0.1:" + std::to_string(ClosedPort(SOCK_STREAM)) + "/time";
  TimeSystem::SetSettings(s);
  TimeSystem::Init(true);
  Settle();
  EXPECT_FALSE(TimeSystem::GotNetTime());
  EXPECT_EQ(TimeSystem::CheckCount(), 2);
  EXPECT_TRUE(engine::Debug::CapturedContains("TCD:Http获取在线时间错误："));
}

TEST_F(NetworkTimeTest, NoConfiguredServerAsksNothing) {
  TimeSystem::SetSettings(NetworkTimeSettings{});
  TimeSystem::Init(true);
  Settle();
  EXPECT_FALSE(TimeSystem::GotNetTime());
  EXPECT_EQ(TimeSystem::CheckCount(), 0) << "no attempt, so no failures to report";
  EXPECT_EQ(httpsHits_, 0);
}

TEST_F(NetworkTimeTest, TheBundledClockIsOfflineAndSaysSoOnce) {
  // The bundled assets ship no network-time settings.
  ASSERT_TRUE(TimeSystem::Settings().OnlineTime_Address.empty());
  ASSERT_TRUE(TimeSystem::Settings().OnlineTime_Address2.empty());
  TimeSystem::Init(true);
  // Both calls find no address, but the notice may be logged only once.
  TimeSystem::Init(true);  // a second entry into the game module
  Settle();
  EXPECT_FALSE(TimeSystem::GotNetTime());
  EXPECT_EQ(TimeSystem::CheckCount(), 0) << "no attempt is made";
  size_t lines = 0;
  for (const auto& e : engine::Debug::Captured()) lines += e.condition.find("no network time is configured") != std::string::npos;
  EXPECT_EQ(lines, 1u);
  // This piece of text is common to the SNTP and the HTTPS failure lines, so one check rules out
  // both.
  EXPECT_FALSE(engine::Debug::CapturedContains("获取在线时间错误"));
}

TEST_F(NetworkTimeTest, ResetWhileAnExchangeRunsJoinsItsWorker) {
  SntpServer sntp;
  // The request goes unanswered, which leaves the worker waiting for a reply when the reset comes.
  sntp.Silent();
  TimeSystem::SetSettings(Settings(sntp.Port(), "/time"));
  TimeSystem::Init(true);
  sys::StaticState::ResetAll();  // cancels and joins the waiting exchange
  sys::Clock::UseSimulated(testsupport::kFixedUtcTicks, 0, 0);
  engine::Engine::Step(0.02f);  // a late answer would land here: nothing arrives
  EXPECT_FALSE(TimeSystem::GotNetTime());
  // The reset also clears the count of the attempt that Init had started.
  EXPECT_EQ(TimeSystem::CheckCount(), 0);
}

}  // namespace
