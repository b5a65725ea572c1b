#pragma once
// The posed instance of one skeleton's data: its bones, the skin it wears, its tint, offset and
// flip (a negative ScaleX mirrors it). Built by the skeleton components when they initialise.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/skeleton/Bone.h"

namespace engine::skeleton {

class Skeleton {
 public:
  explicit Skeleton(Ref<SkeletonDataAsset> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  // Null once the asset has been freed.
  SkeletonDataAsset* Data() const { return data_.Get(); }

  // The skin worn ("default" when the data has one, else the data's first, else empty).
  const std::string& Skin() const { return skin_; }
  // Wears the named skin; an unknown name (or no data) logs an error and keeps the current one.
  bool SetSkin(const std::string& skinName);
  void SetSlotsToSetupPose() {}
  void SetBonesToSetupPose();
  void SetToSetupPose() { SetBonesToSetupPose(); }
  void UpdateWorldTransform() {}

  // Null when the skeleton has no bone of that name.
  Bone* FindBone(const std::string& boneName) const;
  const std::vector<std::unique_ptr<Bone>>& Bones() const { return bones_; }
  Bone* RootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }

  float X() const { return x_; }
  float Y() const { return y_; }
  void SetX(float x) { x_ = x; }
  void SetY(float y) { y_ = y; }
  float ScaleX() const { return scaleX_; }
  float ScaleY() const { return scaleY_; }
  void SetScaleX(float s) { scaleX_ = s; }
  void SetScaleY(float s) { scaleY_ = s; }

  // Tint applied to the whole skeleton.
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float R() const { return color_.r; }
  float G() const { return color_.g; }
  float B() const { return color_.b; }
  float A() const { return color_.a; }
  void SetA(float a) { color_.a = a; }

 private:
  Ref<SkeletonDataAsset> data_;
  std::string skin_;
  std::vector<std::unique_ptr<Bone>> bones_;
  float x_ = 0.0f;
  float y_ = 0.0f;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  Color color_ = Color::white;
};

}  // namespace engine::skeleton
