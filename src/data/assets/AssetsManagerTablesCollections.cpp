// Parse steps of the general tables: the collection books (roles, events, ports, articles, progress).
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/ConfigTableReader.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

// Builds the collection books of roles, events, ports, articles and progress. The dictionary by Id
// comes first in a step, and its answer decides whether the row also enters the lists and
// secondary dictionaries derived from it, so these never name a row the main one refused. The
// progress table is the exception: it has no unique key and groups its rows by BType. Targets are
// cleared first, so parsing again does not pile up entries.
void AssetsManager::ParseRoleCollectionData(const std::string& text) {
  constexpr const char* table = "RoleCollectionData";
  Collections()._roleCollectionConfigDic.Clear();
  Collections()._roleCollectionList.clear();
  Collections()._fourStarRoleCollectionList.clear();
  Collections()._roleAppearInPortDic.Clear();
  for (auto& row : ReadRows<RoleCollectionConfig>(table, text)) {
    // Must come before the pushes below: they check nothing themselves, and a repeated Id would
    // otherwise appear twice in the lists.
    if (!AddUnique(Collections()._roleCollectionConfigDic, row->Id, row, table, "_roleCollectionConfigDic")) continue;
    Collections()._roleCollectionList.push_back(row->Id);
    // A row of Level 4 enters both lists, and one of Level 3 only the general list. Both go under
    // their port.
    if (row->Level == 4) Collections()._fourStarRoleCollectionList.push_back(row->Id);
    Collections()._roleAppearInPortDic[row->Port].push_back(row->Id);
  }
}

void AssetsManager::ParseEventCollectionData(const std::string& text) {
  constexpr const char* table = "EventCollectionData";
  Collections()._eventCollectionConfigDic.Clear();
  Collections()._eventTypeCollectionConfigDic.Clear();
  for (auto& row : ReadRows<EventCollectionConfig>(table, text)) {
    if (!AddUnique(Collections()._eventCollectionConfigDic, row->Id, row, table, "_eventCollectionConfigDic")) continue;
    // The result is not used: an event whose type is already taken stays reachable by its Id, just
    // not by its type.
    AddUnique(Collections()._eventTypeCollectionConfigDic, row->EventType, row, table, "_eventTypeCollectionConfigDic");
  }
}

void AssetsManager::ParsePortCollectionData(const std::string& text) {
  constexpr const char* table = "PortCollectionData";
  Collections()._portCollectionConfigDic.Clear();
  for (auto& row : ReadRows<PortCollectionConfig>(table, text)) {
    AddUnique(Collections()._portCollectionConfigDic, row->Id, row, table, "_portCollectionConfigDic");
  }
}

void AssetsManager::ParseArticleCollectionData(const std::string& text) {
  constexpr const char* table = "ArticleCollectionData";
  Collections().FindGoodsCollectionConfigDic.Clear();
  for (auto& row : ReadRows<FindGoodsCollectionConfig>(table, text)) {
    AddUnique(Collections().FindGoodsCollectionConfigDic, row->Id, row, table, "FindGoodsCollectionConfigDic");
  }
}

void AssetsManager::ParseIconcollectionprogress(const std::string& text) {
  constexpr const char* table = "Iconcollectionprogress";
  Collections().CollectProgressDictionary.Clear();
  for (auto& row : ReadRows<IconcollectionprogressItem>(table, text)) {
    // Several rows per BType are expected, so they are appended in table order without a check for
    // repeats.
    Collections().CollectProgressDictionary[row->BType].push_back(row);
  }
}

}  // namespace Marovia
