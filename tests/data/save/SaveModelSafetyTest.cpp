// Saved progress survives damaged files, failed writes and dates that do not read.
#include <gtest/gtest.h>

#include <functional>

#include "common/records/ConfigRows.h"
#include "common/time/TimeSystem.h"
#include "data/records/CounterRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "runtime/json/JsonConvert.h"
#include "support/FailingDisk.h"

namespace savetest {
namespace {

namespace mc = MaroviaCommon;

TEST_F(SaveModelTest, UnreadablePropertyRecordIsKeptAsideBeforeTheDefault) {
  struct Case {
    const char* name;
    std::string text;
  };
  for (const Case& c : {Case{"not JSON", R"({"Coin":{"TempValue":7.5,"Unit":2},"Diamond":)"},
                        Case{"wrong type", R"({"Coin":{"TempValue":7.5,"Unit":2},"Diamond":"many"})"}}) {
    Shutdown();
    std::filesystem::remove_all(SaveFolder());
    engine::Debug::ClearCaptured();
    WriteText("PropertyPath", c.text);
    auto& model = Boot();
    // The damaged file is still there, renamed, and the log names it.
    ASSERT_TRUE(std::filesystem::exists(SaveFolder() / "PropertyPath.json.corrupt")) << c.name;
    EXPECT_EQ(ReadText(SaveFolder() / "PropertyPath.json.corrupt"), c.text) << c.name;
    EXPECT_TRUE(engine::Debug::CapturedContains("PropertyPath", engine::LogType::Warning)) << c.name;
    // A new game's currencies take its place.
    EXPECT_EQ(model.GetCoin(), Marovia::BigNum(1500)) << c.name;
    EXPECT_EQ(sys::ParseJson(ReadText(FileOf("PropertyPath")))["Diamond"].get<int>(), 40) << c.name;
  }
}

TEST_F(SaveModelTest, FailedWriteLeavesTheOldFileAndTheChangeGoesOn) {
  auto& model = Boot();
  const std::string before = ReadText(FileOf("PropertyPath"));
  std::vector<std::string> events;
  model.ListenPropertyChanged({this, "t"}, [&](mc::PropertyType, mc::PropertyChange) { events.push_back("changed"); });
  model.ListenAddProperty({this, "t"}, [&](mc::PropertyType, mc::AddPropertyType, int32_t, const std::string&) {
    events.push_back("added");
  });
  engine::FileSystem::SetFaultHook([](engine::FileOp op, const std::string& path) {
    return op == engine::FileOp::Write && path.find("PropertyPath") != std::string::npos;
  });
  model.AddCoin(100, mc::AddPropertyType::Task, true, "");
  // The operation ran to its end: both events, the HUD refresh, the coins in memory.
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "added"}));
  EXPECT_TRUE(Hud().Received(Marovia::MainPanelMsg::ShowPortBuildBtnTagTips));
  EXPECT_EQ(model.GetCoin(), Marovia::BigNum(1600));
  EXPECT_EQ(ReadText(FileOf("PropertyPath")), before);
  EXPECT_TRUE(engine::Debug::CapturedContains("Could not save the record 'PropertyPath'", engine::LogType::Error));

  // Once the disk takes writes again, the next save carries everything changed meanwhile.
  engine::FileSystem::SetFaultHook(nullptr);
  model.AddDiamond(1, mc::AddPropertyType::Task, false, "");
  Shutdown();
  auto& again = Boot();
  EXPECT_EQ(again.GetCoin(), Marovia::BigNum(1600));
  EXPECT_EQ(again.GetDiamond(), 41);
}

// Whatever the disk does (full, read-only, one write cut short), what changed while it failed is
// saved once it takes writes again, and nothing saved before is lost.
TEST_F(SaveModelTest, ADiskThatFailsAndIsFreedLosesNothing) {
  using State = testsupport::FailingDisk::State;
  struct Case {
    const char* name;
    std::function<void(testsupport::FailingDisk&)> fail;
  };
  const Case cases[] = {
      {"full", [](testsupport::FailingDisk& d) { d.Set(State::Full); }},
      {"read-only", [](testsupport::FailingDisk& d) { d.Set(State::ReadOnly); }},
      {"a write cut short", [](testsupport::FailingDisk& d) { d.CutNextWrite("PropertyPath"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shutdown();
    std::filesystem::remove_all(SaveFolder());
    auto& model = Boot();
    {
      testsupport::FailingDisk disk;
      c.fail(disk);
      model.AddCoin(100, mc::AddPropertyType::Task, true, "");
      EXPECT_GT(disk.Refused(), 0);
      EXPECT_EQ(model.GetCoin(), Marovia::BigNum(1600));
      disk.Set(State::Working);
      model.AddDiamond(1, mc::AddPropertyType::Task, false, "");
    }
    Shutdown();
    auto& again = Boot();
    EXPECT_EQ(again.GetCoin(), Marovia::BigNum(1600));
    EXPECT_EQ(again.GetDiamond(), 41);
  }
}

TEST_F(SaveModelTest, UnreadableSavedDatesTakeTheCurrentTime) {
  WriteText("PropertyPath", R"({"Coin":{"TempValue":2.0,"Unit":1},"Lv":3,"StaminaDT":"yesterday-ish"})");
  WriteText("ShopAdDataPath", R"({"CoinAdCount":2,"dateTimeEx":{"str":"13/45/2026 99:00:00"}})");
  WriteText("SpeedUpSaveDataPath", R"({"ADCount":1,"ADDateTime":{"str":"not a date"}})");
  auto& model = Boot();
  const sys::DateTime now = Marovia::TimeSystem::GetLocalTime();
  EXPECT_EQ(model.PropertySaveData->GetStaminaDT(), now);
  EXPECT_EQ(model.ShopAdData->dateTimeEx->DateTime(), now);
  EXPECT_EQ(model.SpeedUpSaveData->ADDateTime->DateTime(), now);
  // The rest of the records is kept.
  EXPECT_EQ(model.GetLv(), 3);
  EXPECT_EQ(model.ShopAdData->CoinAdCount, 2);
  EXPECT_EQ(model.SpeedUpSaveData->ADCount, 1);
  for (const char* text : {"yesterday-ish", "13/45/2026 99:00:00", "not a date"})
    EXPECT_TRUE(engine::Debug::CapturedContains(text, engine::LogType::Warning)) << text;
}

TEST_F(SaveModelTest, MissingServicesDoNotStopTheModel) {
  // No assets manager: no level table, every level counts as the top one.
  auto& model = Boot(false);
  EXPECT_FALSE(model.AddExp(500, true));
  EXPECT_EQ(model.GetLvExp(), 0);
  EXPECT_EQ(model.CurLvInfo(), nullptr);
  model.ReduceDiamond(1);
  model.AddOil(3, mc::AddPropertyType::Get_Stamina, true, "", false);
  EXPECT_EQ(model.GetOil(), 3);
}

}  // namespace
}  // namespace savetest
