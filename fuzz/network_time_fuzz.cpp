// The network-time answers: an SNTP packet, or the header block of an HTTPS answer (lines ended
// by "\n"), read by the client's readers and handed to the trusted clock as an answer arriving
// on the main thread. Input: a byte choosing the exchange (odd: SNTP), then the bytes received.
// A time taken from an answer must leave the trusted clock readable.
#include "FuzzWorld.h"
#include "common/time/NetworkTimeClient.h"
#include "common/time/TimeSystem.h"

namespace {

using Marovia::NetworkTimeClient;
using Marovia::TimeSystem;

void Sntp(std::string_view packet) {
  const Marovia::SntpAnswer answer = NetworkTimeClient::ReadSntpPacket(packet);
  const bool isTime = answer.kind == Marovia::SntpAnswer::Kind::Time;
  fuzzsupport::Check(isTime == (packet.size() >= 48), "an SNTP packet was read against its length");
  fuzzsupport::Check(isTime || !answer.error.empty(), "a refused SNTP packet has no reason");
  TimeSystem::OnSntpAnswer(answer);
}

void Http(std::string_view block) {
  std::string date;
  bool hasDate = false;
  while (!block.empty()) {
    const size_t end = block.find('\n');
    const size_t take = end == std::string_view::npos ? block.size() : end + 1;
    NetworkTimeClient::ReadHeaderLine(block.substr(0, take), date, hasDate);
    block.remove_prefix(take);
  }
  Marovia::HttpTimeAnswer answer;
  answer.status = 200;
  if (hasDate) answer.hasDate = NetworkTimeClient::ReadDate(date, answer.unixMs);
  TimeSystem::OnHttpAnswer(answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzzsupport::ResetWorld();
  TimeSystem::SetSettings({});  // no address: a retry asks no server
  const std::string_view received = fuzzsupport::AsText(data + 1, size - 1);
  if (data[0] & 1) {
    Sntp(received);
  } else {
    Http(received);
  }
  if (TimeSystem::GotNetTime()) {
    (void)TimeSystem::GetTime();
    (void)TimeSystem::GetLocalTime();
  }
  return 0;
}
