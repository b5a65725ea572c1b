// Colour tweens of scene drawing: the cover tile map fading in real time while the game runs
// slowly, a material and a world text fading together, and a kill by the coloured object.
#include "engine/tween/RenderShortcuts.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/TransformShortcuts.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Color;
using engine::Engine;
using engine::GameObject;

class RenderShortcutsTest : public testsupport::WorldTest {};

TEST_F(RenderShortcutsTest, AnIndependentFadeOfATileMapIgnoresTheGameSpeed) {
  auto* map = GameObject::Create("Cover")->AddComponent<engine::Tilemap>();
  map->SetColor(Color(1, 1, 1, 1));
  engine::Time::SetTimeScale(0.25f);
  bool done = false;
  // SetUpdate(true) puts the tween on real time. On game time the first step would count as 0.15 *
  // 0.25 = 0.0375 s and leave alpha at 0.875 instead of 0.5.
  engine::TweenFade(map, 0.0f, 0.3f)->SetUpdate(true)->SetEase(engine::Ease::Linear)->OnComplete([&] { done = true; });
  Engine::Step(0.15f);
  EXPECT_NEAR(map->color().a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(map->color().r, 1.0f);
  // The two steps add up to 0.31 s, a little over the length of 0.3, so rounding cannot leave the
  // tween just short of its end.
  Engine::Step(0.16f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(map->color().a, 0.0f);
  // The time scale is global state, so it is put back for whatever runs next.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(RenderShortcutsTest, MaterialAndWorldTextFadeTogetherAndStopWhenKilled) {
  GameObject* go = GameObject::Create("Plus");
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetMaterial(std::make_unique<engine::Material>());
  // The unique_ptr was handed over to the renderer, so the material to animate is read back as a
  // plain pointer.
  engine::Material* m = renderer->material();
  auto* text = go->AddComponent<engine::WorldText>();
  m->SetColor(Color(1, 1, 1, 1));
  EXPECT_EQ(m->color(), Color(1, 1, 1, 1));
  engine::TweenFade(m, 0.0f, 1.0f)->SetEase(engine::Ease::Linear);
  engine::TweenColor(text, Color(1, 0, 0, 0), 1.0f)->SetEase(engine::Ease::Linear);
  // Two quarter-second frames stand in for one of half a second, because the engine clamps longer
  // scaled frames.
  Engine::Step(0.25f);
  Engine::Step(0.25f);
  EXPECT_NEAR(m->color().a, 0.5f, 1e-5f);
  EXPECT_NEAR(text->color().g, 0.5f, 1e-5f);
  // The count of 1 shows that the kill goes by the animated object itself: the text's tween sits
  // on the same GameObject but has another target, so it runs on to its end below.
  EXPECT_EQ(engine::TweenKill(m), 1);
  Engine::Step(0.25f);
  Engine::Step(0.25f);
  EXPECT_NEAR(m->color().a, 0.5f, 1e-5f);  // stopped
  EXPECT_NEAR(text->color().g, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace enginetest
