/*
 * Checks the holders that keep a date or a duration as text for JSON and as a cached value for the
 * running program. The first read parses the text and caches the result, setting a value rewrites
 * the text as well, and reading JSON replaces the text and drops the cache. The tests also pin
 * down what absent or unreadable text turns into, and which text forms are accepted.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "framework/json/JsonUtils.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"

namespace {

using Vosk::DateTimeEx;
using Vosk::Extend;
using Vosk::JsonUtils;
using Vosk::TimeSpanEx;

// Pointers let a test tell a null member from a holder without text: the first is written as null,
// the second is read from {}.
struct TimedRecord {
  std::shared_ptr<DateTimeEx> BuildDT;
  std::shared_ptr<TimeSpanEx> Duration;
  SYS_JSON_FIELDS(TimedRecord, BuildDT, Duration)
};

using DateTimeExTest = testsupport::WorldTest;

TEST_F(DateTimeExTest, StoredTextDropsTheFractionWhileTheRunKeepsIt) {
  sys::DateTime when = sys::DateTime(2024, 3, 5, 7, 8, 9, 750);
  TimedRecord record;
  record.BuildDT = std::make_shared<DateTimeEx>(when);
  std::string json = JsonUtils::ToJson(record);
  EXPECT_EQ(json, R"({"BuildDT":{"str":"03/05/2024 07:08:09"},"Duration":null})");
  EXPECT_EQ(record.BuildDT->DateTime(), when);  // cached value still has the 750 ms

  auto back = JsonUtils::ToObject<std::shared_ptr<TimedRecord>>(json);
  ASSERT_TRUE(back && back->BuildDT);
  // Must be checked before DateTime() is called, because that call parses the text. Loading alone
  // leaves it unparsed.
  EXPECT_FALSE(back->BuildDT->parse);
  EXPECT_EQ(back->BuildDT->DateTime(), sys::DateTime(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(back->Duration, nullptr);
}

TEST_F(DateTimeExTest, LocalClockValueReadsBackAsTheSameWallClockTime) {
  // An offset of 5 h 30 min would shift both hour and minute if the value passed through UTC on
  // its way, so the comparisons below would notice.
  sys::Clock::SetLocalOffset(5 * 3600 * sys::Clock::TicksPerSecond + 30 * 60 * sys::Clock::TicksPerSecond);
  sys::DateTime now = sys::DateTime::Now();
  DateTimeEx holder(now);
  DateTimeEx read;
  read.ReadJson(sys::ParseJson(JsonUtils::ToJson(holder)));
  sys::DateTime back = read;
  EXPECT_EQ(back.Hour(), now.Hour());
  EXPECT_EQ(back.Minute(), now.Minute());
  EXPECT_EQ(back.Second(), now.Second());
  EXPECT_EQ(back.Day(), now.Day());
  // The stored text names no zone, so the kind cannot survive the round trip.
  EXPECT_EQ(back.Kind(), sys::DateTimeKind::Unspecified);
}

TEST_F(DateTimeExTest, AbsentTextGivesTheMinimumDateAndUnreadableTextTheCurrentTime) {
  auto record = JsonUtils::ToObject<std::shared_ptr<TimedRecord>>(R"({"BuildDT":{},"Duration":{"str":"soon"}})");
  ASSERT_TRUE(record && record->BuildDT && record->Duration);
  EXPECT_EQ(record->BuildDT->DateTime(), sys::DateTime::MinValue());
  EXPECT_EQ(record->Duration->TimeSpan(), sys::TimeSpan::Zero());
  // Without a source set by the game, the clock's local now.
  DateTimeEx garbage;
  garbage.str = "not a date";
  // Exact equality relies on the clock standing still between the two reads.
  EXPECT_EQ(garbage.DateTime(), sys::DateTime::Now());
  EXPECT_TRUE(engine::Debug::CapturedContains("\"not a date\" is not a date", engine::LogType::Warning));
  EXPECT_EQ(garbage.str, "not a date") << "the text is kept for the next save";
}

TEST_F(DateTimeExTest, TheTextIsParsedOnceAndEveryWriteReplacesBoth) {
  DateTimeEx holder;
  holder.str = "01/02/2030 03:04:05";
  EXPECT_EQ(holder.DateTime(), sys::DateTime(2030, 1, 2, 3, 4, 5));
  holder.str = "12/31/2031 00:00:00";  // not looked at again: the value is cached
  EXPECT_EQ(holder.DateTime(), sys::DateTime(2030, 1, 2, 3, 4, 5));
  holder.SetDateTime(sys::DateTime(2032, 6, 7, 8, 9, 10));
  EXPECT_EQ(holder.str, "06/07/2032 08:09:10");
  // Reading JSON into a used holder drops the old cache.
  holder.ReadJson(sys::ParseJson(R"({"str":"02/03/2033 04:05:06"})"));
  EXPECT_EQ(holder.DateTime(), sys::DateTime(2033, 2, 3, 4, 5, 6));
}

TEST_F(DateTimeExTest, DurationsInTheConstantForm) {
  // One day, 2 h, 3 min and 4 s: the constant form puts a dot after the days. The same span with a
  // colon there is refused below and gives zero, as missing text does. DT_FORMAT_HOUR leaves the
  // day out.
  sys::TimeSpan span = sys::TimeSpan(1, 2, 3, 4);
  EXPECT_EQ(Extend::ToStr(span), "1.02:03:04");
  TimeSpanEx holder(span);
  EXPECT_EQ(JsonUtils::ToJson(holder), R"({"str":"1.02:03:04"})");
  EXPECT_EQ(Extend::ToTimeSpan(std::string("-00:00:01.5000000")), -sys::TimeSpan::FromSeconds(1.5));
  EXPECT_EQ(Extend::ToTimeSpan(std::string("1:02:03:04")), sys::TimeSpan::Zero());  // the general form
  EXPECT_EQ(Extend::ToTimeSpan(std::nullopt), sys::TimeSpan::Zero());
  EXPECT_EQ(Extend::ToStrFormat(span, Vosk::DTCommon::DT_FORMAT_HOUR), "02:03:04");
  EXPECT_EQ(Extend::ToStrFormat(sys::DateTime(2024, 3, 5), Vosk::DTCommon::DT_FORMAT_DAY), "2024/03/05");
}

}  // namespace
