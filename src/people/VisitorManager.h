#pragma once
// The visitor manager, reached through I(). Visitors come with the people subsystem; so far it
// takes its set-up from the ship body and its per-frame step, and has no visitors to recover.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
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
struct VisitorInfo;
class Visitor;
class IPerson;
struct VisitorConfig;

class VisitorManager {
 public:
  static VisitorManager& I() { return sys::Singleton<VisitorManager>::I(); }
  virtual ~VisitorManager();

  virtual void Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon);
  // Every person's update, with scaled seconds.
  virtual void OnUpdate(float deltaTime);
  virtual void RecoverAllVisitor();
  virtual void BeginCreateCacheVisitor();
  // The offline assistants' coins of the passengers and guest rooms after an absence; counted
  // until the passengers exist.
  virtual void CalcOfflineRevenue() { ++offlineRevenueCalcs; }
  int32_t offlineRevenueCalcs = 0;
  // The records of the passengers aboard (`AllVisitors`), in boarding order; the settlement
  // walks them.
  virtual std::vector<std::shared_ptr<VisitorInfo>> AllVisitorsList() const;

  // The visitors on the ship by id.
  sys::Dictionary<int32_t, engine::Ref<Visitor>> AllVisitors;
  // A person joins the per-frame update once; removing an absent one does nothing.
  void ListenUpdate(IPerson* person);
  void RemoveUpdate(IPerson* person);
  bool IsListening(const IPerson* person) const;
  // The skeleton data of a role's look, loaded once and kept.
  engine::Ref<engine::SkeletonDataAsset> GetVisitorSkData(const VisitorConfig& vConfig);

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
