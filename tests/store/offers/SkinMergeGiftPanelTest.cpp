// The skin-merge bundle from its bundled template: one item per pack of the bundle with its kind's
// background, a pack the offer table lacks left out, a kind without a skin row keeping the
// template's fuel text; and its executor's back key, which closes the bundle only when no tutorial
// runs.
#include <gtest/gtest.h>

#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/skin/MaroviaSkinManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "store/offers/SkinMergeGiftPanel.h"
#include "support/BundledTemplate.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;

// The bundle's executor holding the panel made from its template, as the UI system would.
class HeldSkinMerge : public SkinMergeGiftExecutor {
 public:
  // Sets the inherited monoPanel by hand, because Open() instantiates the panel itself; the
  // back-key test then goes through the executor to this same panel.
  void Hold(Vosk::UIPanel* panel) { monoPanel = engine::Ref<Vosk::UIPanel>(panel); }
};

// A bundle entry holds no diamonds of its own: ChinaGiftId names the pack, whose row in
// _giftConfig supplies them, so "halloween_cn" leads to 300.
GiftInfo SkinMergePart(const std::string& pack) {
  GiftInfo g;
  g.GoodsType = mc::GoodsType::Skin;
  g.GoodsValue = 1;
  g.ChinaGiftId = pack;
  return g;
}

class SkinMergeGiftPanelTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    // Assigned before Boot() so that the scope gets these services. The fixture keeps the shared
    // pointers, which lets a test read and change the same instances the panel works with.
    moreServices = [this](savetest::SaveScope& s) {
      s.Register(skins).As<Vosk::IExecutor>();
      s.Register(camera).As<Vosk::IExecutor>();
      s.Register<TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<SkinMergeGiftExecutor>(executor).As<Vosk::IExecutor>();
    };
    Boot();
    Model().PropertySaveData->Lv = 12;
    GiftManager::I().InitManager(scope.get());
    // Only the Christmas hull has a skin row.
    scope->assets->ParseTable("MaroviaSkinConfig", R"([{"Id":1,"StaminaDeratePer":10}])");
    // Three different amounts, so the diamond text of an item tells which row it was read from.
    Pack("halloween_cn", GiftType::Hallowmas_Skin, 300);
    Pack("christmas_cn", GiftType::Christmas_Skin, 200);
    Pack("frog_cn", GiftType::Frog_Skin, 100);
    auto bundle = std::make_shared<GiftConfig>();
    bundle->ChinaId = "bundle_cn";
    bundle->Type = GiftType::ShinMergeGift;
    bundle->Off = 50;
    // "missing_cn" has no Pack() row and stands second, not last, so leaving it out has to move
    // the later packs up: the Christmas pack is the bundle's third entry but the panel's second
    // item.
    bundle->Infos = {SkinMergePart("halloween_cn"), SkinMergePart("missing_cn"), SkinMergePart("christmas_cn"),
                     SkinMergePart("frog_cn")};
    scope->assets->Offers().gift_skinMerge.Set("bundle_cn", bundle);
  }
  void Pack(const std::string& key, GiftType type, int32_t diamonds) {
    auto row = std::make_shared<GiftConfig>();
    row->ChinaId = key;
    row->Type = type;
    GiftInfo d;
    d.GoodsType = mc::GoodsType::diamond;
    d.GoodsValue = diamonds;
    row->Infos = {d};
    scope->assets->Offers()._giftConfig.Set(key, row);
  }
  // Builds the panel from the bundled template, gives it its scope and executor before
  // UpdatePanel() fills it, then shows it. Returns null when the template can't be loaded, which
  // is why the tests assert on the result.
  SkinMergeGiftPanel* Open() {
    bundled = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/Gift/SkinMergeGiftPanel.prefab");
    EXPECT_TRUE(bundled);
    // An ASSERT needs a function returning void, so the failure is recorded by the EXPECT above
    // and the null returned here.
    if (!bundled) return nullptr;
    auto* panel = bundled->Instantiate()->GetComponent<SkinMergeGiftPanel>();
    panel->ThisScope = scope.get();
    panel->Executor = executor.get();
    executor->Hold(panel);
    panel->UpdatePanel();
    panel->Show({});
    // Twenty frames for the showing to take effect before a test looks at the panel or the camera.
    Run(1.0f);
    return panel;
  }
  static void Run(float seconds) {
    // The small margin absorbs the rounding of the summed floats: Run(0.5f) makes 10 steps, where
    // a sum landing just under 0.5 would otherwise add an eleventh.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }

  std::shared_ptr<MaroviaSkinManager> skins = std::make_shared<MaroviaSkinManager>();
  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<HeldSkinMerge> executor = std::make_shared<HeldSkinMerge>();
  std::unique_ptr<engine::Template> bundled;
};

TEST_F(SkinMergeGiftPanelTest, EachPackTakesItsKindsBackgroundAndAMissingPackIsLeftOut) {
  SkinMergeGiftPanel* panel = Open();
  ASSERT_TRUE(panel);
  // Asserted because the rows below index itemBgs up to 2.
  ASSERT_EQ(panel->itemBgs.size(), 3u);
  const auto& items = panel->Items();
  ASSERT_EQ(items.size(), 3u) << "the pack without a table row is left out";
  struct Row {
    const char* id;
    size_t background;
    const char* diamonds;
  };
  // The backgrounds 2, 0, 1 differ from the item positions 0, 1, 2 in each row, so an item dressed
  // by its position and not by its pack's kind would fail.
  const Row rows[] = {{"halloween_cn", 2, "+300"}, {"christmas_cn", 0, "+200"}, {"frog_cn", 1, "+100"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i].id);
    ASSERT_TRUE(items[i]);
    EXPECT_EQ(items[i]->Id(), rows[i].id);
    EXPECT_EQ(items[i]->BgSprite(), panel->itemBgs[rows[i].background]);
    EXPECT_EQ(TextOf(items[i]->diamondText), rows[i].diamonds);
    EXPECT_EQ(TextOf(items[i]->priceText), "Buy") << "the store has not answered";
  }
  // Only the Christmas hull has a skin row: the others keep the template's fuel text.
  const std::string templateText = TextOf(panel->item->oilText);
  EXPECT_NE(TextOf(items[1]->oilText), templateText);
  // The percentage is the StaminaDeratePer of 10 from the one skin row in SetUp.
  EXPECT_NE(TextOf(items[1]->oilText).find("-10%"), std::string::npos) << TextOf(items[1]->oilText);
  EXPECT_EQ(TextOf(items[0]->oilText), templateText);
  EXPECT_EQ(TextOf(items[2]->oilText), templateText);
  EXPECT_TRUE(camera->IsPaused()) << "the camera waits while the bundle is open";
}

TEST_F(SkinMergeGiftPanelTest, TheBackKeyClosesTheBundleOnlyWhenNoTutorialRuns) {
  ASSERT_TRUE(Open());
  tutorial->overlay->mode = mc::TutMode::FirstFloor;
  // Escape() answers true whether or not the bundle closes, so its result can't tell the two cases
  // apart; the camera's pause does, once some frames have run.
  EXPECT_TRUE(executor->Escape()) << "the key is handled";
  Run(0.5f);
  EXPECT_TRUE(camera->IsPaused()) << "a tutorial runs: the bundle stays";
  tutorial->overlay->mode = mc::TutMode::None;
  EXPECT_TRUE(executor->Escape());
  Run(0.5f);
  EXPECT_FALSE(camera->IsPaused()) << "closed: the camera is given back";
}

}  // namespace
}  // namespace Marovia
