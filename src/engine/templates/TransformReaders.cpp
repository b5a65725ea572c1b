/*
 * Supplies the reader for a plain transform, which fills in the one the object already has instead
 * of adding a component. Absent fields fall back to its current values.
 */
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/templates/BuiltinReaders.h"

namespace engine::detail {

void AddTransformReaders(ReaderTable& table) {
  table["Transform"] = [](GameObject& object, const ComponentFields& f) -> Component* {
    Transform* t = object.transform();
    t->SetLocalPosition(f.GetVector3("localPosition", t->localPosition()));
    // The quaternion takes precedence: with both fields present, localEulerAngles is ignored.
    if (f.Has("localRotation")) {
      Vector4 q = f.GetVector4("localRotation", Vector4(0.0f, 0.0f, 0.0f, 1.0f));
      t->SetLocalRotation(Quaternion(q.x, q.y, q.z, q.w));
    } else if (f.Has("localEulerAngles")) {
      t->SetLocalEulerAngles(f.GetVector3("localEulerAngles"));
    }
    t->SetLocalScale(f.GetVector3("localScale", t->localScale()));
    return t;
  };
}

}  // namespace engine::detail
