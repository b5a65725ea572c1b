/*
 * Checks tween shortcuts on UI components, both joined in a sequence and running on their own. The
 * tests build widgets, start tweens on them and advance time by hand with Engine::Step. Values
 * read midway come from linear tweens, so they are plain fractions of the way from start to end.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Color;
using engine::Tweens;
using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class UiShortcutsTest : public testsupport::WorldTest {
 protected:
  // The returned object's transform is a RectTransform, which the cast in the second test depends
  // on.
  GameObject* Widget(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    return go;
  }
};

TEST_F(UiShortcutsTest, PopUpEntranceFadesAndScalesAsOneSequence) {
  GameObject* content = Widget("Content");
  GameObject* bg = Widget("Bg");
  auto* image = bg->AddComponent<engine::Image>();
  image->SetColor(Color(0.2f, 0.4f, 0.6f, 0.0f));
  content->transform()->SetLocalScale(Vector3(0.3f, 0.3f, 0.3f));
  bool ended = false;
  auto seq = Tweens::Sequence();
  // OutBack overshoots its target before settling, so the scale is compared only once the tween
  // has ended.
  seq->Append(engine::TweenScale(content->transform(), Vector3::one, 0.3f)->SetEase(Ease::OutBack));
  seq->Join(engine::TweenFade(image, 0.7f, 0.3f)->SetEase(Ease::Linear));
  // Without auto-kill the finished sequence stays alive, so the later Kill on seq still has a
  // sequence to act on.
  seq->SetAutoKill(false)->OnComplete([&] { ended = true; });
  Engine::Step(0.15f);
  EXPECT_NEAR(image->color().a, 0.35f, 1e-5f);
  EXPECT_FLOAT_EQ(image->color().g, 0.4f);  // only the alpha moves
  Engine::Step(0.15f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(content->transform()->localScale(), Vector3::one);
  EXPECT_NEAR(image->color().a, 0.7f, 1e-5f);

  // Killed before its end, a second entrance never reports the end.
  ended = false;
  seq->Kill();
  auto again = Tweens::Sequence();
  // Stopped after 0.1 of its 0.3 seconds; the 0.3 stepped after the kill would have been enough to
  // finish it.
  again->Append(engine::TweenScale(content->transform(), 2.0f, 0.3f))->OnComplete([&] { ended = true; });
  Engine::Step(0.1f);
  again->Kill();
  Engine::Step(0.3f);
  EXPECT_FALSE(ended);
}

TEST_F(UiShortcutsTest, RectangleTextAndGroupShortcuts) {
  GameObject* go = Widget("Panel");
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->SetAnchoredPosition(Vector2(10, -50));
  auto* group = go->AddComponent<engine::CanvasGroup>();
  GameObject* label = Widget("Label");
  auto* text = label->AddComponent<engine::Text>();
  engine::TweenAnchorPosY(rt, 0.0f, 1.0f)->SetEase(Ease::Linear);
  engine::TweenSizeDelta(rt, Vector2(660, 90), 1.0f)->SetEase(Ease::Linear);
  engine::TweenFade(group, 0.0f, 1.0f)->SetEase(Ease::Linear);
  engine::TweenColor(text, Color(1, 0, 0, 1), 2.0f)->SetEase(Ease::Linear);
  // Half a second in all: y is halfway from -50 to 0, the width is 100 + 560 / 2 = 380, and the
  // two-second colour tween is a quarter done, taking green from 1 to 0.75.
  for (int i = 0; i < 2; ++i) Engine::Step(0.25f);
  EXPECT_NEAR(rt->anchoredPosition().x, 10.0f, 1e-5f);
  EXPECT_NEAR(rt->anchoredPosition().y, -25.0f, 1e-4f);
  EXPECT_NEAR(rt->sizeDelta().x, 380.0f, 1e-3f);  // from the default 100
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
  EXPECT_NEAR(text->color().g, 0.75f, 1e-5f);
  // Destroying the panel kills its tweens; the label's goes on.
  engine::Destroy(go);
  Engine::Step(0.25f);
  Engine::Step(0.25f);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
  EXPECT_NEAR(text->color().g, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace enginetest
