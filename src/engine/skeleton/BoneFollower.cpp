#include "engine/skeleton/BoneFollower.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"

namespace engine::skeleton {

ENGINE_TEMPLATE_COMPONENT(BoneFollower, "BoneFollower");

void BoneFollower::SetSkeletonRenderer(Component* skeletonComponent) {
  if (skeletonComponent && !dynamic_cast<SkeletonPlayer*>(skeletonComponent)) {
    Debug::LogError("BoneFollower '" + name() + "': the component given carries no skeleton");
    skeletonRenderer_.Reset();
    return;
  }
  skeletonRenderer_ = Ref<Component>(skeletonComponent);
}

SkeletonPlayer* BoneFollower::Player() const {
  if (!skeletonRenderer_) {
    // A cloned follower has lost its link: take the skeleton on its own object or above it.
    for (Transform* t = transform(); t && !skeletonRenderer_; t = t->parent()) {
      for (Component* c : t->gameObject()->GetAllComponents()) {
        if (dynamic_cast<SkeletonPlayer*>(c)) {
          skeletonRenderer_ = Ref<Component>(c);
          break;
        }
      }
    }
  }
  return dynamic_cast<SkeletonPlayer*>(skeletonRenderer_.Get());
}

bool BoneFollower::SetBone(const std::string& name) {
  boneName_ = name;
  SkeletonPlayer* p = Player();
  if (!p) return false;
  p->Initialize(false);
  if (bone()) return true;
  Debug::LogWarning("BoneFollower '" + this->name() + "': the skeleton has no bone '" + name + "'");
  return false;
}

Bone* BoneFollower::bone() const {
  SkeletonPlayer* p = Player();
  if (!p || !p->Skeleton() || boneName_.empty()) return nullptr;
  return p->Skeleton()->FindBone(boneName_);
}

void BoneFollower::LateUpdate() { UpdatePosition(); }

void BoneFollower::UpdatePosition() {
  Bone* b = bone();
  if (!b) return;
  Component* owner = skeletonRenderer_.Get();
  Transform* skeletonTransform = owner->transform();
  Transform* self = transform();
  if (followXYPosition || followZPosition) {
    bool child = self->parent() == skeletonTransform;
    Vector3 local = child ? self->localPosition() : skeletonTransform->InverseTransformPoint(self->position());
    if (followXYPosition) {
      local.x = b->WorldX();
      local.y = b->WorldY();
    }
    if (followZPosition) local.z = 0.0f;
    if (child) {
      self->SetLocalPosition(local);
    } else {
      self->SetPosition(skeletonTransform->TransformPoint(local));
    }
  }
  if (followSkeletonFlip) {
    Vector3 s = self->localScale();
    float sign = Player()->Skeleton()->ScaleX() < 0.0f ? -1.0f : 1.0f;
    s.x = std::fabs(s.x) * sign;
    self->SetLocalScale(s);
  }
}

std::unique_ptr<Component> BoneFollower::Clone() const {
  auto c = std::make_unique<BoneFollower>();
  // The skeleton link is an object link, not copied: the clone finds the skeleton above it.
  c->boneName_ = boneName_;
  c->followXYPosition = followXYPosition;
  c->followZPosition = followZPosition;
  c->followSkeletonFlip = followSkeletonFlip;
  return c;
}

void BoneFollower::ReadFields(const ComponentFields& f) {
  boneName_ = f.GetString("boneName", boneName_);
  followXYPosition = f.GetBool("followXYPosition", followXYPosition);
  followZPosition = f.GetBool("followZPosition", followZPosition);
  followSkeletonFlip = f.GetBool("followSkeletonFlip", followSkeletonFlip);
  Ref<BoneFollower> self(this);
  f.Reference<GameObject>("skeletonRenderer", [self](GameObject* go) {
    if (!self) return;
    Component* found = nullptr;
    for (Component* c : go->GetAllComponents()) {
      if (dynamic_cast<SkeletonPlayer*>(c)) {
        found = c;
        break;
      }
    }
    if (found) {
      self->skeletonRenderer_ = Ref<Component>(found);
    } else {
      Debug::LogWarning("BoneFollower '" + self->name() + "': '" + go->name() + "' carries no skeleton");
    }
  });
}

}  // namespace engine::skeleton
