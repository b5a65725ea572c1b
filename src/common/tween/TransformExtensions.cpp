/*
 * Changes chosen components of a transform's vector and keeps the others. Each setter passes a
 * small lambda to EditPosition, EditScale or EditRotation, which reads the whole vector, lets the
 * lambda alter the copy and stores it in a single write. No state is kept between calls, so a
 * setter builds on whatever the transform holds at that moment.
 */
#include "common/tween/TransformExtensions.h"

#include <stdexcept>

namespace Marovia {

using engine::Transform;
using engine::Vector3;

namespace {

// Throws before anything is read, so the edit lambda does not run for a null transform.
Transform& Checked(Transform* transform) {
  if (!transform) throw std::invalid_argument("TransformExtensions: the transform is null");
  return *transform;
}

template <class Change>
void EditPosition(Transform* transform, Change change) {
  Transform& t = Checked(transform);
  Vector3 v = t.position();
  // The lambda alters a local copy; the transform changes only with the write after it.
  change(v);
  t.SetPosition(v);
}

template <class Change>
void EditScale(Transform* transform, Change change) {
  Transform& t = Checked(transform);
  Vector3 v = t.localScale();
  change(v);
  t.SetLocalScale(v);
}

template <class Change>
void EditRotation(Transform* transform, Change change) {
  Transform& t = Checked(transform);
  Vector3 v = t.eulerAngles();
  change(v);
  t.SetEulerAngles(v);
}

}  // namespace

void TransformExtensions::SetPositionX(Transform* transform, float x) {
  EditPosition(transform, [x](Vector3& v) { v.x = x; });
}
void TransformExtensions::SetPositionY(Transform* transform, float y) {
  EditPosition(transform, [y](Vector3& v) { v.y = y; });
}
void TransformExtensions::SetPositionZ(Transform* transform, float z) {
  EditPosition(transform, [z](Vector3& v) { v.z = z; });
}
// One write covers both components, so the transform does not pass through a state with the new x
// and the old y. Position (1, 2, 3) with xy (7, 8) becomes (7, 8, 3).
void TransformExtensions::SetPositionXY(Transform* transform, engine::Vector2 xy) {
  EditPosition(transform, [xy](Vector3& v) {
    v.x = xy.x;
    v.y = xy.y;
  });
}

void TransformExtensions::SetScaleX(Transform* transform, float x) {
  EditScale(transform, [x](Vector3& v) { v.x = x; });
}
void TransformExtensions::SetScaleY(Transform* transform, float y) {
  EditScale(transform, [y](Vector3& v) { v.y = y; });
}
void TransformExtensions::SetScaleZ(Transform* transform, float z) {
  EditScale(transform, [z](Vector3& v) { v.z = z; });
}
void TransformExtensions::SetScaleXY(Transform* transform, engine::Vector2 xy) {
  EditScale(transform, [xy](Vector3& v) {
    v.x = xy.x;
    v.y = xy.y;
  });
}

void TransformExtensions::SetRotationX(Transform* transform, float x) {
  EditRotation(transform, [x](Vector3& v) { v.x = x; });
}
void TransformExtensions::SetRotationY(Transform* transform, float y) {
  EditRotation(transform, [y](Vector3& v) { v.y = y; });
}
void TransformExtensions::SetRotationZ(Transform* transform, float z) {
  EditRotation(transform, [z](Vector3& v) { v.z = z; });
}

}  // namespace Marovia
