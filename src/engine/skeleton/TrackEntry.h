#pragma once
// One animation playing (or queued) on a track of an AnimationState. Listeners attached here run
// before the state's own listeners of the same kind:
//   Start      when the entry becomes current and is first updated;
//   Interrupt  when another entry replaces it (SetAnimation, or the next queued one taking over);
//   End        when it stops being current (replaced or its track cleared); never again after;
//   Dispose    when the state lets go of it (after End, or when a queued entry is dropped unplayed);
//   Complete   each time the animation reaches its end: once for a single play, once per loop;
//   Event      for each named event of the animation as its time passes (on every loop).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonEvents.h"
#include "runtime/core/Event.h"

namespace engine::skeleton {

class AnimationState;
class TrackEntry;

using TrackEntryDelegate = sys::Event<TrackEntry*>;
using TrackEntryEventDelegate = sys::Event<TrackEntry*, const skeleton::Event&>;

class TrackEntry {
 public:
  TrackEntry(int32_t trackIndex, std::shared_ptr<const skeleton::Animation> animation, bool loop);

  const skeleton::Animation& Animation() const { return *animation_; }
  int32_t TrackIndex() const { return trackIndex_; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Multiplies the state's time for this entry (0 holds it).
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  // Seconds since the entry started, before looping is applied.
  float TrackTime() const { return trackTime_; }
  void SetTrackTime(float time);
  // Time within the animation: TrackTime wrapped by the duration when looping, else held at the end.
  float AnimationTime() const;
  float AnimationEnd() const { return animation_->Duration; }
  // While queued: the previous entry's TrackTime at which this one takes over. For an entry that
  // waits on an empty track: the seconds left before it starts.
  float Delay() const { return delay_; }
  void SetDelay(float delay) { delay_ = delay; }
  // True once the animation reached its end at least once.
  bool IsComplete() const { return completions_ > 0; }
  // The entry queued after this one; null when none.
  TrackEntry* Next() const { return next_.get(); }
  // The state dropped this entry (ended or never played).
  bool IsDisposed() const { return disposed_; }

  TrackEntryDelegate Start;
  TrackEntryDelegate Interrupt;
  TrackEntryDelegate End;
  TrackEntryDelegate Dispose;
  TrackEntryDelegate Complete;
  TrackEntryEventDelegate Event;

 private:
  friend class AnimationState;

  int32_t trackIndex_;
  std::shared_ptr<const skeleton::Animation> animation_;
  bool loop_;
  float timeScale_ = 1.0f;
  float trackTime_ = 0.0f;
  float delay_ = 0.0f;
  // The next thing to raise: event `cursorItem_` of loop `cursorLoop_`, or that loop's completion
  // when cursorItem_ equals the number of events.
  int64_t cursorLoop_ = 0;
  size_t cursorItem_ = 0;
  // Animations of no length: the track time of the last update that raised something (negative:
  // none yet).
  float zeroFiredAt_ = -1.0f;
  int64_t completions_ = 0;
  bool started_ = false;
  bool ended_ = false;
  bool disposed_ = false;
  std::shared_ptr<TrackEntry> next_;
};

}  // namespace engine::skeleton
