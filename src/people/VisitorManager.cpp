#include "people/VisitorManager.h"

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

}  // namespace Marovia
