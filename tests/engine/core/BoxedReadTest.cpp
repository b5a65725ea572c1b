// The one reader of boxed values: every mismatch between what a box holds and the type it is read
// as throws and is reported, including the handle and pointer mix-ups that a lenient probe would
// have read as null; null is a fallback only where the read says so.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "runtime/core/Args.h"
#include "runtime/core/BoxRead.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

// A base and a derived component, so that reads across the inheritance step can be tried with
// handles and with pointers.
class Body : public engine::MonoBehaviour {};
class Hull : public Body {};
struct Row {
  int id = 0;
};

class BoxedReadTest : public testsupport::WorldTest {};

TEST_F(BoxedReadTest, AReadOfAnotherTypeThrowsAndIsReported) {
  auto* go = engine::GameObject::Create("ship");
  Hull* hull = go->AddComponent<Hull>();
  Body* body = hull;
  // Being const, &row boxes as a const Row*, which the two row cases below depend on.
  static const Row row{7};
  struct Case {
    const char* what;
    std::any box;
    // Performs one read with a fixed target type; its result is thrown away because only the
    // exception and the report matter.
    std::function<void(const std::any&)> read;
  };
  // A std::any keeps the static type it was made from. So std::any(body) holds a Body* although
  // the object is a Hull, and std::any(hull) holds a Hull*, which is not read as a Body* even
  // though C++ would convert it. The same strictness separates float from double.
  const std::vector<Case> cases = {
      {"a raw pointer read as its handle", std::any(body), [](const std::any& a) { (void)sys::Unbox<engine::Ref<Body>>(a); }},
      {"a handle read as a raw pointer", std::any(engine::Ref<Body>(body)), [](const std::any& a) { (void)sys::Unbox<Body*>(a); }},
      {"a handle read as a handle of its base", std::any(engine::Ref<Hull>(hull)),
       [](const std::any& a) { (void)sys::Unbox<engine::Ref<Body>>(a); }},
      {"a pointer read as a pointer of its base", std::any(hull), [](const std::any& a) { (void)sys::Unbox<Body*>(a); }},
      {"a table row read as a shared record", std::any(&row),
       [](const std::any& a) { (void)sys::Unbox<std::shared_ptr<const Row>>(a); }},
      {"a const row read as a mutable one", std::any(&row), [](const std::any& a) { (void)sys::Unbox<Row*>(a); }},
      {"a float read as a double", std::any(2.5f), [](const std::any& a) { (void)sys::Unbox<double>(a); }},
      {"a number read as text", std::any(3), [](const std::any& a) { (void)sys::Unbox<std::string>(a); }},
      {"null read as a number", std::any(), [](const std::any& a) { (void)sys::Unbox<int32_t>(a); }},
      {"null read as text", std::any(), [](const std::any& a) { (void)sys::Unbox<std::string>(a); }},
      {"an action read as another action", std::any(std::function<void()>([] {})),
       [](const std::any& a) { (void)sys::Unbox<std::function<void(int)>>(a); }},
      {"an optional argument of another type", std::any(true),
       [](const std::any& a) { (void)sys::ArgOr<std::function<void()>>(sys::Args{a}, 0, nullptr); }},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(c.read(c.box), sys::BadArgCast) << c.what;
    // Taking the faults also empties the list, so each case sees its own single fault and nothing
    // from the one before.
    const std::vector<std::string> faults = sys::TakeBoxFaults();
    ASSERT_EQ(faults.size(), 1u) << c.what;
    EXPECT_NE(faults[0].find("boxed value read as the wrong type"), std::string::npos) << c.what;
    // The same text must reach the log as an error, so a caller that swallows the exception still
    // leaves a trace.
    EXPECT_TRUE(engine::Debug::CapturedContains(faults[0], engine::LogType::Error)) << c.what << ": logged as an error";
  }
}

TEST_F(BoxedReadTest, NullIsTheFallbackOnlyWhereTheReadAllowsIt) {
  // An empty std::any is what null looks like to the readers.
  const std::any null;
  EXPECT_EQ(sys::UnboxOr<engine::Ref<Body>>(null, nullptr), nullptr);
  // Raw and shared pointers have a null of their own, so plain Unbox returns it without a
  // fallback, while numbers and text throw on the same box.
  EXPECT_EQ(sys::Unbox<Body*>(null), nullptr);
  EXPECT_EQ(sys::Unbox<std::shared_ptr<Row>>(null), nullptr);
  // An argument that is present but null takes the fallback, just as a missing one does in the
  // next check.
  EXPECT_FALSE(sys::ArgOr<std::function<void()>>(sys::MakeArgs(nullptr), 0, nullptr));
  EXPECT_EQ(sys::ArgOr<int32_t>({}, 0, 4), 4);
  // A value of the right type wins over the fallback: 9, not 4.
  EXPECT_EQ(sys::ArgOr<int32_t>(sys::MakeArgs(9), 0, 4), 9);
  // A handle whose object is gone is still a handle: it reads as one, and as null.
  auto* go = engine::GameObject::Create("gone");
  // The handle is made while the object lives and boxed after it is destroyed, so the box holds a
  // Ref and not an empty value.
  engine::Ref<Body> ref(go->AddComponent<Body>());
  engine::Component::DestroyImmediate(go);
  EXPECT_EQ(sys::UnboxOr<engine::Ref<Body>>(std::any(ref), nullptr), nullptr);
  // None of the reads above may report a fault, including the one through the dead handle.
  EXPECT_TRUE(sys::TakeBoxFaults().empty());
}

}  // namespace
}  // namespace enginetest
