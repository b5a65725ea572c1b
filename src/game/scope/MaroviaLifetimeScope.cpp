#include "game/scope/MaroviaLifetimeScope.h"

#include <stdexcept>

#include "activities/module/ActivityModule.h"
#include "common/time/TimeSystem.h"
#include "engine/core/Debug.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/GameScopeType.h"
#include "framework/res/ResSubSystem.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/text/Formatter.h"

namespace Vosk {

std::type_index GameScopeType() { return std::type_index(typeid(Marovia::MaroviaLifetimeScope)); }

}  // namespace Vosk

namespace Marovia {

void MaroviaLifetimeScope::Configure() {
  // The trusted clock comes first: services read it from their initialisation on.
  TimeSystem::Init(true);

  // The game's storage and panel asset set.
  Add(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem, Vosk::IFixedUpdate>();
  Add(std::make_shared<Vosk::ResSubSystem>(sys::Format(PanelLabel, LifetimeType))).As<Vosk::ISystem>();
  // Panel executors, one per panel.
  AddPanelExecutorsA();
  AddPanelExecutorsB();
  AddPanelExecutorsC();
  AddManagers();
  AddModels();

  RegisterBuildCallback([this] { AddActivityModule(); });
  // The builders go with the build: keep what each registration was listed under.
  for (auto& r : registered_) {
    r.roles = r.builder->InterfaceTypes();
    r.builder = nullptr;
  }
}

void MaroviaLifetimeScope::AddActivityModule() {
  auto* modules = Get<Vosk::ModuleSystem>(true);
  auto activity = GetShared<ActivityModule>(false);
  if (!modules || !activity) return;
  try {
    modules->AddModule(ActivityModuleId, activity);
  } catch (const std::invalid_argument& e) {
    // A game scope built again after its module was left: the module system keeps the first
    // entry of id 2 (now gone), so this scope's activity module cannot be reached as module 2.
    engine::Debug::LogError(std::string("[Marovia] module 2 not added: ") + e.what());
  }
}

std::vector<std::string> MaroviaLifetimeScope::RegisteredTypeNames() const {
  std::vector<std::string> names;
  names.reserve(registered_.size());
  for (const auto& r : registered_) names.push_back(r.type->FullName());
  return names;
}

std::vector<std::vector<std::string>> MaroviaLifetimeScope::RegisteredRoleNames() const {
  std::vector<std::vector<std::string>> roles;
  roles.reserve(registered_.size());
  for (const auto& r : registered_) {
    std::vector<std::string> names;
    for (const sys::TypeInfo* type : r.roles) names.push_back(type->FullName());
    roles.push_back(std::move(names));
  }
  return roles;
}

template <class I>
std::vector<std::string> MaroviaLifetimeScope::NamesOf(const Vosk::LoopList<I>& list) const {
  std::vector<std::string> names;
  if (!list) return names;
  for (I* item : *list) {
    const void* identity = dynamic_cast<const void*>(item);
    std::string name = "?";
    for (const auto& r : registered_) {
      if (r.identity == identity) {
        name = r.type->FullName();
        break;
      }
    }
    names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::string> MaroviaLifetimeScope::LoopTypeNames(Vosk::PlayerLoopTiming timing) const {
  using T = Vosk::PlayerLoopTiming;
  switch (timing) {
    case T::Initialized: return NamesOf(initializeds);
    case T::Start: return NamesOf(starts);
    case T::FixedUpdate: return NamesOf(fixedUpdates);
    case T::Update: return NamesOf(updates);
    case T::LateUpdate: return NamesOf(lateUpdates);
    case T::Tick: return NamesOf(ticks);
    case T::LateTick: return NamesOf(lateTicks);
  }
  return {};
}

}  // namespace Marovia
