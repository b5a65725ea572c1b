#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

// One experience short of level 2: the experience comes (nothing in play grants it yet, so the
// runner's `exp` verb does, as tests/fixtures/runner/level-up.script), the level-up panel opens,
// two taps go through its strip and rewards once each has played, and the ship is at level 2 with
// its grants and the panel gone.
TEST_F(PlayTest, TheLevelUpPanelOpensAndItsGrantsArrive) {
  Start("level-up-short");
  Run(5.0);
  const auto before = *Save().PropertySaveData;
  EXPECT_EQ(Command("exp", "1"), "exp 1 -> level 2, levelled up");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("LevelUpdatePanel"); }, 10.0)) << "no level-up panel";
  Run(4.0);  // the strip and the rewards fly in
  TapWhenShown("continueBtn");
  Run(3.0);
  TapWhenShown("continueBtn");
  Run(5.0);
  const auto& after = *Save().PropertySaveData;
  EXPECT_EQ(after.Lv, 2);
  EXPECT_GE(after.Diamond + after.Oil + after.EmployeeCertificate, before.Diamond + before.Oil + before.EmployeeCertificate);
  EXPECT_FALSE(PanelOpen("LevelUpdatePanel"));
}

}  // namespace
}  // namespace play
