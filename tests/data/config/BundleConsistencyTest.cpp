// The bundled data as a whole: the real bundle has no hole, and a copy of it damaged in one place
// reports that place (file, row, what is missing).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/i18n/LanguageTextAsset.h"
#include "data/config/BundleHoles.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace cfgtest {
namespace {

namespace fs = std::filesystem;
using sys::Json;

// Binary mode keeps the bytes as they are, which the language tables need. A file that cannot be
// opened reads as an empty string.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file; the folder must already exist.
void Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Parses, edits in place and writes back. The layout of the file may change, but only the edit
// changes its data.
void EditJson(const fs::path& path, const std::function<void(Json&)>& edit) {
  Json value = sys::ParseJson(Read(path));
  edit(value);
  Write(path, value.dump(1));
}

// Returns a reference into the tree, so a change to the result changes the document being edited.
// Only direct children are searched, and a missing name throws, so a damage cannot quietly do
// nothing.
Json& Named(Json& node, const std::string& name) {
  for (Json& child : node["children"])
    if (child.value("name", std::string()) == name) return child;
  throw std::runtime_error("no child " + name);
}

// Removes each row whose field equals the key. A row without the field compares as null and stays;
// if no row matches, the list is unchanged.
void EraseRow(Json& rows, const char* field, const Json& key) {
  auto& list = rows.get_ref<Json::array_t&>();
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Json& r) { return r.value(field, Json()) == key; }), list.end());
}

// Rewrites one language table without `key`.
void DropText(const fs::path& table, const std::string& key) {
  // The table is not JSON, so it is decoded into a map and encoded again entry by entry, leaving
  // out the one key.
  const std::string bytes = Read(table);
  StagioSDK::TextMap map;
  StagioSDK::LanguageTextAsset::Reader(bytes, map);
  StagioSDK::LanguageTextWriter writer;
  for (const auto& [k, text] : map)
    if (k != key) writer.Add(k, text);
  const auto& out = writer.Bytes();
  Write(table, std::string(out.begin(), out.end()));
}

// One way to break the bundle. `apply` gets the roots of the copied assets and saves, and `hole`
// names the case in a failure message.
struct Damage {
  const char* hole;
  std::function<void(const fs::path& assets, const fs::path& saves)> apply;
  const char* reported;  // a fragment of the new line
};

// Relative on purpose: each damage puts the root of its copy in front.
const fs::path Config = fs::path("addressables") / "MaroviaCore" / "Config";
const fs::path Atlases = fs::path("addressables") / "MaroviaCore" / "Core" / "Textures" / "Atlas";

// Built once, on first use. Each entry is applied to a fresh copy, so their order does not matter
// and none may count on another's change.
const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"a kind one step short of its last level",
       [](const fs::path& a, const fs::path&) {
         EditJson(a / Config / "BuildingUpgradeConfig.json", [](Json& rows) {
           for (Json& r : rows)
             if (r["BType"] == 14) r["Upgrade"].erase(r["Upgrade"].size() - 1);
         });
       },
       "BuildingUpgradeConfig.json: BType 14: no step to level 10 of 10"},
      {"an offline assistant table without rows",
       [](const fs::path& a, const fs::path&) { Write(a / Config / "OfflineLvUp.json", "[]"); },
       "OfflineLvUp.json: the table: no rows"},
      {"the rich passenger without a visitor row",
       [](const fs::path& a, const fs::path&) {
         EditJson(a / "resources" / "Config" / "VisitorConfig.json", [](Json& rows) { EraseRow(rows, "RoleType", 400041); });
       },
       "VisitorConfig.json: RoleType Tuhao: no visitor row 400041"},
      {"a mission naming a building without a row",
       [](const fs::path& a, const fs::path&) {
         // Changes the first row only; the Id in the expected line is that row's, so it has to
         // follow if the table's first row changes.
         EditJson(a / Config / "TaskData.json", [](Json& rows) { rows[0]["BId"] = 102099; });
       },
       "TaskData.json: Id 900001: no building row 102099"},
      {"a port without its English name",
       [](const fs::path& a, const fs::path&) { DropText(a / "addressables" / "StagioI18n" / "English", "PortName_500005"); },
       "no English text for PortName_500005"},
      {"a visitor without its head sprite",
       [](const fs::path& a, const fs::path&) {
         EditJson(a / Atlases / "VisitorPopHead.spriteatlas", [](Json& atlas) { EraseRow(atlas["sprites"], "name", "img_pop_head_400041"); });
       },
       "no sprite img_pop_head_400041"},
      {"a kind's decoration atlas not bundled",
       [](const fs::path& a, const fs::path&) { fs::remove(a / "addressables" / "Building" / "DiyItem" / "Atlas" / "DIY_Pub.spriteatlas"); },
       "DIY_Pub.spriteatlas: BuildingConfig.json BType 9: atlas not bundled"},
      {"the staff card's empty seat not in the decoration UI atlas",
       [](const fs::path& a, const fs::path&) {
         EditJson(a / Atlases / "DiyUI.spriteatlas",
                  [](Json& atlas) { EraseRow(atlas["sprites"], "name", "bg_building_staff_head_empty_employee"); });
       },
       "no sprite bg_building_staff_head_empty_employee"},
      {"a paid pack registered at no price",
       [](const fs::path& a, const fs::path&) {
         // One price field set to zero is enough for the pack to be reported.
         EditJson(a / Config / "GiftConfig.json", [](Json& rows) {
           for (Json& r : rows)
             if (r["Id"] == "dawn_pack_a") r["ChinaIosPrice"] = 0.0;
         });
       },
       "GiftConfig.json: Id dawn_pack_a: a paid row without its store price"},
      {"missions in the last chapter",
       [](const fs::path& a, const fs::path&) {
         // Dropping the final chapter makes the one before it the last, and that one has missions.
         EditJson(a / Config / "ChapteReward.json", [](Json& rows) { rows.erase(rows.size() - 1); });
       },
       "not the empty last chapter"},
      {"a level-pass season a day short of the next",
       [](const fs::path& a, const fs::path&) {
         // Taking one day off the season's length leaves a gap of exactly one day before the next,
         // which is the number in the expected line.
         EditJson(a / Config / "PassSeason.json", [](Json& rows) {
           for (Json& r : rows)
             if (r["Type"] == 16) r["Infos"][0]["ContinueDays"] = r["Infos"][0]["ContinueDays"].get<int>() - 1;
         });
       },
       "PassSeason.json: Type 16 SeasonId 1: ends 1 day(s) before the next season"},
      {"a tier with more options than the pop-up has buttons",
       [](const fs::path& a, const fs::path&) {
         // The buttons are the children of a nested node, so the path is walked by name; removing
         // one leaves too few for the tier's 5 options.
         EditJson(a / "addressables" / "MaroviaCore" / "UIPanelsSync" / "Gift" / "SailingStarGiftPanel.prefab", [](Json& panel) {
           Json& options = Named(Named(panel, "goodsTranAnima"), "goodsTrans")["children"];
           options.erase(options.size() - 1);
         });
       },
       "option buttons for the 5 options of SelectableConfig Id 3"},
      {"a fixture rotation naming another index's activity",
       [](const fs::path&, const fs::path& s) {
         // Damages the saves, not the assets. Index 0 belongs to activity 4 while the record still
         // says ActivityId 5, so the two disagree.
         EditJson(s / "two-activities" / "SaveData" / "ActivityCarouselSaveDataPath.json",
                  [](Json& record) { record["GroupDic"]["2"]["ActivityIndex"] = 0; });
       },
       "two-activities/ActivityCarouselSaveDataPath.json: group 2: ActivityIndex 0 is activity 4, not ActivityId 5"},
  };
  return damages;
}

class BundleConsistencyTest : public testsupport::WorldTest {};

// On a failure the message lists the holes themselves, so the place to mend can be read from the
// test output.
TEST_F(BundleConsistencyTest, TheBundleHasNoHoles) {
  const auto holes = BundleHoles(testsupport::BundledAssetsDir(), Fixture("saves"));
  EXPECT_TRUE(holes.empty()) << ::testing::PrintToString(holes);
}

// Shows that the check can fail: for each damage it compares a damaged copy with the undamaged
// data.
TEST_F(BundleConsistencyTest, EachKindOfHoleIsReported) {
  const fs::path bundle = TempDir() / "assets";
  const fs::path saves = TempDir() / "saves";
  // Lines reported before any damage are set aside, so a hole that was already there cannot pass
  // for the one just made.
  const auto before = BundleHoles(testsupport::BundledAssetsDir(), Fixture("saves"));
  const std::set<std::string> known(before.begin(), before.end());
  for (const Damage& d : Damages()) {
    SCOPED_TRACE(d.hole);
    // Both copies are thrown away first. Otherwise the damages would pile up, and fs::copy, which
    // is not told to overwrite, would fail on the files already there.
    fs::remove_all(bundle);
    fs::remove_all(saves);
    fs::copy(testsupport::BundledAssetsDir(), bundle, fs::copy_options::recursive);
    fs::copy(Fixture("saves"), saves, fs::copy_options::recursive);
    d.apply(bundle, saves);
    std::vector<std::string> found;
    for (const std::string& h : BundleHoles(bundle, saves))
      if (!known.count(h)) found.push_back(h);
    // One new line containing the fragment is enough; a damage may cause further lines, and those
    // are only printed when the expected one is absent.
    const bool reported =
        std::any_of(found.begin(), found.end(), [&](const std::string& h) { return h.find(d.reported) != std::string::npos; });
    EXPECT_TRUE(reported) << "new lines: " << ::testing::PrintToString(found);
  }
}

}  // namespace
}  // namespace cfgtest
