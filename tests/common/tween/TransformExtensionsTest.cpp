/*
 * Checks the setters that replace one or two components of a transform's world position, local
 * scale or world angles. One table drives the test: each row applies a single setter to a fresh
 * child under a transformed parent, compares the whole resulting vector with the expected one, and
 * then confirms that the other two properties kept their values.
 */
#include "common/tween/TransformExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Adds nothing to the base fixture but a suite name of its own.
class TransformExtensionsTest : public testsupport::WorldTest {};

// Under a moved, scaled and turned parent, so that world and local values differ.
TEST_F(TransformExtensionsTest, SettersReplaceOnlyTheirComponents) {
  enum class Value { Position, Scale, Angles };
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*set)(Transform*);
    Value value;
    // The full vector, not just the changed part, so a setter that disturbs a neighbouring
    // component fails too.
    Vector3 expected;
  };
  // Start: world position (110, 40, 5), local scale (1.5, 0.5, 1), world angles (10, 20, 40).
  const Case cases[] = {
      {"PositionX", [](Transform* t) { TransformExtensions::SetPositionX(t, -3); }, Value::Position, {-3, 40, 5}},
      {"PositionY", [](Transform* t) { TransformExtensions::SetPositionY(t, 7); }, Value::Position, {110, 7, 5}},
      {"PositionZ", [](Transform* t) { TransformExtensions::SetPositionZ(t, 0); }, Value::Position, {110, 40, 0}},
      {"PositionXY", [](Transform* t) { TransformExtensions::SetPositionXY(t, Vector2(1, 2)); }, Value::Position,
       {1, 2, 5}},
      {"ScaleX", [](Transform* t) { TransformExtensions::SetScaleX(t, 3); }, Value::Scale, {3, 0.5f, 1}},
      {"ScaleY", [](Transform* t) { TransformExtensions::SetScaleY(t, 3); }, Value::Scale, {1.5f, 3, 1}},
      {"ScaleZ", [](Transform* t) { TransformExtensions::SetScaleZ(t, 3); }, Value::Scale, {1.5f, 0.5f, 3}},
      {"ScaleXY", [](Transform* t) { TransformExtensions::SetScaleXY(t, Vector2(4, 5)); }, Value::Scale, {4, 5, 1}},
      {"RotationX", [](Transform* t) { TransformExtensions::SetRotationX(t, 25); }, Value::Angles, {25, 20, 40}},
      {"RotationY", [](Transform* t) { TransformExtensions::SetRotationY(t, 35); }, Value::Angles, {10, 35, 40}},
      {"RotationZ", [](Transform* t) { TransformExtensions::SetRotationZ(t, 90); }, Value::Angles, {10, 20, 90}},
  };
  // The child ends up at (10, -10, 5) from the parent in world space. With a parent scale of 2 and
  // a turn of 30 degrees its local position is different, so a setter that wrote local values
  // would miss the expected ones.
  auto* parent = engine::GameObject::Create("parent");
  parent->transform()->SetPosition(Vector3(100, 50, 0));
  parent->transform()->SetLocalScale(Vector3(2, 2, 2));
  parent->transform()->SetEulerAngles(Vector3(0, 0, 30));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new child for each row keeps one setter's change out of the next row's start.
    Transform* t = engine::GameObject::Create("child", parent->transform())->transform();
    t->SetPosition(Vector3(110, 40, 5));
    t->SetLocalScale(Vector3(1.5f, 0.5f, 1.0f));
    t->SetEulerAngles(Vector3(10, 20, 40));
    // Read back before the setter runs, so the later comparisons do not count rounding from the
    // set-up as a change.
    const Vector3 position = t->position(), scale = t->localScale(), angles = t->eulerAngles();
    c.set(t);
    Vector3 got = c.value == Value::Position ? t->position() : c.value == Value::Scale ? t->localScale() : t->eulerAngles();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], c.expected[k], 1e-3f) << "component " << k;
    // Position and angles are compared within a tolerance because they are world values worked out
    // through the parent; the scale is local and is compared directly.
    if (c.value != Value::Position) {
      EXPECT_LT((t->position() - position).magnitude(), 1e-3f);
    }
    if (c.value != Value::Scale) {
      EXPECT_TRUE(t->localScale().Equals(scale));
    }
    if (c.value != Value::Angles) {
      EXPECT_LT((t->eulerAngles() - angles).magnitude(), 1e-3f);
    }
  }
  // A null transform is refused with an exception rather than ignored.
  EXPECT_THROW(TransformExtensions::SetScaleXY(nullptr, Vector2(1, 1)), std::invalid_argument);
}

}  // namespace
}  // namespace Marovia
