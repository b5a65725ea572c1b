// The voyage banner on its bundled template: in from above over a darkening background, a
// half-second stay, and out again.
#include "ui/voyage/SailingPopUpPanel.h"

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

class SailingPopUpPanelTest : public testsupport::WorldTest {};

TEST_F(SailingPopUpPanelTest, TheBannerSlidesInStaysAndSlidesOutOverItsBackground) {
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/UIPanels/SailingPopUpPanel.prefab");
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  ASSERT_TRUE(t);
  engine::GameObject* root = engine::Instantiate(t);
  auto* panel = root->GetComponent<SailingPopUpPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->bgImg && panel->sailCon && panel->titleText);
  auto* rect = root->GetComponent<engine::RectTransform>();
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta({1080, 1920});
  panel->rectTransform = rect;
  panel->Show({std::string("Main_text_start")});
  // Off screen by half the panel and half the banner.
  EXPECT_FLOAT_EQ(panel->HideY(), (1920.0f + 220.0f) * 0.5f);
  EXPECT_FLOAT_EQ(panel->sailCon->anchoredPosition().y, panel->HideY());
  EXPECT_FLOAT_EQ(panel->bgImg->color().a, 0.0f);
  struct Point {
    float at;
    float y;       // the banner's position, as a share of the off-screen one
    float alpha;   // the background's; -1: on its way out
  };
  // In by 0.5 s (the background by 0.4 s), still until 1.0 s, out by 1.4 s at an even pace.
  const Point points[] = {{0.5f, 0.0f, 0.7f}, {1.0f, 0.0f, 0.7f}, {1.2f, 0.5f, -1.0f}, {1.4f, 1.0f, 0.0f}};
  float now = 0.0f;
  for (const Point& p : points) {
    while (now < p.at - 1e-4f) {
      engine::Engine::Step(0.01f);
      now += 0.01f;
    }
    // Within one 0.01 s step: the slide-out starts on the frame after the slide-in ends.
    EXPECT_NEAR(panel->sailCon->anchoredPosition().y, p.y * panel->HideY(), panel->HideY() * 0.01f / 0.4f + 1.0f)
        << "at " << p.at << " s";
    const float alpha = panel->bgImg->color().a;
    if (p.alpha < 0.0f) {
      EXPECT_GT(alpha, 0.0f) << "at " << p.at << " s";
      EXPECT_LT(alpha, 0.7f) << "at " << p.at << " s";
    } else {
      EXPECT_NEAR(alpha, p.alpha, 0.02f) << "at " << p.at << " s";
    }
  }
  engine::DestroyImmediate(root);
}

}  // namespace
}  // namespace Marovia
