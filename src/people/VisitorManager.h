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

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class MaroviaBodyCtrl;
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
  // Adds special visitors of the given roles; none are made until visitors exist, so the list of
  // what was added is empty.
  virtual std::shared_ptr<std::vector<std::shared_ptr<NewRoleInfo>>> ReplenishSpecialVisitorData(
      const std::vector<MaroviaCommon::RoleType>& roles, bool immediately, bool playFocus);

  // The visitors on the ship by id.
  sys::Dictionary<int32_t, engine::Ref<Visitor>> AllVisitors;

 protected:
  MaroviaBodyCtrl* body_ = nullptr;
  Vosk::ILifeScope* scope_ = nullptr;
  engine::Transform* tmpCon_ = nullptr;
};

}  // namespace Marovia
