/*
 * Lays out child tweens and callbacks on one time line and moves them whenever the sequence itself
 * is moved. The adding methods pass CanAdd, then store items in items_ and stretch duration_.
 * Startup sorts the items once; after that each Apply maps its step through the sequence's ease
 * and hands the children their local time through MoveChild. lastInsert_ remembers where Join
 * places the next tween.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

// Linear lets Mapped return time unchanged, so children run at their own pace unless another ease
// is set.
Sequence::Sequence() { ease_ = Ease::Linear; }

bool Sequence::CanAdd(const TweenPtr& tween) {
  if (!active_) return false;
  if (startedUp_) {
    detail::TweenLog(LogType::Warning, "A sequence that already started cannot take more items; the item was ignored.");
    return false;
  }
  if (!tween) return true;  // callbacks and intervals
  if (tween.get() == this || tween->sequenced_ || !tween->active_ || tween->startedUp_) {
    detail::TweenLog(LogType::Warning,
                     "Only a live tween that has not started and is in no other sequence can be added to a sequence; "
                     "it was ignored.");
    return false;
  }
  return true;
}

void Sequence::Grow(double end) {
  if (end > duration_) duration_ = static_cast<float>(end);
}

// Takes the tween over: sequenced_ makes its own Play, Pause and Kill do nothing, and endless
// loops are cut to one so that its end is finite. Span includes the delay, so a 2 second tween
// with a 0.5 second delay placed at 1 grows the sequence to at least 3.5.
void Sequence::Place(double start, TweenPtr tween) {
  tween->sequenced_ = true;
  tween->playing_ = false;
  if (tween->loops_ < 0) tween->loops_ = 1;
  Grow(start + tween->Span());
  lastInsert_ = start;
  items_.push_back(Item{start, std::move(tween), nullptr, nextOrder_++});
}

std::shared_ptr<Sequence> Sequence::Append(TweenPtr tween) {
  if (tween && CanAdd(tween)) Place(duration_, std::move(tween));
  return Me();
}

std::shared_ptr<Sequence> Sequence::Join(TweenPtr tween) {
  if (tween && CanAdd(tween)) Place(lastInsert_, std::move(tween));
  return Me();
}

std::shared_ptr<Sequence> Sequence::Insert(float atPosition, TweenPtr tween) {
  if (tween && CanAdd(tween)) Place(atPosition > 0.0f ? atPosition : 0.0, std::move(tween));
  return Me();
}

std::shared_ptr<Sequence> Sequence::Prepend(TweenPtr tween) {
  if (!tween || !CanAdd(tween)) return Me();
  double shift = tween->Span();
  // Everything moves together, so gaps are kept: prepending a 2 second tween turns starts 0 and 1
  // into 2 and 3.
  for (auto& item : items_) item.start += shift;
  lastInsert_ += shift;
  duration_ = static_cast<float>(duration_ + shift);
  Place(0.0, std::move(tween));  // now the last one placed, so Join goes beside it
  return Me();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float interval) {
  // No item is stored; the longer duration_ alone makes the next Append start later.
  if (CanAdd(nullptr) && interval > 0.0f) duration_ += interval;
  return Me();
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float interval) {
  if (!CanAdd(nullptr) || !(interval > 0.0f)) return Me();
  for (auto& item : items_) item.start += interval;
  lastInsert_ += interval;
  duration_ += interval;
  return Me();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(TweenCallback callback) {
  if (CanAdd(nullptr) && callback) items_.push_back(Item{duration_, nullptr, std::move(callback), nextOrder_++});
  return Me();
}

std::shared_ptr<Sequence> Sequence::PrependCallback(TweenCallback callback) {
  if (CanAdd(nullptr) && callback) items_.push_back(Item{0.0, nullptr, std::move(callback), nextOrder_++});
  return Me();
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atPosition, TweenCallback callback) {
  if (!CanAdd(nullptr) || !callback) return Me();
  double at = atPosition > 0.0f ? atPosition : 0.0;
  Grow(at);
  items_.push_back(Item{at, nullptr, std::move(callback), nextOrder_++});
  return Me();
}

void Sequence::Startup() {
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return a.start != b.start ? a.start < b.start : a.order < b.order;
  });
  // Settings changed on a child after it was added still count.
  for (auto& item : items_)
    if (item.tween) Grow(item.start + item.tween->Span());
}

double Sequence::Mapped(double t) const {
  if (ease_ == Ease::Linear && !curve_) return t;
  if (duration_ <= 0.0f) return t;
  double m = static_cast<double>(EasedFraction(t)) * duration_;
  return std::clamp(m, 0.0, static_cast<double>(duration_));
}

void Sequence::MoveChild(Item& item, double t, bool forward, bool silent) {
  Tween& child = *item.tween;
  // With a start of 2 and a delay of 0.5, sequence time 3 is local time 0.5. MoveTo cuts off
  // anything past the child's end.
  double local = t - item.start - child.delay_;
  if (local < 0.0) {
    // Before the child's own start: back to its start if it ever moved.
    if (child.startedUp_ && (child.position_ > 0.0 || child.zeroAtEnd_))
      child.MoveTo(0.0, silent, -1);
    return;
  }
  child.MoveTo(local, silent, forward ? 1 : -1);
}

void Sequence::Apply(const Step& step) {
  double from = Mapped(step.from);
  double to = Mapped(step.to);
  bool forward = step.forward;
  // An ease can run back while time runs on, so the mapped times decide the direction.
  if (from != to) forward = to > from;
  auto alive = [this] { return active_; };

  if (forward) {
    for (size_t i = 0; i < items_.size() && alive(); ++i) {
      Item& item = items_[i];
      if (!item.tween) {
        // The time left behind is excluded and the time reached is included, so a callback at 2
        // fires in the step from 1.5 to 2 and not again from 2 to 2.5. One at the very start needs
        // fromStart to fire.
        bool crossed = item.start > from && item.start <= to;
        if (step.fromStart && item.start == from) crossed = true;
        if (crossed && !step.silent) Fire(item.callback);
        continue;
      }
      if (to < item.start) continue;
      double end = item.start + item.tween->Span();
      if (from > end && item.tween->complete_) continue;
      MoveChild(item, to, true, step.silent);
    }
  } else {
    // Backwards the last item goes first, so where children set the same value, the earliest one
    // has the final word.
    for (size_t n = items_.size(); n > 0 && alive(); --n) {
      Item& item = items_[n - 1];
      if (!item.tween) {
        if (item.start >= to && item.start < from && !step.silent) Fire(item.callback);
        continue;
      }
      Tween& child = *item.tween;
      if (!child.startedUp_) continue;
      if (from < item.start && child.position_ <= 0.0 && !child.zeroAtEnd_) continue;
      MoveChild(item, to, false, step.silent);
    }
  }
}

}  // namespace engine
