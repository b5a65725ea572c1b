// Every fixture save is one the game could have written: it holds no more ordinary passengers than
// the ship has places (as the game counts them once it has recovered the save's rooms), and a
// save at port after an arrival holds only those the arrival keeps aboard (residents, guests
// still staying, guests an activity shows, roles that never leave); and every building it lists
// stands in the launched game (one on a floor the level has not opened is never built).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "data/records/BuildingRecords.h"
#include "game/state/MaroviaManager.h"
#include "play/PlayWorld.h"
#include "runtime/json/JsonConvert.h"

namespace play {
namespace {

namespace fs = std::filesystem;

struct Role {
  bool special = false;
  bool permanent = false;  // a stay of -1: never goes ashore
};

std::map<int64_t, Role> Roles() {
  std::map<int64_t, Role> roles;
  const sys::Json rows = ReadJsonFile(fs::path(testsupport::BundledAssetsDir()) / "resources/Config/VisitorConfig.json");
  for (const sys::Json& row : rows)
    roles[row.value("RoleType", int64_t{0})] = {row.value("IsSpecial", false), row.value("Duration", 0) == -1};
  return roles;
}

struct SavedPassengers {
  int ordinary = 0;
  std::vector<int64_t> leaversAtPort;  // ids an arrival would have sent ashore
  bool arrived = false;                // at port after at least one arrival
};

SavedPassengers ReadPassengers(const fs::path& data, const std::map<int64_t, Role>& roles) {
  SavedPassengers out;
  const sys::Json sailing = ReadJsonFile(data / "SailingPath.json");
  out.arrived = sailing.is_object() && sailing.value("IsAtWharf", false) && sailing.value("ArrivePortCount", 0) > 0;
  const sys::Json soliciting = ReadJsonFile(data / "SolicitingSaveDataDataPath.json");
  std::set<int64_t> kept;
  if (soliciting.is_object()) {
    if (auto it = soliciting.find("ResidentVisitorDic"); it != soliciting.end() && it->is_object())
      for (const auto& [room, id] : it->items())
        if (id.is_number_integer()) kept.insert(id.get<int64_t>());
    if (auto it = soliciting.find("StayVisitorDic"); it != soliciting.end() && it->is_object())
      for (const auto& [room, ids] : it->items())
        for (const sys::Json& id : ids)
          if (id.is_number_integer()) kept.insert(id.get<int64_t>());
  }
  const sys::Json ids = ReadJsonFile(data / "VisitorIdDataPath.json");
  if (!ids.is_object() || !ids.contains("AllIds")) return out;
  for (const sys::Json& idJson : ids["AllIds"]) {
    const int64_t id = idJson.get<int64_t>();
    const sys::Json v = ReadJsonFile(data / ("VisitorDataPath_" + std::to_string(id) + ".json"));
    if (!v.is_object()) continue;
    const auto role = roles.find(v.value("RoleType", int64_t{0}));
    const Role r = role == roles.end() ? Role{} : role->second;
    if (!r.special) ++out.ordinary;
    const bool stays = kept.count(id) || r.permanent || v.value("ActivityShowMark", false);
    if (out.arrived && !stays) out.leaversAtPort.push_back(id);
  }
  return out;
}

std::set<int64_t> ListedBuildings(const fs::path& data) {
  std::set<int64_t> ids;
  const sys::Json list = ReadJsonFile(data / "BuildingListPath.json");
  if (!list.is_object() || !list.contains("AllBuildingDic")) return ids;
  for (const auto& [kind, listed] : list["AllBuildingDic"].items())
    for (const sys::Json& id : listed)
      if (id.is_number_integer()) ids.insert(id.get<int64_t>());
  return ids;
}

std::set<int64_t> BuiltBuildings() {
  std::set<int64_t> ids;
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(true))
    if (b->Data) ids.insert(b->Data->Id);
  return ids;
}

TEST_F(PlayTest, EveryFixtureSaveHoldsThePassengersItsShipCouldCarry) {
  const auto roles = Roles();
  ASSERT_FALSE(roles.empty());
  std::vector<std::string> saves;
  for (const auto& e : fs::directory_iterator(Fixture("saves")))
    if (fs::is_regular_file(e.path() / "SaveData" / "VisitorIdDataPath.json")) saves.push_back(e.path().filename().string());
  std::sort(saves.begin(), saves.end());
  ASSERT_FALSE(saves.empty());
  for (const std::string& save : saves) {
    SCOPED_TRACE(save);
    const SavedPassengers saved = ReadPassengers(Fixture("saves/" + save) / "SaveData", roles);
    const std::set<int64_t> listed = ListedBuildings(Fixture("saves/" + save) / "SaveData");
    EXPECT_EQ(saved.leaversAtPort, std::vector<int64_t>{}) << "passengers the arrival would have sent ashore";
    Start(save);
    if (HasFatalFailure()) return;
    EXPECT_LE(saved.ordinary, Marovia::MaroviaManager::I().GetTotalCapacity()) << "more ordinary passengers than places";
    std::set<int64_t> unbuilt;
    const std::set<int64_t> built = BuiltBuildings();
    std::set_difference(listed.begin(), listed.end(), built.begin(), built.end(), std::inserter(unbuilt, unbuilt.end()));
    EXPECT_EQ(unbuilt, std::set<int64_t>{}) << "listed buildings the game does not build";
  }
}

}  // namespace
}  // namespace play
