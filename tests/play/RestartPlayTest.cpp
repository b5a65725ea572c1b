#include <map>
#include <set>

#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

struct Snapshot {
  std::string coins;
  int32_t diamonds = 0, fuel = 0, level = 0;
  std::map<int32_t, int32_t> buildingLevels;  // id -> level
  std::set<int32_t> passengers;
};

class RestartPlay : public PlayTest {
 protected:
  Snapshot Take() {
    Snapshot s;
    const auto& p = *Save().PropertySaveData;
    s.coins = p.Coin.ToString();
    s.diamonds = p.Diamond;
    s.fuel = p.Oil;
    s.level = p.Lv;
    for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(true))
      if (b->Data) s.buildingLevels[b->Data->Id] = b->Data->Level;
    s.passengers = PassengerIds();
    return s;
  }
};

// The player leaves the game for the home screen and the system ends it; launched again on the
// same folder, the ship comes back as it was left.
TEST_F(RestartPlay, ComesBackWithTheSameCurrenciesBuildingsAndPassengers) {
  Start("restaurant-open");
  Tend(60.0);
  const Snapshot before = Take();
  Restart(1.0);
  const Snapshot after = Take();
  EXPECT_EQ(after.coins, before.coins);
  EXPECT_EQ(after.diamonds, before.diamonds);
  EXPECT_EQ(after.fuel, before.fuel);
  EXPECT_EQ(after.level, before.level);
  EXPECT_EQ(after.buildingLevels, before.buildingLevels);
  EXPECT_EQ(after.passengers, before.passengers);
  Tend(20.0);
}

}  // namespace
}  // namespace play
