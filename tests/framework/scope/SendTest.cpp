/*
 * Checks the message helpers against a probe that records what reaches it. Send and SendReturn
 * turn an enumeration into its integer id and pack the remaining arguments into one list, which
 * the tests unpack again by type and position. A null receiver is allowed and gives an empty
 * answer.
 */
#include "framework/scope/Send.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class ProbeMsg : int32_t { Hide = -1, Show = 7 };
enum class ProbeQuery : int32_t { Answer = 3 };

struct Probe {
  std::vector<std::pair<int32_t, sys::Args>> received;
  // Stores a copy of the arguments, so they can be read after the sending call has returned.
  void Invoke(int32_t msgID, const sys::Args& args) { received.emplace_back(msgID, args); }
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) {
    received.emplace_back(msgID, args);
    return std::string("answer");
  }
};

TEST(SendTest, ANullReceiverIsSkippedAndAnswersNull) {
  Probe* none = nullptr;
  Vosk::Send(none, ProbeMsg::Show, 1);
  EXPECT_FALSE(Vosk::SendReturn(none, ProbeQuery::Answer).has_value());
}

TEST(SendTest, TheReceiverGetsItsIdAndTheArgumentsBoxed) {
  Probe probe;
  // An enumeration passed as an argument is boxed too: Hide must read back as the integer -1 at
  // index 1.
  Vosk::Send(&probe, ProbeMsg::Show, "text", ProbeMsg::Hide, false);
  Vosk::Send(&probe, ProbeMsg::Hide);
  std::any answer = Vosk::SendReturn(&probe, ProbeQuery::Answer, 2.5f);

  ASSERT_EQ(probe.received.size(), 3u);
  EXPECT_EQ(probe.received[0].first, 7);
  const sys::Args& args = probe.received[0].second;
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(sys::ArgAt<std::string>(args, 0), "text");  // never a const char*
  EXPECT_EQ(sys::ArgAt<int32_t>(args, 1), -1);          // an enumeration reads as its integer
  EXPECT_FALSE(sys::ArgAt<bool>(args, 2));
  EXPECT_EQ(probe.received[1].first, -1);
  EXPECT_TRUE(probe.received[1].second.empty());
  EXPECT_EQ(probe.received[2].first, 3);
  EXPECT_EQ(sys::ArgAt<float>(probe.received[2].second, 0), 2.5f);
  EXPECT_EQ(std::any_cast<std::string>(answer), "answer");
}

}  // namespace
