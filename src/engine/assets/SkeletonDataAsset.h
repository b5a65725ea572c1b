#pragma once
// Skeletal-animation data as the game reads it: the animations with their durations and the
// events each fires (with times from the animation's start), the skins and the bone names. A
// skeleton file reads:
//   {"animations": [{"name": "idle", "duration": 1.2, "events": [{"name": "step", "time": 0.4}]}],
//    "skins": ["default"], "bones": ["root", "body"]}
// Every list is optional; "skins" defaults to ["default"]. An event time lies within its
// animation (0 to the duration).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "runtime/json/JsonError.h"

namespace engine {

struct SkeletonEvent {
  std::string name;
  float time = 0.0f;
};

struct SkeletonAnimation {
  std::string name;
  float duration = 0.0f;
  std::vector<SkeletonEvent> events;
};

class SkeletonDataAsset : public Object {
 public:
  SkeletonDataAsset() = default;
  // Null with `error` set when the file does not fit the shape above.
  static std::unique_ptr<SkeletonDataAsset> FromJson(const sys::Json& json, std::string name, std::string& error);

  const std::vector<SkeletonAnimation>& animations() const { return animations_; }
  // Null when there is no animation of that name.
  const SkeletonAnimation* FindAnimation(const std::string& name) const;
  bool HasAnimation(const std::string& name) const { return FindAnimation(name) != nullptr; }
  // The animation's duration in seconds; 0 when there is none of that name.
  float GetAnimationDuration(const std::string& name) const;
  const std::vector<std::string>& skins() const { return skins_; }
  bool HasSkin(const std::string& name) const;
  const std::vector<std::string>& bones() const { return bones_; }
  bool HasBone(const std::string& name) const;

  void AddAnimation(SkeletonAnimation animation) { animations_.push_back(std::move(animation)); }
  void SetSkins(std::vector<std::string> skins) { skins_ = std::move(skins); }
  void SetBones(std::vector<std::string> bones) { bones_ = std::move(bones); }

 private:
  std::vector<SkeletonAnimation> animations_;
  std::vector<std::string> skins_{"default"};
  std::vector<std::string> bones_;
};

}  // namespace engine
