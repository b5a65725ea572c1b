// Parse steps of the general tables: ports, skins, sailing events, recruiting and port investments.
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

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
