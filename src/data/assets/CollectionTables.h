#pragma once
// The containers the collection tables are read into: roles, decorations, ports, skins, sailing
// events and the collection books (the assets manager's table sources fill them). A plain base of
// GeneralTables with its own out-of-line constructor and destructor (CollectionTables.cpp), like
// GeneralTables itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/CollectionConfigRecords.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct CollectionTables {
  CollectionTables();
  ~CollectionTables();
  CollectionTables(const CollectionTables&) = delete;
  CollectionTables& operator=(const CollectionTables&) = delete;

  ConfigDic<MaroviaCommon::RoleType, RoleCollectionConfig> _roleCollectionConfigDic;
  std::vector<MaroviaCommon::RoleType> _roleCollectionList;
  std::vector<MaroviaCommon::RoleType> _fourStarRoleCollectionList;
  sys::Dictionary<PortType, std::vector<MaroviaCommon::RoleType>> _roleAppearInPortDic;
  sys::Dictionary<MaroviaCommon::BuildingType, ConfigDic<std::string, DIYItemInfo>> _diyItemInfoDic;
  ConfigDic<PortType, PortData> _portDataDic;
  ConfigDic<MaroviaCommon::MaroviaSkinType, MaroviaSkinConfig> _maroviaSkinConfigDic;
  ConfigList<MaroviaSkinConfig> MaroviaSkinConfigs;
  // Sailing events.
  ConfigDic<EventControlGroup, EventControlConfig> EventControlConfigDic;
  sys::Dictionary<SailingEventType, const EventControlDetail*> _eventControlDetailDic;
  sys::Dictionary<SailingEventType, EventControlGroup> EventDetailGroupDic;
  sys::Dictionary<MaroviaCommon::RoleType, std::vector<int32_t>> RoleFindGoodsEventIdDic;
  sys::Dictionary<int32_t, const EventControlDetail*> RoleFindGoodsEventIdConfig;
  sys::Dictionary<int32_t, std::vector<Marovia::FloorUnlockHintItemInfo>> FloorUnlockHintItemInfo;
  ConfigDic<int32_t, EventCollectionConfig> _eventCollectionConfigDic;
  ConfigDic<SailingEventType, EventCollectionConfig> _eventTypeCollectionConfigDic;
  ConfigDic<PortType, PortCollectionConfig> _portCollectionConfigDic;
  ConfigDic<int32_t, FindGoodsCollectionConfig> FindGoodsCollectionConfigDic;
  sys::Dictionary<IllustratedType, ConfigList<IconcollectionprogressItem>> CollectProgressDictionary;
};

}  // namespace Marovia
