#pragma once
// The visitor manager, reached through I(). Visitors come with the people subsystem; so far it
// takes its set-up from the ship body and its per-frame step, and has no visitors to recover.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "common/enums/GameEnums.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"

namespace engine {
class SkeletonDataAsset;
}

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class MaroviaBodyCtrl;
class Visitor;
class IPerson;
class Visitor;
struct VisitorConfig;
struct VisitorInfo;
class Visitor;
struct NewRoleInfo;

class VisitorManager {
 public:
  static VisitorManager& I() { return sys::Singleton<VisitorManager>::I(); }
  virtual ~VisitorManager();

  virtual void Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon);
  // Every person's update, with scaled seconds.
  virtual void OnUpdate(float deltaTime);
  virtual void RecoverAllVisitor();
  virtual void BeginCreateCacheVisitor();
  // A person joins the per-frame update once; removing an absent one does nothing.
  void ListenUpdate(IPerson* person);
  void RemoveUpdate(IPerson* person);
  bool IsListening(const IPerson* person) const;
  // The skeleton data of a role's look, loaded once and kept.
  engine::Ref<engine::SkeletonDataAsset> GetVisitorSkData(const VisitorConfig& vConfig);
  // The offline assistants' coins of the passengers and guest rooms after an absence; counted
  // until the passengers exist.
  virtual void CalcOfflineRevenue() { ++offlineRevenueCalcs; }
  int32_t offlineRevenueCalcs = 0;
  // The records of the passengers aboard (`AllVisitors`), in boarding order; the settlement
  // walks them.
  virtual std::vector<std::shared_ptr<VisitorInfo>> AllVisitorsList() const;
  // The recruits standing on the wharf, in the order they board; the ship walks them aboard.
  std::vector<engine::Ref<Visitor>> AtPortVisitorsList;
  // A visitor done with the scene goes back to the pool; until the pool exists it is hidden.
  virtual void Push(Visitor* visitor);
  // One normal visitor of a random normal role from the pool; null until the pool exists.
  virtual Visitor* ReplenishNormalVisitor() { return nullptr; }
  // Adds special visitors of the given roles; none are made until visitors exist, so the list of
  // what was added is empty.
  virtual std::shared_ptr<std::vector<std::shared_ptr<NewRoleInfo>>> ReplenishSpecialVisitorData(
      const std::vector<MaroviaCommon::RoleType>& roles, bool immediately, bool playFocus);

  // A display-only record for the port scenery's walkers: a role drawn uniformly from
  // `roleTypes`, its look and stay time from the visitor table; null for an empty list.
  std::shared_ptr<VisitorInfo> RandomCommonVisitor(int32_t vId, const std::vector<MaroviaCommon::RoleType>& roleTypes) const;

  // The visitors on the ship by id.
  sys::Dictionary<int32_t, engine::Ref<Visitor>> AllVisitors;

 protected:
  MaroviaBodyCtrl* body_ = nullptr;
  Vosk::ILifeScope* scope_ = nullptr;
  engine::Transform* tmpCon_ = nullptr;
  std::vector<IPerson*> _updatePersons;

 private:
  void Compact();
  int32_t _updating = 0;
};

}  // namespace Marovia
