// Digit-sprite numbers and the detail bubble.
#include "ui/hud/common/NumMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "support/WorldTest.h"
#include "ui/hud/common/PopUpDetailView.h"

namespace Marovia {
namespace {

// Children are indexed by character position, glyphs by what is actually drawn. The two agree only
// while every character has a sprite.
class NumMeshRendererTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    num = engine::GameObject::Create("num")->AddComponent<NumMeshRenderer>();
  }
  engine::GameObject* Child(int i) const { return num->transform()->GetChild(i)->gameObject(); }
  float X(int i) const { return num->transform()->GetChild(i)->localPosition().x; }
  NumMeshRenderer* num = nullptr;
};

// Checks the layout without fixed sprite sizes. With widths 10, 10 and 8, for instance, the total
// is 28, the edges lie at -14 and 14, and the centres at -9, 1 and 10.
TEST_F(NumMeshRendererTest, GlyphsAreCentredAsAGroup) {
  num->SetText("12k");
  ASSERT_EQ(num->Glyphs().size(), 3u);
  float total = 0;
  for (const auto& g : num->Glyphs()) {
    ASSERT_TRUE(g.SpriteMR->Sprite());
    total += g.width;
  }
  EXPECT_EQ(num->Glyphs()[2].SpriteMR->Sprite()->name, "pic_text_k");
  EXPECT_EQ(Child(2)->name(), "k");
  // Symmetric about the object: the left edge of the first glyph is -total/2.
  EXPECT_FLOAT_EQ(X(0) - num->Glyphs()[0].width / 2, -total / 2);
  EXPECT_FLOAT_EQ(X(2) + num->Glyphs()[2].width / 2, total / 2);
  // Neighbours touch without a gap, so their centres are half of both widths apart.
  EXPECT_FLOAT_EQ(X(1) - X(0), (num->Glyphs()[0].width + num->Glyphs()[1].width) / 2);
}

TEST_F(NumMeshRendererTest, ACharacterWithoutASpriteTakesNoRoomAndLeavesItsChildHidden) {
  // Shows three children first, so the second text has to hide the middle one rather than find it
  // hidden.
  num->SetText("888");
  num->SetText("1 2");
  ASSERT_EQ(num->Glyphs().size(), 2u);
  EXPECT_TRUE(Child(0)->activeSelf());
  EXPECT_FALSE(Child(1)->activeSelf());
  EXPECT_TRUE(Child(2)->activeSelf());
  // The second glyph lives on the third child, because the blank keeps its child but gets no
  // glyph.
  EXPECT_EQ(num->Glyphs()[1].SpriteMR.Get(), Child(2)->GetComponent<SpriteMeshRenderer>());
  const float w0 = num->Glyphs()[0].width, w1 = num->Glyphs()[1].width;
  // The digits close up as if the blank were not there.
  EXPECT_FLOAT_EQ(X(2) - X(0), (w0 + w1) / 2);
  // An empty text keeps what is shown.
  num->SetText("");
  EXPECT_EQ(num->Text(), "1 2");
  EXPECT_EQ(num->Glyphs().size(), 2u);
  EXPECT_TRUE(Child(2)->activeSelf());
}

class PopUpDetailViewTest : public testsupport::WorldTest {};

// Builds the bubble by hand: a view under the root and the text under the view.
TEST_F(PopUpDetailViewTest, TheBubbleWrapsAtItsMaximumWidthAndGoesAfterASecond) {
  auto* root = engine::GameObject::Create("bubble");
  root->AddComponent<engine::RectTransform>();
  auto* bubble = root->AddComponent<PopUpDetailView>();
  auto* viewObj = engine::GameObject::Create("view", root->transform());
  bubble->view = viewObj->AddComponent<engine::RectTransform>();
  auto* textObj = engine::GameObject::Create("text", viewObj->transform());
  textObj->AddComponent<engine::RectTransform>();
  auto* text = textObj->AddComponent<engine::Text>();
  text->SetFontSize(20);
  bubble->detailText = text;

  // 40 characters of 10 units: 400 wide unwrapped.
  bubble->Show(300, 228, std::string(40, 'a') + " " + std::string(10, 'b'));
  // The view is the text's 300 plus 48 of margin; its height adds 72 to that of the wrapped text.
  EXPECT_FLOAT_EQ(bubble->view->rect().width, 348.0f);
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, 300.0f);
  EXPECT_GT(text->preferredHeight(), 23.0f) << "wrapped onto more than one line";
  EXPECT_FLOAT_EQ(bubble->view->rect().height, text->preferredHeight() + 72.0f);
  // The bubble starts at scale zero, so its size is read from the rect, which scaling does not
  // change.
  EXPECT_FLOAT_EQ(bubble->view->localScale().x, 0.0f);

  // Two seconds in all, enough for the bubble to open, stay its second and go.
  for (int i = 0; i < 20; ++i) engine::Engine::Step(0.1f);
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace Marovia
