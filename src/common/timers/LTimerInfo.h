#pragma once
// One timer or delay run by LTimer, and the keys of keyed timers.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

// Keys of keyed timers; the key text is the value's name (or its number when it has none).
SYS_ENUM(LTimerKey, int32_t,
  VisitorWalkInToShip = 0,
  StartDownloadGpAssetBackground = 1,
  TaskCoroutineName = 2,
  ShippingProgressViewUpdate = 3,
  TutorialPrologue = 4,
  RemoteAssetPackMgrCheckDownload = 5,
  DeleteSaveData = 6
)

inline std::string LTimerKeyText(LTimerKey key) { return sys::EnumToString(key); }

struct LTimerInfo {
  using Callback = std::function<void(LTimerInfo&)>;

  std::string Key;                            // keyed timers only
  engine::Ref<engine::GameObject> AutoRemove;  // node-bound timers only: the marker child
  float Timer = 0.0f;                         // accumulated since the start or the last firing
  float TimeInterval = 0.0f;                  // period of a repeating timer
  int32_t Count = 0;                          // firings so far, the immediate one included
  int32_t TargetCount = 0;                    // a repeating timer ends after this many; <= 0 never
  float DelayTime = 0.0f;                     // above 0 marks a delay
  bool Completed = false;                     // a delay has run out
  Callback Cb;

  // Fraction of a delay that has run, 0 to 1 (0 for repeating timers).
  float Progress() const { return DelayTime == 0.0f ? 0.0f : std::clamp(Timer / DelayTime, 0.0f, 1.0f); }
  bool IsDelay() const { return DelayTime > 0.0f; }
};

}  // namespace Marovia
