#pragma once
// The game's scope ("Marovia"), a child of "Main": the game's storage and panel asset set, every
// panel executor, manager and model, the assets manager, the scene creator, deck path finding,
// the camera controller, the activity module and the pass models, registered in a fixed order
// that is the order of their initialisation and of every loop list. Its build callback adds the
// activity module as module 2; its dispatcher then starts the game.
#include <memory>
#include <string>
#include <vector>

#include "framework/loop/PlayerLoopTiming.h"
#include "framework/scope/LifetimeScope.h"
#include "runtime/core/TypeName.h"

namespace Marovia {

class MaroviaLifetimeScope : public Vosk::LifetimeScope {
  SYS_TYPE(MaroviaLifetimeScope, "Marovia.MaroviaLifetimeScope", Vosk::LifetimeScope)
 public:
  static constexpr const char* LifetimeType = "Marovia";
  // The game scope's panel label, formatted with LifetimeType.
  static constexpr const char* PanelLabel = "UIPanels_{0}";
  static constexpr int32_t ActivityModuleId = 2;

  using LifetimeScope::LifetimeScope;
  std::string Name() const override { return LifetimeType; }

  // Full type names of the registrations, in registration order (diagnostics).
  std::vector<std::string> RegisteredTypeNames() const;
  // Per registration, in the same order, the full names of the types it is listed under.
  std::vector<std::vector<std::string>> RegisteredRoleNames() const;
  // Full type names of the objects in one loop list, in the order the list runs them.
  std::vector<std::string> LoopTypeNames(Vosk::PlayerLoopTiming timing) const;

 protected:
  void Configure() override;

 private:
  struct Registered {
    const sys::TypeInfo* type;
    const void* identity;
    const Vosk::RegistrationBuilder* builder;  // the scope's, until the build consumes it
    std::vector<const sys::TypeInfo*> roles;   // copied from the builder at the end of Configure
  };
  template <class T>
  Vosk::RegistrationBuilder& Add(std::shared_ptr<T> object) {
    const void* identity = dynamic_cast<const void*>(object.get());
    Vosk::RegistrationBuilder& builder = Register(std::move(object));
    registered_.push_back({&sys::TypeOf<T>(), identity, &builder, {}});
    return builder;
  }
  template <class I>
  std::vector<std::string> NamesOf(const Vosk::LoopList<I>& list) const;
  void AddActivityModule();
  // The registrations after the storage and panel asset set, in order, one source each.
  void AddPanelExecutorsA();
  void AddPanelExecutorsB();
  void AddPanelExecutorsC();
  void AddManagers();
  void AddModels();

  std::vector<Registered> registered_;
};

}  // namespace Marovia
