#include "facilities/core/DeckFsmImpl.h"

namespace Marovia {

DeckFsmImpl::~DeckFsmImpl() = default;

void DeckFsmImpl::Init(Vosk::ILifeScope* scope, MaroviaBodyCtrl* body) {
  scope_ = scope;
  body_ = body;
}

void DeckFsmImpl::OnUpdate(float, float) {}

void DeckFsmImpl::AssignedTask(Visitor*) { ++assignedTasks; }

}  // namespace Marovia
