// The README's list of the facility kinds a ship never has, against the bundled data: a kind
// (named by the game's building types or by a template under Building/Prefabs) without a row in
// BuildingConfig.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadCheckoutFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TrimName(const std::string& text) {
  const size_t from = text.find_first_not_of(" \n`");
  const size_t to = text.find_last_not_of(" \n`");
  return from == std::string::npos ? std::string() : text.substr(from, to - from + 1);
}

// The game's building types, name -> number.
std::map<std::string, int> BuildingTypes() {
  const std::string enums = ReadCheckoutFile(fs::path(MAROVIA_SOURCE_DIR) / "src/common/enums/GameEnums.h");
  const size_t from = enums.find("SYS_ENUM(BuildingType,");
  const std::string block = enums.substr(from, enums.find(')', from) - from);
  std::map<std::string, int> kinds;
  const std::regex entry(R"((\w+) = (-?\d+))");
  for (auto it = std::sregex_iterator(block.begin(), block.end(), entry); it != std::sregex_iterator(); ++it) {
    const int value = std::stoi((*it)[2]);
    if (value >= 0) kinds[(*it)[1]] = value;
  }
  return kinds;
}

std::set<std::string> KindsWithoutRows() {
  const fs::path assets = fs::path(MAROVIA_SOURCE_DIR) / "assets";
  const auto kinds = BuildingTypes();
  std::set<int> rows;
  for (const auto& row : nlohmann::json::parse(ReadCheckoutFile(assets / "resources/Config/BuildingConfig.json")))
    rows.insert(row.at("BType").get<int>());
  std::set<std::string> missing;
  // Facilities, rooms and services (1 to 899; the ship's parts above).
  for (const auto& [name, value] : kinds)
    if (value >= 1 && value <= 899 && !rows.count(value)) missing.insert(name);
  // A template is named after its kind, with a variant's suffix ("GuestRoomLv1_F"); one that names
  // no building type has no row either.
  for (const auto& file : fs::directory_iterator(assets / "addressables/Building/Prefabs")) {
    if (file.path().extension() != ".prefab") continue;
    const std::string stem = file.path().stem().string();
    std::string kind;
    for (const auto& [name, value] : kinds)
      if (stem.rfind(name, 0) == 0 && name.size() > kind.size()) kind = name;
    if (kind.empty()) missing.insert(stem);
    else if (!rows.count(kinds.at(kind))) missing.insert(kind);
  }
  return missing;
}

// The README's list: the names after "which a ship therefore never has:" up to the full stop.
std::set<std::string> ReadmeList(std::string& sentence) {
  std::string readme = ReadCheckoutFile(fs::path(MAROVIA_SOURCE_DIR) / "README.md");
  for (char& c : readme)
    if (c == '\n') c = ' ';
  const std::string marker = "which a ship therefore never has:";
  const size_t at = readme.find(marker);
  if (at == std::string::npos) return {};
  const size_t from = at + marker.size();
  sentence = readme.substr(from, readme.find('.', from) - from);
  std::set<std::string> names;
  std::istringstream parts(sentence);
  for (std::string part; std::getline(parts, part, ',');) {
    part = TrimName(part);
    if (part.rfind("and ", 0) == 0) part = TrimName(part.substr(4));
    if (!part.empty()) names.insert(part);
  }
  return names;
}

TEST(ReadmeTest, NamesEveryFacilityKindTheBundledTablesLack) {
  std::string sentence;
  const std::set<std::string> listed = ReadmeList(sentence);
  const std::set<std::string> missing = KindsWithoutRows();
  std::string expected;
  for (const std::string& name : missing) expected += (expected.empty() ? "" : ", ") + name;
  EXPECT_EQ(listed, missing) << "README lists:" << sentence << "\nthe bundled data lacks: " << expected;
}

}  // namespace
