/*
 * Exercises the scene helpers on small hand-built scenes: finding a component under a screen or
 * world point, changing single layout and colour values, and asking a skeleton about its
 * animations. The hit tests place several overlapping objects on one spot, so the outcome depends
 * on their order rather than their position. The remaining tests set a known state, call a helper
 * and read the state back, and include null or unprepared objects.
 */
#include <optional>
#include <string>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/app/Screen.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tilemap/SortingGroup.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// What the hit tests look for.
class Target : public engine::MonoBehaviour {};

class UtilsSceneTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
  }
  // An overlay canvas on a 1000 x 2000 screen with an event system.
  static engine::Transform* Canvas() {
    // A fixed screen size makes the centre (500, 1000), the point the hit tests use.
    engine::Screen::SetDevice(1000, 2000, 440.0f);
    auto* go = GameObject::Create("Canvas");
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::GraphicRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    return go->transform();
  }
  // An image of 200 x 200 at the canvas centre (screen 400..600, 900..1100).
  static engine::Image* CentreImage(const std::string& name, engine::Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({200, 200});
    return go->AddComponent<engine::Image>();
  }
};

TEST_F(UtilsSceneTest, UIHittedTakesTheTopmostObjectThatHasTheComponent) {
  // Must come before the canvas is built, since that also creates the event system.
  EXPECT_EQ(Utils::UIHitted<Target>(Vector3(500, 1000, 0)), nullptr);  // no event system yet
  auto* canvas = Canvas();
  auto* back = CentreImage("back", canvas);
  Target* backTarget = back->gameObject()->AddComponent<Target>();
  CentreImage("front", canvas);  // on top, without the component
  engine::Engine::Step(1.0f / 60.0f);

  // The front image covers the same area but has no such component, so the search has to go on to
  // the one behind it.
  EXPECT_EQ(Utils::UIHitted<Target>(Vector3(500, 1000, 0)), backTarget);
  EXPECT_EQ(Utils::UIHitted<engine::Image>(Vector3(500, 1000, 0))->gameObject()->name(), "front");
  // Outside the 400..600 by 900..1100 area that the images cover.
  EXPECT_EQ(Utils::UIHitted<Target>(Vector3(100, 100, 0)), nullptr);
}

// The asked layer is "Ship". A sprite is ranked by its sorting group's order if the group is on
// that layer, else by its renderer's order if that is, else by -2. So a group order of 1 hides a
// renderer order of 9 and loses to a plain 5.
TEST_F(UtilsSceneTest, NGUIHittedPicksTheHighestSortedSpriteOfTheLayer) {
  // A sprite to build; an empty optional means the component is not added at all.
  struct Sprite {
    const char* name;
    bool target;
    std::optional<std::pair<const char*, int32_t>> group;     // layer, order
    std::optional<std::pair<const char*, int32_t>> renderer;  // layer, order
    bool colliderOn = true;
  };
  struct Case {
    const char* name;
    std::vector<Sprite> sprites;
    const char* expected;  // "" for none
  };
  using P = std::pair<const char*, int32_t>;
  std::vector<Case> cases = {
      {"nothing at the point", {}, ""},
      {"a hit without the component", {{"plain", false, {}, P{"Ship", 9}}}, ""},
      {"a single target", {{"only", true, {}, {}}}, "only"},
      {"higher renderer order wins", {{"low", true, {}, P{"Ship", 3}}, {"high", true, {}, P{"Ship", 7}}}, "high"},
      {"the sorting group comes before the renderer",
       {{"grouped", true, P{"Ship", 1}, P{"Ship", 9}}, {"plain", true, {}, P{"Ship", 5}}},
       "plain"},
      {"a group of another layer falls back to the renderer",
       {{"grouped", true, P{"UI", 50}, P{"Ship", 6}}, {"plain", true, {}, P{"Ship", 5}}},
       "grouped"},
      {"another layer counts as -2", {{"ui", true, {}, P{"UI", 100}}, {"ship", true, {}, P{"Ship", -1}}}, "ship"},
      {"below -2 loses to another layer", {{"ui", true, {}, P{"UI", 100}}, {"ship", true, {}, P{"Ship", -3}}}, "ui"},
      {"ties keep the cast order", {{"first", true, {}, {}}, {"second", true, {}, {}}}, "first"},
      {"non-targets are skipped", {{"plain", false, {}, P{"Ship", 99}}, {"target", true, {}, P{"Ship", 0}}}, "target"},
      {"a disabled collider is not hit", {{"off", true, {}, P{"Ship", 99}, false}, {"on", true, {}, {}}}, "on"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row uses the same spot, so the sprites of the row before must be gone. The echo is
    // switched off again after the reset.
    testsupport::ResetWorld();
    engine::Debug::SetEcho(false);
    for (const auto& s : c.sprites) {
      auto* go = GameObject::Create(s.name);
      // All sprites share this position, and the query at (3.2, 3.9) falls inside each collider,
      // so ranking alone decides.
      go->transform()->SetPosition(Vector3(3, 4, 0));
      go->AddComponent<engine::BoxCollider2D>()->SetEnabled(s.colliderOn);
      if (s.target) go->AddComponent<Target>();
      if (s.group) {
        auto* g = go->AddComponent<engine::SortingGroup>();
        g->SetSortingLayerName(s.group->first);
        g->SetSortingOrder(s.group->second);
      }
      if (s.renderer) {
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSortingLayerName(s.renderer->first);
        r->SetSortingOrder(s.renderer->second);
      }
    }
    Target* hit = Utils::NGUIHitted<Target>("Ship", Vector3(3.2f, 3.9f, 0));
    // No hit is turned into an empty name, so one comparison covers both outcomes.
    EXPECT_EQ(hit ? hit->gameObject()->name() : std::string(), c.expected);
  }
}

TEST_F(UtilsSceneTest, LayoutAndColourSetters) {
  auto* canvas = Canvas();
  auto* image = CentreImage("box", canvas);
  auto* rt = Utils::rectTransform(image);
  ASSERT_NE(rt, nullptr);
  // An object with a plain transform gives null, as does a null component.
  EXPECT_EQ(Utils::rectTransform(GameObject::Create("plain")->transform()), nullptr);
  EXPECT_EQ(Utils::rectTransform(nullptr), nullptr);

  rt->SetAnchoredPosition({10, 20});
  Utils::SetAnchoredPosX(rt, 7);
  // The other coordinate keeps its 20, so the helper must write back the value it did not change.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(7, 20));
  Utils::SetAnchoredPosY(rt, -3);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(7, -3));
  Utils::SetWidthWithCurrentAnchors(rt, 300);
  Utils::SetHeightWithCurrentAnchors(rt, 40);
  // Read from the resulting rectangle rather than the size delta, because that is the size that
  // counts under any anchors.
  EXPECT_FLOAT_EQ(rt->rect().width, 300.0f);
  EXPECT_FLOAT_EQ(rt->rect().height, 40.0f);

  image->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  Utils::SetAlpha(image, 0.5f);
  // Only alpha changes; red, green and blue stay as they were set.
  EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
  auto* sprite = GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
  sprite->SetColor(engine::Color(1.0f, 0.0f, 0.5f, 1.0f));
  // Sprite renderers have an overload of their own, as they are not UI graphics.
  Utils::SetAlpha(sprite, 0.0f);
  EXPECT_EQ(sprite->color(), engine::Color(1.0f, 0.0f, 0.5f, 0.0f));
  // Null targets are ignored.
  Utils::SetAlpha(static_cast<engine::Graphic*>(nullptr), 1.0f);
  // Nothing is checked afterwards; these calls pass by returning.
  Utils::SetAnchoredPosX(nullptr, 1.0f);
  Utils::ForceRebuildLayoutImmediate(nullptr);
}

TEST_F(UtilsSceneTest, SkeletonQueries) {
  std::string error;
  // The smallest skeleton data that will do: two animations with their lengths in seconds.
  auto data = engine::SkeletonDataAsset::FromJson(
      sys::Json::parse(R"({"animations":[{"name":"idle","duration":1.25},{"name":"wave","duration":0.5}]})"), "Crew",
      error);
  // Stops here with the parser's message, as the rest needs the data.
  ASSERT_TRUE(data) << error;
  // Never given data or initialised, so it has no animation state to look in.
  auto* uninitialised = GameObject::Create("bare")->AddComponent<engine::skeleton::SkeletonAnimation>();
  auto* sk = GameObject::Create("crew")->AddComponent<engine::skeleton::SkeletonAnimation>();
  // Passes a bare pointer; the owner stays in scope for the whole test. The asset is set before
  // initialising, which builds the state from it.
  sk->SetSkeletonDataAsset(data.get());
  sk->Initialize(true);

  // Expected answers for one skeleton and one animation name.
  struct Case {
    const char* name;
    const engine::skeleton::SkeletonPlayer* skeleton;
    const char* anim;
    bool had;
    float duration;
  };
  for (const auto& c : std::vector<Case>{{"known", sk, "idle", true, 1.25f},
                                         {"second", sk, "wave", true, 0.5f},
                                         {"unknown name", sk, "dance", false, 0.0f},
                                         {"no state", uninitialised, "idle", false, 0.0f},
                                         {"no skeleton", nullptr, "idle", false, 0.0f}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utils::HadAnimation(c.skeleton, c.anim), c.had);
    // A missing animation, state or skeleton gives a length of 0 rather than an error, so only the
    // other query tells "absent" from "zero length".
    EXPECT_FLOAT_EQ(Utils::AnimDua(c.skeleton, c.anim), c.duration);
  }
}

}  // namespace
}  // namespace Marovia
