/*
 * Supplies debug settings from an optional JSON file and derives a test building from them.
 * GetDebugParam reads the file, TestBType turns one of its values into a building kind, and
 * TestBId maps that kind to an id. The parsed file and the kind are kept in one shared DebugState,
 * so edits to the file after a successful read have no effect while that state lives.
 */
#include "ui/hud/common/Common.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "framework/startup/StartupSettings.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

// An empty optional means not read yet, which differs from a file that was read and gave no
// values.
struct DebugState {
  std::optional<std::map<std::string, std::string>> debugConfigDic;
  std::optional<MaroviaCommon::BuildingType> testBType;
};

std::map<std::string, std::string> ParseDebugFile(const std::string& path, const std::string& text) {
  std::map<std::string, std::string> values;
  auto root = sys::TryParseJson(text);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogWarning("Common: " + path + " is not a JSON object; no debug parameters are read");
    // The empty map is still stored by the caller, so a malformed file is parsed and warned about
    // once.
    return values;
  }
  std::vector<std::string> skipped;
  for (auto it = root.begin(); it != root.end(); ++it) {
    // A value must be a JSON string: "5" in quotes is kept, a bare 5 is skipped with a warning.
    if (it.value().is_string()) values[it.key()] = it.value().get<std::string>();
    else skipped.push_back(it.key());
  }
  // Members keep the file's order; the warnings come in key order.
  std::sort(skipped.begin(), skipped.end());
  for (const auto& key : skipped) engine::Debug::LogWarning("Common: " + path + ": " + key + " is not a text; skipped");
  return values;
}

}  // namespace

std::string Common::RATE_URL() { return StartupSettings::Current().rateUrl; }

std::string Common::GetDebugParam(const std::string& key, const std::string& defaultValue) {
  // Without the tester tools the default is returned before the file or the shared state is
  // touched.
  if (!StartupSettings::Current().testerTools) return defaultValue;
  auto& state = sys::Singleton<DebugState>::I();
  if (!state.debugConfigDic) {
    const std::filesystem::path dataDir(engine::Application::dataPath());
    // The file is looked for beside the data directory. A trailing slash leaves the path without a
    // filename, so one more step up is needed: both /a/Data and /a/Data/ give /a.
    auto parent = dataDir.has_filename() ? dataDir.parent_path() : dataDir.parent_path().parent_path();
    const std::string path = (parent / DebugConfigFileName).string();
    // A missing or unreadable file is not remembered, so the next call tries again.
    if (!engine::FileSystem::FileExists(path)) return defaultValue;
    auto text = engine::FileSystem::ReadAllText(path);
    if (!text) return defaultValue;
    state.debugConfigDic = ParseDebugFile(path, *text);
  }
  auto it = state.debugConfigDic->find(key);
  return it == state.debugConfigDic->end() ? defaultValue : it->second;
}

MaroviaCommon::BuildingType Common::TestBType() {
  auto& state = sys::Singleton<DebugState>::I();
  if (!state.testBType) {
    // The preset is the fallback for text that does not parse; it relies on the parser leaving the
    // variable alone when it fails.
    auto type = MaroviaCommon::BuildingType::Restaurant;
    const std::string text = GetDebugParam("DIYTestType", "1");
    if (!sys::TryParseEnum(text, type)) {
      engine::Debug::LogWarning("Common: DIYTestType \"" + text + "\" names no building kind; the restaurant is used");
    }
    // The fallback is stored too, so a bad value warns once and later calls return the same kind.
    state.testBType = type;
  }
  return *state.testBType;
}

int32_t Common::TestBId() {
  using B = MaroviaCommon::BuildingType;
  // The ids follow no formula from the enum, so each kind has its own case; Cinema, for example,
  // gives 102003.
  switch (TestBType()) {
    case B::FruitJuiceShop: return 102002;
    case B::Cinema: return 102003;
    case B::ClothingShop: return 102006;
    case B::Hydrotherapy: return 102007;
    case B::Gym: return 102008;
    case B::YLZX: return 102010;
    case B::Buffet: return 102011;
    case B::Pub: return 102009;
    case B::ServiceCenter: return 103006;
    case B::GiftStore: return 102005;
    case B::PetHouse: return 102004;
    case B::LH_WaterRoom: return 102012;
    case B::LH_PowerRoom: return 102013;
    case B::LH_DynamicRoom: return 101030;
    case B::OperaHouse: return 102014;
    case B::Arena: return 102015;
    case B::SaunaRoom: return 102016;
    case B::WestrnRestaurant: return 102017;
    case B::JewelryStore: return 102018;
    case B::ObservationDeck: return 200001;
    case B::GuestRoomLv1: return 101001;
    case B::GuestRoomLv2: return 101016;
    case B::PresidentialSuite: return 101031;
    case B::Toilet: return 103001;
    case B::InformationDesk: return 103004;
    case B::ServiceCenter_3F: return 103007;
    case B::Foredeck: return 200000;
    // The restaurant has no case of its own and lands here, as does any kind not listed, so a new
    // kind needs a case to get its own id.
    default: return 102001;
  }
}

}  // namespace Marovia
