/*
 * Builds a skeleton's bones and first skin from its data asset, then answers bone lookups and skin
 * changes; without data it stays empty.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Debug.h"

namespace engine::skeleton {

// The scale applies before the offset: with X 10, ScaleX -1 and a bone at 3, the result is 7.
float Bone::WorldX() const { return skeleton_->X() + x_ * skeleton_->ScaleX(); }
float Bone::WorldY() const { return skeleton_->Y() + y_ * skeleton_->ScaleY(); }

Skeleton::Skeleton(Ref<SkeletonDataAsset> data) : data_(std::move(data)) {
  if (SkeletonDataAsset* d = data_.Get()) {
    // Each bone points back to this skeleton, which therefore must not move in memory.
    for (const std::string& name : d->bones()) bones_.push_back(std::make_unique<Bone>(*this, name));
    if (d->HasSkin("default")) {
      skin_ = "default";
    } else if (!d->skins().empty()) {
      skin_ = d->skins().front();
    }
  }
}

bool Skeleton::SetSkin(const std::string& skinName) {
  SkeletonDataAsset* d = data_.Get();
  if (!d) {
    Debug::LogError("SetSkin: the skeleton has no skeleton data (skin '" + skinName + "')");
    return false;
  }
  if (!d->HasSkin(skinName)) {
    Debug::LogError("SetSkin: skin not found: " + skinName + " (skeleton data '" + d->name() + "')");
    return false;
  }
  skin_ = skinName;
  return true;
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) b->SetToSetupPose();
}

// Linear search; the first of several equal names wins.
Bone* Skeleton::FindBone(const std::string& boneName) const {
  for (auto& b : bones_) {
    if (b->Name() == boneName) return b.get();
  }
  return nullptr;
}

}  // namespace engine::skeleton
