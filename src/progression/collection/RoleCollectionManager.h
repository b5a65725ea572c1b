#pragma once
// Visitor-role collection.
#include <memory>

#include "common/enums/GameEnums.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

struct AddRoleShredInfo;
struct RoleCollectionSaveData;

using Vosk::PendingExecutor;

class RoleCollectionManager : public PendingExecutor {
  SYS_TYPE(RoleCollectionManager, "Marovia.RoleCollectionManager", PendingExecutor)
  RoleCollectionManager();
  ~RoleCollectionManager() override;
 public:
  // The role's saved collection record, or null.
  virtual std::shared_ptr<RoleCollectionSaveData> GetRoleCollectionDetail(MaroviaCommon::RoleType roleType);
  // Adds shreds to the role's record (the save model saves it) and describes the gain; no reward
  // is shown until the collection exists.
  virtual std::shared_ptr<AddRoleShredInfo> AddRoleShred(MaroviaCommon::RoleType roleType, int32_t value,
                                                         MaroviaCommon::AddPropertyType addType, bool isAdd,
                                                         MaroviaCommon::RoleType sourceRole);
  // The role has its entry in the collection.
  virtual bool IsRoleUnlocked(MaroviaCommon::RoleType roleType);
  // Creates the entry of a newly met role (saved); an existing entry stays.
  virtual void NewRoleCollection(MaroviaCommon::RoleType roleType);
  // A locked four-star role has enough shreds to be unlocked.
  virtual bool GetFourStarRoleTipState();
};

}  // namespace Marovia
