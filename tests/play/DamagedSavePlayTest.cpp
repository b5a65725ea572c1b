#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/BuildingManager.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

// Between two runs the phone damages the save: a passenger's record names a role the game does
// not know, the list of buildings is emptied by a power cut, and a killed write left its
// temporary file. The next launch still plays: the other passengers and every building are back,
// and the passenger whose role is unknown boards again once the role is known.
TEST_F(PlayTest, ADamagedSaveStillPlays) {
  Start("leisure-open");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  const std::set<int32_t> passengers = PassengerIds();
  const size_t buildings = Marovia::BuildingManager::I().GetAllBuildings(true).size();
  ASSERT_TRUE(passengers.count(3));
  const std::filesystem::path saves = std::filesystem::path(DataDir()) / "SaveData";
  Restart(1.0);  // everything written
  std::string record;
  {
    std::ifstream in(saves / "VisitorDataPath_3.json");
    std::getline(in, record, '\0');
  }
  const size_t role = record.find("\"RoleType\":");
  ASSERT_NE(role, std::string::npos) << record;
  const size_t roleEnd = record.find_first_of(",}", role);
  std::string unknown = record;
  unknown.replace(role, roleEnd - role, "\"RoleType\":999999");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel");
  std::ofstream(saves / "VisitorDataPath_3.json", std::ios::trunc) << unknown;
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
  EXPECT_FALSE(std::filesystem::exists(saves / "VisitorDataPath_3.json.corrupt")) << "parked, not put aside";
  EXPECT_FALSE(std::filesystem::exists(saves / "PropertyPath.json.tmp-99999999-4"));
  Tend(60.0);
  EXPECT_GT(CoinsEarned(), 0.0);

  // A later version knows the role again (here: the record names its role again): it boards.
  Restart(1.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel");
  EXPECT_FALSE(PassengerIds().count(3)) << "still parked while the role is unknown";
  std::ofstream(saves / "VisitorDataPath_3.json", std::ios::trunc) << record;
  Restart(1.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel");
  EXPECT_TRUE(PassengerIds().count(3)) << "the parked passenger did not come back";
}

}  // namespace
}  // namespace play
