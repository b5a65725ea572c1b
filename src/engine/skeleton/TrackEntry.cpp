/*
 * Keeps a track entry's time, completion count and event cursor consistent when its time is set by
 * hand, and maps track time to animation time.
 */
#include "engine/skeleton/TrackEntry.h"

#include <cmath>

namespace engine::skeleton {

TrackEntry::TrackEntry(int32_t trackIndex, std::shared_ptr<const skeleton::Animation> animation, bool loop)
    : trackIndex_(trackIndex), animation_(std::move(animation)), loop_(loop) {}

void TrackEntry::SetTrackTime(float time) {
  if (time < 0.0f) time = 0.0f;
  trackTime_ = time;
  // Jumping raises nothing for the time skipped; a jump back to the start replays from the start.
  const double d = animation_->Duration;
  const auto& events = animation_->Events;
  if (d <= 0.0) {
    zeroFiredAt_ = time > 0.0f ? time : -1.0f;
    completions_ = time > 0.0f ? 1 : 0;
    cursorLoop_ = time > 0.0f ? 1 : 0;
    cursorItem_ = 0;
    return;
  }
  // With a duration of 2 and a time of 5, a looping entry gets loop 2 and base 4; events at 0.5
  // and 1.5 fall at 4.5 and 5.5, so the cursor stops at item 1. A single play counts as over from
  // time 2 on.
  int64_t loop = static_cast<int64_t>(std::floor(static_cast<double>(time) / d));
  if (!loop_ && loop > 0) {
    cursorLoop_ = 1;  // a single play that is over
    cursorItem_ = 0;
    completions_ = 1;
    return;
  }
  completions_ = loop;
  cursorLoop_ = loop;
  cursorItem_ = 0;
  double base = static_cast<double>(loop) * d;
  while (time > 0.0f && cursorItem_ < events.size() && base + events[cursorItem_].Time <= time) ++cursorItem_;
}

float TrackEntry::AnimationTime() const {
  float d = animation_->Duration;
  if (d <= 0.0f) return 0.0f;
  if (loop_) return static_cast<float>(std::fmod(static_cast<double>(trackTime_), static_cast<double>(d)));
  return trackTime_ < d ? trackTime_ : d;
}

}  // namespace engine::skeleton
