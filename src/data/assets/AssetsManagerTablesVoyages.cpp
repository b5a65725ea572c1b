// Parse steps of the general tables: roles, ports, skins, sailing events and the collection books.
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

void AssetsManager::ParsePortData(const std::string& text) {
  constexpr const char* table = "PortData";
  _portDataDic.Clear();
  for (auto& row : ReadRows<PortData>(table, text)) {
    AddUnique(_portDataDic, row->Id, row, table, "_portDataDic");
  }
}

void AssetsManager::ParseMaroviaSkinConfig(const std::string& text) {
  constexpr const char* table = "MaroviaSkinConfig";
  _maroviaSkinConfigDic.Clear();
  MaroviaSkinConfigs.clear();
  for (auto& row : ReadRows<MaroviaSkinConfig>(table, text)) {
    if (!AddUnique(_maroviaSkinConfigDic, row->Id, row, table, "_maroviaSkinConfigDic")) continue;
    MaroviaSkinConfigs.push_back(row);
  }
}

void AssetsManager::ParseEventControl(const std::string& text) {
  constexpr const char* table = "EventControl";
  EventControlConfigDic.Clear();
  _eventControlDetailDic.Clear();
  EventDetailGroupDic.Clear();
  RoleFindGoodsEventIdDic.Clear();
  RoleFindGoodsEventIdConfig.Clear();
  for (auto& row : ReadRows<EventControlConfig>(table, text)) {
    if (!AddUnique(EventControlConfigDic, row->Group, row, table, "EventControlConfigDic")) continue;
    for (const auto& detail : row->Events) {
      if (!AddUnique(_eventControlDetailDic, detail.EventType, &detail, table, "_eventControlDetailDic")) continue;
      EventDetailGroupDic.Add(detail.EventType, row->Group);
    }
    if (row->Group != EventControlGroup::FindTreasure) continue;
    for (const auto& detail : row->Events) {
      if (!AddUnique(RoleFindGoodsEventIdConfig, detail.Id, &detail, table, "RoleFindGoodsEventIdConfig")) continue;
      if (detail.RoleTypes.empty()) {
        RoleFindGoodsEventIdDic[mc::RoleType::None].push_back(detail.Id);
      } else {
        for (mc::RoleType role : detail.RoleTypes) RoleFindGoodsEventIdDic[role].push_back(detail.Id);
      }
    }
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

void AssetsManager::ParseRecruitData(const std::string& text) {
  constexpr const char* table = "RecruitData";
  _recruitConfigDic.Clear();
  for (auto& row : ReadRows<RecruitConfig>(table, text)) {
    AddUnique(_recruitConfigDic, row->PoolID, row, table, "_recruitConfigDic");
  }
}

void AssetsManager::ParseAccumulatedSolicitation(const std::string& text) {
  constexpr const char* table = "AccumulatedSolicitation";
  _accumulatedSolicitations.clear();
  for (auto& row : ReadRows<AccumulatedSolicitation>(table, text)) _accumulatedSolicitations.push_back(row);
}

void AssetsManager::ParsePortInvestData(const std::string& text) {
  constexpr const char* table = "PortInvestData";
  PortInvestComfigs.Clear();
  for (auto& row : ReadRows<PortInvestComfig>(table, text)) {
    if (row->Id == PortType::None) continue;
    AddUnique(PortInvestComfigs, row->Id, row, table, "PortInvestComfigs");
  }
}

}  // namespace Marovia
