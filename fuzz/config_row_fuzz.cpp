// One configuration row of every table kind: the general tables and the four built-in ones.
// Input: a byte choosing the table, then the row's text, read as the table "[" + row + "]" by
// that table's parse step. A row that does not fit is reported by the table's name and skipped;
// nothing may leave the parse step.
#include <exception>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "data/assets/AssetsManager.h"

namespace {

using Marovia::AssetsManager;

struct Table {
  std::string name;
  void (AssetsManager::*builtIn)(const std::string&) = nullptr;  // null: a general table
};

const std::vector<Table>& Tables() {
  static const std::vector<Table> tables = [] {
    std::vector<Table> out;
    for (const auto& name : AssetsManager::GeneralTableNames()) out.push_back({name});
    out.push_back({"BuildingConfig", &AssetsManager::ParseBuildingConfig});
    out.push_back({"BuildingOrderConfig", &AssetsManager::ParseBuildingOrderConfig});
    out.push_back({"VisitorConfig", &AssetsManager::ParseVisitorConfig});
    out.push_back({"EmployeeUpgrade", &AssetsManager::ParseEmployeeUpgradeConfig});
    return out;
  }();
  return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const Table& table = Tables()[data[0] % Tables().size()];
  const std::string text = "[" + std::string(fuzzsupport::AsText(data + 1, size - 1)) + "]";
  fuzzsupport::ResetWorld();
  AssetsManager manager;
  try {
    if (table.builtIn) {
      (manager.*table.builtIn)(text);
    } else {
      fuzzsupport::Check(manager.ParseTable(table.name, text), "a general table has no parse step", table.name);
    }
  } catch (const std::exception& e) {
    fuzzsupport::Fail("a table row escaped its table's parse step", table.name + ": " + e.what());
  }
  return 0;
}
