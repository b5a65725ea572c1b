#pragma once
// Base of the collection book's scene views (pages, bars, chests, cards, the reward button): they
// belong to the game scope, and a scope handed to them before they first woke (a page built while
// its tab is hidden wakes later) stays theirs instead of being looked up again on waking.
#include <typeindex>

#include "framework/scope/MonoBase.h"

namespace Marovia {

class BookViewBase : public Vosk::MonoBase {
  SYS_TYPE(BookViewBase, "Marovia.BookViewBase", Vosk::MonoBase)
 public:
  ~BookViewBase() override;
  std::type_index LifeScopeType() const override;
  void SetLifeScope(Vosk::ILifeScope* scope) override {
    given_ = scope;
    MonoBase::SetLifeScope(scope);
  }
  void OnAwake() override {
    if (given_) thisScope_ = given_;
  }

 private:
  Vosk::ILifeScope* given_ = nullptr;
};

}  // namespace Marovia
