#include "progression/collection/RoleCollectionManager.h"

#include "common/records/RewardRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

RoleCollectionManager::RoleCollectionManager() = default;
RoleCollectionManager::~RoleCollectionManager() = default;

std::shared_ptr<RoleCollectionSaveData> RoleCollectionManager::GetRoleCollectionDetail(MaroviaCommon::RoleType roleType) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->RoleCollectionListSaveData) return nullptr;
  const auto* record = save->RoleCollectionListSaveData->RoleDataDic.Find(roleType);
  return record ? *record : nullptr;
}

std::shared_ptr<AddRoleShredInfo> RoleCollectionManager::AddRoleShred(MaroviaCommon::RoleType roleType, int32_t value,
                                                                      MaroviaCommon::AddPropertyType, bool isAdd,
                                                                      MaroviaCommon::RoleType) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (isAdd && save && save->RoleCollectionListSaveData) {
    auto& roles = save->RoleCollectionListSaveData->RoleDataDic;
    if (!roles.ContainsKey(roleType)) roles.Add(roleType, std::make_shared<RoleCollectionSaveData>());
    roles.At(roleType)->Shred += value;
    save->SaveRoleCollectionData();
  }
  return std::make_shared<AddRoleShredInfo>();
}

// No four-star role is unlocked by shreds until the collection's unlock rows exist.
bool RoleCollectionManager::GetFourStarRoleTipState() { return false; }

bool RoleCollectionManager::IsRoleUnlocked(MaroviaCommon::RoleType roleType) {
  return GetRoleCollectionDetail(roleType) != nullptr;
}

void RoleCollectionManager::NewRoleCollection(MaroviaCommon::RoleType roleType) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->RoleCollectionListSaveData) return;
  auto& roles = save->RoleCollectionListSaveData->RoleDataDic;
  if (roles.ContainsKey(roleType)) return;
  roles.Add(roleType, std::make_shared<RoleCollectionSaveData>());
  save->SaveRoleCollectionData();
}

}  // namespace Marovia
