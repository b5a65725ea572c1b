/*
 * Keeps keyframes sorted by time, evaluates them, and converts them to and from JSON. Evaluate
 * lets WrapTime fold the time into the key range, then finds the two keys around it by binary
 * search, which relies on the order. So the code that fills keys_ either sorts afterwards or, as
 * AddKey does, inserts at the right place.
 */
#include "engine/tween/AnimationCurve.h"
#include "runtime/json/JsonConvert.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero below, so the curve becomes one key holding valueStart.
  // Otherwise (0, 0) to (2, 10) gives a slope of 5.
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  // Two-argument keys have zero tangents, which reduces the spline to 3s^2 - 2s^3: from (0, 0) to
  // (1, 1), time 0.25 gives 0.15625.
  return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

void AnimationCurve::Sort() {
  // The stable sort leaves keys that share a time in the order given. Only AddKey turns such
  // duplicates away; the constructors, SetKeys and the JSON reader keep them.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  Sort();
}

int32_t AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int32_t AnimationCurve::AddKey(const Keyframe& key) {
  // Finds the first key not earlier than the new one; inserting there keeps the order. Adding time
  // 2 to keys at 0, 1 and 3 returns index 2.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int32_t>(it - keys_.begin());
}

int32_t AnimationCurve::MoveKey(int32_t index, const Keyframe& key) {
  if (index < 0 || index >= length()) return -1;
  // The old key goes first, so a key that keeps its time does not clash with itself in AddKey.
  keys_.erase(keys_.begin() + index);
  int32_t at = AddKey(key);
  return at;
}

void AnimationCurve::RemoveKey(int32_t index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

// Needs at least one key; Evaluate returns earlier for an empty curve.
float AnimationCurve::WrapTime(float time) const {
  float first = keys_.front().time;
  float last = keys_.back().time;
  float span = last - first;
  if (span <= 0.0f) return first;
  // Times within the keys take Clamp and pass unchanged. That includes the last key's own time,
  // which Loop would otherwise fold back to the first.
  WrapMode mode = time < first ? preWrap_ : (time > last ? postWrap_ : WrapMode::Clamp);
  double rel = static_cast<double>(time) - first;
  switch (mode) {
    case WrapMode::Loop: {
      double r = std::fmod(rel, static_cast<double>(span));
      // The remainder has the sign of rel, so times before the first key need one span added. With
      // keys over 0..2, time 5 gives 1, and -0.5 becomes 1.5.
      if (r < 0.0) r += span;
      return static_cast<float>(first + r);
    }
    case WrapMode::PingPong: {
      double period = 2.0 * span;
      double r = std::fmod(rel, period);
      if (r < 0.0) r += period;
      // The second half of the period runs backwards: with keys over 0..2, time 3 exceeds the span
      // and is mirrored to 1.
      if (r > span) r = period - r;
      return static_cast<float>(first + r);
    }
    default: return std::clamp(time, first, last);
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  time = WrapTime(time);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The two returns above leave the time strictly between the first and last key, so hi is a real
  // key and hi - 1 exists.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *hi;
  const Keyframe& k0 = *(hi - 1);
  double dt = static_cast<double>(k1.time) - k0.time;
  if (dt <= 0.0) return k1.value;
  // This must come before the arithmetic, where an infinite slope would spoil the sum.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  double s = (static_cast<double>(time) - k0.time) / dt;
  double s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the scaling by dt. For a
  // line from (0, 0) to (2, 10), both become 10 and time 1 gives 5.
  double m0 = k0.outTangent * dt;
  double m1 = k1.inTangent * dt;
  double v = (2.0 * s3 - 3.0 * s2 + 1.0) * k0.value + (s3 - 2.0 * s2 + s) * m0 + (-2.0 * s3 + 3.0 * s2) * k1.value +
             (s3 - s2) * m1;
  return static_cast<float>(v);
}

nlohmann::ordered_json AnimationCurve::ToJson() const {
  nlohmann::ordered_json keys = nlohmann::ordered_json::array();
  for (const auto& k : keys_) {
    keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
  }
  return {{"keys", keys}, {"preWrapMode", static_cast<int32_t>(preWrap_)}, {"postWrapMode", static_cast<int32_t>(postWrap_)}};
}

namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool ReadFloat(const nlohmann::ordered_json& obj, const char* name, float& out, bool required, std::string* error) {
  auto it = obj.find(name);
  // A missing optional field counts as success and leaves the default in place.
  if (it == obj.end()) return !required || Fail(error, std::string("curve key without \"") + name + "\"");
  if (!it->is_number()) return Fail(error, std::string("curve key field \"") + name + "\" is not a number");
  out = it->get<float>();
  return true;
}

bool ReadWrap(const nlohmann::ordered_json& json, const char* name, WrapMode& out, std::string* error) {
  auto it = json.find(name);
  if (it == json.end()) return true;
  if (!it->is_number_integer()) return Fail(error, std::string("curve \"") + name + "\" is not an integer");
  int v = it->get<int>();
  if (v != 0 && v != 1 && v != 2 && v != 4 && v != 8) return Fail(error, std::string("curve \"") + name + "\" is unknown");
  out = static_cast<WrapMode>(v);
  return true;
}

}  // namespace

bool AnimationCurve::TryFromJson(const nlohmann::ordered_json& json, AnimationCurve& out, std::string* error) {
  if (!json.is_object()) return Fail(error, "curve is not an object");
  auto keysIt = json.find("keys");
  if (keysIt == json.end() || !keysIt->is_array()) return Fail(error, "curve without a \"keys\" array");
  AnimationCurve curve;
  for (const auto& k : *keysIt) {
    if (!k.is_object()) return Fail(error, "curve key is not an object");
    Keyframe key;
    if (!ReadFloat(k, "time", key.time, true, error) || !ReadFloat(k, "value", key.value, true, error) ||
        !ReadFloat(k, "inTangent", key.inTangent, false, error) ||
        !ReadFloat(k, "outTangent", key.outTangent, false, error)) {
      return false;
    }
    curve.keys_.push_back(key);
  }
  if (!ReadWrap(json, "preWrapMode", curve.preWrap_, error) || !ReadWrap(json, "postWrapMode", curve.postWrap_, error)) {
    return false;
  }
  // Keys may be listed in any order, so they are sorted once, after the last is read.
  curve.Sort();
  out = std::move(curve);
  return true;
}

}  // namespace engine
