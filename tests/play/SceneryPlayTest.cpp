#include <string>

#include "RunnerScript.h"
#include "common/audio/AudioCommon.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Scene.h"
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
};

// The restaurant of tests/fixtures/saves/staff-hire lacks its cashier: in the building panel a
// hire button stands over the empty place, and a tap on it opens that cashier's staff panel; the
// panel's close button clicks as it closes.
TEST_F(SceneryPlay, TheHireButtonOverAnEmptyStaffPlaceOpensItsStaffPanel) {
  Start("staff-hire");
  ASSERT_EQ(OpenBuilding("102001"), "building 102001 -> panel");
  Run(kSettleSeconds);
  Marovia::EmployeeUnlockView* hire = nullptr;
  for (auto* v : engine::FindObjectsOfType<Marovia::EmployeeUnlockView>())
    if (v->gameObject()->activeInHierarchy() && v->employeeId == 300103) hire = v;
  ASSERT_NE(hire, nullptr) << "no hire button for the cashier; views: "
                           << engine::FindObjectsOfType<Marovia::EmployeeUnlockView>(true).size();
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
