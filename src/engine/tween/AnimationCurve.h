#pragma once
// A curve of keyframes with tangents, evaluated as a cubic Hermite spline between neighbouring
// keys, as the engine's curves are. Used by settings assets and as a tween ease (time 0..1).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/EnumNames.h"

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per unit of time) arriving at and leaving the key; an infinite slope holds the
  // previous value up to the next key (a step).
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v) : time(t), value(v) {}
  constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// What the curve does outside its keys. Default and Clamp hold the end values.
SYS_ENUM(WrapMode, int32_t, Default = 0, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8)

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line (tangents equal to its slope).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: a smooth S between the two keys.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // The value at `time`; 0 for a curve without keys, the key's value for a single key.
  float Evaluate(float time) const;

  // Adds a key with flat tangents, kept in time order; -1 (nothing added) when a key already sits
  // at that time.
  int32_t AddKey(float time, float value);
  int32_t AddKey(const Keyframe& key);
  // Replaces key `index` (re-sorted); out of range: nothing, -1.
  int32_t MoveKey(int32_t index, const Keyframe& key);
  void RemoveKey(int32_t index);
  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  int32_t length() const { return static_cast<int32_t>(keys_.size()); }
  Keyframe operator[](int32_t index) const { return keys_.at(static_cast<size_t>(index)); }

  WrapMode preWrapMode() const { return preWrap_; }
  void SetPreWrapMode(WrapMode mode) { preWrap_ = mode; }
  WrapMode postWrapMode() const { return postWrap_; }
  void SetPostWrapMode(WrapMode mode) { postWrap_ = mode; }

  // {"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":0},…],"preWrapMode":8,"postWrapMode":8}
  nlohmann::ordered_json ToJson() const;
  // Reads that form (wrap modes optional). A malformed value leaves `out` unchanged, answers false
  // and says why in `error` when given.
  static bool TryFromJson(const nlohmann::ordered_json& json, AnimationCurve& out, std::string* error = nullptr);

 private:
  void Sort();
  float WrapTime(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode preWrap_ = WrapMode::ClampForever;
  WrapMode postWrap_ = WrapMode::ClampForever;
};

}  // namespace engine
