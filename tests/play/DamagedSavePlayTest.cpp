#include <filesystem>
#include <fstream>
#include <set>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/BuildingManager.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

// Between two runs the phone damages the save: a passenger's record names a role the game does
// not know, the list of buildings is emptied by a power cut, and a killed write left its
// temporary file. The next launch still plays: the other passengers and every building are back.
TEST_F(PlayTest, ADamagedSaveStillPlays) {
  Start("leisure-open");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  const std::set<int32_t> passengers = PassengerIds();
  const size_t buildings = Marovia::BuildingManager::I().GetAllBuildings(true).size();
  ASSERT_TRUE(passengers.count(3));
  const std::filesystem::path saves = std::filesystem::path(DataDir()) / "SaveData";
  std::ofstream(saves / "VisitorDataPath_3.json", std::ios::trunc) << R"({"Id":3,"RoleType":999999})";
  std::ofstream(saves / "BuildingListPath.json", std::ios::trunc);
  std::ofstream(saves / "PropertyPath.json.tmp-99999999-4") << R"({"Lv":)";
  AllowErrorLine("has the role 999999", "the record damaged above is reported as it is kept aside");

  Restart(1.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  std::set<int32_t> expected = passengers;
  expected.erase(3);
  EXPECT_EQ(PassengerIds(), expected);
  EXPECT_EQ(Marovia::BuildingManager::I().GetAllBuildings(true).size(), buildings);
  EXPECT_EQ(Save().PropertySaveData->Lv, 12);
  EXPECT_TRUE(std::filesystem::exists(saves / "VisitorDataPath_3.json.corrupt"));
  EXPECT_FALSE(std::filesystem::exists(saves / "PropertyPath.json.tmp-99999999-4"));
  Tend(60.0);
  EXPECT_GT(CoinsEarned(), 0.0);
}

}  // namespace
}  // namespace play
