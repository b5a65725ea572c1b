// The hull's progress after a level-up: the stage chosen by the level, where the bar starts and
// fills to, the marker flight and the hull change at a stage's last level, taps held until the
// continue text is up, and what closing hands over to the pop-up queue and the tutorials.
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/ports/ShipBodyLevelUpPanel.h"

#include <gtest/gtest.h>

#include "common/i18n/I18n.h"
#include "common/i18n/LanguageTextAsset.h"
#include "common/i18n/TextHolder.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/assets/Addressables.h"
#include "engine/ui/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/TargetHud.h"
#include "ui/ports/LevelUpPopupExecutors.h"
#include "support/BundledTemplate.h"
#include "support/doubles/RecordingExecutor.h"

namespace Marovia {
namespace {

// Levels 1..12; level 5 opens the endless offer.
std::string LevelTable() {
  // The table is written out as JSON text, because it goes through the same parser as a real one.
  // The twelve levels reach past both stages, so level 11 has a row too.
  std::string rows = "[";
  for (int32_t lv = 1; lv <= 12; ++lv) {
    if (lv > 1) rows += ",";
    // Level 5 gives {"Level":5,"ExpDemand":100,"EndlessUnlock":true}; the other rows leave the
    // flag out altogether.
    rows += "{\"Level\":" + std::to_string(lv) + ",\"ExpDemand\":100" + (lv == 5 ? ",\"EndlessUnlock\":true" : "") + "}";
  }
  return rows + "]";
}

class ShipBodyLevelUpPanelTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    using namespace StagioSDK;
    // Two small text assets replace the language files: an index naming one language, and that
    // language with the panel's single text, whose {0} takes the number of levels left.
    std::vector<uint8_t> index = LanguageTextWriter().Add("English", "English").Bytes();
    std::vector<uint8_t> english = LanguageTextWriter().Add(ShipBodyLevelUpPanel::TextKey, "{0} left").Bytes();
    // The loader is kept beyond this method, so it captures both byte arrays by value. Any other
    // path counts as not found.
    ResourcesTextHolder::SetLoader([index, english](const std::string& path) -> std::optional<std::vector<uint8_t>> {
      if (path == "StagioI18n/i18n") return index;
      if (path == "StagioI18n/English") return english;
      return std::nullopt;
    });
    // Init comes after SetLoader, so that it finds the two assets above.
    I18n::Init(SystemLanguageExtend::English());
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
    hud = std::make_shared<hudtest::TargetHud>();
    // The hook is set before Boot so that the panel meets the test's HUD and tutorial spy instead
    // of the real ones.
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
    };
    Boot();
    // The assets object belongs to the scope, which exists only after Boot; the table must be in
    // before a panel is opened.
    scope->assets->ParseTable("LevelExpConfig", LevelTable());
    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/ShipBodyLevelUpPanel.prefab");
    ASSERT_TRUE(tpl);
  }
  void TearDown() override {
    Close();
    // The pop-up queue is a singleton that outlives the test, so entries left in it would reach
    // the next one.
    AutoPopLayerManger::I().Clear();
    SaveModelTest::TearDown();
  }
  // Shows the panel as it looks right after reaching this level. The level is written to the save
  // before UpdatePanel, which works out the stage from it, and Show then starts the animation.
  ShipBodyLevelUpPanel& Open(int32_t lv) {
    Close();
    Model().PropertySaveData->Lv = lv;
    root = tpl->Instantiate();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    panel = root->GetComponent<ShipBodyLevelUpPanel>();
    panel->ThisScope = scope.get();
    panel->UpdatePanel();
    panel->Show({});
    return *panel;
  }
  void Close() {
    if (!root) return;
    engine::Destroy(root);
    root = nullptr;
    panel = nullptr;
    // A frame is run after Destroy, so that the old panel is gone before another one is opened.
    Run(0.05f);
  }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  // Steps frames until `done` holds, at most `seconds`; whether it came.
  template <class F>
  static bool RunUntil(F done, float seconds) {
    // The condition is tested before each frame and once more at the end, so nothing is stepped if
    // it already holds, and the frame in which it first holds is the last one run.
    for (float t = 0; t < seconds && !done(); t += 0.05f) engine::Engine::Step(0.05f);
    return done();
  }
  float BarWidth() const { return panel->progressBar->sizeDelta().x; }
  // The bar is measured against the container that carries the stars, so a star's position and the
  // bar's end use the same length.
  float FullBar() const { return panel->starCon->rect().width; }
  static std::string SpriteName(engine::Image* img) { return img && img->sprite() ? img->sprite()->name : ""; }
  // Active copies of a star template under the bar.
  int32_t Stars(const engine::RectTransform* tpl) const {
    // The parameter hides the fixture's member of the same name: here it is a star and not the
    // panel's template.
    int32_t n = 0;
    engine::Transform* con = panel->starCon.Get();
    for (int32_t i = 0; i < con->childCount(); ++i) {
      engine::GameObject* go = con->GetChild(i)->gameObject();
      // Only active copies count; the star template itself lacks the suffix and is left out.
      if (go->activeSelf() && go->name() == tpl->gameObject()->name() + "(Clone)") ++n;
    }
    return n;
  }

  std::shared_ptr<hudtest::TargetHud> hud;
  // The spy is created with the fixture, before SetUp registers it, and its counters run through
  // the whole test.
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  ShipBodyLevelUpPanel* panel = nullptr;
};

// A stage runs from the level it starts at to the one where the hull changes. Level 4 still ends
// the stage 1 to 4: the bar goes from step 2 to step 3, with 1 left before it. Level 5 opens the
// stage 4 to 10 and goes from 0 to 1 with 6 left.
TEST_F(ShipBodyLevelUpPanelTest, TheStageAndTheBarFollowTheLevel) {
  struct Case {
    int32_t lv;
    int32_t oriLv, differLv, evolveLv;
    const char* hull;
    const char* evolved;
    float startSteps;  // bar start in steps of the stage (0: the minimum width)
    float endSteps;
    int32_t yellowBefore;  // stars of the steps reached before this level
    const char* textBefore;
  };
  const Case cases[] = {
      {2, 1, 3, 4, "pic_hull_1", "pic_hull_2", 0, 1, 0, "3 left"},
      {3, 1, 3, 4, "pic_hull_1", "pic_hull_2", 1, 2, 1, "2 left"},
      {4, 1, 3, 4, "pic_hull_1", "pic_hull_2", 2, 3, 2, "1 left"},
      {5, 4, 6, 10, "pic_hull_2", "pic_hull_3", 0, 1, 0, "6 left"},
      {10, 4, 6, 10, "pic_hull_2", "pic_hull_3", 5, 6, 5, "1 left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    Open(c.lv);
    EXPECT_EQ(panel->OriLv(), c.oriLv);
    EXPECT_EQ(panel->DifferLv(), c.differLv);
    EXPECT_EQ(panel->EvolveLv(), c.evolveLv);
    EXPECT_EQ(SpriteName(panel->bodyImg.Get()), c.hull);
    EXPECT_EQ(SpriteName(panel->bodyAfterEffectImg.Get()), c.evolved);
    EXPECT_EQ(SpriteName(panel->bodyAfterShinyImg.Get()), c.evolved);
    // One step is the full bar divided by the levels of the stage, so a third of it up to level 4
    // and a sixth after that.
    const float step = FullBar() / static_cast<float>(c.differLv);
    // The last step carries the hull marker and no star, hence one star fewer than steps.
    EXPECT_EQ(Stars(panel->blueStarObj.Get()), c.differLv - 1);
    EXPECT_EQ(Stars(panel->yellowStarObj.Get()), c.yellowBefore);
    // At a stage's start the bar keeps a minimum width instead of shrinking to zero.
    EXPECT_FLOAT_EQ(BarWidth(), c.startSteps == 0 ? ShipBodyLevelUpPanel::ProgressBarMinW : step * c.startSteps);
    EXPECT_EQ(panel->lvText->text(), c.textBefore);
    // These 0.95 seconds reach past the end of the fill, so the width is compared at rest.
    Run(0.2f + 0.6f + 0.15f);
    EXPECT_FLOAT_EQ(BarWidth(), step * c.endSteps);
  }
}

TEST_F(ShipBodyLevelUpPanelTest, AnOrdinaryStepStarsItsPlaceCountsDownAndThenLetsATapClose) {
  Open(2);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), root->name()) << "the game stands still while shown";
  // A tap this early must be ignored, since the animation has only begun.
  panel->OnClose();
  EXPECT_TRUE(root->activeSelf());
  Run(0.3f);
  ASSERT_NE(panel->NewStar(), nullptr);
  // Level 2 is the first of three steps, so its star stands at a third of the bar.
  EXPECT_FLOAT_EQ(panel->NewStar()->anchoredPosition().x, FullBar() / 3.0f);
  // By now 1.4 seconds have run: the text has gone from 3 to 2 left and the star has its full
  // size, but taps are still held.
  Run(1.1f);
  EXPECT_EQ(panel->lvText->text(), "2 left");
  EXPECT_FLOAT_EQ(panel->NewStar()->localScale().x, 1.0f);
  EXPECT_FALSE(panel->CanClose()) << "the continue text is still fading in";
  // Taps are released only with the continue text fully visible, which the alpha below confirms.
  ASSERT_TRUE(RunUntil([&] { return panel->CanClose(); }, 0.4f));
  EXPECT_FLOAT_EQ(panel->continueText->color().a, 1.0f);
  EXPECT_TRUE(panel->bodyImg->gameObject()->activeSelf()) << "no hull change below the stage's end";
  EXPECT_FALSE(panel->bodyAfterConRT->gameObject()->activeSelf());
  panel->OnClose();
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
}

// Both stage ends go through the same chain, and each wait begins where the last one ended: the
// bar fills, the marker flies to the hull, the old hull goes, the new one appears, and only then
// may a tap close. A wait that runs out stops the test at that link.
TEST_F(ShipBodyLevelUpPanelTest, AtTheStagesEndTheMarkerFliesIntoTheHullWhichChanges) {
  for (int32_t lv : {4, 10}) {
    SCOPED_TRACE(lv);
    Open(lv);
    const std::string evolved = lv == 4 ? "pic_hull_2" : "pic_hull_3";
    auto shown = [](const auto& ref) { return ref->gameObject()->activeSelf(); };
    Run(0.2f + 0.6f + 0.1f);
    EXPECT_EQ(panel->NewStar(), nullptr) << "no star of its own: the marker takes its place";
    EXPECT_TRUE(shown(panel->yellowIcon));
    ASSERT_TRUE(RunUntil([&] { return !shown(panel->blueIcon); }, 1.2f)) << "the flight starts after the ring";
    EXPECT_EQ(panel->lvText->text(), "1 left") << "no level text animation at the evolution";
    ASSERT_TRUE(RunUntil([&] { return !shown(panel->yellowIcon); }, 1.7f));
    // The marker is measured once it has been hidden, so this is where its flight ended: on the
    // hull, give or take 0.01.
    const engine::Vector3 marker = panel->yellowIcon->position(), hull = panel->bodyRT->position();
    EXPECT_NEAR(marker.x, hull.x, 0.01f);
    EXPECT_NEAR(marker.y, hull.y, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return !shown(panel->bodyImg); }, 3.5f)) << "the old hull goes";
    // When the old hull goes, the lower part of the panel has already faded out and the hull has
    // shrunk to 0.7.
    EXPECT_FLOAT_EQ(panel->bottomCanvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(panel->bodyRT->localScale().x, 0.7f);
    EXPECT_TRUE(shown(panel->bodyAfterConRT));
    EXPECT_FALSE(panel->CanClose());
    ASSERT_TRUE(RunUntil([&] { return panel->CanClose(); }, 1.5f));
    // The effect picture is only for the change itself; the shiny one stays, at full scale.
    EXPECT_FALSE(shown(panel->bodyAfterEffectImg));
    EXPECT_TRUE(shown(panel->bodyAfterShinyImg));
    EXPECT_EQ(SpriteName(panel->bodyAfterShinyImg.Get()), evolved);
    EXPECT_FLOAT_EQ(panel->bodyAfterConRT->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->continueText->color().a, 1.0f);
  }
}

// Level 1 lies before the first step and 11 after the last stage, so there is nothing to fill or
// fly. The panel must still become closable, or the player would be stuck in it.
TEST_F(ShipBodyLevelUpPanelTest, ALevelOutsideTheStagesShowsTheHullAndTheContinueTextAtOnce) {
  for (int32_t lv : {1, 11}) {
    SCOPED_TRACE(lv);
    Open(lv);
    Run(0.3f);
    EXPECT_FALSE(panel->Animated());
    EXPECT_TRUE(panel->bodyImg->gameObject()->activeSelf());
    EXPECT_TRUE(panel->CanClose());
    EXPECT_FLOAT_EQ(panel->continueText->color().a, 1.0f);
    EXPECT_FALSE(panel->yellowIcon->gameObject()->activeSelf());
  }
}

// Closing either opens the skin shop or lets the queue show its next panel, never both in these
// cases; the two tutorial calls are made either way.
TEST_F(ShipBodyLevelUpPanelTest, ClosingHandsOverToTheQueueAndTheTutorials) {
  auto waiting = std::make_shared<testsupport::RecordingExecutor<ProgressGiftExecutor>>();
  auto skinShop = std::make_shared<testsupport::RecordingExecutor<SkinMergeGiftExecutor>>();
  struct Case {
    int32_t lv;
    bool skinShopReady;
    int32_t skinShows, waitingShows, endless;
  };
  // Only at level 10 is the skin shop tried, and the waiting panel stays queued when it opened.
  const Case cases[] = {{3, true, 0, 1, 0}, {10, true, 1, 0, 0}, {10, false, 0, 1, 0}, {5, true, 0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lv << (c.skinShopReady ? " with" : " without") << " the shop");
    // The case in which the shop opens leaves its panel queued, so the queue is emptied before
    // this case adds its own.
    AutoPopLayerManger::I().Clear();
    AutoPopLayerManger::I().Insert2PopList(waiting.get(), {});
    // A null panel makes the spy answer that there is no shop to open.
    tutorial->skinPanel = c.skinShopReady ? skinShop.get() : nullptr;
    // The counters keep growing from case to case, so each check compares with the value from
    // before opening.
    const int32_t skins = skinShop->ShowCount(), waits = waiting->ShowCount(), endless = tutorial->endlessGiftStarts,
                  clears = tutorial->clearAreaSteps, recruits = tutorial->recruitEmployeeAsks;
    Open(c.lv);
    // Twelve seconds also cover the long hull change at level 10.
    Run(12.0f);
    ASSERT_TRUE(panel->CanClose());
    panel->OnClose();
    EXPECT_EQ(skinShop->ShowCount() - skins, c.skinShows);
    EXPECT_EQ(waiting->ShowCount() - waits, c.waitingShows);
    EXPECT_EQ(tutorial->endlessGiftStarts - endless, c.endless);
    EXPECT_EQ(tutorial->clearAreaSteps - clears, 1);
    EXPECT_EQ(tutorial->recruitEmployeeAsks - recruits, 1);
    // The panel still exists after closing, so a repeated tap can reach it and must not hand over
    // twice.
    panel->OnClose();
    EXPECT_EQ(tutorial->clearAreaSteps - clears, 1) << "a second tap does nothing";
  }
}

// With the panel's name in place of {0}, the path becomes
// MaroviaCore/UIPanelsSync/ShipBodyLevelUpPanel, which matches the prefab the fixture above loads.
TEST(ShipBodyLevelUpUIExecutorTest, ComesSynchronouslyFromThePanelFolderOnTheQueuedLayer) {
  ShipBodyLevelUpUIExecutor executor;
  EXPECT_EQ(executor.UILayer(), Vosk::EUILayer::top);
  EXPECT_EQ(executor.InstantiateMode(), Vosk::EPanelInstantiateMode::addressableSync);
  EXPECT_EQ(executor.AddressableSyncPath(), "MaroviaCore/UIPanelsSync/{0}");
  EXPECT_EQ(executor.PanelName(), "ShipBodyLevelUpPanel");
}

}  // namespace
}  // namespace Marovia
