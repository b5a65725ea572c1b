#pragma once
// Runs timers once per frame for code without a frame callback of its own: repeating timers and
// delays, bound to a scene node (they end with the node) or to a key within a time scheme.
// A delay's callback is a progress callback: it runs every frame, the last time with Completed
// set. Nothing advances before Launch.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/timers/LTimerInfo.h"
#include "common/timers/LTimerScheme.h"
#include "engine/core/MonoBehaviour.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

// The empty marker component on the child object "LTimerAutoRemove" a node-bound timer creates
// under its node: destroying the node destroys the marker, which ends the timer.
class LTimerAutoRemove : public engine::MonoBehaviour {};

class LTimer : public engine::MonoBehaviour {
 public:
  LTimer();
  ~LTimer() override;

  using Callback = LTimerInfo::Callback;

  // The singleton: a kept scene object "LTimer" created on first use.
  static LTimer& Instance();
  // Empties every map and list.
  void Init();
  void Launch() { _ready = true; }
  bool Ready() const { return _ready; }

  // Node-bound. A node that already has a repeating timer keeps it unchanged.
  void StartTimer(engine::GameObject* node, float interval, bool immediate, int32_t count, Callback cb);
  void StartTimer(engine::GameObject* node, float interval, bool immediate, Callback cb) {
    StartTimer(node, interval, immediate, 0, std::move(cb));
  }
  // Ends the node's repeating timer without another firing (dropped in the next pass).
  void StopTimer(engine::GameObject* node);
  // A node that already has a delay only restarts it (first length and callback stay).
  void Delay(engine::GameObject* node, float seconds, Callback cb);
  // Ends the node's delay without another callback (dropped in the next pass).
  void CancelDelay(engine::GameObject* node);

  // Keyed within a scheme. An existing key keeps its timer unchanged.
  void StartTimer(LTimerSchemeConfig& scheme, const std::string& key, float interval, bool immediate, int32_t count,
                  Callback cb);
  void StartTimer(LTimerSchemeConfig& scheme, LTimerKey key, float interval, bool immediate, int32_t count, Callback cb) {
    StartTimer(scheme, LTimerKeyText(key), interval, immediate, count, std::move(cb));
  }
  void StartTimer(LTimerSchemeConfig& scheme, LTimerKey key, float interval, bool immediate, Callback cb) {
    StartTimer(scheme, LTimerKeyText(key), interval, immediate, 0, std::move(cb));
  }
  // An existing key restarts with the new length and keeps its first callback.
  void Delay(LTimerSchemeConfig& scheme, const std::string& key, float seconds, Callback cb);
  void Delay(LTimerSchemeConfig& scheme, LTimerKey key, float seconds, Callback cb) {
    Delay(scheme, LTimerKeyText(key), seconds, std::move(cb));
  }
  // Removes the key at the end of the next scheme pass; it does not fire again.
  void StopTimer(LTimerSchemeConfig& scheme, const std::string& key);
  void StopTimer(LTimerSchemeConfig& scheme, LTimerKey key) { StopTimer(scheme, LTimerKeyText(key)); }

  // Inspection: the live entry, or null.
  const LTimerInfo* FindTimer(engine::GameObject* node) const;
  const LTimerInfo* FindDelay(engine::GameObject* node) const;
  const LTimerInfo* Find(const LTimerSchemeConfig& scheme, const std::string& key) const;
  const LTimerInfo* Find(const LTimerSchemeConfig& scheme, LTimerKey key) const { return Find(scheme, LTimerKeyText(key)); }

  void Awake() override;
  void Update() override;

 private:
  struct SchemeTimers {
    LTimerSchemeConfig* scheme = nullptr;
    sys::Dictionary<std::string, std::shared_ptr<LTimerInfo>> entries;
    std::vector<std::string> waitRemove;
  };

  void UpdateNodeTimers(float dt);
  void UpdateNodeDelays(float dt);
  void UpdateSchemes(float dt);
  SchemeTimers* SchemeOf(const LTimerSchemeConfig& scheme);
  SchemeTimers& UseScheme(LTimerSchemeConfig& scheme);
  static engine::GameObject* MakeMarker(engine::GameObject* node);
  static void Fire(LTimerInfo& info);

  bool _ready = false;
  // By the node's instance id, in insertion order.
  sys::Dictionary<int32_t, std::shared_ptr<LTimerInfo>> _timerDic;
  std::vector<int32_t> _waitRemoveTimer;
  sys::Dictionary<int32_t, std::shared_ptr<LTimerInfo>> _delayWithCoverDic;
  std::vector<int32_t> _delayWaitRemoveTimer;
  // In the order the schemes were first used.
  std::vector<std::unique_ptr<SchemeTimers>> _schemeTimerDic;
};

}  // namespace Marovia
