// A saved date whose text is damaged reads as the game's trusted current time (logged once),
// never as the minimum date, which would count as "long ago" everywhere.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Debug.h"
#include "framework/json/JsonUtils.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/core/Clock.h"
#include "runtime/json/JsonConvert.h"

namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;
using Vosk::DateTimeEx;

constexpr int64_t kDay = 24 * 3600 * sys::Clock::TicksPerSecond;

size_t WarningsWith(const std::string& fragment) {
  size_t n = 0;
  for (const auto& e : engine::Debug::Captured())
    if (e.type == engine::LogType::Warning && e.condition.find(fragment) != std::string::npos) ++n;
  return n;
}

// The trusted clock set up as the game does, then the device clock moved back two days: the
// trusted time and the device's own now differ, so a fallback to the wrong clock shows.
class SavedDateFallbackTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    TimeSystem::Init(false);
    sys::Clock::JumpWallClock(-2 * kDay);
    DateTimeEx::SetNowSource([] { return TimeSystem::GetLocalTime(); });
    trusted = TimeSystem::GetLocalTime();
    ASSERT_NE(trusted.Date(), sys::DateTime::Now().Date());
  }
  sys::DateTime trusted;
};

// Reads a record from its JSON; gives the record's date and a way to write the record again.
using ReadDate = std::function<std::shared_ptr<DateTimeEx>(const std::string& json, std::function<std::string()>& write)>;

struct BadDateCase {
  const char* record;
  const char* json;
  const char* badText;
  ReadDate date;
};

template <class T>
std::shared_ptr<T> Read(const std::string& json) {
  auto record = std::make_shared<T>();
  sys::FromJson(sys::ParseJson(json), *record);
  return record;
}

TEST_F(SavedDateFallbackTest, ADamagedDateReadsAsTheTrustedNowOnceLoggedAndIsKeptUntilANewDate) {
  const BadDateCase cases[] = {
      {"UserData.ExitGameDate", R"({"Version":"1.0","ExitGameDate":{"str":"yesterday"},"GiveDiamond":3})", "yesterday",
       [](const std::string& json, std::function<std::string()>& rewrite) {
         auto r = Read<UserData>(json);
         rewrite = [r] { return Vosk::JsonUtils::ToJson(*r); };
         return r->ExitGameDate;
       }},
      {"MissionSaveData.LimitTimeDic", R"({"CurIds":[7],"LimitTimeDic":{"7":{"str":"13/45/2026 99:00:00"}}})",
       "13/45/2026 99:00:00",
       [](const std::string& json, std::function<std::string()>& rewrite) {
         auto r = Read<MissionSaveData>(json);
         rewrite = [r] { return Vosk::JsonUtils::ToJson(*r); };
         return r->LimitTimeDic.At(7);
       }},
      {"BuildingSaveData.BuildDT", R"({"Id":102001,"Type":1,"Level":2,"BuildDT":{"str":""}})", "",
       [](const std::string& json, std::function<std::string()>& rewrite) {
         auto r = std::make_shared<BuildingSaveData>(0, mc::BuildingType::None);
         sys::FromJson(sys::ParseJson(json), *r);
         rewrite = [r] { return Vosk::JsonUtils::ToJson(*r); };
         return r->BuildDT;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    engine::Debug::ClearCaptured();
    std::function<std::string()> rewrite;
    std::shared_ptr<DateTimeEx> date = c.date(c.json, rewrite);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->DateTime(), trusted);
    EXPECT_EQ(date->DateTime(), trusted);  // cached: parsed and logged once
    EXPECT_EQ(WarningsWith("\"" + std::string(c.badText) + "\" is not a date"), 1u);
    // The next save writes the damaged text back as it was: nothing of the file is lost.
    const std::string saved = rewrite();
    EXPECT_NE(saved.find("{\"str\":\"" + std::string(c.badText) + "\"}"), std::string::npos) << saved;
    // Only a date the game sets replaces it.
    date->SetDateTime(trusted.AddHours(1));
    const std::string later = rewrite();
    EXPECT_NE(later.find("{\"str\":\"" + Vosk::Extend::ToStr(trusted.AddHours(1)) + "\"}"), std::string::npos)
        << later;
  }
  // The rest of a record is kept.
  EXPECT_EQ(Read<UserData>(cases[0].json)->GiveDiamond, 3);
}

TEST_F(SavedDateFallbackTest, ReadableAndAbsentDatesAreUntouched) {
  auto user = Read<UserData>(R"({"ExitGameDate":{"str":"03/05/2024 07:08:09"}})");
  EXPECT_EQ(user->ExitGameDate->DateTime(), sys::DateTime(2024, 3, 5, 7, 8, 9));
  auto noText = Read<UserData>(R"({"ExitGameDate":{}})");
  EXPECT_EQ(noText->ExitGameDate->DateTime(), sys::DateTime::MinValue());
  auto none = Read<UserData>(R"({"ExitGameDate":null})");
  EXPECT_EQ(none->ExitGameDate, nullptr);
  EXPECT_EQ(WarningsWith("is not a date"), 0u);
}

TEST_F(SavedDateFallbackTest, PlainDateTextsOfTheProfileFollowTheSameRule) {
  auto user = Read<UserData>(R"({"MarkDT":"first start"})");
  EXPECT_EQ(user->GetDTMark(), trusted);
  EXPECT_EQ(WarningsWith("MarkDT \"first start\" is not a date"), 1u);
  EXPECT_EQ(user->MarkDT, "first start") << "kept for the next save";
  auto property = Read<PropertySaveData>(R"({"StaminaDT":"later"})");
  EXPECT_EQ(property->GetStaminaDT(), trusted);
  EXPECT_EQ(property->GetStaminaDT(), trusted);
  EXPECT_EQ(WarningsWith("StaminaDT \"later\" is not a date"), 1u) << "logged once";
  EXPECT_EQ(property->StaminaDT, "later");
  property->SetStaminaDT();
  EXPECT_EQ(property->StaminaDT, Utils::GetDateTimeStr(trusted));
  // An empty text is "not set yet": now, without a warning, not stored.
  auto fresh = Read<UserData>(R"({"MarkDT":""})");
  EXPECT_EQ(fresh->GetDTMark(), trusted);
  EXPECT_EQ(fresh->MarkDT, "");
  EXPECT_EQ(WarningsWith("MarkDT \"\""), 0u);
}

TEST_F(SavedDateFallbackTest, TheGamesSourceIsDroppedWithTheStaticState) {
  testsupport::ResetWorld();
  sys::Clock::JumpWallClock(-kDay);
  DateTimeEx holder;
  holder.str = "broken";
  EXPECT_EQ(holder.DateTime(), sys::DateTime::Now());
  EXPECT_NE(holder.DateTime().Date(), trusted.Date());
}

// The save model's start-up load is what points the fallback at the trusted clock.
class SavedDateInGameTest : public savetest::SaveModelTest {};

TEST_F(SavedDateInGameTest, TheSaveModelPointsDamagedDatesAtTheTrustedClock) {
  TimeSystem::Init(false);
  sys::Clock::JumpWallClock(-2 * kDay);
  const sys::DateTime trusted = TimeSystem::GetLocalTime();
  WriteText("MissionDataPath", R"({"CurIds":[7],"LimitTimeDic":{"7":{"str":"soon"}}})");
  auto& model = Boot();
  const auto* deadline = model.MissionSaveData->LimitTimeDic.Find(7);
  ASSERT_NE(deadline, nullptr);
  EXPECT_EQ((*deadline)->DateTime(), trusted);
  EXPECT_NE((*deadline)->DateTime().Date(), sys::DateTime::Now().Date());
  EXPECT_EQ(WarningsWith("\"soon\" is not a date"), 1u);
}

}  // namespace
