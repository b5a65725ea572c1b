/*
 * Places a transform at a named bone, working in the space of the object that carries the
 * skeleton. Each LateUpdate runs UpdatePosition, which asks bone() for the target; bone() in turn
 * relies on Player() to find the skeleton and remember it in skeletonRenderer_. The bone is looked
 * up by name every time and no pointer to it is kept, so a rebuilt skeleton or a bone that appears
 * later is picked up without further calls.
 */
#include "engine/skeleton/BoneFollower.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/templates/LinkAnchor.h"

namespace engine::skeleton {

// Null is accepted and clears the link, as does a component without a skeleton. With the link
// cleared, the next Player() call searches this object and its parents.
void BoneFollower::SetSkeletonRenderer(Component* skeletonComponent) {
  if (skeletonComponent && !dynamic_cast<SkeletonPlayer*>(skeletonComponent)) {
    Debug::LogError("BoneFollower '" + name() + "': the component given carries no skeleton");
    skeletonRenderer_.Reset();
    return;
  }
  skeletonRenderer_ = Ref<Component>(skeletonComponent);
}

// The nearest skeleton wins, starting with this object. A find is stored, which is why the field
// is mutable; a failed search is repeated on the next call.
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
  // Stored even when the lookup below fails, so following can begin later. If no skeleton is found
  // at all, the result is false without a warning.
  boneName_ = name;
  SkeletonPlayer* p = Player();
  if (!p) return false;
  // Comes before bone(), which gives null while the player has no Skeleton.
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
  // Not null here: bone() found a bone, so Player() has resolved the link.
  Component* owner = skeletonRenderer_.Get();
  Transform* skeletonTransform = owner->transform();
  Transform* self = transform();
  if (followXYPosition || followZPosition) {
    bool child = self->parent() == skeletonTransform;
    // Starts from the present position in the skeleton's space, so an axis that is not followed
    // keeps its value there.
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
    // Taking the absolute value first keeps repeated calls from flipping back and forth: with a
    // mirrored skeleton, 2 becomes -2 and then stays -2. Only the sign of ScaleX is used, not its
    // size.
    s.x = std::fabs(s.x) * sign;
    self->SetLocalScale(s);
  }
}

BoneFollower::~BoneFollower() = default;

void BoneFollower::DeclareFields(FieldList<BoneFollower>& f) {
  f.Value("boneName", &BoneFollower::boneName_);
  f.Value("followXYPosition", &BoneFollower::followXYPosition);
  f.Value("followZPosition", &BoneFollower::followZPosition);
  f.Value("followSkeletonFlip", &BoneFollower::followSkeletonFlip);
  // Named by the skeleton's object: the link is the skeleton component it carries.
  f.Field(
      "skeletonRenderer",
      [](BoneFollower& c, const ComponentFields& fields, const std::string& name) {
        // The callback holds a Ref and tests it, so it does nothing if the follower is gone when
        // it runs.
        Ref<BoneFollower> self(&c);
        fields.Reference<GameObject>(name, [self](GameObject* go) {
          if (!self) return;
          Component* found = nullptr;
          for (Component* component : go->GetAllComponents()) {
            if (dynamic_cast<SkeletonPlayer*>(component)) {
              found = component;
              break;
            }
          }
          if (found) {
            self->skeletonRenderer_ = Ref<Component>(found);
          } else {
            // The link is left as it was; if unset, Player() falls back to its search.
            Debug::LogWarning("BoneFollower '" + self->name() + "': '" + go->name() + "' carries no skeleton");
          }
        });
      },
      [](const BoneFollower& source, BoneFollower& copy) { copy.skeletonRenderer_ = source.skeletonRenderer_; },
      [](const BoneFollower& source, BoneFollower& copy, const CloneMap& map) {
        // Passed through the map so that a copy can follow the copied skeleton instead of the
        // source's.
        copy.skeletonRenderer_ = Ref<Component>(map.Remap(source.skeletonRenderer_.Get()));
      });
}

ENGINE_COMPONENT_FIELDS(BoneFollower, "BoneFollower", &BoneFollower::DeclareFields);
ENGINE_LINK_ANCHOR(BoneFollower);

}  // namespace engine::skeleton
