// Parse steps of the general tables: ports, skins, sailing events, recruiting and port investments.
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/ConfigTableReader.h"
#include "data/assets/GeneralTables.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

// Loads ports, ship skins, sailing events, recruiting and port investments. The event table is the
// involved one: from one set of rows it builds lookups by group, by event type, by event id and by
// visitor role, and some of them point into the rows held by the first. The other steps fill one
// dictionary or list, with the skins kept in both forms. Targets are cleared first, so a second
// parse starts afresh.
void AssetsManager::ParsePortData(const std::string& text) {
  constexpr const char* table = "PortData";
  Collections()._portDataDic.Clear();
  for (auto& row : ReadRows<PortData>(table, text)) {
    AddUnique(Collections()._portDataDic, row->Id, row, table, "_portDataDic");
  }
}

void AssetsManager::ParseMaroviaSkinConfig(const std::string& text) {
  constexpr const char* table = "MaroviaSkinConfig";
  Collections()._maroviaSkinConfigDic.Clear();
  Collections().MaroviaSkinConfigs.clear();
  for (auto& row : ReadRows<MaroviaSkinConfig>(table, text)) {
    // The list gets a skin only if its Id was accepted, so it has the same rows as the dictionary,
    // in table order.
    if (!AddUnique(Collections()._maroviaSkinConfigDic, row->Id, row, table, "_maroviaSkinConfigDic")) continue;
    Collections().MaroviaSkinConfigs.push_back(row);
  }
}

void AssetsManager::ParseEventControl(const std::string& text) {
  constexpr const char* table = "EventControl";
  Collections().EventControlConfigDic.Clear();
  Collections()._eventControlDetailDic.Clear();
  Collections().EventDetailGroupDic.Clear();
  Collections().RoleFindGoodsEventIdDic.Clear();
  Collections().RoleFindGoodsEventIdConfig.Clear();
  for (auto& row : ReadRows<EventControlConfig>(table, text)) {
    // The details below are stored as pointers into this row, which stays alive because the
    // dictionary holds it. A refused row must therefore be skipped, or the pointers would outlive
    // it.
    if (!AddUnique(Collections().EventControlConfigDic, row->Group, row, table, "EventControlConfigDic")) continue;
    for (const auto& detail : row->Events) {
      if (!AddUnique(Collections()._eventControlDetailDic, detail.EventType, &detail, table, "_eventControlDetailDic")) continue;
      // Needs no check: the type was new to the detail dictionary, and both were cleared together.
      Collections().EventDetailGroupDic.Add(detail.EventType, row->Group);
    }
    if (row->Group != EventControlGroup::FindTreasure) continue;
    // A loop of its own, since the key is now the event Id: an event turned down above for a
    // repeated type can still be found here.
    for (const auto& detail : row->Events) {
      if (!AddUnique(Collections().RoleFindGoodsEventIdConfig, detail.Id, &detail, table, "RoleFindGoodsEventIdConfig")) continue;
      if (detail.RoleTypes.empty()) {
        // An event without roles is filed under None. One with two roles has its Id in the lists
        // of both, and not under None.
        Collections().RoleFindGoodsEventIdDic[mc::RoleType::None].push_back(detail.Id);
      } else {
        for (mc::RoleType role : detail.RoleTypes) Collections().RoleFindGoodsEventIdDic[role].push_back(detail.Id);
      }
    }
  }
}

void AssetsManager::ParseRecruitData(const std::string& text) {
  constexpr const char* table = "RecruitData";
  General()._recruitConfigDic.Clear();
  for (auto& row : ReadRows<RecruitConfig>(table, text)) {
    AddUnique(General()._recruitConfigDic, row->PoolID, row, table, "_recruitConfigDic");
  }
}

void AssetsManager::ParseAccumulatedSolicitation(const std::string& text) {
  constexpr const char* table = "AccumulatedSolicitation";
  General()._accumulatedSolicitations.clear();
  // Shares the rows in table order, without a key.
  for (auto& row : ReadRows<AccumulatedSolicitation>(table, text)) General()._accumulatedSolicitations.push_back(row);
}

void AssetsManager::ParsePortInvestData(const std::string& text) {
  constexpr const char* table = "PortInvestData";
  General().PortInvestComfigs.Clear();
  for (auto& row : ReadRows<PortInvestComfig>(table, text)) {
    // The row for no port is left out, so a lookup with None finds nothing.
    if (row->Id == PortType::None) continue;
    AddUnique(General().PortInvestComfigs, row->Id, row, table, "PortInvestComfigs");
  }
}

}  // namespace Marovia
