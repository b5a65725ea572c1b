#include "people/VisitorManager.h"

#include "common/records/RewardRecords.h"

namespace Marovia {

VisitorManager::~VisitorManager() = default;

void VisitorManager::Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon) {
  body_ = body;
  scope_ = scope;
  tmpCon_ = tmpCon;
}

void VisitorManager::OnUpdate(float) {}
void VisitorManager::RecoverAllVisitor() {}
void VisitorManager::BeginCreateCacheVisitor() {}

std::shared_ptr<std::vector<std::shared_ptr<NewRoleInfo>>> VisitorManager::ReplenishSpecialVisitorData(
    const std::vector<MaroviaCommon::RoleType>&, bool, bool) {
  return std::make_shared<std::vector<std::shared_ptr<NewRoleInfo>>>();
}

}  // namespace Marovia
