#pragma once
// Plays the animations of one skeleton's data on numbered tracks. Update(delta) advances every
// track by delta x TimeScale (x each entry's TimeScale) and raises, in time order, the named
// events the animation time passes and a completion each time an animation reaches its end (once
// for a single play, once per loop). A track's entry stays current after a single play has
// completed (holding its last pose) until it is replaced or cleared.
//
//   auto entry = state.SetAnimation(0, "walk", true);
//   if (entry) entry->Complete.Add([](TrackEntry* e) { ... });   // null: no such animation
//   state.AddAnimation(0, "idle", true, 0);                        // after the current loop
//
// Listeners may set, queue or clear animations (of any track) while the state raises events;
// what they replace raises nothing further, and what their change raises (the replaced entry's
// End) is delivered after every listener of the notification in hand has run. An unknown animation name, or a state whose data is
// gone, logs an error and changes nothing.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine::skeleton {

class AnimationState {
 public:
  // `ownerName` names the skeleton in log lines.
  explicit AnimationState(Ref<SkeletonDataAsset> data, std::string ownerName = {});
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // The skeleton data; null once the asset has been freed.
  SkeletonDataAsset* Data() const { return data_.Get(); }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  // Replaces the track's current entry (and drops its queue) with the animation, from its start.
  std::shared_ptr<TrackEntry> SetAnimation(int32_t trackIndex, const std::string& animationName, bool loop);
  // Queues the animation after the track's last entry. A delay of 0 or less counts from that
  // entry's end (the end of its current loop when it loops); a positive delay is the previous
  // entry's track time at which this one starts. On an empty track it starts after `delay`.
  std::shared_ptr<TrackEntry> AddAnimation(int32_t trackIndex, const std::string& animationName, bool loop,
                                           float delay);
  // The track's current entry; null when the track is empty.
  std::shared_ptr<TrackEntry> GetCurrent(int32_t trackIndex) const;
  // Ends the track's current entry (End, Dispose) and drops its queue; nothing more is raised.
  void ClearTrack(int32_t trackIndex);
  void ClearTracks();
  // Number of track slots (some may be empty).
  int32_t TrackCount() const { return static_cast<int32_t>(tracks_.size()); }

  void Update(float delta);

  bool HasAnimation(const std::string& animationName) const;

  // Raised for every entry, after the entry's own listeners.
  TrackEntryDelegate Start;
  TrackEntryDelegate Interrupt;
  TrackEntryDelegate End;
  TrackEntryDelegate Dispose;
  TrackEntryDelegate Complete;
  TrackEntryEventDelegate Event;

  // Stops raising anything, at once (also in the middle of Update): the owner replaced this state.
  void Abandon() { abandoned_ = true; }
  bool IsAbandoned() const { return abandoned_; }

 private:
  enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
  struct Notification {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    skeleton::Event event;
  };

  std::shared_ptr<const skeleton::Animation> Find(const std::string& name, const char* operation) const;
  bool CheckTrack(int32_t trackIndex, const char* operation) const;
  void UpdateTrack(size_t index, std::shared_ptr<TrackEntry> entry, float delta);
  // Raises what the entry's time passes up to `to`; false when a listener replaced the entry.
  bool Advance(size_t index, const std::shared_ptr<TrackEntry>& entry, float to);
  bool IsCurrent(size_t index, const std::shared_ptr<TrackEntry>& entry) const {
    return !abandoned_ && index < tracks_.size() && tracks_[index] == entry;
  }
  // Queues a notification and, unless one is being delivered, delivers the queue: what a
  // listener causes is delivered after the listeners of the notification in hand.
  void Raise(Kind kind, const std::shared_ptr<TrackEntry>& entry);
  void RaiseEvent(const std::shared_ptr<TrackEntry>& entry, const skeleton::Event& e);
  void Drain();
  // Ends an entry that stops being current.
  void EndEntry(const std::shared_ptr<TrackEntry>& entry, bool interrupted);
  // Disposes the entries queued after `entry`, which never played.
  void DropQueue(const std::shared_ptr<TrackEntry>& entry);

  Ref<SkeletonDataAsset> data_;
  std::string ownerName_;
  float timeScale_ = 1.0f;
  bool abandoned_ = false;
  bool draining_ = false;
  std::deque<Notification> queue_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  mutable std::unordered_map<std::string, std::shared_ptr<const skeleton::Animation>> animations_;
};

}  // namespace engine::skeleton
