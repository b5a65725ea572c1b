#pragma once
// A named bone of a skeleton: its position relative to the skeleton's origin, its setup position
// (where SetToSetupPose puts it back) and its world position within the skeleton (after the
// skeleton's offset and flip). The data files name bones without positions, so a bone's setup
// position is the origin unless code sets one.
#include <string>

namespace engine::skeleton {

class Skeleton;

class Bone {
 public:
  Bone(const skeleton::Skeleton& owner, std::string name) : skeleton_(&owner), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  float X() const { return x_; }
  float Y() const { return y_; }
  void SetX(float x) { x_ = x; }
  void SetY(float y) { y_ = y; }
  void SetPosition(float x, float y) {
    x_ = x;
    y_ = y;
  }
  float SetupX() const { return setupX_; }
  float SetupY() const { return setupY_; }
  // Sets the setup position and moves the bone there.
  void SetSetupPosition(float x, float y) {
    setupX_ = x;
    setupY_ = y;
    SetPosition(x, y);
  }
  void SetToSetupPose() { SetPosition(setupX_, setupY_); }
  // Position in the skeleton's space: offset by the skeleton's X/Y and mirrored by its scale.
  float WorldX() const;
  float WorldY() const;

 private:
  const skeleton::Skeleton* skeleton_;
  std::string name_;
  float x_ = 0.0f;
  float y_ = 0.0f;
  float setupX_ = 0.0f;
  float setupY_ = 0.0f;
};

}  // namespace engine::skeleton
