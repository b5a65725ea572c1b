// The settlement bubble hugs its text with padding, cuts wide texts to the maximum width and never
// drops below its minimum height.
#include "ui/hud/common/SettlementExplain.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

class SettlementExplainTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto* root = engine::GameObject::Create("SettlementExplain");
    bubble = root->AddComponent<engine::RectTransform>();
    auto* textObj = engine::GameObject::Create("descr", root->transform());
    textObj->AddComponent<engine::RectTransform>();
    text = textObj->AddComponent<engine::Text>();
    text->SetFontSize(20);  // 10 wide per letter, 23 high per line
    explain = root->AddComponent<SettlementExplain>();
    explain->descrText = text;
  }
  engine::RectTransform* bubble = nullptr;
  engine::Text* text = nullptr;
  SettlementExplain* explain = nullptr;
};

TEST_F(SettlementExplainTest, TheBubbleFollowsTheTextWithinItsLimits) {
  struct Case {
    const char* name;
    std::string text;
    float lineHeight;
    float width, height;
  };
  const std::vector<Case> cases{
      // 300 by 30.
      {"a short line keeps the minimum height", std::string(30, 'a'), 30, 344, 91},
      // 600 wide: two lines of 60 at the maximum width.
      {"a long line wraps at the maximum width", std::string(60, 'a'), 60, 454, 160},
      {"five lines grow above the minimum", "a\nb\nc\nd\ne", 23, 54, 20 + 5 * 23 + 20},
  };
  for (const Case& c : cases) {
    // A key without a text shows the key itself.
    text->SetLineSpacing(c.lineHeight / 23.0f);
    explain->Init(c.text);
    EXPECT_NEAR(bubble->rect().width, c.width, 1e-3f) << c.name;
    EXPECT_NEAR(bubble->rect().height, c.height, 1e-3f) << c.name;
    EXPECT_LE(text->rectTransform()->rect().width, SettlementExplain::TextMaxWidth) << c.name;
  }
}

}  // namespace
}  // namespace Marovia
