/*
 * Shakes parts of a transform by pairing a function that reads a value with one that writes it.
 * Every public method hands its pair to ShakeThrough, which checks the transform, keeps a
 * reference that notices its destruction and starts the shake through ShakeTool. The type the read
 * function returns, float, Vector2 or Vector3, picks the kind of noise. The methods return once
 * the shake has started, and the remaining steps run on later frames.
 */
#include "common/tween/ShakeExtensions.h"

#include <stdexcept>
#include <utility>

#include "common/tween/ShakeTool.h"
#include "common/tween/TransformExtensions.h"
#include "engine/core/Ref.h"

namespace Marovia {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Reads with `read` at the start and writes every shaken value with `write`, as long as the
// transform lives.
template <class Read, class Write>
void ShakeThrough(Transform* transform, float magnitude, float speed, float duration, ShakeExtensions::Action done,
                  Read read, Write write) {
  // Rejected before ShakeTool is reached, because the read lambda below dereferences the target
  // without a check of its own.
  if (!transform) throw std::invalid_argument("ShakeExtensions: the transform is null");
  // The lambdas outlive this call by many frames, so they hold a Ref; a raw pointer would dangle
  // once the transform is destroyed.
  engine::Ref<Transform> target(transform);
  ShakeTool::Shake(
      magnitude, speed, duration, [target, read] { return read(*target); },
      [target, write](auto value) {
        // Get answers null once the transform is gone. That skips the write but does not end the
        // routine: the remaining frames still pass and `done` still runs.
        if (Transform* t = target.Get()) write(t, value);
      },
      std::move(done));
}

}  // namespace

// The setter reads the vector anew on each write, so other code may move y and z during the shake,
// while x is overwritten from the value read at the start. With x at 3 and magnitude 0.5, x swings
// between about 2.5 and 3.5 and ends at 3.
void ShakeExtensions::ShakePositionX(Transform* transform, float magnitude, float speed, float duration,
                                     Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.position().x; }, TransformExtensions::SetPositionX);
}
void ShakeExtensions::ShakePositionY(Transform* transform, float magnitude, float speed, float duration,
                                     Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.position().y; }, TransformExtensions::SetPositionY);
}
void ShakeExtensions::ShakePositionZ(Transform* transform, float magnitude, float speed, float duration,
                                     Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.position().z; }, TransformExtensions::SetPositionZ);
}
// The cast to Vector2 makes ShakeTool draw a separate seed for each of the two axes, and one
// completion covers both.
void ShakeExtensions::ShakePositionXY(Transform* transform, float magnitude, float speed, float duration,
                                      Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return static_cast<Vector2>(t.position()); },
               TransformExtensions::SetPositionXY);
}
// All three components are written each frame, so movement by other code during the shake is lost
// and the object ends where it was at the start.
void ShakeExtensions::ShakePosition(Transform* transform, float magnitude, float speed, float duration,
                                    Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.position(); }, [](Transform* t, Vector3 v) { t->SetPosition(v); });
}

// The offset is added to the scale, not multiplied by it: magnitude 0.2 swings a scale of 1
// between about 0.8 and 1.2, but a scale of 10 only between about 9.8 and 10.2.
void ShakeExtensions::ShakeScaleX(Transform* transform, float magnitude, float speed, float duration,
                                  Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.localScale().x; }, TransformExtensions::SetScaleX);
}
void ShakeExtensions::ShakeScaleY(Transform* transform, float magnitude, float speed, float duration,
                                  Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.localScale().y; }, TransformExtensions::SetScaleY);
}
void ShakeExtensions::ShakeScaleZ(Transform* transform, float magnitude, float speed, float duration,
                                  Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.localScale().z; }, TransformExtensions::SetScaleZ);
}
// x and y follow different noise, so the object is stretched and squashed during the shake; its
// proportions return with the final write.
void ShakeExtensions::ShakeScaleXY(Transform* transform, float magnitude, float speed, float duration,
                                   Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return static_cast<Vector2>(t.localScale()); },
               TransformExtensions::SetScaleXY);
}
void ShakeExtensions::ShakeScale(Transform* transform, float magnitude, float speed, float duration,
                                 Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.localScale(); },
               [](Transform* t, Vector3 v) { t->SetLocalScale(v); });
}

// The setter replaces x within Euler angles read anew at each write, so y and z follow whatever
// the transform holds at that moment.
void ShakeExtensions::ShakeRotationX(Transform* transform, float magnitude, float speed, float duration,
                                     Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.eulerAngles().x; }, TransformExtensions::SetRotationX);
}
void ShakeExtensions::ShakeRotationY(Transform* transform, float magnitude, float speed, float duration,
                                     Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.eulerAngles().y; }, TransformExtensions::SetRotationY);
}
void ShakeExtensions::ShakeRotationZ(Transform* transform, float magnitude, float speed, float duration,
                                     Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.eulerAngles().z; }, TransformExtensions::SetRotationZ);
}
// The start angles are put back as one triple, so a turn made by other code during the shake is
// undone at the end.
void ShakeExtensions::ShakeRotation(Transform* transform, float magnitude, float speed, float duration,
                                    Action OnComplete) {
  ShakeThrough(transform, magnitude, speed, duration, std::move(OnComplete),
               [](const Transform& t) { return t.eulerAngles(); },
               [](Transform* t, Vector3 v) { t->SetEulerAngles(v); });
}

}  // namespace Marovia
