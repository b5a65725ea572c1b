/*
 * Checks the three readers that turn raw network answers into time, without opening a socket: the
 * SNTP packet, the HTTP header lines and the text of a Date header. Each is fed literal input, and
 * failure cases also check what is left in the output arguments.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/time/NetworkTimeClient.h"
#include "support/WorldTest.h"

namespace {

using Marovia::NetworkTimeClient;
using Marovia::SntpAnswer;

class NetworkTimeReadersTest : public testsupport::WorldTest {};

TEST_F(NetworkTimeReadersTest, SntpPacketNeedsItsFullLength) {
  std::string packet(48, '\0');
  // Transmit time stamp: 3 900 000 000 s and half a second.
  const unsigned char stamp[8] = {0xE8, 0x75, 0x47, 0x00, 0x80, 0x00, 0x00, 0x00};
  // The stamp fills bytes 40 to 47, most significant byte first. The fraction counts in units of
  // 2^-32 s, so 0x80000000 adds 500 ms.
  packet.replace(40, 8, reinterpret_cast<const char*>(stamp), 8);
  const SntpAnswer full = NetworkTimeClient::ReadSntpPacket(packet);
  EXPECT_EQ(full.kind, SntpAnswer::Kind::Time);
  EXPECT_EQ(full.msSince1900, 3'900'000'000'500ull);

  // One missing byte is enough to reject the packet, though the lost byte is zero.
  const SntpAnswer shortAnswer = NetworkTimeClient::ReadSntpPacket(std::string_view(packet).substr(0, 47));
  EXPECT_EQ(shortAnswer.kind, SntpAnswer::Kind::Failed);
  EXPECT_EQ(shortAnswer.error, "short answer of 47 bytes");
}

TEST_F(NetworkTimeReadersTest, HeaderLinesKeepTheDateOfTheLastBlock) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool hasDate;
    std::string date;
  };
  const Case cases[] = {
      {"plain", {"HTTP/1.1 200 OK\r\n", "Date: Tue, 01 Jan 2030 00:00:00 GMT\r\n"}, true,
       "Tue, 01 Jan 2030 00:00:00 GMT"},
      {"any letter case, blanks trimmed", {"dATE:   x  \r\n"}, true, "x"},
      {"a redirect's date is dropped by the next status line",
       {"HTTP/1.1 302 Found\r\n", "Date: a\r\n", "HTTP/1.1 200 OK\r\n", "Server: s\r\n"}, false, "a"},
      {"no colon, other names", {"Date\r\n", "Dates: b\r\n", "X-Date: c\r\n"}, false, ""},
      {"empty value", {"Date:\r\n"}, true, ""},
  };
  for (const auto& c : cases) {
    std::string date;
    bool hasDate = false;
    // The state carries over between lines. A status line clears the flag but leaves the text,
    // hence "a" with hasDate false in the redirect case: the text counts only while the flag is
    // set.
    for (const auto& line : c.lines) NetworkTimeClient::ReadHeaderLine(line, date, hasDate);
    EXPECT_EQ(hasDate, c.hasDate) << c.name;
    EXPECT_EQ(date, c.date) << c.name;
  }
}

TEST_F(NetworkTimeReadersTest, DateHeaderGivesMillisecondsOrNothing) {
  int64_t ms = -1;
  EXPECT_TRUE(NetworkTimeClient::ReadDate("Tue, 01 Jan 2030 00:00:00 GMT", ms));
  EXPECT_EQ(ms, 1'893'456'000'000);
  // Not a date; a year whose seconds have no count of milliseconds.
  for (const char* text : {"", "soon", "03 Jan 416767562"}) {
    // Reset for each text so that the check below proves a failed read leaves the output
    // untouched.
    ms = -1;
    EXPECT_FALSE(NetworkTimeClient::ReadDate(text, ms)) << text;
    EXPECT_EQ(ms, -1) << text;
  }
}

}  // namespace
