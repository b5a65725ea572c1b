#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween. Tweens added to it leave
// the engine's own list: the sequence drives them (their own delay and loops count inside it;
// endless loops count once). Callbacks placed at a time fire whenever the sequence passes that time,
// in either direction. The layout is fixed once the sequence starts playing; adding later is
// refused with a warning.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public TweenOf<Sequence> {
 public:
  Sequence();

  // At the end of the sequence.
  std::shared_ptr<Sequence> Append(TweenPtr tween);
  // At the same time as the last tween appended, joined or inserted (0 when none).
  std::shared_ptr<Sequence> Join(TweenPtr tween);
  // At `atPosition` seconds (the sequence grows when the tween ends later).
  std::shared_ptr<Sequence> Insert(float atPosition, TweenPtr tween);
  // At the start: everything already there moves later by the tween's length.
  std::shared_ptr<Sequence> Prepend(TweenPtr tween);
  std::shared_ptr<Sequence> AppendInterval(float interval);
  std::shared_ptr<Sequence> PrependInterval(float interval);
  std::shared_ptr<Sequence> AppendCallback(TweenCallback callback);
  std::shared_ptr<Sequence> PrependCallback(TweenCallback callback);
  std::shared_ptr<Sequence> InsertCallback(float atPosition, TweenCallback callback);

 protected:
  void Startup() override;
  void Apply(const Step& step) override;
  bool TargetAlive() const override { return Tween::TargetAlive(); }

 private:
  struct Item {
    double start = 0.0;
    TweenPtr tween;          // null for a callback
    TweenCallback callback;
    uint64_t order = 0;      // insertion order, for equal start times
  };

  bool CanAdd(const TweenPtr& tween);
  void Place(double start, TweenPtr tween);
  void Grow(double end);
  double Mapped(double t) const;
  void MoveChild(Item& item, double t, bool forward, bool silent);

  std::vector<Item> items_;
  double lastInsert_ = 0.0;
  uint64_t nextOrder_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
