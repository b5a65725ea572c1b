// Component lookups by class or interface: a derived type answers a lookup of its base, an
// interface found at any place in the object is handed back correctly adjusted, the answer stays
// right after it has been remembered for one type, and destroyed components are skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Component;
using engine::GameObject;

// Interfaces with data of their own, so that each sits at its own offset inside the component.
struct ITag {
  virtual ~ITag() = default;
  virtual std::string Tag() const = 0;
  int tagPad = 1;
};
struct ICount {
  virtual ~ICount() = default;
  virtual int Count() const = 0;
  double countPad = 2.0;
};

class Plain : public engine::MonoBehaviour {};

class Tagged : public engine::MonoBehaviour, public ITag {
 public:
  explicit Tagged(std::string t = "tagged") : tag_(std::move(t)) {}
  std::string Tag() const override { return tag_; }

 private:
  std::string tag_;
};

// Derived from Tagged, and with a second interface after the first.
class Counted : public Tagged, public ICount {
 public:
  explicit Counted(int n = 3) : Tagged("counted"), n_(n) {}
  int Count() const override { return n_; }

 private:
  int n_;
};

// Asks its own object for an interface it implements while it wakes.
class SelfFinder : public engine::MonoBehaviour, public ICount {
 public:
  int Count() const override { return 7; }
  void Awake() override { found = gameObject()->GetComponent<ICount>(); }
  ICount* found = nullptr;
};

class ComponentCastTest : public testsupport::WorldTest {};

TEST_F(ComponentCastTest, LookupsAnswerAsTheTypesDoAndStayRightOnceRemembered) {
  GameObject* go = GameObject::Create("go");
  auto* plain = go->AddComponent<Plain>();
  auto* tagged = go->AddComponent<Tagged>("first");
  auto* counted = go->AddComponent<Counted>(5);
  // A second object of the same types: the remembered answers must fit its components too.
  GameObject* other = GameObject::Create("other");
  auto* counted2 = other->AddComponent<Counted>(9);
  auto* tagged2 = other->AddComponent<Tagged>("second");

  // Several rounds, so the later ones read what the first remembered.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    struct Case {
      const char* what;
      Component* c;
      bool tag, count, isTagged;
    };
    const Case cases[] = {
        {"plain", plain, false, false, false},       {"tagged", tagged, true, false, true},
        {"counted", counted, true, true, true},      {"counted on the other", counted2, true, true, true},
        {"tagged on the other", tagged2, true, false, true},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.what);
      ITag* t = engine::ComponentCast<ITag>(k.c);
      ICount* n = engine::ComponentCast<ICount>(k.c);
      Tagged* asTagged = engine::ComponentCast<Tagged>(k.c);
      EXPECT_EQ(t != nullptr, k.tag);
      EXPECT_EQ(n != nullptr, k.count);
      EXPECT_EQ(asTagged != nullptr, k.isTagged);
      // The same adjusted pointers a checked cast gives, and they reach the right object.
      EXPECT_EQ(t, dynamic_cast<ITag*>(k.c));
      EXPECT_EQ(n, dynamic_cast<ICount*>(k.c));
      EXPECT_EQ(asTagged, dynamic_cast<Tagged*>(k.c));
      const Component* constC = k.c;
      EXPECT_EQ(engine::ComponentCast<ITag>(constC), t);
      EXPECT_EQ(engine::ComponentCast<Component>(k.c), k.c);
    }
    EXPECT_EQ(engine::ComponentCast<ITag>(tagged2)->Tag(), "second");
    EXPECT_EQ(engine::ComponentCast<ICount>(counted2)->Count(), 9);
    EXPECT_EQ(engine::ComponentCast<ITag>(counted)->Tag(), "counted");

    // GetComponent: the first in the order added, a derived type answering its base.
    EXPECT_EQ(go->GetComponent<Tagged>(), tagged);
    EXPECT_EQ(go->GetComponent<ICount>()->Count(), 5);
    EXPECT_EQ(other->GetComponent<Tagged>(), counted2);
    std::vector<std::string> tags;
    for (ITag* each : go->GetComponents<ITag>()) tags.push_back(each->Tag());
    EXPECT_EQ(tags, (std::vector<std::string>{"first", "counted"}));
    EXPECT_EQ(go->GetComponent<engine::Image>(), nullptr);
  }
}

TEST_F(ComponentCastTest, AComponentFindsItselfWhileItWakesAndDestroyedOnesAreSkipped) {
  GameObject* go = GameObject::Create("go");
  auto* finder = go->AddComponent<SelfFinder>();
  EXPECT_EQ(finder->found, static_cast<ICount*>(finder));

  auto* first = go->AddComponent<Tagged>("first");
  auto* second = go->AddComponent<Tagged>("second");
  EXPECT_EQ(go->GetComponent<ITag>(), static_cast<ITag*>(first));
  engine::DestroyImmediate(first);
  ASSERT_NE(go->GetComponent<ITag>(), nullptr);
  EXPECT_EQ(go->GetComponent<ITag>()->Tag(), "second");
  EXPECT_EQ(go->GetComponents<Tagged>(), std::vector<Tagged*>{second});
}

TEST_F(ComponentCastTest, AReplacedTransformAnswersAsARectangle) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  EXPECT_EQ(engine::ComponentCast<engine::RectTransform>(child->transform()), nullptr);
  EXPECT_EQ(child->GetComponent<engine::RectTransform>(), nullptr);
  auto* rect = child->AddComponent<engine::RectTransform>();
  EXPECT_EQ(engine::ComponentCast<engine::RectTransform>(child->transform()), rect);
  EXPECT_EQ(child->GetComponent<engine::RectTransform>(), rect);
  EXPECT_EQ(child->GetComponent<engine::Transform>(), rect);
  EXPECT_EQ(rect->parentRectTransform(), nullptr) << "the parent is a plain transform";
  auto* parentRect = parent->AddComponent<engine::RectTransform>();
  EXPECT_EQ(rect->parentRectTransform(), parentRect);
}

}  // namespace
}  // namespace enginetest
