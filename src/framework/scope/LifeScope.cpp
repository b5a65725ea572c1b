/*
 * Builds a scope from its registrations and takes it apart again. Vosk drives the build: Configure
 * fills builderPair_ through RegisterObject, then BuildAndInit binds the role objects to the
 * scope, sorts the others into the loop lists and calls each queued Init. Build callbacks follow,
 * and InitStagioDispatcher comes last. Disposal sets disposeFlag_, which turns the tree methods
 * into no-ops, then disposes children before the scope's own registered scopes.
 */
#include "framework/scope/LifeScope.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/VoskException.h"
#include "framework/loop/PlayerLoopTiming.h"
#include "framework/scope/TypeHelper.h"

namespace Vosk {

namespace {
bool IsProviderName(std::string_view name) {
  return name == TypeHelper::NameISystem || name == TypeHelper::NameIModel || name == TypeHelper::NameIUtility ||
         name == TypeHelper::NameIExecutor;
}
}  // namespace

const sys::TypeInfo& TypeHelper::TypeScope() { return sys::TypeOf<Scope>(); }

LifeScope::LifeScope() { thisScope_ = this; }

LifeScope::~LifeScope() {
  // A scope dropped without Dispose must leave no links to freed memory.
  if (!disposeFlag_) {
    if (parent_) parent_->RemoveChild(this);
    for (auto* child : children_)
      if (child) child->SetParent(nullptr);
  }
}

// Identity is the address of the complete object, so one object registered under two types is
// refused. Two objects under one type are both accepted, owned and built, but lookups find only
// the later one. The returned reference survives growth of the list, since the builder lives on
// the heap, and ends when BuildAndInit drops builderPair_.
RegistrationBuilder& LifeScope::RegisterObject(const sys::TypeInfo& type, std::type_index key, const void* identity,
                                               std::shared_ptr<void> object, Scope* scopePart) {
  if (!builderPair_) throw std::logic_error("objects are registered only inside Configure");
  for (const auto& p : *builderPair_) {
    if (p.identity == identity)
      throw std::invalid_argument("An item with the same key has already been added. Key: " + type.FullName());
  }
  container_.Register(key, object);
  owned_.push_back(object);
  builderPair_->push_back(Pending{identity, std::make_unique<RegistrationBuilder>(type, object.get(), scopePart)});
  return *builderPair_->back().builder;
}

void LifeScope::RegisterBuildCallback(std::function<void()> action) { builtHandle_.push_back(std::move(action)); }

void LifeScope::Vosk() {
  if (built_) throw std::logic_error("a scope is built once");
  // Set before any work, so a build that throws cannot be run a second time.
  built_ = true;
  BeforeBuild();
  Configure();
  BuildAndInit();
  BuildStagioDispatcher();
  // The callbacks are walked in a local list, so one that registers another does not disturb the
  // walk; the newcomer is not run.
  auto callbacks = std::move(builtHandle_);
  builtHandle_.clear();
  for (auto& cb : callbacks)
    if (cb) cb();
  InitStagioDispatcher();
}

void LifeScope::BeforeBuild() {
  allScope_.clear();
  initCaches_ = std::make_unique<std::vector<IInit*>>();
  builderPair_ = std::make_unique<std::vector<Pending>>();
  initializeds = std::make_shared<std::vector<IInitialized*>>();
  starts = std::make_shared<std::vector<IStart*>>();
  fixedUpdates = std::make_shared<std::vector<IFixedUpdate*>>();
  updates = std::make_shared<std::vector<IUpdate*>>();
  lateUpdates = std::make_shared<std::vector<ILateUpdate*>>();
  ticks = std::make_shared<std::vector<ITick*>>();
  lateTicks = std::make_shared<std::vector<ILateTick*>>();
}

// Needs initCaches_, which exists from BeforeBuild until BuildAndInit takes it. An object that
// lists two role interfaces arrives here twice but is queued once, and Init later follows the
// order of the queue.
void LifeScope::AddProvider(IInit* init, IBindLifeScope* bind) {
  if (!init || !bind) throw InvalidCastException("Specified cast is not valid: a role object must be IInit and IBindLifeScope");
  if (std::find(initCaches_->begin(), initCaches_->end(), init) != initCaches_->end()) return;
  bind->SetLifeScope(this);
  initCaches_->push_back(init);
}

void LifeScope::AddToLoop(const RegistrationBuilder& builder, size_t index, const sys::TypeInfo& type) {
  auto timing = PlayerLoopHelper::TimingOf(type.FullName());
  if (!timing) return;
  // The pointer is the object as the interface at this index. The cast from void* adjusts nothing,
  // so each case must name exactly the interface that its timing stands for.
  void* p = builder.ObjectAs(index);
  switch (*timing) {
    case PlayerLoopTiming::Initialized: initializeds->push_back(static_cast<IInitialized*>(p)); break;
    case PlayerLoopTiming::Start: starts->push_back(static_cast<IStart*>(p)); break;
    case PlayerLoopTiming::FixedUpdate: fixedUpdates->push_back(static_cast<IFixedUpdate*>(p)); break;
    case PlayerLoopTiming::Update: updates->push_back(static_cast<IUpdate*>(p)); break;
    case PlayerLoopTiming::LateUpdate: lateUpdates->push_back(static_cast<ILateUpdate*>(p)); break;
    case PlayerLoopTiming::Tick: ticks->push_back(static_cast<ITick*>(p)); break;
    case PlayerLoopTiming::LateTick: lateTicks->push_back(static_cast<ILateTick*>(p)); break;
  }
}

void LifeScope::BuildAndInit() {
  for (const auto& pending : *builderPair_) {
    const RegistrationBuilder& b = *pending.builder;
    if (b.IsScope()) {
      std::type_index key = b.ImplementationType().CppType();
      bool present = std::any_of(allScope_.begin(), allScope_.end(), [&](const auto& e) { return e.first == key; });
      if (!present) allScope_.emplace_back(key, b.ScopeObject());
      b.ScopeObject()->thisScope_ = this;
    }
    const auto& types = b.InterfaceTypes();
    for (size_t i = 0; i < types.size(); ++i) {
      const std::string& name = types[i]->FullName();
      if (IsProviderName(name)) {
        AddProvider(static_cast<IInit*>(b.ObjectAs(sys::TypeOf<IInit>())),
                    static_cast<IBindLifeScope*>(b.ObjectAs(sys::TypeOf<IBindLifeScope>())));
      } else {
        AddToLoop(b, i, *types[i]);
      }
    }
  }
  // Init may register nothing more, but it may throw: the list is walked by index on a local copy.
  auto caches = std::move(initCaches_);
  // Ends registration: from here on, an Init that tries to register gets the logic_error of
  // RegisterObject. All objects are bound by now, so an Init can look up any registered type.
  builderPair_.reset();
  for (IInit* init : *caches) init->Init();
}

// A null parent clears only this side of the link. The former parent keeps its entry until
// RemoveChild is called on it, so a caller that detaches a scope does both.
void LifeScope::SetParent(ILifeScope* parent) {
  if (disposeFlag_) return;
  parent_ = parent;
  if (parent) parent->AddChild(this);
}

void LifeScope::AddChild(ILifeScope* child) {
  if (disposeFlag_ || !child) return;
  if (std::find(children_.begin(), children_.end(), child) == children_.end()) children_.push_back(child);
}

void LifeScope::RemoveChild(ILifeScope* child) {
  if (disposeFlag_) return;
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

std::shared_ptr<void> LifeScope::Resolve(std::type_index type, bool findInParent) {
  std::shared_ptr<void> found = container_.Get(type);
  if (!found && findInParent && parent_) return parent_->Resolve(type, true);
  return found;
}

void LifeScope::Disposeable(bool disposing) {
  if (!disposing) return;
  // Set first, so that the RemoveChild calls coming back from children being disposed leave
  // children_ alone.
  disposeFlag_ = true;
  // The bound singletons let go first, while everything they point at is still whole.
  disposing_.Invoke();
  disposing_.RemoveAll();
  if (parent_) {
    // The parent ignores this while it is itself disposing its children.
    parent_->RemoveChild(this);
  }
  auto children = children_;
  for (auto* child : children) child->Dispose();
  auto scopes = allScope_;
  for (auto& [type, scope] : scopes) scope->Dispose();
  allScope_.clear();
  parent_ = nullptr;
  children_.clear();
  // Lookups find nothing from here on, but owned_ still holds the objects, so pointers to them
  // stay valid until the scope is destroyed.
  container_.Clear();
  initializeds.reset();
  starts.reset();
  fixedUpdates.reset();
  updates.reset();
  lateUpdates.reset();
  ticks.reset();
  lateTicks.reset();
}

}  // namespace Vosk
