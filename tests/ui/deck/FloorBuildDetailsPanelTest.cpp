// A facility's details from the locked-deck hint: the picture at its native size and 1.1 times
// larger, the frame 180 wider and 280 taller than the picture.
#include <gtest/gtest.h>

#include <memory>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/support/ScopeFixtures.h"
#include "runtime/core/Args.h"
#include "support/WorldTest.h"
#include "ui/deck/FloorBuildDetailsPanel.h"

namespace Marovia {
namespace {

// Opens the details panel on a small hierarchy built by hand and an atlas holding a single picture
// of 300 by 200. The texture name in the hint row selects the picture from the atlas, and the
// picture's size then decides the size of the frame around it. The scope and the parts are wired
// first, then the panel is updated and shown with the row, and the test reads the finished sizes
// without stepping the engine.
class FloorBuildDetailsPanelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    atlas->AddSprite(engine::Sprite::Create("Cinema_big", engine::Rect(0, 0, 300, 200)));
    // The assets get only a reference; the fixture owns the atlas and declares it first, so it is
    // destroyed after them.
    assets->FloorBuildDetails = engine::Ref<engine::SpriteAtlas>(atlas.get());
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia",
                                                 [this](vosktest::RootScope& s) { s.Register(assets).As<Vosk::ISystem>(); });
  }
  void TearDown() override {
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  FloorBuildDetailsPanel* Open(const std::string& texture) {
    auto* go = engine::GameObject::Create("FloorBuildDetailsPanel");
    go->AddComponent<engine::RectTransform>();
    auto* p = go->AddComponent<FloorBuildDetailsPanel>();
    p->ThisScope = scope.get();
    frame = engine::GameObject::Create("frame", go->transform())->AddComponent<engine::RectTransform>();
    // A starting size far from the expected one, so the final size can only come from the panel.
    frame->SetSizeDelta({10, 10});
    p->TweenTarget = frame;
    auto* pic = engine::GameObject::Create("pic", frame->transform());
    pic->AddComponent<engine::RectTransform>();
    p->MoreGameBtnImage = pic->AddComponent<engine::Image>();
    p->TitleText = engine::GameObject::Create("title", go->transform())->AddComponent<engine::Text>();
    p->UpdatePanel();
    row.NameKey = "Build_name_cinema";
    row.TextureName = texture;
    // std::any matches on the exact type, so the pointer is cast to const for a reader that asks
    // for a const row. The row is a fixture member and stays alive after Open returns.
    p->Show(sys::Args{std::any(static_cast<const FloorUnlockHintItemInfo*>(&row))});
    return p;
  }
  std::unique_ptr<engine::SpriteAtlas> atlas = std::make_unique<engine::SpriteAtlas>();
  std::shared_ptr<AssetsManager> assets = std::make_shared<AssetsManager>();
  std::shared_ptr<vosktest::RootScope> scope;
  FloorUnlockHintItemInfo row;
  engine::RectTransform* frame = nullptr;
};

TEST_F(FloorBuildDetailsPanelTest, TheFrameFitsAroundThePicture) {
  FloorBuildDetailsPanel* p = Open("Cinema_big");
  auto* pic = p->MoreGameBtnImage->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(pic->sizeDelta().x, 300.0f);
  EXPECT_FLOAT_EQ(pic->sizeDelta().y, 200.0f);
  EXPECT_FLOAT_EQ(pic->transform()->localScale().x, 1.1f);
  // The frame is measured from the native size: 300 + 180 = 480 wide and 200 + 280 = 480 tall.
  // With the picture scaled by 1.1 the width would be 330 + 180 = 510. That the frame is square is
  // due only to this picture's size.
  EXPECT_FLOAT_EQ(frame->sizeDelta().x, 480.0f);
  EXPECT_FLOAT_EQ(frame->sizeDelta().y, 480.0f);
}

}  // namespace
}  // namespace Marovia
