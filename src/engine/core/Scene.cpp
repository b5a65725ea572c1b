/*
 * Owns the game objects and drives their components through creation, activation, per-frame
 * callbacks, destruction and cloning. Its state sits in one SceneState, built on first use and
 * dropped by Reset. A behaviour gets Awake and OnEnable once its object is active, then waits in
 * the queue of starts; RunStarts calls Start and joins it to the loop lists that RunLoop walks.
 * Callbacks may re-enter this code, so they run under a depth count. Destroying marks objects
 * dead, and Collect frees them later, when no callback is on the stack. BeginFrame comes before
 * RunStarts, which compares against the limit it sets.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/ComponentCloning.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Scheduler.h"
#include "runtime/core/StaticState.h"
#include "runtime/core/TypeName.h"

namespace engine {
namespace detail {
bool InFrame();
}

namespace {

// The target is held through a Ref, so an object destroyed by other means before its time reads as
// null and the entry is dropped. The due time is on the Time::timeAsDouble clock.
struct PendingDestroy {
  Ref<Object> target;
  double due;
};

// The behaviours one loop phase calls, in the loop's order: objects by creation, then components
// by the order they were added (both orders are their sequence numbers). A behaviour is listed
// while it is started, enabled and on an active object, and only for the phases its class
// declares. While the list is walked, a behaviour leaving it leaves a hole and one joining it
// waits in `joined`, so the walk neither shifts nor calls what joined during it.
struct LoopEntry {
  uint64_t object;
  uint64_t component;
  MonoBehaviour* behaviour;  // null: left the list during a walk
};

// entries stays sorted by (object, component), and a hole keeps its key, so the binary search
// works with holes present. walking is a count because a callback may start a nested walk of the
// same list.
struct LoopList {
  std::vector<LoopEntry> entries;
  std::vector<LoopEntry> joined;
  size_t holes = 0;
  int walking = 0;
};

// Behaviours waiting for Start, in creation order: only those whose OnEnable ran (a behaviour of
// a hidden object waits outside the list until its object is shown). A start the walk has not
// reached yet is visited in the same walk, as its place in the order says.
struct StartEntry {
  uint64_t component;
  MonoBehaviour* behaviour;  // null: started or gone during the walk
};

struct SceneState {
  std::vector<std::unique_ptr<GameObject>> objects;
  uint64_t nextSeq = 1;
  uint64_t frameLimit = 1;  // components numbered from here on were created in the current frame
  LoopList loops[3];        // indexed by Scene::Loop
  std::vector<StartEntry> starts;
  size_t startCursor = 0;
  bool startsWalking = false;
  std::vector<PendingDestroy> destroys;
  int depth = 0;      // callbacks on the stack
  bool dirty = false;  // destroyed objects wait to be freed
};

// Gives access to the state without creating it, so Collect, Reset and the queries can return
// early when there is no scene.
SceneState*& SceneSlot() {
  static SceneState* s = nullptr;
  return s;
}

SceneState& CurrentSceneState() {
  auto& s = SceneSlot();
  if (!s) {
    // After a Reset the slot is null again, so the next call builds a fresh state and registers
    // the reset anew.
    s = new SceneState();
    sys::StaticState::Register("engine.Scene", [] { Scene::Reset(); });
  }
  return *s;
}

// Collect frees nothing while the depth is above zero, so pointers held by the functions on the
// stack outlive the callbacks they make.
struct DepthGuard {
  SceneState& s;
  explicit DepthGuard(SceneState& st) : s(st) { ++s.depth; }
  ~DepthGuard() { --s.depth; }
};

void LogCurrent() {
  try {
    // Rethrows the exception being handled to find its type, so this may be called only from
    // inside a catch block.
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException("unknown exception", "thrown by an engine callback");
  }
}

template <class Fn>
inline void Call(Fn&& fn) {
  try {
    fn();
  } catch (...) {
    LogCurrent();
  }
}

constexpr int kLoopCount = 3;

bool EntryBefore(const LoopEntry& e, uint64_t object, uint64_t component) {
  // The object number decides first: (3, 9) comes before (4, 2), and (3, 9) before (3, 10).
  return e.object < object || (e.object == object && e.component < component);
}

std::vector<LoopEntry>::iterator FindSlot(LoopList& list, uint64_t object, uint64_t component) {
  // Returns the entry with this key or, when there is none, the place where it would go; callers
  // have to check which.
  return std::lower_bound(list.entries.begin(), list.entries.end(), std::make_pair(object, component),
                          [](const LoopEntry& e, const std::pair<uint64_t, uint64_t>& key) {
                            return EntryBefore(e, key.first, key.second);
                          });
}

void InsertEntry(LoopList& list, const LoopEntry& entry) {
  auto it = FindSlot(list, entry.object, entry.component);
  // Sequence numbers are not shared, so an equal key can only be the place this behaviour left
  // earlier. Refilling it avoids shifting the vector.
  if (it != list.entries.end() && it->object == entry.object && it->component == entry.component) {
    it->behaviour = entry.behaviour;  // its own hole
    --list.holes;
    return;
  }
  list.entries.insert(it, entry);
}

void CloseHoles(LoopList& list) {
  if (list.holes == 0) return;
  std::erase_if(list.entries, [](const LoopEntry& e) { return !e.behaviour; });
  list.holes = 0;
}

// After a walk: holes closed, then what joined during it takes its place in the order.
void Settle(LoopList& list) {
  CloseHoles(list);
  if (list.joined.empty()) return;
  auto joined = std::move(list.joined);
  list.joined.clear();
  for (const LoopEntry& e : joined) InsertEntry(list, e);
}

}  // namespace

void Scene::Join(MonoBehaviour* b) {
  // Requires Start to have been called and OnEnable to be in force. Callers need not check, for
  // instance after a Start that disabled its own behaviour.
  if (!b->started_ || !b->enableCalled_ || b->destroyed_) return;
  // Leaves the declared phases that do not list it yet. With loopPhases_ 6 (Update and LateUpdate)
  // and listed_ 2, the result is 4, so just the LateUpdate list is joined.
  const uint8_t missing = static_cast<uint8_t>(b->loopPhases_ & ~b->listed_);
  if (!missing) return;
  auto& s = CurrentSceneState();
  const LoopEntry entry{b->gameObject_->seq_, b->seq_, b};
  for (int loop = 0; loop < kLoopCount; ++loop) {
    // Bit n of the masks stands for loops[n], so the values of Scene::Loop have to follow the
    // order of LoopPhase.
    if (!(missing & (1u << loop))) continue;
    LoopList& list = s.loops[loop];
    if (list.walking) {
      list.joined.push_back(entry);
    } else {
      InsertEntry(list, entry);
    }
  }
  b->listed_ |= missing;
}

void Scene::Leave(MonoBehaviour* b) {
  if (!b->listed_) return;
  auto& s = CurrentSceneState();
  for (int loop = 0; loop < kLoopCount; ++loop) {
    if (!(b->listed_ & (1u << loop))) continue;
    LoopList& list = s.loops[loop];
    auto waiting = std::find_if(list.joined.begin(), list.joined.end(),
                                [b](const LoopEntry& e) { return e.behaviour == b; });
    // It joined during the current walk and has no live entry yet. If it also left a hole in this
    // walk, Settle closes that one.
    if (waiting != list.joined.end()) {
      list.joined.erase(waiting);
      continue;
    }
    auto it = FindSlot(list, b->gameObject_->seq_, b->seq_);
    if (it == list.entries.end() || it->behaviour != b) continue;
    it->behaviour = nullptr;
    // The hole stays, so that enabling the behaviour again can refill it. With 65 holes a list of
    // 129 entries is compacted, while one of 130 is not.
    ++list.holes;
    // Outside a walk, holes of behaviours that never come back are closed before they pile up.
    if (!list.walking && list.holes > 64 && list.holes * 2 > list.entries.size()) CloseHoles(list);
  }
  b->listed_ = 0;
}

void Scene::QueueStart(MonoBehaviour* b) {
  if (b->started_ || b->startQueued_ || b->destroyed_) return;
  auto& s = CurrentSceneState();
  auto it = std::upper_bound(s.starts.begin(), s.starts.end(), b->seq_,
                             [](uint64_t seq, const StartEntry& e) { return seq < e.component; });
  const size_t at = static_cast<size_t>(it - s.starts.begin());
  s.starts.insert(it, StartEntry{b->seq_, b});
  // Keeps the cursor on the entry being visited. With the cursor at 2, an insertion at 1 or 2
  // pushes that entry to 3 and the cursor follows; the inserted start then waits for the next
  // walk.
  if (s.startsWalking && at <= s.startCursor) ++s.startCursor;
  b->startQueued_ = true;
}

void Scene::UnqueueStart(MonoBehaviour* b) {
  if (!b->startQueued_) return;
  b->startQueued_ = false;
  auto& s = CurrentSceneState();
  auto it = std::lower_bound(s.starts.begin(), s.starts.end(), b->seq_,
                             [](const StartEntry& e, uint64_t seq) { return e.component < seq; });
  if (it == s.starts.end() || it->behaviour != b) return;
  if (s.startsWalking) {
    // Emptied and not erased, since erasing would shift the entries the cursor has yet to reach.
    it->behaviour = nullptr;
  } else {
    s.starts.erase(it);
  }
}

void Scene::Forget(MonoBehaviour* b) {
  // The loop lists and the queue of starts hold raw pointers, so this has to run before the
  // behaviour is freed.
  Leave(b);
  UnqueueStart(b);
}

void Scene::Invoke(const std::function<void()>& fn) {
  DepthGuard g(CurrentSceneState());
  Call(fn);
}

// --- objects ---

uint64_t Scene::NextSeq() { return CurrentSceneState().nextSeq++; }

void Scene::Register(std::unique_ptr<GameObject> go) {
  auto& s = CurrentSceneState();
  // Objects and components draw from the same counter, and appending here keeps the object list in
  // creation order.
  go->seq_ = s.nextSeq++;
  s.objects.push_back(std::move(go));
}

GameObject* Scene::NewObject(std::string name, Transform* parent, bool active) {
  std::unique_ptr<GameObject> owned(new GameObject());
  // The raw pointer stays good after ownership moves into the scene's list, because the object
  // itself does not move.
  GameObject* go = owned.get();
  go->Object::SetName(std::move(name));
  go->activeSelf_ = active;
  Register(std::move(owned));
  go->transform_ = static_cast<Transform*>(go->Attach(std::make_unique<Transform>()));
  // The parent is linked before RefreshActive runs, since that reads the parent's state to decide
  // whether the new object is active.
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  }
  // Not yet active in the hierarchy: the refresh below runs the activation callbacks.
  go->activeInHierarchy_ = false;
  RefreshActive(go);
  return go;
}

void Scene::ComponentAttached(Component* c) {
  auto& s = CurrentSceneState();
  c->seq_ = s.nextSeq++;
  // typeid on the reference gives the most derived class, not Component.
  c->typeRecord_ = detail::TypeRecordOf(typeid(*c));
  if (!c->isMono_) return;
  auto* b = static_cast<MonoBehaviour*>(c);
  // On an inactive object nothing is called yet; RefreshActive does it when the object is first
  // shown.
  if (c->gameObject_->activeInHierarchy_) AwakeAndEnable(b);
}

void Scene::AwakeAndEnable(MonoBehaviour* b) {
  auto& s = CurrentSceneState();
  DepthGuard g(s);
  GameObject* go = b->gameObject_;
  if (!b->awoken_) {
    // Set before the call, so if Awake switches the object off and on again it is not run a second
    // time.
    b->awoken_ = true;
    Call([b] { b->Awake(); });
  }
  // Checked after Awake, which may have hidden the object, disabled or destroyed the behaviour, or
  // already led to OnEnable through a nested call.
  if (go->activeInHierarchy_ && !b->destroyed_ && b->enabled_ && !b->enableCalled_) {
    // Has to be set before Join, which refuses a behaviour without it, and before OnEnable, so
    // that a nested activation does not repeat the callback.
    b->enableCalled_ = true;
    if (b->started_) {
      Join(b);
    } else {
      QueueStart(b);
    }
    Call([b] { b->OnEnable(); });
  }
}

// Hiding an object ends its routines but lets its tasks go on; destroying ends both. The list is
// moved out so that nothing Detach does can change it during the walk.
void Scene::StopHosted(MonoBehaviour* b, bool cancelTasks) {
  auto routines = std::move(b->routines_);
  b->routines_.clear();
  for (auto& r : routines) r->Detach();
  if (cancelTasks) b->tasks_.CancelAll();
}

void Scene::RefreshActive(GameObject* go) {
  Transform* parent = go->transform_ ? go->transform_->parent_ : nullptr;
  bool parentActive = !parent || parent->gameObject_->activeInHierarchy_;
  bool now = go->activeSelf_ && parentActive && !go->destroyed_;
  // No change here means none below either, so the subtree is skipped. An object with activeSelf_
  // set under a hidden parent stays inactive and stops at this point.
  if (now == go->activeInHierarchy_) return;
  go->activeInHierarchy_ = now;
  auto& s = CurrentSceneState();
  {
    DepthGuard g(s);
    // Indexed with the size read each time, because a callback may add components and reallocate
    // the vector.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      if (go->activeInHierarchy_ != now) return;  // a callback switched it back; that call did the rest
      Component* c = go->components_[i].get();
      if (!c->isMono_ || c->destroyed_) continue;
      auto* b = static_cast<MonoBehaviour*>(c);
      if (now) {
        AwakeAndEnable(b);
      } else {
        if (b->enableCalled_) {
          b->enableCalled_ = false;
          // Leaves the lists before OnDisable, so a loop walk in progress no longer reaches the
          // behaviour even if the callback throws.
          Leave(b);
          Call([b] { b->OnDisable(); });
        }
        StopHosted(b, false);
      }
    }
  }
  if (!go->transform_) return;
  // A copy, because callbacks on the children may add to or reorder the parent's own list.
  auto children = go->transform_->children_;
  for (Transform* child : children) {
    if (go->activeInHierarchy_ != now) return;
    RefreshActive(child->gameObject_);
  }
}

void Scene::ActivationChanged(GameObject* go) { RefreshActive(go); }

void Scene::BehaviourEnabledChanged(MonoBehaviour* b) {
  GameObject* go = b->gameObject_;
  // On a hidden object the new setting takes effect later, when activation reads enabled_.
  if (!go || b->destroyed_ || !go->activeInHierarchy_) return;
  if (b->enabled_) {
    AwakeAndEnable(b);
  } else if (b->enableCalled_) {
    DepthGuard g(CurrentSceneState());
    b->enableCalled_ = false;
    Leave(b);
    Call([b] { b->OnDisable(); });
  }
}

// --- frame ---

void Scene::BeginFrame() {
  auto& s = CurrentSceneState();
  // If nextSeq is 42 here, components numbered up to 41 may start in this frame, and those created
  // during it get 42 or more and wait.
  s.frameLimit = s.nextSeq;
}

void Scene::RunStarts() {
  auto& s = CurrentSceneState();
  // A nested call from within a Start returns at once, as the outer walk owns the cursor.
  if (s.starts.empty() || s.startsWalking) return;
  DepthGuard g(s);
  s.startsWalking = true;
  // Indexed: a Start may queue others, before the cursor (which then moves on) or after it.
  for (s.startCursor = 0; s.startCursor < s.starts.size(); ++s.startCursor) {
    MonoBehaviour* b = s.starts[s.startCursor].behaviour;
    if (!b || b->seq_ >= s.frameLimit) continue;  // created this frame: starts in the next one
    if (!b->enableCalled_) {
      // Disabled or hidden since it was queued: queued again when it is enabled.
      s.starts[s.startCursor].behaviour = nullptr;
      b->startQueued_ = false;
      continue;
    }
    // Keeps its place in the queue and is looked at again in the next walk.
    if (!b->isActiveAndEnabled()) continue;
    s.starts[s.startCursor].behaviour = nullptr;
    b->startQueued_ = false;
    // Set before Start, so a behaviour that disables and enables itself in there goes to Join and
    // is not queued for a second Start.
    b->started_ = true;
    Call([b] { b->Start(); });
    // Joins after Start, so its loop callbacks normally follow it. This does nothing if Start
    // disabled or destroyed the behaviour, or if it is already listed.
    Join(b);
  }
  s.startsWalking = false;
  // Entries skipped because they were created in this frame are still set, so they remain for the
  // next one.
  std::erase_if(s.starts, [](const StartEntry& e) { return !e.behaviour; });
}

void Scene::RunLoop(Loop loop) {
  auto& s = CurrentSceneState();
  DepthGuard g(s);
  LoopList& list = s.loops[static_cast<int>(loop)];
  ++list.walking;
  // Indexed, and the size taken once: joining waits in `joined`, leaving makes a hole.
  const size_t count = list.entries.size();
  for (size_t i = 0; i < count; ++i) {
    // Read from the list at each step, since an earlier callback may have emptied this entry.
    MonoBehaviour* b = list.entries[i].behaviour;
    if (!b) continue;
    try {
      switch (loop) {
        case Loop::Fixed: b->FixedUpdate(); break;
        case Loop::Update: b->Update(); break;
        case Loop::Late: b->LateUpdate(); break;
      }
    } catch (...) {
      LogCurrent();
    }
  }
  // Just the outermost walk settles the list; doing it in a nested one would shift entries under
  // the walk outside.
  if (--list.walking == 0) Settle(list);
}

void Scene::RunFixedUpdate() { RunLoop(Loop::Fixed); }
void Scene::RunUpdate() { RunLoop(Loop::Update); }
void Scene::RunLateUpdate() { RunLoop(Loop::Late); }

void Scene::RunDestroys() {
  auto& s = CurrentSceneState();
  // Destroys asked by OnDestroy callbacks run in the same phase.
  for (int round = 0; round < 1000; ++round) {
    if (s.destroys.empty()) return;
    // Taken out first, so that requests made by the callbacks go into an empty list and not into
    // the one being walked.
    auto list = std::move(s.destroys);
    s.destroys.clear();
    double now = Time::timeAsDouble();
    bool any = false;
    std::vector<PendingDestroy> later;
    for (auto& d : list) {
      Object* o = d.target.Get();
      if (!o) continue;
      if (d.due > now) {
        later.push_back(std::move(d));
        continue;
      }
      any = true;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyObjectNow(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(c);
      }
    }
    // Joins the requests made during this round to those not yet due, so neither group is lost.
    for (auto& d : s.destroys) later.push_back(std::move(d));
    s.destroys = std::move(later);
    // A round that destroyed nothing ran no callbacks, so another round would find just the
    // delayed entries again.
    if (!any) return;
  }
}

void Scene::CallApplicationQuit() {
  // Quit also reaches behaviours on inactive objects, unlike focus and pause. None of the three
  // asks whether the behaviour is enabled.
  ForEachComponent(true, [](Component* c) {
    if (c->isMono_) Invoke([c] { static_cast<MonoBehaviour*>(c)->OnApplicationQuit(); });
    return true;
  });
}

void Scene::CallApplicationFocus(bool focus) {
  ForEachComponent(false, [focus](Component* c) {
    if (c->isMono_) Invoke([c, focus] { static_cast<MonoBehaviour*>(c)->OnApplicationFocus(focus); });
    return true;
  });
}

void Scene::CallApplicationPause(bool pause) {
  ForEachComponent(false, [pause](Component* c) {
    if (c->isMono_) Invoke([c, pause] { static_cast<MonoBehaviour*>(c)->OnApplicationPause(pause); });
    return true;
  });
}

// --- destroy ---

void Scene::Destroy(Object* obj, float delay) {
  if (!obj || !obj->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    if (go->destroyed_) return;
    // A delayed request does not set the mark, as the object stays in normal use until it is due.
    if (delay <= 0.0f) go->destroyQueued_ = true;
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->destroyed_) return;
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Can't destroy Transform component of '" + c->gameObject_->name() +
                      "'. If you want to destroy the game object, please call 'Destroy' on the game object "
                      "instead. Destroying the transform component is not allowed.");
      return;
    }
    if (delay <= 0.0f) c->destroyQueued_ = true;
  }
  // A negative delay counts as zero. Asking twice is harmless: once the first request is carried
  // out, the Ref in the second reads as null.
  CurrentSceneState().destroys.push_back(PendingDestroy{Ref<Object>(obj), Time::timeAsDouble() + (delay > 0.0f ? delay : 0.0f)});
}

void Scene::DestroyImmediate(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    DestroyObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (dynamic_cast<Transform*>(c)) {
      Destroy(c, 0.0f);  // logs the refusal
      return;
    }
    DestroyComponentNow(c);
  }
  // Callbacks have run by now, but inside a frame or another callback the memory stays until a
  // later Collect.
  Collect();
}

void Scene::CollectTree(GameObject* go, std::vector<GameObject*>& out) {
  // A parent is added before its children, which sets the order of the callbacks in
  // DestroyObjectNow.
  out.push_back(go);
  if (!go->transform_) return;
  for (Transform* child : go->transform_->children_) CollectTree(child->gameObject_, out);
}

void Scene::Kill(Object* obj) { obj->MarkDead(); }

void Scene::Retire(Component* c) {
  // Takes a component out of use without calling its callbacks; its memory goes in a later
  // Collect.
  c->destroyed_ = true;
  Kill(c);
  c->gameObject_->hasDeadComponents_ = true;
  CurrentSceneState().dirty = true;
}

void Scene::DestroyObjectNow(GameObject* go) {
  if (go->destroyed_) return;
  auto& s = CurrentSceneState();
  DepthGuard g(s);
  std::vector<GameObject*> tree;
  CollectTree(go, tree);
  std::erase_if(tree, [](GameObject* o) { return o->destroyed_; });
  // The whole tree is marked before the first callback, so a nested destroy of a member returns at
  // once and RefreshActive cannot show one again.
  for (GameObject* o : tree) o->destroyed_ = true;
  for (GameObject* o : tree) {
    // Behaviours on a hidden object had their OnDisable when it was hidden.
    if (!o->activeInHierarchy_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->isMono_ || c->destroyed_) continue;
      auto* b = static_cast<MonoBehaviour*>(c);
      if (b->enableCalled_) {
        b->enableCalled_ = false;
        Leave(b);
        Call([b] { b->OnDisable(); });
      }
    }
  }
  // The steps run tree-wide: each OnDisable, then the end of routines and tasks, then each
  // OnDestroy. The flags are cleared last, so handles within the tree still work in these
  // callbacks.
  for (GameObject* o : tree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->isMono_ || c->destroyed_) continue;
      StopHosted(static_cast<MonoBehaviour*>(c), true);
    }
  }
  for (GameObject* o : tree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->isMono_ || c->destroyed_) continue;
      auto* b = static_cast<MonoBehaviour*>(c);
      // A behaviour whose object was never active has had no Awake, so it gets no OnDestroy.
      if (b->awoken_) Call([b] { b->OnDestroy(); });
    }
  }
  // Children added by the callbacks above go with the tree.
  std::vector<GameObject*> now;
  CollectTree(go, now);
  for (GameObject* o : now) {
    if (!o->destroyed_) DestroyObjectNow(o);
  }
  // Unlinks just the top of the tree; the links inside it can stay, as both ends go together.
  if (Transform* parent = go->transform_->parent_) parent->RemoveChild(go->transform_);
  go->transform_->parent_ = nullptr;
  for (GameObject* o : now) {
    for (auto& c : o->components_) {
      // Also takes out behaviours still waiting for Start.
      if (c->isMono_) Forget(static_cast<MonoBehaviour*>(c.get()));
      c->destroyed_ = true;
      Kill(c.get());
    }
    o->activeInHierarchy_ = false;
    Kill(o);
  }
  s.dirty = true;
}

void Scene::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (dynamic_cast<Transform*>(c)) return;
  auto& s = CurrentSceneState();
  DepthGuard g(s);
  // Set before the callbacks so that destroying the component again from within them does nothing,
  // while handles on it stay valid until Kill.
  c->destroyed_ = true;
  if (c->isMono_) {
    auto* b = static_cast<MonoBehaviour*>(c);
    if (b->enableCalled_) {
      b->enableCalled_ = false;
      Leave(b);
      Call([b] { b->OnDisable(); });
    }
    StopHosted(b, true);
    if (b->awoken_) Call([b] { b->OnDestroy(); });
    Forget(b);
  }
  Kill(c);
  c->gameObject_->hasDeadComponents_ = true;
  s.dirty = true;
}

void Scene::Collect() {
  auto* s = SceneSlot();
  // An early return leaves dirty set, so a later call still does the work.
  if (!s || !s->dirty || s->depth > 0 || detail::InFrame() || detail::CurrentWaiter()) return;
  // Cleared before anything is freed, so a destroy requested by a destructor can set it again.
  s->dirty = false;
  std::vector<std::unique_ptr<Component>> deadComponents;
  for (auto& go : s->objects) {
    // Components of a destroyed object are skipped here because they are freed with it.
    if (go->destroyed_ || !go->hasDeadComponents_) continue;
    go->hasDeadComponents_ = false;
    auto& list = go->components_;
    for (auto& c : list)
      if (c->destroyed_) deadComponents.push_back(std::move(c));
    std::erase_if(list, [](const std::unique_ptr<Component>& c) { return !c; });
  }
  std::vector<std::unique_ptr<GameObject>> deadObjects;
  for (auto& go : s->objects)
    if (go->destroyed_) deadObjects.push_back(std::move(go));
  std::erase_if(s->objects, [](const std::unique_ptr<GameObject>& g) { return !g; });
  // Freed last, with the scene lists already consistent.
  deadComponents.clear();
  deadObjects.clear();
}

void Scene::Reset() {
  SceneState* s = SceneSlot();
  if (!s) return;
  // Every object goes, callbacks included, so routines and tasks end before their hosts.
  for (int round = 0; round < 16 && !s->objects.empty(); ++round) {
    std::vector<GameObject*> roots;
    for (auto& go : s->objects)
      if (!go->destroyed_ && !go->transform()->parent()) roots.push_back(go.get());
    for (GameObject* r : roots) DestroyImmediate(r);
    // Neither a leftover depth nor a clear dirty flag makes the following Collect return early.
    s->depth = 0;
    s->dirty = true;
    Scene::Collect();
    if (roots.empty()) break;
  }
  // Emptied before the delete, so code run by destructors does not find the state that is being
  // freed.
  SceneSlot() = nullptr;
  delete s;
}

// --- scene queries ---

void Scene::UnloadAll() {
  auto& s = CurrentSceneState();
  // Held as Refs because destroying one root may run a callback that destroys another. Persistence
  // is read from roots alone, so children stay or go with theirs.
  std::vector<Ref<GameObject>> roots;
  for (auto& go : s.objects)
    if (!go->destroyed_ && !go->transform_->parent_ && !go->persistent_) roots.push_back(Ref<GameObject>(go.get()));
  for (auto& r : roots)
    if (GameObject* go = r.Get()) DestroyObjectNow(go);
  Collect();
}

std::vector<GameObject*> Scene::GetRootGameObjects() {
  std::vector<GameObject*> out;
  auto* s = SceneSlot();
  if (!s) return out;
  // In creation order, with inactive and persistent roots included.
  for (auto& go : s->objects)
    if (!go->destroyed_ && !go->transform_->parent_) out.push_back(go.get());
  return out;
}

size_t Scene::ObjectCount() {
  auto* s = SceneSlot();
  if (!s) return 0;
  size_t n = 0;
  // Destroyed objects still waiting for Collect are not counted; inactive ones are.
  for (auto& go : s->objects) n += go->destroyed_ ? 0 : 1;
  return n;
}

void Scene::ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit) {
  auto* s = SceneSlot();
  if (!s) return;
  const size_t count = s->objects.size();
  // The count is taken once, so objects created by a visit are not visited; the second test covers
  // a list that shrank meanwhile. Components added to the current object are still reached.
  for (size_t i = 0; i < count && i < s->objects.size(); ++i) {
    GameObject* go = s->objects[i].get();
    if (go->destroyed_ || (!includeInactive && !go->activeInHierarchy_)) continue;
    for (size_t j = 0; j < go->components_.size(); ++j) {
      Component* c = go->components_[j].get();
      if (c->destroyed_) continue;
      // A false from the visitor ends the whole search, not just this object.
      if (!visit(c)) return;
    }
  }
}

void Scene::DontDestroyOnLoad(GameObject* go) {
  if (!go || go->destroyed_) return;
  if (go->transform_->parent_) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  go->persistent_ = true;
}

// --- cloning ---

namespace {

// The Instantiate in progress: what has been copied so far, and the links to point into the copy
// once the whole tree exists.
struct CloneRun {
  CloneMap map;
  std::vector<std::function<void()>> relinks;
  GameObject* root = nullptr;
};
CloneRun* g_cloneRun = nullptr;

// A copy of `c` of the very same type, through the type's own field list. A type without one
// (a subclass does not inherit its base's) is refused, so no copy silently loses a component or
// turns into its base.
std::unique_ptr<Component> CopyComponent(const Component& c, CloneRun& run) {
  const ComponentCloner* cloner = ComponentCloning::Find(std::type_index(typeid(c)));
  if (!cloner) {
    throw std::logic_error("Instantiate: a " + sys::DemangledTypeName(typeid(c)) +
                           " cannot be copied: it declares no field list");
  }
  std::unique_ptr<Component> copy = cloner->copy(c);
  Component* made = copy.get();
  // Deferred because a link may point to something not copied yet, such as a child of this object.
  // The captured run has to outlive the call, which holds as Instantiate runs the links before
  // returning.
  run.relinks.push_back([cloner, &c, made, &run] { cloner->relink(c, *made, run.map); });
  return copy;
}

}  // namespace

GameObject* Scene::CloneTree(GameObject* src, Transform* parent, bool root) {
  CloneRun& run = *g_cloneRun;
  // The root starts inactive, which keeps the whole copy inactive in the hierarchy and so holds
  // back Awake, whatever activeSelf_ its children carry.
  GameObject* g = NewObject(root ? src->name() + "(Clone)" : src->name(), parent, root ? false : src->activeSelf_);
  if (root) run.root = g;
  g->tag_ = src->tag_;
  g->layer_ = src->layer_;
  run.map.Add(src, g);
  // NewObject has already given the copy a transform, so the copied one replaces it and is left
  // out of the component loop below.
  std::unique_ptr<Component> transform = CopyComponent(*src->transform_, run);
  g->ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(transform.release())), false);
  run.map.Add(src->transform_, g->transform_);
  for (auto& c : src->components_) {
    if (c->destroyed_ || c.get() == src->transform_) continue;
    std::unique_ptr<Component> copy = CopyComponent(*c, run);
    // The phases are worked out where the class is known at compile time; here it is just a
    // Component, so they are taken from the source.
    copy->loopPhases_ = c->loopPhases_;
    auto* srcBehaviour = dynamic_cast<Behaviour*>(c.get());
    auto* dstBehaviour = dynamic_cast<Behaviour*>(copy.get());
    // Set before Attach, so the copy has its own enabled state from the moment it belongs to the
    // object.
    if (srcBehaviour && dstBehaviour) dstBehaviour->enabled_ = srcBehaviour->enabled_;
    run.map.Add(c.get(), g->Attach(std::move(copy)));
  }
  for (Transform* child : src->transform_->children_) {
    if (!child->gameObject_->destroyed_) CloneTree(child->gameObject_, g->transform_, false);
  }
  return g;
}

GameObject* Scene::Instantiate(GameObject* original, Transform* parent) {
  if (!original || !original->IsAlive() || original->destroyed_) {
    Debug::LogError("The Object you want to instantiate is null.");
    return nullptr;
  }
  CloneRun run;
  // The previous run is kept and put back on both ways out, so one Instantiate can run inside
  // another.
  CloneRun* outer = std::exchange(g_cloneRun, &run);
  GameObject* clone = nullptr;
  try {
    clone = CloneTree(original, parent, true);
  } catch (...) {
    g_cloneRun = outer;
    // Nothing of a refused copy stays behind; it was never active, so nothing has woken.
    if (run.root) DestroyImmediate(run.root);
    throw;
  }
  g_cloneRun = outer;
  // Links point into the copy before anything of it wakes.
  for (auto& relink : run.relinks) relink();
  if (!parent) {
    // Without a parent, local and world values are the same, so the copy appears where the
    // original stands. An original at local x 1 under an unrotated, unscaled parent at x 5 gives a
    // copy at x 6. With a parent, the copied local values stay.
    clone->transform_->localPosition_ = original->transform_->position();
    clone->transform_->localRotation_ = original->transform_->rotation();
  }
  // Gives the root the original's own active setting, so the copy of an inactive original stays
  // asleep.
  clone->SetActive(original->activeSelf_);
  return clone;
}

}  // namespace engine
