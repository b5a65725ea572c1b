/*
 * Runs the VLog entry points and reads back what the engine's log captured, checking both the text
 * and the severity. The table test empties the capture before each row, so a row can't pass on the
 * output of the one before it.
 */
#include <gtest/gtest.h>

#include "framework/log/VLog.h"
#include "support/WorldTest.h"

namespace {

using engine::LogType;
using Vosk::VLog;

class VLogTest : public testsupport::WorldTest {
 protected:
  engine::LogEntry Last() {
    auto entries = engine::Debug::Captured();
    // With nothing captured this yields an Assert entry with empty text. No row expects that pair,
    // so a missing log fails the comparison instead of calling back() on an empty vector.
    return entries.empty() ? engine::LogEntry{"", "", LogType::Assert} : entries.back();
  }
};

TEST_F(VLogTest, EachLevelWritesThePrefixAndTheText) {
  struct Case {
    void (*write)();
    const char* text;
    LogType type;
  };
  const Case cases[] = {
      {[] { VLog::Log(5); }, "[VLog] 5", LogType::Log},
      {[] { VLog::Warning(std::string("careful")); }, "[VLog] careful", LogType::Warning},
      {[] { VLog::Error("broken"); }, "[VLog] broken", LogType::Error},
      {[] { VLog::Log(nullptr); }, "[VLog] ", LogType::Log},
      {[] { VLog::Log(true); }, "[VLog] True", LogType::Log},
      {[] { VLog::LogFormat("{0}/{1}", 1, 2); }, "[VLog] 1/2", LogType::Log},
      {[] { VLog::WarningFormat("{0:00}", 7); }, "[VLog] 07", LogType::Warning},
      {[] { VLog::ErrorFormat("{1} after {0}", sys::MakeArgs("a", "b")); }, "[VLog] b after a", LogType::Error},
  };
  for (const auto& c : cases) {
    engine::Debug::ClearCaptured();
    c.write();
    auto e = Last();
    EXPECT_EQ(e.condition, c.text);
    EXPECT_EQ(e.type, c.type) << c.text;
  }
}

TEST_F(VLogTest, AMalformedFormatIsWrittenUnformatted) {
  VLog::ErrorFormat("{0", 1);
  bool found = false;
  // Searches the whole capture instead of using Last, so the test holds even if another entry is
  // logged after the raw text.
  for (const auto& e : engine::Debug::Captured())
    if (e.condition == "[VLog] {0" && e.type == LogType::Error) found = true;
  EXPECT_TRUE(found);
}

}  // namespace
