// The compensation pop-up from its bundled template: the message grows the panel up to 300 units
// of text height and no further; the confirm pays the diamonds once, leaves the original hull
// alone and puts any other worn hull on again; the back key is left to others.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/profile/UserManager.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/skin/MaroviaSkinManager.h"
#include "store/shop/RegainDiamondExecutor.h"
#include "store/shop/RegainDiamondPanel.h"
#include "support/BundledTemplate.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;

// Shows the compensation pop-up without the usual panel loading and checks its layout, its payment
// and its effect on the worn hull. The test instantiates the bundled panel itself, links it with
// the scope and the executor, and then takes it through update and show. The small executor
// subclass exists to be handed that panel, so that closing and the back key work on the panel the
// test sees. The amount owed lies in the user's data, the diamonds in the save model, and the
// camera's pause tells whether the pop-up is open.
class HeldRegainPanel : public RegainDiamondExecutor {
 public:
  void Hold(Vosk::UIPanel* panel) { monoPanel = engine::Ref<Vosk::UIPanel>(panel); }
};

class RegainDiamondPanelTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    moreServices = [this](savetest::SaveScope& s) {
      s.Register(camera).As<Vosk::IExecutor>();
      s.Register(skins).As<Vosk::IExecutor>();
      s.Register(user).As<Vosk::IExecutor>();
      s.Register<RegainDiamondExecutor>(executor).As<Vosk::IExecutor>();
    };
    Boot();
    ASSERT_TRUE(user->UserData);
    // The amount every test starts with; it is what the panel shows as "+300".
    user->UserData->GiveDiamond = 300;
  }
  // `tipWidth` > 0 narrows the message before the show, so that it wraps into many lines.
  RegainDiamondPanel* Open(float tipWidth = 0.0f) {
    // The template is held by the fixture, so it lasts beyond this call until the next Open
    // replaces it.
    bundled = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/RegainDiamondPanel.prefab");
    EXPECT_TRUE(bundled);
    if (!bundled) return nullptr;
    auto* panel = bundled->Instantiate()->GetComponent<RegainDiamondPanel>();
    EXPECT_TRUE(panel);
    if (!panel) return nullptr;
    // Scope, executor and the executor's own reference are all set before the update and the show,
    // which already work with them.
    panel->ThisScope = scope.get();
    panel->Executor = executor.get();
    executor->Hold(panel);
    if (tipWidth > 0.0f && panel->tip)
      Rect(panel->tip.Get())->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, tipWidth);
    panel->UpdatePanel();
    panel->Show({});
    // Half a second of frames lets the layout and the opening settle before anything is measured.
    Run(0.5f);
    return panel;
  }
  // The cast is unchecked, so pass only components that sit on a UI object.
  static engine::RectTransform* Rect(engine::Component* c) { return static_cast<engine::RectTransform*>(c->transform()); }
  static float Height(engine::Component* c) { return Rect(c)->rect().height; }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  std::shared_ptr<MaroviaSkinManager> skins = std::make_shared<MaroviaSkinManager>();
  std::shared_ptr<UserManager> user = std::make_shared<UserManager>();
  std::shared_ptr<HeldRegainPanel> executor = std::make_shared<HeldRegainPanel>();
  std::unique_ptr<engine::Template> bundled;
};

TEST_F(RegainDiamondPanelTest, TheMessageGrowsThePanelUpTo300UnitsOfTextHeight) {
  struct Case {
    const char* what;
    float tipWidth;
    bool capped;
  };
  // At 12 units wide the message wraps into so many lines that it wants more than the limit; at
  // the template's width it stays below it.
  for (const Case& c : {Case{"the template's width", 0.0f, false}, Case{"a narrow message", 12.0f, true}}) {
    SCOPED_TRACE(c.what);
    RegainDiamondPanel* panel = Open(c.tipWidth);
    ASSERT_TRUE(panel && panel->tip && panel->content && panel->bgCon && panel->diamondView);
    const float wanted = panel->tip->preferredHeight();
    const float h = Height(panel->tip.Get());
    if (c.capped) {
      EXPECT_GT(wanted, RegainDiamondPanel::MaxTipHeight) << "the case needs a longer message";
      EXPECT_FLOAT_EQ(h, RegainDiamondPanel::MaxTipHeight);
    } else {
      EXPECT_LT(wanted, RegainDiamondPanel::MaxTipHeight);
      EXPECT_FLOAT_EQ(h, wanted);
    }
    // Panel and background follow the height the text really got, not the one it wanted: at the
    // limit of 300 they are 901 and 808 high.
    EXPECT_FLOAT_EQ(Height(panel->content.Get()), h + 601.0f);
    EXPECT_FLOAT_EQ(Height(panel->bgCon.Get()), h + 508.0f);
    // The diamonds hang 25 units under the text, so at the limit they sit 325 below the text's own
    // position.
    EXPECT_FLOAT_EQ(panel->diamondView->anchoredPosition().y, Rect(panel->tip.Get())->anchoredPosition().y - h - 25.0f);
    EXPECT_EQ(panel->diamondText->text(), "+300");
    EXPECT_TRUE(user->UserData->CompensationRewardMark) << "showing marks the profile";
    EXPECT_EQ(user->UserData->GiveDiamond, 300) << "only the confirm pays";
    // Ends this showing before the next case opens another panel on the same camera and user.
    panel->OnHide();
  }
}

// The worn hull: the original one is left as it is (its record is not written), any other is put
// on again and saved.
TEST_F(RegainDiamondPanelTest, TheConfirmPaysOnceAndPutsOnlyAWornSkinHullOnAgain) {
  using S = mc::MaroviaSkinType;
  for (S worn : {S::Original, S::Xmas}) {
    SCOPED_TRACE(sys::EnumToString(worn));
    // The confirm of the round before has used the amount up, so it is owed afresh.
    user->UserData->GiveDiamond = 300;
    Model().MaroviaSkinSaveData->CurSkin = worn;
    // With the file gone, its presence at the end shows that this round wrote it.
    std::filesystem::remove(FileOf(MaroviaSkinSaveData::SaveKey));
    RegainDiamondPanel* panel = Open();
    ASSERT_TRUE(panel);
    const int32_t before = Model().GetDiamond();
    ASSERT_TRUE(camera->IsPaused());
    panel->ConfirmClick();
    // The second click must find nothing left to pay; paying again would give 600.
    panel->ConfirmClick();
    EXPECT_EQ(Model().GetDiamond(), before + 300) << "paid once";
    EXPECT_EQ(user->UserData->GiveDiamond, 0);
    EXPECT_FALSE(camera->IsPaused()) << "the confirm closes the pop-up";
    EXPECT_EQ(Model().MaroviaSkinSaveData->CurSkin, worn);
    // The worn skin is the same before and after, so the file is the sign that the hull was put on
    // again: present for Xmas, absent for the original.
    EXPECT_EQ(std::filesystem::exists(FileOf(MaroviaSkinSaveData::SaveKey)), worn != S::Original);
  }
}

TEST_F(RegainDiamondPanelTest, TheBackKeyIsNotTakenByThePopUp) {
  ASSERT_TRUE(Open());
  EXPECT_FALSE(executor->Escape()) << "the key goes on to the panels below";
  EXPECT_TRUE(camera->IsPaused()) << "the pop-up stays";
}

}  // namespace
}  // namespace Marovia
