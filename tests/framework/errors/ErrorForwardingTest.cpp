/*
 * Checks which logged errors reach the reporting SDK and which are dropped as known noise. Text
 * written through the engine's log passes the forwarding hook, which compares message and stack
 * with its ignore lists and hands the rest to the simulated SDK, where the tests read it back.
 * Tween library messages take a second path: they are reported directly, and their echo in the
 * engine log carries a mark that the first hook ignores. The hooks must be installed after the
 * settings and the bridge are ready, which the fixture does for all tests but the last.
 */
#include <stdexcept>

#include "common/bridges/Pexo.h"
#include "common/time/TimeSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/errors/ErrorForwarding.h"
#include "platform/sim/SimRuntime.h"
#include "platform/sim/StagioSdkSim.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace Vosk {
namespace {

using engine::LogType;

// Gives each test a world with the hook installed and the bridge's own collection off, so that
// whatever is reported came through the forwarding code.
class ErrorForwardingTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    auto settings = Marovia::TimeSystem::Settings();
    // One ignored fragment quotes this host name, so it is set before the hook is installed and
    // before a test reads the list.
    settings.OnlineTime_Address2 = "time.example.test";
    Marovia::TimeSystem::SetSettings(settings);
    Brisel::Pexo::Pexo::Instance();
    // With its own collection left on, the bridge would report the same errors as well,
    // unfiltered, and the counts below would be wrong.
    Brisel::Pexo::Pexo::SetAutoCollectException(false);  // as the one-time set-up does
    ErrorForwarding::Install();
  }
  void TearDown() override {
    // Threads still running could touch the world while it is torn down, so they are joined first.
    platform::SimRuntime::I().JoinThreads();
    WorldTest::TearDown();
  }
  // A reference to the simulated SDK's own list, so clearing it here really empties what has been
  // reported.
  static std::vector<std::string>& Reported() { return platform::StagioSdkSim::Get().Data().reportedExceptions; }
};

// Pins the position of the fragments as well as their text, since the cases below pick some of
// them by index.
TEST_F(ErrorForwardingTest, TheNoiseFragmentsInTheirOrder) {
  const auto& list = ErrorForwarding::IGNORE_MSG_LIST();
  // Stops the test on a wrong size, because the loop below indexes up to 13.
  ASSERT_EQ(list.size(), 14u);
  // The texts fixed by the native libraries and the engine; 3, 9 and 13 are checked by use below.
  std::vector<std::pair<size_t, std::string>> fixed = {
      {0, "Screen position out of view frustum"},
      {1, "Failed to retrieve asset pack"},
      {3, "Unable to find a constructor to use for type FirebaseExt.FirebaseMessage"},
      {4, "转发 "},
      {5, "Unable to acquire context: EGL_BAD_NATIVE_WINDOW"},
      {6, "[EGL] Failed to create window surface: EGL_BAD_ALLOC"},
      {7, "Operation on non-blocking socket"},
      {8, "Could not resolve host 'time.example.test'"},
      {9, "None of the discovered or specified addresses match the socket address family"},
      {10, "Network is unreachable"},
      {11, "SocketException: Connection refused"},
      {13, "IOException: Disk full"},
  };
  for (const auto& [index, text] : fixed) EXPECT_EQ(list[index], text) << "fragment " << index + 1;
  EXPECT_EQ(ErrorForwarding::IGNORE_STACK_LIST(), std::vector<std::string>{"CoinAnimPanel.SettlementAnimaFun"});
}

// A message is dropped when it contains a listed fragment anywhere, compared with case. Each near
// miss changes a little of a fragment: "转发" lacks the trailing space, and
// 'time.example.test.other' goes on where the fragment has its closing quote. Both are therefore
// reported.
TEST_F(ErrorForwardingTest, EngineHookDropsExactlyTheListedNoise) {
  const auto& list = ErrorForwarding::IGNORE_MSG_LIST();
  struct Case {
    LogType type;
    std::string text;
    std::string stack;
    bool reported;
  };
  std::vector<Case> cases = {
      // Each fragment, inside a longer text, is dropped.
      {LogType::Error, "Screen position out of view frustum (screen pos 12, 3)", "at Camera", false},
      {LogType::Error, "Failed to retrieve asset pack 'core'", "", false},
      {LogType::Error, list[2] + " of 2048x2048", "", false},
      {LogType::Exception, "JsonSerializationException: Unable to find a constructor to use for type "
                           "FirebaseExt.FirebaseMessage. Path 'data'", "at Json", false},
      {LogType::Error, "转发 anything", "", false},
      {LogType::Error, "Unable to acquire context: EGL_BAD_NATIVE_WINDOW", "", false},
      {LogType::Error, "[EGL] Failed to create window surface: EGL_BAD_ALLOC", "", false},
      {LogType::Exception, "SocketException: Operation on non-blocking socket would block", "at Socket", false},
      {LogType::Error, "Could not resolve host 'time.example.test'", "", false},
      {LogType::Exception, "SocketException: None of the discovered or specified addresses match the socket address family",
       "at Dns", false},
      {LogType::Exception, "SocketException: Network is unreachable", "at A", false},
      {LogType::Exception, "SocketException: Connection refused", "at Connect", false},
      // Message and stack written as one text.
      {LogType::Exception, "Unhandled " + list[12] + " (at line 4)", "", false},
      {LogType::Error, "IOException: Disk full", "", false},
      {LogType::Error, "reward failed", "at CoinAnimPanel.SettlementAnimaFun()", false},
      // Near misses are forwarded.
      {LogType::Exception, "SocketException: host down", "at A", true},
      {LogType::Error, "Screen position out of view", "", true},
      {LogType::Error, "failed to retrieve asset pack 'core'", "", true},
      {LogType::Error, "Unable to find a constructor to use for type FirebaseExt.OtherMessage", "", true},
      {LogType::Error, "转发", "", true},
      {LogType::Error, "Unable to acquire context: EGL_BAD_SURFACE", "", true},
      {LogType::Error, "Failed to create window surface: EGL_BAD_ALLOC", "", true},
      {LogType::Error, "Operation on blocking socket", "", true},
      {LogType::Error, "Could not resolve host 'cdn.example.test'", "", true},
      {LogType::Error, "Could not resolve host 'time.example.test.other'", "", true},
      {LogType::Error, "None of the discovered addresses match", "", true},
      {LogType::Error, "network is unreachable", "", true},
      {LogType::Error, "SocketException: Connection reset by peer", "", true},
      {LogType::Error, "ioexception: disk full", "", true},  // case-sensitive
      {LogType::Error, "SocketException: No route to host", "at B", true},  // only message and stack together
      {LogType::Error, "reward failed", "at CoinAnimPanel.Show()", true},
      // Each list is searched only in its own text.
      {LogType::Error, "CoinAnimPanel.SettlementAnimaFun failed", "at Main", true},
      {LogType::Error, "request failed", "Network is unreachable", true},
      // Only errors and exceptions.
      {LogType::Warning, "anything at all", "", false},
      {LogType::Log, "plain", "", false},
      {LogType::Assert, "assertion", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " | " + c.stack);
    // Emptied for each case, so that a report left by the previous one can't satisfy or spoil this
    // one.
    Reported().clear();
    engine::Debug::Write(c.type, c.text, c.stack);
    if (c.reported) {
      // For example "message: reward failed stack:at CoinAnimPanel.Show()". The space after
      // "message:" tells this report from the bridge's own, which has none.
      EXPECT_EQ(Reported(), std::vector<std::string>{"message: " + c.text + " stack:" + c.stack});
    } else {
      EXPECT_TRUE(Reported().empty());
    }
  }
}

// Nothing is merged: two identical errors give two reports.
TEST_F(ErrorForwardingTest, RepeatedErrorsAreReportedEachTime) {
  engine::Debug::Write(LogType::Exception, "NullReference", "at X");
  engine::Debug::Write(LogType::Exception, "NullReference", "at X");
  EXPECT_EQ(Reported().size(), 2u);
}

// The thrown error could arrive twice, once from the tween hook and once from its echo in the
// engine log. The echo starts with the forward mark, which is on the ignore list, so one report is
// left.
TEST_F(ErrorForwardingTest, TweenCallbackErrorIsReportedOnceWithItsEchoDropped) {
  float value = 0;
  engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f)->OnComplete([] {
    throw std::runtime_error("boom");
  });
  // Ten steps of 1/30 s make about 0.33 s, well past the 0.1 s tween, so the completion callback
  // has run and thrown.
  for (int i = 0; i < 10; ++i) engine::Engine::Step(1.0f / 30.0f);
  ASSERT_EQ(Reported().size(), 1u);
  // rfind from position 0 that returns 0 means "starts with": the report opens with the tween
  // library's name.
  EXPECT_EQ(Reported()[0].rfind(std::string(ErrorForwarding::TweenLibraryName) + " message:", 0), 0u);
  EXPECT_NE(Reported()[0].find("An error inside a tween callback"), std::string::npos);
  EXPECT_NE(Reported()[0].find("boom"), std::string::npos);
  // The library itself wrote nothing; the echo is an error starting with the forward mark.
  auto entries = engine::Debug::Captured();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].type, LogType::Error);
  EXPECT_EQ(entries[0].condition.rfind("转发 ", 0), 0u);
}

// False tells the library not to write the message itself, and it comes back for each type here.
// Only a Warning or a Log that speaks of a tween callback is reported; an Error with other text is
// not, nor are an Exception or an Assert with the callback text.
TEST_F(ErrorForwardingTest, TweenHookSilencesTheLibraryWhateverTheType) {
  struct Case {
    LogType type;
    const char* text;
    bool reported;
  };
  for (auto c : std::vector<Case>{{LogType::Warning, "An error inside a tween callback: x", true},
                                  {LogType::Log, "An error inside a tween callback: y", true},
                                  {LogType::Error, "tween target missing", false},
                                  {LogType::Exception, "An error inside a tween callback: z", false},
                                  {LogType::Assert, "An error inside a tween callback: w", false}}) {
    SCOPED_TRACE(c.text);
    Reported().clear();
    EXPECT_FALSE(ErrorForwarding::OnTweenLog(c.type, c.text));
    EXPECT_EQ(Reported().size(), c.reported ? 1u : 0u);
  }
}

// SetUp has installed once already, so this is the second call; a doubled hook would report "once"
// twice.
TEST_F(ErrorForwardingTest, InstallingTwiceHooksOnce) {
  ErrorForwarding::Install();
  engine::Debug::Write(LogType::Error, "once", "");
  EXPECT_EQ(Reported().size(), 1u);
}

// Uses no fixture, so the forwarding hook is not installed and the bridge, once created, collects
// by itself. The text is one of the ignored fragments and is reported all the same, which shows
// that the filter belongs to the hook and not to the bridge.
TEST(ErrorForwardingBeforeInstallTest, TheBridgesOwnCollectionReportsUnfiltered) {
  testsupport::ResetWorld();
  engine::Debug::SetEcho(false);
  Brisel::Pexo::Pexo::Instance();
  EXPECT_FALSE(ErrorForwarding::IsInstalled());
  engine::Debug::Write(LogType::Error, "Network is unreachable", "s");
  EXPECT_EQ(platform::StagioSdkSim::Get().Data().reportedExceptions,
            std::vector<std::string>{"message:Network is unreachable stack:s"});
  // No fixture tears this test down, so it clears its own changes for the next one.
  testsupport::ResetWorld();
}

}  // namespace
}  // namespace Vosk
