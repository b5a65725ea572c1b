#include "people/VisitorManager.h"

#include "people/visitor/Visitor.h"

namespace Marovia {

VisitorManager::~VisitorManager() = default;

void VisitorManager::Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon) {
  body_ = body;
  scope_ = scope;
  tmpCon_ = tmpCon;
}

void VisitorManager::OnUpdate(float deltaTime) {
  // A snapshot: an update may send a visitor away.
  std::vector<engine::Ref<Visitor>> all;
  all.reserve(static_cast<size_t>(AllVisitors.Count()));
  for (const auto& [id, v] : AllVisitors) all.push_back(v);
  for (const auto& v : all) {
    if (Visitor* p = v.Get(); p && p->Fsm()) p->Fsm()->OnUpdate(deltaTime);
  }
}

void VisitorManager::RecoverAllVisitor() {}
void VisitorManager::BeginCreateCacheVisitor() {}

void VisitorManager::Push(Visitor* visitor) {
  if (!visitor) return;
  AllVisitors.Remove(visitor->Data->Id);
  visitor->ShowContent(false);
}

}  // namespace Marovia
