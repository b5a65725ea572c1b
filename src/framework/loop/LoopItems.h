#pragma once
// One loop item per timing: it walks its scope's loop list (shared, not copied) in registration
// order and makes that timing's call on each entry. An error ends the walk for that call.
#include <memory>
#include <vector>

#include "framework/scope/LifeScope.h"
#include "framework/scope/Scope.h"

namespace Vosk {

class LoopItem : public Scope {
  SYS_TYPE(LoopItem, "Vosk.LoopItem", Scope)
 public:
  virtual void Run(float deltaTime) = 0;
};

template <class I, void (*Call)(I*, float)>
class LoopItemOf : public LoopItem {
 public:
  explicit LoopItemOf(LoopList<I> entries) : entries(std::move(entries)) {}
  void Run(float deltaTime) override {
    // Held here so that a disposal during the walk leaves the list alive to the end of it.
    LoopList<I> list = entries;
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) Call((*list)[i], deltaTime);
  }
  LoopList<I> entries;
};

namespace loopcalls {
inline void Start(IStart* e, float) { e->Start(); }
inline void FixedUpdate(IFixedUpdate* e, float dt) { e->FixedUpdate(dt); }
inline void Update(IUpdate* e, float dt) { e->Update(dt); }
inline void LateUpdate(ILateUpdate* e, float dt) { e->OnLateUpdate(dt); }
inline void Tick(ITick* e, float dt) { e->Tick(dt); }
inline void LateTick(ILateTick* e, float dt) { e->LateTick(dt); }
}  // namespace loopcalls

class StartLoopItem : public LoopItemOf<IStart, &loopcalls::Start> {
  SYS_TYPE(StartLoopItem, "Vosk.StartLoopItem", LoopItem)
 public:
  using LoopItemOf::LoopItemOf;
};
class FixedUpdateLoopItem : public LoopItemOf<IFixedUpdate, &loopcalls::FixedUpdate> {
  SYS_TYPE(FixedUpdateLoopItem, "Vosk.FixedUpdateLoopItem", LoopItem)
 public:
  using LoopItemOf::LoopItemOf;
};
class UpdateLoopItem : public LoopItemOf<IUpdate, &loopcalls::Update> {
  SYS_TYPE(UpdateLoopItem, "Vosk.UpdateLoopItem", LoopItem)
 public:
  using LoopItemOf::LoopItemOf;
};
class LateUpdateLoopItem : public LoopItemOf<ILateUpdate, &loopcalls::LateUpdate> {
  SYS_TYPE(LateUpdateLoopItem, "Vosk.LateUpdateLoopItem", LoopItem)
 public:
  using LoopItemOf::LoopItemOf;
};
class TickLoopItem : public LoopItemOf<ITick, &loopcalls::Tick> {
  SYS_TYPE(TickLoopItem, "Vosk.TickLoopItem", LoopItem)
 public:
  using LoopItemOf::LoopItemOf;
};
class LateTickLoopItem : public LoopItemOf<ILateTick, &loopcalls::LateTick> {
  SYS_TYPE(LateTickLoopItem, "Vosk.LateTickLoopItem", LoopItem)
 public:
  using LoopItemOf::LoopItemOf;
};

}  // namespace Vosk
