/*
 * Runs repeating timers and delays from one per-frame Update, each bound to a scene node or to a
 * string key under a scheme config. StartTimer and Delay put a shared LTimerInfo into a table;
 * Update adds the frame time, fires what is due and then removes the entries listed for removal.
 * The tables are walked as snapshots and removal waits until the walk is over, because callbacks
 * may call back into these methods. Node entries live as long as their marker child object, while
 * keyed entries follow their scheme's Speed and Pause.
 */
#include "common/timers/LTimer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "runtime/core/StaticState.h"

namespace Marovia {

LTimer::LTimer() = default;
LTimer::~LTimer() = default;

namespace {

// Get is tested at each use, so Instance can build a new object when the former one is gone.
struct Holder {
  engine::Ref<LTimer> instance;
};

template <class K>
bool Listed(const std::vector<K>& list, const K& key) {
  // Used before adding to a removal list so that an id or key is not entered twice.
  return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

LTimer& LTimer::Instance() {
  auto& holder = sys::Singleton<Holder>::I();
  if (LTimer* t = holder.instance.Get()) return *t;
  engine::GameObject* go = engine::GameObject::Create("LTimer");
  LTimer* timer = go->AddComponent<LTimer>();
  // Awake registers the component as well; doing it here too makes the holder right whether or not
  // Awake has already run.
  holder.instance = engine::Ref<LTimer>(timer);
  return *timer;
}

void LTimer::Awake() {
  auto& holder = sys::Singleton<Holder>::I();
  // A second LTimer removes its own game object and leaves before Init, so the registered one
  // keeps its timers.
  if (LTimer* other = holder.instance.Get(); other && other != this) {
    engine::Destroy(gameObject());
    return;
  }
  holder.instance = engine::Ref<LTimer>(this);
  engine::Component::DontDestroyOnLoad(gameObject());
  Init();
}

void LTimer::Init() {
  _timerDic.Clear();
  _waitRemoveTimer.clear();
  _delayWithCoverDic.Clear();
  _delayWaitRemoveTimer.clear();
  _schemeTimerDic.clear();
}

// As a child of the node, the marker disappears with it and shares its active state in the
// hierarchy. The update passes read both from the marker and need no pointer to the node.
engine::GameObject* LTimer::MakeMarker(engine::GameObject* node) {
  engine::GameObject* marker = engine::GameObject::Create("LTimerAutoRemove", node->transform());
  marker->AddComponent<LTimerAutoRemove>();
  return marker;
}

// Only exceptions derived from std::exception are caught; anything else leaves Update. The caller
// holds a shared_ptr to the info, so a callback may cause its own entry to be dropped.
void LTimer::Fire(LTimerInfo& info) {
  if (!info.Cb) return;
  // One failing callback must not stop the other timers of the frame.
  try {
    info.Cb(info);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
}

// --- node-bound ---

void LTimer::StartTimer(engine::GameObject* node, float interval, bool immediate, int32_t count, Callback cb) {
  // A node has at most one timer: a second start is ignored, and the running one keeps its
  // interval, count and callback.
  if (!node || _timerDic.ContainsKey(node->GetInstanceID())) return;
  auto info = std::make_shared<LTimerInfo>();
  info->AutoRemove = engine::Ref<engine::GameObject>(MakeMarker(node));
  info->TimeInterval = interval;
  info->TargetCount = count;
  info->Cb = std::move(cb);
  _timerDic.Set(node->GetInstanceID(), info);
  if (immediate) {
    // The immediate call counts as the first round: with a count of 3, two more follow from
    // Update. The entry is already in the table, so the callback can find or stop its own timer.
    info->Count = 1;
    Fire(*info);
  }
}

void LTimer::StopTimer(engine::GameObject* node) {
  if (!node) return;
  if (auto* entry = _timerDic.Find(node->GetInstanceID())) {
    // Only the marker is destroyed here; UpdateNodeTimers drops an entry whose marker is gone.
    if (auto* marker = (*entry)->AutoRemove.Get()) engine::Scene::DestroyImmediate(marker);
  }
}

void LTimer::Delay(engine::GameObject* node, float seconds, Callback cb) {
  if (!node) return;
  // A repeated call restarts the running delay from zero. The length and callback of the first
  // call stay, and those passed now are dropped.
  if (auto* entry = _delayWithCoverDic.Find(node->GetInstanceID())) {
    (*entry)->Timer = 0.0f;
    return;
  }
  auto info = std::make_shared<LTimerInfo>();
  info->AutoRemove = engine::Ref<engine::GameObject>(MakeMarker(node));
  info->DelayTime = seconds;
  info->Cb = std::move(cb);
  _delayWithCoverDic.Set(node->GetInstanceID(), info);
}

void LTimer::CancelDelay(engine::GameObject* node) {
  if (!node) return;
  const int32_t id = node->GetInstanceID();
  // Only a delay that exists now is cancelled: a stale mark would end a later delay of the node.
  if (_delayWithCoverDic.ContainsKey(id) && !Listed(_delayWaitRemoveTimer, id)) _delayWaitRemoveTimer.push_back(id);
}

// The pointer belongs to the table and is good only until the entry is removed, so do not keep it
// across frames.
const LTimerInfo* LTimer::FindTimer(engine::GameObject* node) const {
  const auto* entry = node ? _timerDic.Find(node->GetInstanceID()) : nullptr;
  return entry ? entry->get() : nullptr;
}

const LTimerInfo* LTimer::FindDelay(engine::GameObject* node) const {
  const auto* entry = node ? _delayWithCoverDic.Find(node->GetInstanceID()) : nullptr;
  return entry ? entry->get() : nullptr;
}

// --- keyed ---

LTimer::SchemeTimers* LTimer::SchemeOf(const LTimerSchemeConfig& scheme) {
  for (auto& s : _schemeTimerDic) {
    // Schemes are told apart by address: two configs with equal contents have separate timers.
    if (s->scheme == &scheme) return s.get();
  }
  return nullptr;
}

// The config's address is kept and read on later frames, so the config must stay alive and in
// place for as long as it is registered here.
LTimer::SchemeTimers& LTimer::UseScheme(LTimerSchemeConfig& scheme) {
  if (SchemeTimers* s = SchemeOf(scheme)) return *s;
  // Held by pointer so that the object stays put when the vector grows; UpdateSchemes keeps its
  // address while callbacks run.
  auto s = std::make_unique<SchemeTimers>();
  s->scheme = &scheme;
  _schemeTimerDic.push_back(std::move(s));
  return *_schemeTimerDic.back();
}

void LTimer::StartTimer(LTimerSchemeConfig& scheme, const std::string& key, float interval, bool immediate,
                        int32_t count, Callback cb) {
  SchemeTimers& s = UseScheme(scheme);
  // Timers and delays of a scheme share this table, so a key held by either makes the call do
  // nothing.
  if (s.entries.ContainsKey(key)) return;
  auto info = std::make_shared<LTimerInfo>();
  info->Key = key;
  info->TimeInterval = interval;
  info->TargetCount = count;
  info->Cb = std::move(cb);
  s.entries.Set(key, info);
  if (immediate) {
    info->Count = 1;
    Fire(*info);
  }
}

void LTimer::Delay(LTimerSchemeConfig& scheme, const std::string& key, float seconds, Callback cb) {
  SchemeTimers& s = UseScheme(scheme);
  // Unlike the node version, a repeated call also takes over the new length; the first callback
  // still stays.
  if (auto* entry = s.entries.Find(key)) {
    (*entry)->Timer = 0.0f;
    (*entry)->DelayTime = seconds;
    return;
  }
  auto info = std::make_shared<LTimerInfo>();
  info->Key = key;
  info->DelayTime = seconds;
  info->Cb = std::move(cb);
  s.entries.Set(key, info);
}

// Ends delays as well as timers. The entry can still be found until UpdateSchemes removes it, and
// an unused scheme is not registered by this call.
void LTimer::StopTimer(LTimerSchemeConfig& scheme, const std::string& key) {
  SchemeTimers* s = SchemeOf(scheme);
  if (s && !Listed(s->waitRemove, key)) s->waitRemove.push_back(key);
}

const LTimerInfo* LTimer::Find(const LTimerSchemeConfig& scheme, const std::string& key) const {
  // SchemeOf is not const and cannot be called here. Null means either an unknown scheme or an
  // unknown key.
  for (const auto& s : _schemeTimerDic) {
    if (s->scheme != &scheme) continue;
    const auto* entry = s->entries.Find(key);
    return entry ? entry->get() : nullptr;
  }
  return nullptr;
}

// --- the frame ---

void LTimer::Update() {
  if (!_ready) return;
  const float dt = engine::Time::deltaTime();
  UpdateNodeTimers(dt);
  UpdateNodeDelays(dt);
  UpdateSchemes(dt);
}

void LTimer::UpdateNodeTimers(float dt) {
  if (_timerDic.Empty()) return;
  _waitRemoveTimer.clear();
  // Callbacks may start and stop timers: walk a snapshot; entries added now run from the next pass.
  std::vector<std::pair<int32_t, std::shared_ptr<LTimerInfo>>> snapshot(_timerDic.begin(), _timerDic.end());
  for (auto& [id, info] : snapshot) {
    engine::GameObject* marker = info->AutoRemove.Get();
    if (!marker) {
      _waitRemoveTimer.push_back(id);
      continue;
    }
    if (!marker->activeInHierarchy()) continue;  // an inactive node freezes its timer
    info->Timer += dt;
    if (info->Timer >= info->TimeInterval) {
      ++info->Count;
      // A target below 1 means no limit. The count is raised before the callback, which therefore
      // sees the number of the current round.
      if (info->TargetCount >= 1 && info->Count >= info->TargetCount) _waitRemoveTimer.push_back(id);
      Fire(*info);
      // The overshoot is dropped and a frame fires at most once: an interval of 1.0 s with frames
      // of 0.4 s fires every 1.2 s.
      info->Timer = 0.0f;
    }
  }
  for (int32_t id : _waitRemoveTimer) {
    std::shared_ptr<LTimerInfo> info;
    if (!_timerDic.Remove(id, info)) continue;
    // The node may live on after its timer has ended, so its marker is taken away here.
    if (auto* marker = info->AutoRemove.Get()) engine::Destroy(marker);
  }
  _waitRemoveTimer.clear();
}

void LTimer::UpdateNodeDelays(float dt) {
  if (_delayWithCoverDic.Empty()) return;
  std::vector<std::pair<int32_t, std::shared_ptr<LTimerInfo>>> snapshot(_delayWithCoverDic.begin(),
                                                                          _delayWithCoverDic.end());
  // A copy, because the loop itself adds to the list; only marks made before this pass skip an
  // entry.
  const std::vector<int32_t> cancelled = _delayWaitRemoveTimer;
  for (auto& [id, info] : snapshot) {
    if (Listed(cancelled, id)) continue;  // a cancelled delay gets no further callback
    if (!info->AutoRemove.Get()) {
      if (!Listed(_delayWaitRemoveTimer, id)) _delayWaitRemoveTimer.push_back(id);
      continue;
    }
    info->Timer += dt;  // runs whether or not the node is active
    if (info->DelayTime <= info->Timer) {
      if (!Listed(_delayWaitRemoveTimer, id)) _delayWaitRemoveTimer.push_back(id);
      info->Completed = true;
    }
    // Called on every frame of the delay, not just at its end: with 1.0 s and frames of 0.4 s
    // there are three calls, and only the third has Completed set.
    Fire(*info);
  }
  const std::vector<int32_t> listed = std::move(_delayWaitRemoveTimer);
  _delayWaitRemoveTimer.clear();
  for (int32_t id : listed) {
    std::shared_ptr<LTimerInfo> info;
    if (!_delayWithCoverDic.Remove(id, info)) continue;
    if (auto* marker = info->AutoRemove.Get()) engine::Destroy(marker);
  }
}

void LTimer::UpdateSchemes(float dt) {
  if (_schemeTimerDic.empty()) return;
  // Index walk: a callback may bring a new scheme into use.
  for (size_t i = 0; i < _schemeTimerDic.size(); ++i) {
    SchemeTimers* s = _schemeTimerDic[i].get();
    // A paused scheme gets neither time nor callbacks, but its stopped keys are still removed
    // below.
    if (s->scheme->Pause || s->entries.Empty()) continue;
    std::vector<std::pair<std::string, std::shared_ptr<LTimerInfo>>> snapshot(s->entries.begin(), s->entries.end());
    const std::vector<std::string> stopped = s->waitRemove;
    for (auto& [key, info] : snapshot) {
      if (Listed(stopped, key)) continue;  // a stopped timer does not fire again
      // At Speed 2 a frame of 0.1 s counts as 0.2 s. At Speed 0 time stands still, yet delays are
      // still called each frame, which Pause prevents.
      info->Timer += s->scheme->Speed * dt;
      if (info->IsDelay()) {
        if (info->DelayTime <= info->Timer) {
          if (!Listed(s->waitRemove, key)) s->waitRemove.push_back(key);
          info->Completed = true;
        }
        Fire(*info);
      } else if (info->Timer >= info->TimeInterval) {
        ++info->Count;
        if (info->TargetCount >= 1 && info->Count >= info->TargetCount && !Listed(s->waitRemove, key)) {
          s->waitRemove.push_back(key);
        }
        Fire(*info);
        info->Timer = 0.0f;
      }
    }
  }
  // Runs after all callbacks, so no entry leaves a table while a scheme is being walked.
  for (auto& s : _schemeTimerDic) {
    for (const std::string& key : s->waitRemove) s->entries.Remove(key);
    s->waitRemove.clear();
  }
}

}  // namespace Marovia
