/*
 * Keeps a tree of parent pointers and ordered child lists, and works out world placement from the
 * local values on demand. World values are not cached: each getter climbs the parents, so a change
 * to an ancestor shows at the next read and the cost grows with depth. World setters turn their
 * input into local values through the parent, then call the Changed hook. SetParent edits both
 * sides of a link together, because the upward walks use the parent pointer and path searches use
 * the child lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

namespace {
// Component-wise division that gives 0 for a zero scale instead of infinity.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
  // For example, (6, 4, 5) by (2, 0, 1) gives (3, 0, 5).
  return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f};
}
}  // namespace

// Links are not touched here: a Transform is freed only with its whole destroyed tree.
Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A destroyed parent counts as null, so the object moves to the root instead.
  if (parent && !parent->IsAlive()) parent = nullptr;
  // Naming the current parent again changes nothing, not even the sibling order.
  if (parent == parent_) return;
  // Either case would close a loop in the parent links, and walks such as root() would not end.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("Cannot make the object '" + name() + "' a child of itself or of one of its children.");
    return;
  }
  GameObject* go = gameObject();
  // World values and the root's persistence are read before the links change, since they are found
  // through the old parents.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool wasPersistent = root()->gameObject()->isPersistent();
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // A child that becomes a root stays in the scene of its former root.
  if (!parent_ && go) go->persistent_ = wasPersistent;
  if (worldPositionStays) {
    // With an unrotated parent at x = 10 and scale 2, world x = 16 becomes local x = (16 - 10) / 2
    // = 3.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot;
    localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
  }
  // Both hooks run once links and local values are final, so an override can read the new parent
  // and placement.
  ParentChanged();
  Changed();
  if (go) Scene::ActivationChanged(go);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int32_t index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return children_[static_cast<size_t>(index)];
}

int32_t Transform::GetSiblingIndex() const {
  if (!parent_) {
    // Roots are in no child list, so their index comes from a search of the scene's roots.
    auto roots = Scene::GetRootGameObjects();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == gameObject()) return static_cast<int32_t>(i);
    // An object missing from that list reports 0, the same as the first root.
    return 0;
  }
  auto& list = parent_->children_;
  return static_cast<int32_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
  if (!parent_) return;  // root order is creation order
  auto& list = parent_->children_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts positions after the removal. In [A, B, C], moving A to 1 gives [B, A, C], and
  // moving it to 9 clamps to 2 and gives [B, C, A].
  int32_t clamped = std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.size()));
  list.insert(list.begin() + clamped, this);
  ParentChanged();
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int32_t>(parent_->children_.size()));
}

// Searches depth first and backs out of dead ends: if two children are named "a" and just the
// second holds "b", "a/b" is still found.
Transform* Transform::FindPath(const std::vector<std::string>& parts, size_t index) const {
  if (index == parts.size()) return const_cast<Transform*>(this);
  const std::string& part = parts[index];
  if (part.empty()) return FindPath(parts, index + 1);  // "a//b" and a trailing "/" are tolerated
  for (Transform* child : children_) {
    if (child->gameObject()->name() != part) continue;
    if (Transform* found = child->FindPath(parts, index + 1)) return found;
  }
  return nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  if (path.empty()) return nullptr;
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  Transform* found = FindPath(parts, 0);
  // A path of slashes alone, such as "/", has nothing but empty parts and resolves to this
  // transform, which is not its own descendant.
  return found == this ? nullptr : found;
}

// A transform counts as a child of itself, which SetParent's loop check allows for; a null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::DetachChildren() {
  // Iterates over a copy, because each SetParent call erases the child from children_.
  auto children = children_;
  for (Transform* c : children) c->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Changed();
}

// The parent's rotation stands on the left because quaternion products depend on order;
// SetRotation undoes it from the same side.
Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion world) {
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
  Changed();
}

// Multiplies axis by axis and ignores the rotations between levels, so it is inexact when a
// rotated child sits under a non-uniform scale.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then translate: unrotated with scale 2 and position 10, local 3 becomes
  // 16.
  Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes TransformPoint in reverse order, after the ancestors have been undone. An axis with
  // zero scale comes back as 0.
  return SafeDivide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

Vector3 Transform::TransformVector(Vector3 local) const {
  Vector3 v = localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  Vector3 v = parent_ ? parent_->InverseTransformVector(world) : world;
  return SafeDivide(Quaternion::Inverse(localRotation_) * v, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  // The parent's matrix goes on the left, so a point passes through the local matrix first.
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Writes the fields without calling Changed, so a subclass hook does not hear of the copy.
void Transform::CopyLocalValues(const Transform& from) {
  localPosition_ = from.localPosition_;
  localRotation_ = from.localRotation_;
  localScale_ = from.localScale_;
}

// A transform's local placement; templates place it through the transform readers.
void Transform::DeclareFields(FieldList<Transform>& f) {
  f.Kept("localPosition", &Transform::localPosition_);
  f.Kept("localRotation", &Transform::localRotation_);
  f.Kept("localScale", &Transform::localScale_);
}

ENGINE_COMPONENT_FIELDS(Transform, nullptr, &Transform::DeclareFields);
ENGINE_LINK_ANCHOR(Transform);

}  // namespace engine
