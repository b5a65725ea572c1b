/*
 * Cross-checks an asset bundle by parsing its files straight from disk and collecting a line of
 * text for each mismatch, so one bad table does not stop the checks that follow. BundleHoles
 * builds a Checker, whose Run calls the checks in turn and returns the collected lines. The checks
 * share tables and atlases that are parsed on first request and then kept, plus the language keys,
 * which have to be read before any text is looked up. Small helpers read fields leniently: a
 * missing or mistyped field becomes a default rather than an exception.
 */
#include "data/config/BundleHoles.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "common/enums/GameEnums.h"
#include "common/i18n/LanguageTextAsset.h"
#include "data/assets/AssetsManager.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonConvert.h"
#include "ui/building/DiyEmpItem.h"

namespace cfgtest {
namespace {

namespace fs = std::filesystem;
namespace mc = MaroviaCommon;
using sys::Json;

// A file that cannot be opened gives an empty string, so callers notice it only when parsing
// fails. Binary mode keeps the bytes as they are on disk, which the language reader depends on.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// For messages only: strings come out without the quotes that dump() would add, and anything that
// is neither integer nor string is printed as JSON.
std::string Num(const Json& v) {
  if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

std::string NumOf(const Json& row, const char* field) {
  const auto it = row.find(field);
  return it != row.end() ? Num(*it) : std::string("?");
}

// Returns 0 for a missing or non-numeric field, so callers cannot tell that from a stored 0. The
// id checks use this and treat 0 as "names nothing". A fraction is truncated, 5.7 to 5.
int64_t Int(const Json& row, const char* field) {
  const auto it = row.find(field);
  return it != row.end() && it->is_number() ? it->get<int64_t>() : 0;
}

std::string Str(const Json& row, const char* field) {
  const auto it = row.find(field);
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const Json& Rows(const Json& table, const char* field) {
  // The function returns a reference, so the empty fallback must outlive the call; a local array
  // would dangle. The result is otherwise a part of `table` and lives only as long as it does.
  static const Json none = Json::array();
  const auto it = table.find(field);
  return it != table.end() && it->is_array() ? *it : none;
}

// Holds the state of one pass over the bundle. Run appends to holes_ and nothing clears it, so a
// second Run on the same object would add its lines to the first ones.
class Checker {
 public:
  Checker(const fs::path& assets, const fs::path& saves) : assets_(assets), saves_(saves) {}

  std::vector<std::string> Run() {
    // Must come before Texts: Text loops over the languages in texts_, and with none loaded it
    // would report nothing at all.
    ReadLanguages();
    Upgrades();
    TablesWithRows();
    Ids();
    Texts();
    Sprites();
    Prices();
    Chapters();
    Seasons();
    OptionButtons();
    FixtureRotations();
    return holes_;
  }

 private:
  void Hole(const std::string& file, const std::string& row, const std::string& what) {
    holes_.push_back(file + ": " + row + ": " + what);
  }

  // A table as the game reads it: the general tables from the addressables, four from the
  // built-in resources.
  const Json& Table(const std::string& name) {
    // The returned reference stays valid while further tables are loaded, because inserting into a
    // std::map does not move its elements. Chapters relies on this, holding one table while it
    // asks for another.
    auto it = tables_.find(name);
    if (it != tables_.end()) return it->second;
    static const std::set<std::string> builtIn = {"BuildingConfig", "BuildingOrderConfig", "VisitorConfig",
                                                  "EmployeeUpgrade"};
    // For example, VisitorConfig is read from resources/Config/VisitorConfig.json and TaskData
    // from addressables/MaroviaCore/Config/TaskData.json.
    const fs::path path = builtIn.count(name) ? assets_ / "resources" / "Config" / (name + ".json")
                                              : assets_ / "addressables" / "MaroviaCore" / "Config" / (name + ".json");
    Json value = sys::TryParseJson(ReadText(path));
    if (!value.is_array()) {
      Hole(name + ".json", "the table", "not a readable list of rows");
      // An unreadable table is kept as an empty list, so later checks loop over nothing and the
      // hole is not repeated at each request. TablesWithRows still adds its own "no rows" line for
      // the tables it lists.
      value = Json::array();
    }
    return tables_.emplace(name, std::move(value)).first->second;
  }

  bool Addressable(const std::string& address) const { return fs::is_regular_file(assets_ / "addressables" / address); }

  // The sprite names of an atlas, empty when the atlas is not bundled (reported once).
  const std::set<std::string>* Atlas(const std::string& address, const std::string& askedBy) {
    // The result is stored under the address even when the atlas is missing, so the hole names
    // only the first asker; later askers get a null pointer and no new line.
    auto it = atlases_.find(address);
    if (it == atlases_.end()) {
      const Json value = sys::TryParseJson(ReadText(assets_ / "addressables" / address));
      std::set<std::string> names;
      bool bundled = value.is_object();
      for (const Json& s : Rows(value, "sprites")) names.insert(Str(s, "name"));
      it = atlases_.emplace(address, bundled ? std::optional(names) : std::nullopt).first;
      if (!bundled) Hole(address, askedBy, "atlas not bundled");
    }
    return it->second ? &*it->second : nullptr;
  }

  // Stays silent when the atlas itself is missing, since Atlas has already reported that. An empty
  // sprite name is not skipped: it is looked up like any other.
  void Sprite(const std::string& address, const std::string& sprite, const std::string& askedBy) {
    if (const auto* names = Atlas(address, askedBy); names && !names->count(sprite))
      Hole(address, askedBy, "no sprite " + sprite);
  }

  void ReadLanguages() {
    const fs::path folder = assets_ / "addressables" / "StagioI18n";
    for (const char* language : {"English", "ChineseSimplified"}) {
      StagioSDK::TextMap map;
      const std::string bytes = ReadText(folder / language);
      try {
        StagioSDK::LanguageTextAsset::Reader(bytes, map);
      } catch (const std::exception& e) {
        Hole(std::string("StagioI18n/") + language, "the table", e.what());
      }
      // The entry is created even if the reader threw. A language that could not be read therefore
      // still takes part in Text, and each key it lacks is reported for it.
      std::set<std::string>& keys = texts_[language];
      for (const auto& [key, text] : map)
        if (text && !text->empty()) keys.insert(key);
    }
  }

  // Adds a line per language that lacks the key, so one key can give two holes. An empty key means
  // the field names no text and is passed over.
  void Text(const std::string& file, const std::string& row, const std::string& key) {
    if (key.empty()) return;
    for (const auto& [language, keys] : texts_)
      if (!keys.count(key)) Hole(file, row, "no " + language + " text for " + key);
  }

  // Every kind reaches its last level through the decoration-unlock steps: entry i is level i + 2.
  void Upgrades() {
    std::map<int64_t, size_t> last;
    for (const Json& b : Table("BuildingConfig")) {
      size_t& n = last[Int(b, "BType")];
      // Several buildings can share a kind, so the one with the most levels sets how far the
      // kind's steps must reach.
      n = std::max(n, Rows(b, "LvInfos").size());
    }
    std::map<int64_t, size_t> steps;
    for (const Json& u : Table("BuildingUpgradeConfig")) steps[Int(u, "BType")] = Rows(u, "Upgrade").size();
    for (const auto& [type, levels] : last) {
      const size_t have = steps.count(type) ? steps[type] : 0;
      // Level 1 needs no step, so `have` steps reach level have + 1 and the first one missing
      // leads to have + 2. With 5 levels and 2 steps, levels 4 and 5 are reported; with 5 levels
      // and 4 steps, the loop does not run.
      for (size_t lv = have + 2; lv <= levels; ++lv)
        Hole("BuildingUpgradeConfig.json", "BType " + std::to_string(type),
             "no step to level " + std::to_string(lv) + " of " + std::to_string(levels));
    }
  }

  // Tables a player's progress reads that may not be empty.
  void TablesWithRows() {
    for (const char* name : {"OfflineLvUp", "OfflineRevenue", "TaskData", "TaskDailyData", "ChapteReward", "LevelExpConfig",
                             "PortData", "GiftConfig", "PiggyBankConfig", "SelectableConfig", "EndlessConfig", "PassSeason"})
      if (Table(name).empty()) Hole(std::string(name) + ".json", "the table", "no rows");
  }

  // Gathers the id sets first, then checks the rows that refer to them. A table that could not be
  // read leaves its set empty, so every nonzero reference to it is reported as well.
  void Ids() {
    std::set<int64_t> roles, buildings, ports, missions, chapters, skins;
    for (const Json& r : Table("VisitorConfig")) roles.insert(Int(r, "RoleType"));
    for (const Json& r : Table("BuildingConfig")) buildings.insert(Int(r, "Id"));
    for (const Json& r : Table("PortData")) ports.insert(Int(r, "Id"));
    for (const Json& r : Table("TaskData")) missions.insert(Int(r, "Id"));
    for (const Json& r : Table("ChapteReward")) chapters.insert(Int(r, "ChapteID"));
    for (const Json& r : Table("MaroviaSkinConfig")) skins.insert(Int(r, "Id"));
    auto need = [this](const std::set<int64_t>& ids, int64_t id, const std::string& file, const std::string& row,
                       const char* what) {
      // Id 0, which Int also gives for an absent field, means the row refers to nothing and
      // passes.
      if (id != 0 && !ids.count(id)) Hole(file, row, "no " + std::string(what) + " row " + std::to_string(id));
    };
    // The roles the game brings aboard by name: the helicopter's rich passenger, the old captain.
    for (mc::RoleType role : {mc::RoleType::Tuhao, mc::RoleType::Laochuanzhang})
      need(roles, static_cast<int64_t>(role), "VisitorConfig.json", "RoleType " + sys::EnumToString(role), "visitor");
    for (const Json& r : Table("RoleCollectionData")) {
      const std::string row = "Id " + NumOf(r, "Id");
      need(roles, Int(r, "Id"), "RoleCollectionData.json", row, "visitor");
      need(ports, Int(r, "Port"), "RoleCollectionData.json", row, "port");
    }
    for (const Json& g : Table("ActivityCarouselConfig"))
      for (const Json& a : Rows(g, "Activities"))
        need(roles, Int(a, "Roleid"), "ActivityCarouselConfig.json", "activity " + NumOf(a, "Id"), "visitor");
    for (const char* file : {"TaskData", "TaskDailyData"})
      for (const Json& r : Table(file)) {
        const std::string row = "Id " + NumOf(r, "Id");
        need(roles, Int(r, "Roleid"), std::string(file) + ".json", row, "visitor");
        need(buildings, Int(r, "BId"), std::string(file) + ".json", row, "building");
      }
    for (const Json& r : Table("TaskData")) {
      const std::string row = "Id " + NumOf(r, "Id");
      need(missions, Int(r, "FrontId"), "TaskData.json", row, "mission");
      // A PostId entry that is not a number becomes 0 and is passed over like an absent reference.
      for (const Json& post : Rows(r, "PostId")) need(missions, post.is_number() ? post.get<int64_t>() : 0, "TaskData.json", row, "mission");
      // Does not go through `need`, because a mission must have a chapter: a ChapterId of 0 is not
      // excused here.
      if (!chapters.count(Int(r, "ChapterId"))) Hole("TaskData.json", row, "no chapter row " + NumOf(r, "ChapterId"));
    }
    for (const Json& r : Table("EmployeeConfig")) need(buildings, Int(r, "BId"), "EmployeeConfig.json", "BId " + NumOf(r, "BId"), "building");
    for (const Json& r : Table("BuildingOrderConfig"))
      need(buildings, Int(r, "Id"), "BuildingOrderConfig.json", "Id " + NumOf(r, "Id"), "building");
    for (const Json& r : Table("PortInvestData")) need(ports, Int(r, "Id"), "PortInvestData.json", "Id " + NumOf(r, "Id"), "port");
    for (const Json& r : Table("JigsawPuzzleEventConfig"))
      need(ports, Int(r, "PortId"), "JigsawPuzzleEventConfig.json", "Id " + NumOf(r, "Id"), "port");
    constexpr int64_t skinGoods = 99;
    for (const Json& r : Table("GiftConfig"))
      for (const Json& i : Rows(r, "Infos"))
        if (Int(i, "GoodsType") == skinGoods) need(skins, Int(i, "GoodsId"), "GiftConfig.json", "Id " + Str(r, "Id"), "skin");
  }

  // Text keys: the fields of the tables that name a text, and the labels of the templates.
  void Texts() {
    // Fields that isKeyField would accept by their "Name" ending but whose values are not text
    // keys; SkName, for one, is used in Sprites to build a skeleton path.
    static const std::set<std::string> notTexts = {"SkName", "TextureName", "ChinaIosName", "TxtDayName"};
    auto isKeyField = [](const std::string& field) {
      auto ends = [&](const char* s) {
        const std::string suffix(s);
        return field.size() >= suffix.size() && field.compare(field.size() - suffix.size(), suffix.size(), suffix) == 0;
      };
      // The match is case-sensitive and goes by ending or by whole name: "NameKey" is accepted
      // through "Key", while "Texture" is not accepted.
      return ends("Name") || ends("Key") || field == "Des" || field == "Bdes" || field == "EventText" || field == "Descr" ||
             field == "Title" || field == "DesText" || field == "OptionText";
    };
    const fs::path configs[] = {assets_ / "addressables" / "MaroviaCore" / "Config", assets_ / "resources" / "Config"};
    for (const fs::path& folder : configs) {
      // directory_iterator throws on a missing folder, so a bundle without one of the two is
      // passed over here.
      if (!fs::is_directory(folder)) continue;
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = entry.path().filename().string();
        // Settings files are objects; only the tables' rows name texts.
        const Json table = sys::TryParseJson(ReadText(entry.path()));
        if (!table.is_array()) continue;
        for (size_t i = 0; i < table.size(); ++i) {
          // The position in the file counted from 1, not the row's Id, since this walk covers
          // tables of different shapes.
          const std::string row = "row " + std::to_string(i + 1);
          // A lambda cannot call itself by name, so it receives itself as `self`. It descends
          // through arrays and objects, which also reaches keys in nested lists such as Infos.
          const auto walk = [&](const auto& self, const Json& node) -> void {
            if (node.is_array()) {
              for (const Json& item : node) self(self, item);
              return;
            }
            if (!node.is_object()) return;
            for (const auto& [field, value] : node.items()) {
              if (value.is_string() && isKeyField(field) && !notTexts.count(field)) {
                const std::string text = value.template get<std::string>();
                // A list of keys ("a|b") names each of them.
                size_t start = 0;
                // With "a_1|b_2" the first bar is at 3, giving "a_1" and start 4; no bar follows,
                // so the end is clamped to the size 7, giving "b_2" and start 8, which ends the
                // loop. Without the clamp, npos + 1 would wrap to 0 and the loop would never end.
                while (start <= text.size()) {
                  const size_t bar = std::min(text.find('|', start), text.size());
                  const std::string key = text.substr(start, bar - start);
                  // These fields may also hold plain wording, so only values shaped like a key are
                  // looked up.
                  if (LooksLikeKey(key)) Text(file, row, key);
                  start = bar + 1;
                }
              } else {
                self(self, value);
              }
            }
          };
          walk(walk, table[i]);
        }
      }
    }
    const fs::path root = assets_ / "addressables";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".prefab") continue;
      const std::string file = entry.path().lexically_relative(root).generic_string();
      // Builds the path of names down the template for the message: a root "Panel" with a child
      // "Title" is reported as "/Panel/Title". The key of a Localization component is looked up
      // without the shape test, as it is known to be a key.
      const auto walk = [&](const auto& self, const Json& node, const std::string& where) -> void {
        if (!node.is_object()) return;
        const std::string here = where + "/" + Str(node, "name");
        for (const Json& c : Rows(node, "components"))
          if (Str(c, "type") == "Localization") Text(file, here, Str(c, "key"));
        for (const Json& child : Rows(node, "children")) self(self, child, here);
      };
      walk(walk, sys::TryParseJson(ReadText(entry.path())), "");
    }
  }

  // Accepts a leading letter, at least one underscore, and otherwise only letters and digits:
  // "Gift_01" passes, "Miami" and "1_a" do not. The casts to unsigned char are needed because the
  // ctype functions are undefined for negative values, which bytes of non-ASCII text can be.
  static bool LooksLikeKey(const std::string& s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0])) || s.find('_') == std::string::npos) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  }

  // Sprites and atlases the game asks for by name.
  void Sprites() {
    using Marovia::AssetsManager;
    for (const Json& r : Table("VisitorConfig")) {
      const std::string row = "RoleType " + NumOf(r, "RoleType");
      const auto role = static_cast<mc::RoleType>(Int(r, "RoleType"));
      Sprite(AssetsManager::CoreAtlasAddress("RolePaintingAtlas"), Str(r, "RoleIcon"), "VisitorConfig.json " + row);
      Sprite(AssetsManager::CoreAtlasAddress("VisitorPopHead"), Str(r, "HeadIcon"), "VisitorConfig.json " + row);
      const std::string skeleton = AssetsManager::VisitorSkDataPath(role, Str(r, "SkName"));
      if (!Addressable(skeleton)) Hole("VisitorConfig.json", row, "no skeleton " + skeleton);
    }
    // A building kind's decoration atlas is loaded whenever its panel opens on it.
    std::set<int64_t> kinds;
    // Collected into a set so that each kind's atlas is asked for once, however many buildings the
    // kind has.
    for (const Json& b : Table("BuildingConfig")) kinds.insert(Int(b, "BType"));
    for (int64_t kind : kinds) {
      const std::string address = AssetsManager::GetAtlasPath(static_cast<mc::BuildingType>(kind));
      // Called only for its side effect of reporting a missing atlas; the sprite names are not
      // needed. An empty address is taken as a kind without an atlas.
      if (!address.empty()) Atlas(address, "BuildingConfig.json BType " + std::to_string(kind));
    }
    for (const Json& item : Table("DIYItemConfig")) {
      const std::string address = AssetsManager::GetAtlasPath(static_cast<mc::BuildingType>(Int(item, "BType")));
      for (const Json& d : Rows(item, "Details"))
        if (!address.empty()) Sprite(address, Str(d, "Texture"), "DIYItemConfig.json " + Str(item, "ID"));
    }
    const std::string diyUI = AssetsManager::CoreAtlasAddress(AssetsManager::DiyUIName);
    Sprite(diyUI, Marovia::DiyEmpItem::EmptyBg, "the building panel's empty staff seat");
    for (const Json& r : Table("OfflineLvUp")) {
      const std::string row = "AssistantId " + NumOf(r, "AssistantId");
      const std::string name = Str(r, "NameKey");
      Sprite(AssetsManager::CoreAtlasAddress("OfflineAtlas"), name, "OfflineLvUp.json " + row);
      // The same NameKey value serves as sprite name, folder and file name, so the skeleton is
      // looked for at name/name.asset below the spine path.
      const std::string skeleton = std::string(AssetsManager::OfflineSpinePath) + name + "/" + name + ".asset";
      if (!Addressable(skeleton)) Hole("OfflineLvUp.json", row, "no skeleton " + skeleton);
    }
  }

  // A product bought through the store is registered at its `ChinaIosPrice`.
  void Prices() {
    constexpr int64_t inApp = 2;
    auto check = [this](const char* file, const Json& r, const std::string& row) {
      if (Int(r, "CostType") != inApp) return;
      // A missing or non-numeric price reads as 0 and so fails both tests below; one row can give
      // two holes.
      const auto price = [&](const char* field) {
        const auto it = r.find(field);
        return it != r.end() && it->is_number() ? it->get<double>() : 0.0;
      };
      // The store price has to be at least 1: 0.99 is reported and 1.0 is accepted. The plain
      // price only has to be above zero.
      if (price("ChinaIosPrice") < 1.0) Hole(std::string(file) + ".json", row, "a paid row without its store price (ChinaIosPrice)");
      if (price("Price") <= 0.0) Hole(std::string(file) + ".json", row, "a paid row without its price (Price)");
    };
    for (const char* file : {"GiftConfig", "PiggyBankConfig"})
      for (const Json& r : Table(file)) check(file, r, "Id " + Str(r, "Id"));
    for (const char* file : {"SelectableConfig", "EndlessConfig", "PassConfig"})
      for (const Json& r : Table(file)) check(file, r, "Id " + NumOf(r, "Id"));
    for (const Json& r : Table("OfflineLvUp")) check("OfflineLvUp", r, "AssistantId " + NumOf(r, "AssistantId"));
    constexpr int64_t diamonds = 1;
    // Only goods of the diamond type are checked, though other rows of this table may carry a
    // CostType too.
    for (const Json& r : Table("GoodsConfig"))
      if (Int(r, "GoodsType") == diamonds) check("GoodsConfig", r, "id " + Str(r, "id"));
  }

  // The mission panel shows the last chapter, holding no mission, once no chapter is open.
  void Chapters() {
    const Json& chapters = Table("ChapteReward");
    if (chapters.empty()) return;
    // "Last" means the last row in file order, not the highest id, so this check expects the rows
    // to be in ascending order.
    const int64_t last = Int(chapters.back(), "ChapteID");
    for (const Json& r : Table("TaskData"))
      if (Int(r, "ChapterId") >= last) {
        Hole("ChapteReward.json", "ChapteID " + std::to_string(last), "not the empty last chapter (mission " + NumOf(r, "Id") + " is in it)");
        return;
      }
  }

  // Each season ends as the next begins: no day falls between two seasons.
  void Seasons() {
    constexpr int64_t day = 86'400;
    for (const Json& type : Table("PassSeason")) {
      const Json& seasons = Rows(type, "Infos");
      // Writing i + 1 < size rather than i < size - 1 matters for an empty list, where the
      // unsigned subtraction would wrap. The final season has no successor and is not compared.
      for (size_t i = 0; i + 1 < seasons.size(); ++i) {
        const Json& s = seasons[i];
        // `begin` is in seconds and the three lengths are in days. A season beginning at 0 with 2
        // + 26 + 2 days ends at 30 * 86,400 = 2,592,000; a next begin of 2,678,400 then leaves a
        // gap of 1 day.
        const int64_t end = Int(s, "begin") + (Int(s, "AdvanceDays") + Int(s, "ContinueDays") + Int(s, "EndDays")) * day;
        const int64_t next = Int(seasons[i + 1], "begin");
        // The match must be exact to the second, and an overlap is reported as well as a gap. The
        // gap is printed in whole days, so one shorter than a day shows as 0.
        if (end != next)
          Hole("PassSeason.json", "Type " + NumOf(type, "Type") + " SeasonId " + NumOf(s, "SeasonId"),
               end < next ? "ends " + std::to_string((next - end) / day) + " day(s) before the next season"
                          : "runs into the next season");
      }
    }
  }

  // The sailing-star option pop-up holds a button per option of its longest tier.
  void OptionButtons() {
    const std::string address = "MaroviaCore/UIPanelsSync/Gift/SailingStarGiftPanel.prefab";
    const Json panel = sys::TryParseJson(ReadText(assets_ / "addressables" / address));
    // Walks down the template by name, one step per pass. The pointers refer into `panel`, which
    // therefore has to stay alive until the buttons are counted.
    const Json* node = &panel;
    for (const char* step : {"goodsTranAnima", "goodsTrans"}) {
      const Json* next = nullptr;
      for (const Json& child : Rows(*node, "children"))
        if (Str(child, "name") == step) next = &child;
      // A template that is missing or unreadable has no children either, so it ends here with the
      // same message.
      if (!next) {
        Hole(address, "goodsTranAnima/goodsTrans", "not in the template");
        return;
      }
      node = next;
    }
    const size_t buttons = Rows(*node, "children").size();
    for (const Json& r : Table("SelectableConfig")) {
      const Json& infos = Rows(r, "Infos");
      // An entry counts as an option unless its Recruit is the boolean true; a missing or
      // non-boolean Recruit still counts. Spare buttons are no hole, only too few are.
      const auto options = static_cast<size_t>(std::count_if(infos.begin(), infos.end(), [](const Json& s) {
        const auto it = s.find("Recruit");
        return it == s.end() || !it->is_boolean() || !it->get<bool>();
      }));
      if (options > buttons)
        Hole(address, "goodsTranAnima/goodsTrans",
             std::to_string(buttons) + " option buttons for the " + std::to_string(options) + " options of SelectableConfig Id " + NumOf(r, "Id"));
    }
  }

  // A rotation record names, for each group, the activity at its index in that group's table row.
  void FixtureRotations() {
    // Activity ids per group, kept in table order because a save's ActivityIndex is a position in
    // this list.
    std::map<int64_t, std::vector<int64_t>> groups;
    for (const Json& g : Table("ActivityCarouselConfig"))
      for (const Json& a : Rows(g, "Activities")) groups[Int(g, "GroupId")].push_back(Int(a, "Id"));
    // Without a saves folder there is nothing to compare, and the check ends without a hole.
    if (!fs::is_directory(saves_)) return;
    std::vector<fs::path> files;
    for (const auto& save : fs::directory_iterator(saves_)) {
      const fs::path file = save.path() / "SaveData" / "ActivityCarouselSaveDataPath.json";
      if (fs::is_regular_file(file)) files.push_back(file);
    }
    // Directory iteration has no guaranteed order; sorting keeps the report the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      // Going up two folders from the file gives the save's own folder name, which tells the
      // fixtures apart in the report.
      const std::string name = file.parent_path().parent_path().filename().string() + "/ActivityCarouselSaveDataPath.json";
      const Json record = sys::TryParseJson(ReadText(file));
      const auto dic = record.is_object() ? record.find("GroupDic") : record.end();
      // A record that is unreadable or has no GroupDic object is passed over without a hole.
      if (!record.is_object() || dic == record.end() || !dic->is_object()) continue;
      for (const auto& [key, group] : dic->items()) {
        const int64_t id = Int(group, "GroupId");
        const int64_t index = Int(group, "ActivityIndex");
        const int64_t activity = Int(group, "ActivityId");
        const auto row = groups.find(id);
        const std::string where = "group " + key;
        if (row == groups.end()) {
          Hole(name, where, "no group row " + std::to_string(id) + " in ActivityCarouselConfig.json");
        } else if (index < 0 || index >= static_cast<int64_t>(row->second.size())) {
          Hole(name, where, "ActivityIndex " + std::to_string(index) + " past the group's activities");
        } else if (row->second[static_cast<size_t>(index)] != activity) {
          Hole(name, where,
               "ActivityIndex " + std::to_string(index) + " is activity " + std::to_string(row->second[static_cast<size_t>(index)]) +
                   ", not ActivityId " + std::to_string(activity));
        }
      }
    }
  }

  fs::path assets_;
  fs::path saves_;
  std::map<std::string, Json> tables_;
  // Keyed by address. An empty optional records an atlas that was looked for and not found, unlike
  // an empty set, which is a bundled atlas without sprites.
  std::map<std::string, std::optional<std::set<std::string>>> atlases_;
  // Per language, the keys that have a non-empty text.
  std::map<std::string, std::set<std::string>> texts_;
  std::vector<std::string> holes_;
};

}  // namespace

// Each call starts with a new Checker and reads the files again, so changes on disk between two
// calls are seen. An empty result means that no check reported a hole.
std::vector<std::string> BundleHoles(const std::filesystem::path& assets, const std::filesystem::path& saves) {
  return Checker(assets, saves).Run();
}

}  // namespace cfgtest
