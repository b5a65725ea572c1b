// Saves that an earlier version of the game wrote: the launch brings them up to the rules of this
// one where those versions kept a record out of step, and leaves a newer player's record alone.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "play/PlayWorld.h"
#include "runtime/json/JsonConvert.h"

namespace play {
namespace {

namespace fs = std::filesystem;

void WriteRecord(const fs::path& file, const sys::Json& record) { std::ofstream(file, std::ios::trunc) << record.dump(); }

// lower-hold: the engine room built, its fuel tank 30 with 30 in it. Before 1.2.2 the tank did not
// follow the engine room: a player who started then finds it sized by the engine room again (on
// the HUD and in the saved record); a player since 1.2.2 keeps the tank the save holds.
TEST_F(PlayTest, AnOldPlayersFuelTankIsSizedByTheEngineRoomAgain) {
  struct Case {
    const char* firstVersion;
    int32_t tank;  // after the launch
  };
  for (const Case& c : {Case{"1.0.0", 30}, Case{"1.2.1", 30}, Case{"1.2.2", 20}, Case{"1.3.0", 20}}) {
    SCOPED_TRACE(c.firstVersion);
    BeforeNextLaunch([&](const fs::path& saves) {
      sys::Json user = ReadJsonFile(saves / "UserDataPath.json");
      user["FirstVersion"] = c.firstVersion;
      WriteRecord(saves / "UserDataPath.json", user);
      sys::Json property = ReadJsonFile(saves / "PropertyPath.json");
      property["MaxOil"] = 20;
      property["Oil"] = 12;
      WriteRecord(saves / "PropertyPath.json", property);
    });
    Start("lower-hold");
    EXPECT_EQ(Save().PropertySaveData->MaxOil, c.tank);
    Run(kSettleSeconds);
    const std::string counter = TextOf("topCon/fuelOilBtn/oil");  // the fuel in it, then the tank
    EXPECT_EQ(counter.substr(counter.find('/') + 1), std::to_string(c.tank)) << counter;
    Restart();
    EXPECT_EQ(Save().PropertySaveData->MaxOil, c.tank) << "not kept in the save";
    EXPECT_EQ(ReadJsonFile(fs::path(DataDir()) / "SaveData" / "PropertyPath.json").value("MaxOil", -1), c.tank);
  }
}

}  // namespace
}  // namespace play
