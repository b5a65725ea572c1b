#pragma once
// Keeps its object at a named bone of a skeleton (scene or UI). Each LateUpdate (after the
// skeletons have advanced) it moves its transform to the bone: as a local position when its
// object is a child of the skeleton's object, else as the world point of the bone in the
// skeleton object's space. With followSkeletonFlip a flipped skeleton mirrors the follower's
// scale on x. Template type "BoneFollower": "skeletonRenderer" (path of the skeleton's object),
// "boneName", "followXYPosition", "followZPosition", "followSkeletonFlip". Without a skeleton set
// (a cloned follower) it follows the first skeleton on its own object or above it.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine::skeleton {

class BoneFollower : public MonoBehaviour {
 public:
  // The component carrying the skeleton (a SkeletonAnimation or SkeletonGraphic).
  Component* skeletonRenderer() const { return skeletonRenderer_.Get(); }
  void SetSkeletonRenderer(Component* skeletonComponent);

  const std::string& boneName() const { return boneName_; }
  // Follows the named bone from now on; false (and a warning) when the skeleton has none, in
  // which case the follower stays where it is until a bone of that name exists.
  bool SetBone(const std::string& name);
  // The bone followed; null when the skeleton is not initialised or has no such bone.
  Bone* bone() const;
  bool valid() const { return bone() != nullptr; }

  bool followXYPosition = true;
  bool followZPosition = true;
  bool followSkeletonFlip = true;

  void LateUpdate() override;
  // Moves the transform to the bone now.
  void UpdatePosition();

  ~BoneFollower() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<BoneFollower>& f);

 private:
  SkeletonPlayer* Player() const;

  mutable Ref<Component> skeletonRenderer_;
  std::string boneName_;
};

}  // namespace engine::skeleton
