// The exerciser's check after a kill (rule 6) set against what the game really does over one: the
// relaunched game must hold what the save on disk held, as the game itself moves it on while away.
#include <gtest/gtest.h>

#include <string>

#include "Monkey.h"
#include "data/records/BuildingRecords.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

constexpr int32_t kToilet = 103001;

const Marovia::BuildingSaveData* Toilet() {
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(true))
    if (b->Data && b->Data->Id == kToilet) return b->Data.get();
  return nullptr;
}

// An upgrade under way at the kill ends while the game is away: the building comes back a level
// up, which is the save moved on, not a save lost.
TEST_F(PlayTest, AnUpgradeThatEndsWhileTheGameIsAwayIsTheSaveMovedOnAfterAKill) {
  Start("voyage-ready");
  ASSERT_NE(Toilet(), nullptr);
  const int32_t level = Toilet()->Level;
  Command("building", std::to_string(kToilet));
  TapWhenShown("BuildOrUpLevelView/buildingBtn");
  ASSERT_TRUE(RunUntil([] { return Toilet() && Toilet()->IsUpgrading(); }, 5.0)) << "no upgrade started";
  Run(5.0);
  const runner::SavedState flushed = runner::FlushedState(DataDir(), 600.0);
  ASSERT_TRUE(flushed.valid);
  ASSERT_EQ(flushed.buildings.at(kToilet), level) << "the record on disk holds the level the upgrade starts from";
  Restart(600.0, false);
  ASSERT_NE(Toilet(), nullptr);
  EXPECT_EQ(Toilet()->Level, level + 1) << "the upgrade ended while the game was away";
  EXPECT_EQ(runner::StateDifferences(flushed, runner::LiveState()), "");
}

}  // namespace
}  // namespace play
