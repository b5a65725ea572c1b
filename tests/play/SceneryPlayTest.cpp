#include <algorithm>
#include <string>
#include <vector>

#include "RunnerScript.h"
#include "common/audio/AudioCommon.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Scene.h"
#include "engine/input/UiTestDriver.h"
#include "engine/ui/Text.h"
#include "play/PlayWorld.h"
#include "ui/building/EmployeeUnlockView.h"

namespace play {
namespace {

class SceneryPlay : public PlayTest {
 protected:
  // The runner's `building` verb: the building panel on a facility, in upgrade mode.
  std::string OpenBuilding(const std::string& argument) {
    runner::ScriptCommand c;
    c.verb = "building";
    c.argument = argument;
    return runner::RunCommand(c, 1.0f / 30.0f);
  }
  static int Clicks() { return engine::AudioRecorder::I().StartCount(Marovia::AudioCommon::Button_Click); }
  // The shown hire button over the restaurant's empty cashier place, null when there is none.
  static Marovia::EmployeeUnlockView* CashiersHireButton() {
    Marovia::EmployeeUnlockView* hire = nullptr;
    for (auto* v : engine::FindObjectsOfType<Marovia::EmployeeUnlockView>())
      if (v->gameObject()->activeInHierarchy() && v->employeeId == 300103) hire = v;
    return hire;
  }
};

// The restaurant of tests/fixtures/saves/staff-hire lacks its cashier: in the building panel a
// hire button stands over the empty place, and a tap on it opens that cashier's staff panel, whose
// action button hires the cashier and then raises a level for the price it shows.
TEST_F(SceneryPlay, TheHireButtonOverAnEmptyStaffPlaceOpensItsStaffPanelWhichHiresAndUpgrades) {
  Start("staff-hire");
  ASSERT_EQ(OpenBuilding("102001"), "building 102001 -> panel");
  Run(kSettleSeconds);
  Marovia::EmployeeUnlockView* hire = CashiersHireButton();
  ASSERT_NE(hire, nullptr) << "no hire button for the cashier; views: "
                           << engine::FindObjectsOfType<Marovia::EmployeeUnlockView>(true).size();
  Run(kSettleSeconds);
  // Every hire button bears the same name: the finger goes to this one where the deck shows it.
  engine::UiTestDriver::TapWorld(hire->gameObject());
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("EmployeeInfoPanel"); }, 5.0)) << "the staff panel did not open";
  Run(kSettleSeconds);

  // The cashier's first level is free; the second costs 800 coins and 2 certificates, as the
  // panel shows once the cashier is hired.
  struct Step {
    const char* what;
    const char* level;                // the panel's level line before the tap (the game speaks Chinese)
    std::vector<std::string> prices;  // its cost line
    Holdings change;
  };
  const Step steps[] = {
      {"the hire", "1级", {}, {{"staff 102001 300103", 1}}},
      {"the upgrade", "1级", {"2", "800"}, {{"coins", -800}, {"certificates", -2}, {"staff 102001 300103", 1}}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(TextOf("EmployeeInfoPanel(Clone)/content/lvText"), step.level);
    std::vector<std::string> prices;
    for (engine::Text* t : engine::FindObjectsOfType<engine::Text>())
      if (t->gameObject()->name() == "costText" && t->gameObject()->activeInHierarchy()) prices.push_back(t->text());
    std::sort(prices.begin(), prices.end());
    EXPECT_EQ(prices, step.prices) << "the price the panel shows";
    const Holdings before = Holding();
    TapWhenShown("content/actionBtn");
    Run(2.0);
    Holdings change = step.change;
    change["fuel"] = kAnyChange;
    ExpectChange(before, change, step.what);
  }
  EXPECT_EQ(TextOf("EmployeeInfoPanel(Clone)/content/lvText"), "2级");
  ExpectKeptAcrossKill();
}

// The staff panel's close button clicks as it closes.
TEST_F(SceneryPlay, TheStaffPanelsCloseButtonClicks) {
  Start("staff-hire");
  ASSERT_EQ(OpenBuilding("102001"), "building 102001 -> panel");
  Run(kSettleSeconds);
  Marovia::EmployeeUnlockView* hire = CashiersHireButton();
  ASSERT_NE(hire, nullptr);
  Run(kSettleSeconds);
  Tap(hire->gameObject()->name());
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("EmployeeInfoPanel"); }, 5.0)) << "the staff panel did not open";
  const int clicks = Clicks();
  TapWhenShown("content/closeBtn");
  EXPECT_GT(Clicks(), clicks) << "the close button gave no click";
  EXPECT_TRUE(RunUntil([&] { return !PanelOpen("EmployeeInfoPanel"); }, 5.0));
}

}  // namespace
}  // namespace play
