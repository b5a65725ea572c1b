/*
 * Turns frame deltas into track time for the entry playing on each track, and into the
 * notifications that the passing time causes. Update hands each occupied track to UpdateTrack,
 * which counts down start delays, switches to queued entries and lets Advance walk the events and
 * loop ends reached. Everything raised goes through one queue emptied by Drain, so what a listener
 * causes waits its turn. Listeners may replace entries, clear tracks or abandon the state, so the
 * playing code tests IsCurrent again after raising.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine::skeleton {

namespace {

// More tracks than any skeleton layers; a larger index is a caller's mistake, not a request to
// allocate thousands of slots.
constexpr int32_t kMaxTracks = 64;

}  // namespace

AnimationState::AnimationState(Ref<SkeletonDataAsset> data, std::string ownerName)
    : data_(std::move(data)), ownerName_(std::move(ownerName)) {}

// Needs live data even for a name already cached. Only names that were found are cached, so an
// unknown name is looked up and logged on each call. Entries of one name share the cached
// Animation.
std::shared_ptr<const Animation> AnimationState::Find(const std::string& name, const char* operation) const {
  SkeletonDataAsset* data = data_.Get();
  if (!data) {
    Debug::LogError(std::string(operation) + ": the skeleton '" + ownerName_ + "' has no skeleton data (animation '" +
                    name + "')");
    return nullptr;
  }
  if (auto it = animations_.find(name); it != animations_.end()) return it->second;
  const engine::SkeletonAnimation* found = data->FindAnimation(name);
  if (!found) {
    Debug::LogError(std::string(operation) + ": animation not found: " + name + " (skeleton data '" + data->name() +
                    "' of '" + ownerName_ + "')");
    return nullptr;
  }
  auto anim = Animation::From(*found);
  animations_.emplace(name, anim);
  return anim;
}

bool AnimationState::CheckTrack(int32_t trackIndex, const char* operation) const {
  if (trackIndex >= 0 && trackIndex < kMaxTracks) return true;
  Debug::LogError(std::string(operation) + ": track index " + std::to_string(trackIndex) + " is outside 0.." +
                  std::to_string(kMaxTracks - 1) + " (skeleton '" + ownerName_ + "')");
  return false;
}

// Logs nothing, unlike Find, so it suits asking before playing; false when the data is gone.
bool AnimationState::HasAnimation(const std::string& animationName) const {
  SkeletonDataAsset* data = data_.Get();
  return data && data->HasAnimation(animationName);
}

// Start is not raised here but by the first UpdateTrack that reaches the entry, so the caller can
// still add listeners to the returned entry.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int32_t trackIndex, const std::string& animationName,
                                                         bool loop) {
  if (!CheckTrack(trackIndex, "SetAnimation")) return nullptr;
  // Looked up before tracks_ is touched, so a failure leaves the current entry playing.
  auto anim = Find(animationName, "SetAnimation");
  if (!anim) return nullptr;
  auto entry = std::make_shared<TrackEntry>(trackIndex, std::move(anim), loop);
  auto index = static_cast<size_t>(trackIndex);
  if (tracks_.size() <= index) tracks_.resize(index + 1);
  std::shared_ptr<TrackEntry> old = std::move(tracks_[index]);
  // The new entry is in place before the old one is ended, because listeners called from DropQueue
  // and EndEntry may read or change this very track.
  tracks_[index] = entry;
  if (old) {
    DropQueue(old);
    EndEntry(old, true);
  }
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int32_t trackIndex, const std::string& animationName,
                                                         bool loop, float delay) {
  if (!CheckTrack(trackIndex, "AddAnimation")) return nullptr;
  auto anim = Find(animationName, "AddAnimation");
  if (!anim) return nullptr;
  auto entry = std::make_shared<TrackEntry>(trackIndex, std::move(anim), loop);
  auto index = static_cast<size_t>(trackIndex);
  if (tracks_.size() <= index) tracks_.resize(index + 1);
  TrackEntry* last = tracks_[index].get();
  // With nothing to follow, the delay is a plain countdown that UpdateTrack runs before the entry
  // starts.
  if (!last) {
    entry->delay_ = delay > 0.0f ? delay : 0.0f;
    tracks_[index] = entry;
    return entry;
  }
  while (last->next_) last = last->next_.get();
  // Turns a relative delay into a track time of the previous entry. With a looping entry of
  // duration 1 at track time 2.3, a delay of 0 becomes 3.0 and -0.2 becomes 2.8. A single play
  // that ended long ago gives its present track time, so the switch comes at the next update.
  if (delay <= 0.0f) {
    float d = last->animation_->Duration;
    if (d > 0.0f) {
      if (last->loop_) {
        delay += d * static_cast<float>(1.0 + std::floor(static_cast<double>(last->trackTime_) / d));
      } else {
        delay += std::max(d, last->trackTime_);
      }
    } else {
      delay = last->trackTime_;
    }
    if (delay < 0.0f) delay = 0.0f;
  }
  entry->delay_ = delay;
  last->next_ = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int32_t trackIndex) const {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(trackIndex)];
}

void AnimationState::ClearTrack(int32_t trackIndex) {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
  std::shared_ptr<TrackEntry> old = std::move(tracks_[static_cast<size_t>(trackIndex)]);
  // Emptied before anything is raised, so listeners find the track free and may fill it again.
  // Clearing passes false to EndEntry, so no Interrupt is raised.
  tracks_[static_cast<size_t>(trackIndex)] = nullptr;
  if (!old) return;
  DropQueue(old);
  EndEntry(old, false);
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int32_t>(i));
  tracks_.clear();
}

void AnimationState::Update(float delta) {
  if (abandoned_) return;
  delta *= timeScale_;
  // A listener may add tracks: walk by index against the live size.
  for (size_t i = 0; i < tracks_.size() && !abandoned_; ++i) {
    // Passes its own reference: a listener may replace the entry or make tracks_ reallocate while
    // it is being updated.
    if (auto entry = tracks_[i]) UpdateTrack(i, std::move(entry), delta);
  }
}

// One update can run through several queued entries; `remaining` is the time left for the current
// one, before its own time scale is applied.
void AnimationState::UpdateTrack(size_t index, std::shared_ptr<TrackEntry> entry, float delta) {
  float remaining = delta;
  while (IsCurrent(index, entry)) {
    float d = remaining * entry->timeScale_;
    if (!(d > 0.0f)) d = 0.0f;  // a negative or NaN scale holds the entry
    if (!entry->started_ && entry->delay_ > 0.0f) {
      entry->delay_ -= d;
      if (entry->delay_ > 0.0f) return;
      // The overshoot is played at once: a delay of 0.5 and a step of 0.7 start the entry 0.2 in.
      d = -entry->delay_;
      entry->delay_ = 0.0f;
    }
    if (!entry->started_) {
      entry->started_ = true;
      Raise(Kind::Start, entry);
      if (!IsCurrent(index, entry)) return;
    }
    std::shared_ptr<TrackEntry> next = entry->next_;
    if (next) {
      float until = next->delay_ - entry->trackTime_;
      if (d >= until) {
        // Plays only up to the switch, so events before it are raised and later ones are not; an
        // overdue switch gives a step of 0.
        float step = until > 0.0f ? until : 0.0f;
        if (!Advance(index, entry, entry->trackTime_ + step)) return;
        if (entry->next_ != next) continue;  // a listener changed the queue: look again
        float left = d - step;
        // Undoes this entry's scale so that the next can apply its own. At scale 2 with 0.2
        // remaining, d is 0.4; a switch after 0.1 leaves 0.3, which is 0.15 unscaled.
        remaining = entry->timeScale_ > 0.0f ? left / entry->timeScale_ : 0.0f;
        // This delay was measured on the previous entry's track time and has been served; left in
        // place, it would be counted down again before Start.
        next->delay_ = 0.0f;
        entry->next_ = nullptr;
        tracks_[index] = next;
        EndEntry(entry, true);
        entry = std::move(next);
        continue;
      }
    }
    Advance(index, entry, entry->trackTime_ + d);
    return;
  }
}

bool AnimationState::Advance(size_t index, const std::shared_ptr<TrackEntry>& entry, float to) {
  entry->trackTime_ = to;
  const Animation& anim = *entry->animation_;
  const double dur = anim.Duration;
  if (dur <= 0.0) {
    // Nothing to walk through: the events and the end all lie at time 0. A loop of no length
    // completes once per update that moves it.
    bool first = entry->zeroFiredAt_ < 0.0f;
    if (!first && !(entry->loop_ && to > entry->zeroFiredAt_)) return true;
    // Kept at 0 or above, since a negative value means that nothing has fired yet.
    entry->zeroFiredAt_ = to > 0.0f ? to : 0.0f;
    if (first) {
      for (const auto& e : anim.Events) {
        RaiseEvent(entry, e);
        if (!IsCurrent(index, entry)) return false;
      }
    }
    ++entry->completions_;
    Raise(Kind::Complete, entry);
    return IsCurrent(index, entry);
  }
  // Raise, in order, each event and loop completion whose time has been reached.
  const double end = to;
  const size_t count = anim.Events.size();
  // The cursor (loop, item) remembers what has been raised, so an event exactly at `end` fires now
  // and not again next time. With duration 1 and an event at 0.5, a loop moved from 0 to 1.6
  // raises the event, Complete, then the event. A single play leaves once cursorLoop_ is 1. The
  // walk stops at the first event not reached, so it relies on Events being in time order.
  while (entry->loop_ || entry->cursorLoop_ == 0) {
    double base = static_cast<double>(entry->cursorLoop_) * dur;
    if (entry->cursorItem_ < count) {
      const skeleton::Event& e = anim.Events[entry->cursorItem_];
      if (base + e.Time > end) break;
      // Moved on before raising, so a listener that throws does not get the same event again at
      // the next update.
      ++entry->cursorItem_;
      RaiseEvent(entry, e);
    } else {
      if (base + dur > end) break;
      ++entry->cursorLoop_;
      entry->cursorItem_ = 0;
      ++entry->completions_;
      Raise(Kind::Complete, entry);
    }
    if (!IsCurrent(index, entry)) return false;
  }
  return true;
}

void AnimationState::Raise(Kind kind, const std::shared_ptr<TrackEntry>& entry) {
  queue_.push_back(Notification{kind, entry, {}});
  Drain();
}

void AnimationState::RaiseEvent(const std::shared_ptr<TrackEntry>& entry, const skeleton::Event& e) {
  queue_.push_back(Notification{Kind::Event, entry, e});
  Drain();
}

void AnimationState::Drain() {
  // Called from within a listener: the loop already running further up the stack will deliver what
  // was queued.
  if (draining_) return;
  draining_ = true;
  // A listener that throws leaves the state able to deliver again.
  struct Reset {
    AnimationState* self;
    ~Reset() {
      self->draining_ = false;
      if (self->abandoned_) self->queue_.clear();
    }
  } reset{this};
  while (!queue_.empty() && !abandoned_) {
    // Taken out of the queue first; `n` keeps the entry alive even if a listener drops the last
    // other reference.
    Notification n = std::move(queue_.front());
    queue_.pop_front();
    TrackEntry* e = n.entry.get();
    switch (n.kind) {
      // The entry's own listeners may abandon the state, hence the second test before the state's
      // listeners in each case.
      case Kind::Start:
        e->Start(e);
        if (!abandoned_) Start(e);
        break;
      case Kind::Interrupt:
        e->Interrupt(e);
        if (!abandoned_) Interrupt(e);
        break;
      case Kind::End:
        e->End(e);
        if (!abandoned_) End(e);
        break;
      case Kind::Dispose:
        e->Dispose(e);
        if (!abandoned_) Dispose(e);
        break;
      case Kind::Complete:
        e->Complete(e);
        if (!abandoned_) Complete(e);
        break;
      case Kind::Event:
        e->Event(e, n.event);
        if (!abandoned_) Event(e, n.event);
        break;
    }
  }
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry, bool interrupted) {
  if (entry->ended_) return;
  // Set before raising, so an entry cannot be ended twice.
  entry->ended_ = true;
  if (interrupted) Raise(Kind::Interrupt, entry);
  Raise(Kind::End, entry);
  entry->disposed_ = true;
  Raise(Kind::Dispose, entry);
}

// Unlinks the chain one entry at a time, taking each successor out before Dispose is raised.
// Marking the entries ended makes a later EndEntry on them do nothing.
void AnimationState::DropQueue(const std::shared_ptr<TrackEntry>& entry) {
  std::shared_ptr<TrackEntry> next = std::move(entry->next_);
  entry->next_ = nullptr;
  while (next) {
    std::shared_ptr<TrackEntry> after = std::move(next->next_);
    next->next_ = nullptr;
    next->ended_ = true;
    next->disposed_ = true;
    Raise(Kind::Dispose, next);
    next = std::move(after);
  }
}

}  // namespace engine::skeleton
