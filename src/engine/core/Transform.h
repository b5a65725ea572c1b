#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy (children in sibling
// order). Every GameObject has exactly one; a subclass (the UI's RectTransform) replaces it through
// GameObject::AddComponent<Subclass>().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  // --- hierarchy ---
  Transform* parent() const { return parent_; }
  // Moves under `parent` (null: the root) as its last child. With `worldPositionStays` the world
  // position, rotation and scale are kept; otherwise the local values are. Making an object a
  // child of itself or of its own descendant is refused with an error log.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
  // The child at `index` in sibling order; throws std::out_of_range outside [0, childCount).
  Transform* GetChild(int32_t index) const;
  int32_t GetSiblingIndex() const;
  // Clamped to the valid range, as the engine does.
  void SetSiblingIndex(int32_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant by name or path "a/b/c" relative to this transform, inactive ones included.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* ancestor) const;
  void DetachChildren();

  // --- local values ---
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 v) { localPosition_ = v; Changed(); }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q; Changed(); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 v) { localScale_ = v; Changed(); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }
  void SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = p;
    localRotation_ = q;
    Changed();
  }

  // --- world values ---
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
  // Scale in the world (the product of the local scales up the hierarchy).
  Vector3 lossyScale() const;
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  Vector3 forward() const { return rotation() * Vector3::forward; }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Rotation only.
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const;
  // Rotation and scale, no translation.
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;
  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  // Local space to world space (the local TRS matrices multiplied up the hierarchy).
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  // What a copy keeps (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<Transform>& f);

 protected:
  // Local values copied into a clone or a replacing Transform.
  void CopyLocalValues(const Transform& from);
  // Hooks for subclasses: a local value changed; the parent changed.
  virtual void Changed() {}
  virtual void ParentChanged() {}

 private:
  friend class GameObject;
  friend class Scene;
  void RemoveChild(Transform* child);
  Transform* FindPath(const std::vector<std::string>& parts, size_t index) const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.0f, 0.0f, 0.0f};
  Quaternion localRotation_{0.0f, 0.0f, 0.0f, 1.0f};
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
