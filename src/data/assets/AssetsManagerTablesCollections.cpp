// Parse steps of the general tables: the collection books (roles, events, ports, articles, progress).
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

void AssetsManager::ParseRoleCollectionData(const std::string& text) {
  constexpr const char* table = "RoleCollectionData";
  _roleCollectionConfigDic.Clear();
  _roleCollectionList.clear();
  _fourStarRoleCollectionList.clear();
  _roleAppearInPortDic.Clear();
  for (auto& row : ReadRows<RoleCollectionConfig>(table, text)) {
    if (!AddUnique(_roleCollectionConfigDic, row->Id, row, table, "_roleCollectionConfigDic")) continue;
    _roleCollectionList.push_back(row->Id);
    if (row->Level == 4) _fourStarRoleCollectionList.push_back(row->Id);
    _roleAppearInPortDic[row->Port].push_back(row->Id);
  }
}

void AssetsManager::ParseEventCollectionData(const std::string& text) {
  constexpr const char* table = "EventCollectionData";
  _eventCollectionConfigDic.Clear();
  _eventTypeCollectionConfigDic.Clear();
  for (auto& row : ReadRows<EventCollectionConfig>(table, text)) {
    if (!AddUnique(_eventCollectionConfigDic, row->Id, row, table, "_eventCollectionConfigDic")) continue;
    AddUnique(_eventTypeCollectionConfigDic, row->EventType, row, table, "_eventTypeCollectionConfigDic");
  }
}

void AssetsManager::ParsePortCollectionData(const std::string& text) {
  constexpr const char* table = "PortCollectionData";
  _portCollectionConfigDic.Clear();
  for (auto& row : ReadRows<PortCollectionConfig>(table, text)) {
    AddUnique(_portCollectionConfigDic, row->Id, row, table, "_portCollectionConfigDic");
  }
}

void AssetsManager::ParseArticleCollectionData(const std::string& text) {
  constexpr const char* table = "ArticleCollectionData";
  FindGoodsCollectionConfigDic.Clear();
  for (auto& row : ReadRows<FindGoodsCollectionConfig>(table, text)) {
    AddUnique(FindGoodsCollectionConfigDic, row->Id, row, table, "FindGoodsCollectionConfigDic");
  }
}

void AssetsManager::ParseIconcollectionprogress(const std::string& text) {
  constexpr const char* table = "Iconcollectionprogress";
  CollectProgressDictionary.Clear();
  for (auto& row : ReadRows<IconcollectionprogressItem>(table, text)) {
    CollectProgressDictionary[row->BType].push_back(row);
  }
}

}  // namespace Marovia
