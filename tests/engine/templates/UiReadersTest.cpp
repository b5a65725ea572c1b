/*
 * Parses a panel template from JSON, instantiates it in the test world and checks that the UI
 * values arrive in the live components. The fixture points the asset root at the test fixtures
 * first, since the image in the template names its sprite by a relative path. Objects are then
 * looked up by their path below the panel and their properties compared with the JSON.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class UiReadersTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Debug::SetEcho(false);
    Application::SetAssetsPath(Fixture("assets").generic_string());
  }
};

TEST_F(UiReadersTest, PanelTemplateWithUiComponents) {
  std::string error;
  // The Button names its graphic as "Buy/Bg", a path from the panel and not from the button
  // itself. That object appears further down in the JSON than the reference to it, so the link has
  // to be made once the children exist.
  auto t = Template::Parse(R"({
    "name": "ShopPanel",
    "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "CanvasGroup", "alpha": 0.5, "interactable": false}],
    "children": [
      {"name": "Buy",
       "transform": {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                     "pivot": [0.5, 0], "sizeDelta": [200, 80], "anchoredPosition": [0, -120]},
       "components": [
         {"type": "Button", "targetGraphic": "Buy/Bg"},
         {"type": "Text", "text": "Buy", "fontSize": 32, "alignment": 4, "color": [0, 0, 0, 1]}],
       "children": [{"name": "Bg", "transform": {"type": "RectTransform"},
                     "components": [{"type": "Image", "sprite": "Atlas/Icons.spriteatlas/Frame",
                                     "imageType": 1, "raycastTarget": false}]}]}
    ]})", error);
  // A failed parse gives an empty result, so the test stops here with the parser's message instead
  // of dereferencing it below.
  ASSERT_TRUE(t) << error;
  GameObject* panel = t->Instantiate();
  auto* root = dynamic_cast<RectTransform*>(panel->transform());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->anchorMax(), Vector2(1, 1));
  EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 0.5f);
  EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->interactable());

  auto* buy = Bind<RectTransform>(panel, "Buy");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->sizeDelta(), Vector2(200, 80));
  EXPECT_EQ(buy->pivot(), Vector2(0.5f, 0));
  EXPECT_EQ(buy->anchoredPosition(), Vector2(0, -120));

  auto* text = Bind<Text>(panel, "Buy");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Buy");
  EXPECT_EQ(text->fontSize(), 32);
  // Enum fields are plain numbers in the JSON: alignment 4 has to arrive as MiddleCenter, and
  // imageType 1 below as Sliced.
  EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
  EXPECT_EQ(text->color(), Color(0, 0, 0, 1));

  auto* bg = Bind<Image>(panel, "Buy/Bg");
  ASSERT_NE(bg, nullptr);
  ASSERT_TRUE(bg->sprite());
  EXPECT_EQ(bg->sprite()->name, "Frame");
  EXPECT_EQ(bg->type(), Image::Type::Sliced);
  EXPECT_FALSE(bg->raycastTarget());
  // Pointer equality shows that the reference led to the very Image of this instance, not to a
  // copy.
  EXPECT_EQ(Bind<Button>(panel, "Buy")->targetGraphic(), bg);
}

}  // namespace
}  // namespace engine
