#pragma once
// Special visitor roles collected by shreds: the grants of every reward source, the universal
// shreds, the role page of the collection book, its red marks and the HUD's four-star tip.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"
#include "framework/scope/AbstractRoles.h"
#include "progression/collection/CollectionDetail.h"

namespace Marovia {

struct AddRoleShredInfo;
struct RoleCollectionConfig;
struct RoleCollectionSaveData;
class MaroviaSaveModel;
class AssetsManager;

class RoleCollectionManager : public Vosk::AbstractExecutor {
  SYS_TYPE(RoleCollectionManager, "Marovia.RoleCollectionManager", Vosk::AbstractExecutor)
 public:
  using RoleType = MaroviaCommon::RoleType;
  using DetailList = std::vector<std::shared_ptr<RoleCollectionDetail>>;

  RoleCollectionManager();
  ~RoleCollectionManager() override;
  void OnInit() override;
  using AbstractExecutor::InvokeReturn;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return std::any(); }

  // Grants (addShred) or previews shreds of a role, or universal shreds for `None`. A locked role
  // takes shreds up to its need; the grant that completes it brings a visitor of the role aboard
  // and returns the role; the rest, and every shred of an owned role, turn universal.
  virtual std::shared_ptr<AddRoleShredInfo> AddRoleShred(RoleType roleType, int32_t value,
                                                         MaroviaCommon::AddPropertyType addPropertyType, bool addShred,
                                                         RoleType sourceRole);
  // The role is among the recruiting record's unlocked roles.
  virtual bool IsRoleUnlocked(RoleType tempType);
  int32_t UnlockNum() const;
  int32_t UniversalShredNum() const;
  // Unchecked: the caller makes sure enough are owned.
  void ReduceUniversalShred(int32_t value);
  int32_t GetRoleFragmentNum(RoleType roleType);
  void ClearRoleFragment(RoleType roleType);
  // A fresh entry of the role page; null (logged) for a role without a collection row.
  virtual std::shared_ptr<RoleCollectionDetail> GetRoleCollectionDetail(RoleType roleType);
  // The role page, sorted: pending rewards, locked four-star roles, other unlocked, other locked.
  // The same list is refilled on every call.
  const DetailList& RoleCollectionDetails();
  // A role was just unlocked: its red mark, the book's tip and panel, the analytics.
  virtual void NewRoleCollection(RoleType roleType);
  bool GetIsHasRedMarkById(RoleType temType);
  // Acknowledges the role unless its one-time reward still waits.
  void ClearRedMarkById(RoleType roleType);
  // A locked four-star role has all its shreds.
  virtual bool GetFourStarRoleTipState();
  bool IsEventIdUnlocked(RoleType roleType, int32_t eId);
  // Bound to a tester button of the book; grants nothing.
  void TestAddRole() {}

 private:
  std::shared_ptr<RoleCollectionSaveData> GetRoleData(RoleType roleType);
  const RoleCollectionConfig* Row(RoleType roleType) const;
  MaroviaSaveModel* Save() const;
  AssetsManager* Assets() const;
  void SaveShreds() const;
  void RefreshEntranceTip() const;
  void SendCollectTip() const;
  void Gained(MaroviaCommon::PropertyType type, MaroviaCommon::AddPropertyType reason, int32_t value,
              const std::string& eventId) const;

  std::shared_ptr<DetailList> details_;
};

}  // namespace Marovia
