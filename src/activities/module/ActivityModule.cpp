#include "activities/module/ActivityModule.h"

#include "activities/module/ActivityLifetimeScope.h"

namespace Marovia {

void ActivityModule::Enter() {
  if (lifetimeScope_) return;
  Vosk::ILifeScope* parent = ThisScope();
  auto scope = std::make_shared<ActivityLifetimeScope>(parent);
  lifetimeScope_ = scope;
  try {
    scope->Vosk();
  } catch (...) {
    lifetimeScope_.reset();
    if (!scope->IsDisposed()) scope->Dispose();
    throw;
  }
}

void ActivityModule::Exit() {
  if (!lifetimeScope_) return;
  auto scope = std::move(lifetimeScope_);
  scope->Dispose();
}

void ActivityModule::Disposeable(bool disposing) {
  if (!disposing) return;
  if (lifetimeScope_) std::exchange(lifetimeScope_, nullptr)->Dispose();
}

ActivityModule::~ActivityModule() = default;

}  // namespace Marovia
