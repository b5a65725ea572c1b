#pragma once
// A node of the scope tree: its type-keyed container, parent and children, registrations and loop
// lists. Scopes are created with std::make_shared, constructed, built once with Vosk(), and
// disposed children first. Objects registered here are owned by the scope (one owning list, in
// registration order) until the scope itself is destroyed, so a disposed object stays valid memory.
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/scope/IOCContainer.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/RegistrationBuilder.h"
#include "framework/scope/Scope.h"

namespace Vosk {

template <class I>
using LoopList = std::shared_ptr<std::vector<I*>>;

class LifeScope : public Scope, public virtual ILifeScope, public std::enable_shared_from_this<LifeScope> {
  SYS_TYPE(LifeScope, "Vosk.LifeScope", Scope, ILifeScope)
 public:
  LifeScope();
  ~LifeScope() override;

  // Registers `origin` under T (the type named here, not the object's own class), replacing an
  // earlier object under T in the container. The same object twice is std::invalid_argument.
  // Only inside Configure.
  template <class T>
  RegistrationBuilder& Register(std::shared_ptr<T> origin) {
    void* object = static_cast<void*>(origin.get());
    Scope* scopePart = nullptr;
    if constexpr (std::is_base_of_v<Scope, T>) scopePart = static_cast<Scope*>(origin.get());
    return RegisterObject(sys::TypeOf<T>(), std::type_index(typeid(T)), CompleteAddress(origin.get()),
                          std::shared_ptr<void>(origin, object), scopePart);
  }
  // Runs after every Init and before any Initialized, in the order added.
  void RegisterBuildCallback(std::function<void()> action);

  // The build driver; call once on a newly constructed scope.
  void Vosk();

  ILifeScope* Parent() const override { return parent_; }
  void SetParent(ILifeScope* parent) override;
  void AddChild(ILifeScope* child) override;
  void RemoveChild(ILifeScope* child) override;
  std::shared_ptr<void> Resolve(std::type_index type, bool findInParent) override;
  sys::Subscription OnDisposing(sys::Action<> hook) override { return disposing_.Subscribe(std::move(hook)); }

  const std::vector<ILifeScope*>& Children() const { return children_; }
  bool IsDisposing() const { return disposeFlag_; }
  bool IsBuilt() const { return built_; }

 protected:
  virtual void BeforeBuild();
  virtual void Configure() = 0;
  virtual void BuildAndInit();
  virtual void BuildStagioDispatcher() {}
  virtual void InitStagioDispatcher() {}
  void Disposeable(bool disposing) override;

  // Build step 3b: binds the object to this scope and queues its Init (once).
  void AddProvider(IInit* init, IBindLifeScope* bind);
  // Stores an object that the scope does not own (an engine component) under a type.
  void RegisterUnowned(std::type_index type, void* object) {
    container_.Register(type, std::shared_ptr<void>(std::shared_ptr<void>(), object));
  }

  LoopList<IInitialized> initializeds;
  LoopList<IStart> starts;
  LoopList<IFixedUpdate> fixedUpdates;
  LoopList<IUpdate> updates;
  LoopList<ILateUpdate> lateUpdates;
  LoopList<ITick> ticks;
  LoopList<ILateTick> lateTicks;

 private:
  template <class T>
  static const void* CompleteAddress(T* p) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const void*>(p);
    } else {
      return p;
    }
  }
  RegistrationBuilder& RegisterObject(const sys::TypeInfo& type, std::type_index key, const void* identity,
                                      std::shared_ptr<void> object, Scope* scopePart);
  void AddToLoop(const RegistrationBuilder& builder, size_t index, const sys::TypeInfo& type);

  struct Pending {
    const void* identity;
    std::unique_ptr<RegistrationBuilder> builder;
  };

  ILifeScope* parent_ = nullptr;
  std::vector<std::pair<std::type_index, Scope*>> allScope_;
  std::unique_ptr<std::vector<Pending>> builderPair_;
  std::vector<ILifeScope*> children_;
  bool disposeFlag_ = false;
  bool built_ = false;
  std::unique_ptr<std::vector<IInit*>> initCaches_;
  IOCContainer container_;
  std::vector<std::function<void()>> builtHandle_;
  std::vector<std::shared_ptr<void>> owned_;
  sys::Event<> disposing_;
};

}  // namespace Vosk
