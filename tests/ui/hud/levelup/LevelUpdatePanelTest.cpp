// The ship level-up panel: the five-level strip, each level's goods granted once, the two taps and
// what flies on the second, and the closing queue.
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/hud/levelup/LevelUpdatePanel.h"

#include <gtest/gtest.h>

#include "common/module/ModuleMessageTypes.h"
#include "data/records/ProfileRecords.h"
#include "data/save/LevelUpGrantMark.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popup/AutoPopLayerManger.h"
#include "store/offers/GiftManager.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "support/BundledTemplate.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/TargetHud.h"
#include "ui/hud/levelup/LevelUpItem.h"
#include "ui/hud/levelup/LevelUpProgressBar.h"
#include "ui/hud/levelup/LevelUpProgressLvItem.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "support/doubles/RecordingExecutor.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;
using State = LevelUpdatePanel::LevelUpState;

// Takes the place of the coin animation executor and animates nothing: Show does not call the
// base, it only keeps the goods type and the target of each request, in call order.
class RecordingFlights : public CoinAnimUIExecutor {
  SYS_TYPE(RecordingFlights, "Test.LvRecordingFlights", CoinAnimUIExecutor)
 public:
  // The flight arguments are read by position: 1 is the target and 2 the goods type. The start
  // position at 0 is not kept.
  void Show(const sys::Args& args) override {
    flights.emplace_back(sys::ArgAt<mc::GoodsType>(args, 2), sys::ArgAt<TransformRef>(args, 1).Get());
  }
  std::vector<std::pair<mc::GoodsType, engine::Transform*>> flights;
};

using hudtest::TargetHud;

// Levels 1..50; 2 unlocks the wheel then the sign-in, 3 the navigation pack, each grants goods.
std::string LevelTable() {
  // Rewards grow with the level so that a total tells which levels were granted: level 2 gives 20
  // oil and 2 certificates, level 3 gives 30 and 3, so 50 oil can only be both together.
  std::string rows = "[";
  for (int32_t lv = 1; lv <= 50; ++lv) {
    if (lv > 1) rows += ",";
    rows += "{\"Level\":" + std::to_string(lv) + ",\"ExpDemand\":" + (lv == 50 ? std::string("-1") : "100") +
            ",\"LvUpOliReward\":" + std::to_string(lv * 10) + ",\"LvUpcertificate\":" + std::to_string(lv);
    // The order inside the array matters: the panel is expected to pick the wheel, listed first,
    // as its system item.
    if (lv == 2) rows += ",\"ContentUnlock\":[2,1]";
    if (lv == 3) rows += ",\"NavigationUnlock\":true";
    if (lv == 5) rows += ",\"ContentUnlock\":[5]";
    rows += "}";
  }
  return rows + "]";
}

// Fixture for the level-up panel on a booted save. The doubles are members held by shared pointer,
// so a test can read what they recorded after the panel has called them through the scope.
class LevelUpdatePanelTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    hud = std::make_shared<TargetHud>();  // its nodes belong to this test's scene
    // Filled in before Boot, so that the doubles are in place when the scope is built.
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
      s.Register<CoinAnimUIExecutor>(flights).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<ProgressGiftExecutor>(packs).As<Vosk::IExecutor>();
    };
    Boot();
    // The table has to be parsed after Boot, which provides scope->assets, and before a panel
    // opens and looks up its level.
    scope->assets->ParseTable("LevelExpConfig", LevelTable());
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/LevelUpdatePanel.prefab");
    // A fatal failure in SetUp makes gtest skip the test body, so Open never dereferences a null
    // template.
    ASSERT_TRUE(tpl);
  }
  void TearDown() override {
    // The pop-up queue is a singleton that outlives the test, so entries left by a closed panel
    // are dropped before the scope goes.
    AutoPopLayerManger::I().Clear();
    SaveModelTest::TearDown();
  }
  // Writes the level straight into the save, without going through AddExp, then shows a new panel
  // for it. No frame is run here, so the caller gets the panel at the start of its entrance. Each
  // call overwrites root and panel, so a test that opens twice destroys the earlier root first.
  LevelUpdatePanel* Open(int32_t lv) {
    Model().PropertySaveData->Lv = lv;
    root = tpl->Instantiate();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    panel = root->GetComponent<LevelUpdatePanel>();
    // The scope is handed over before UpdatePanel and Show, which run against it.
    panel->ThisScope = scope.get();
    panel->UpdatePanel();
    panel->Show({});
    return panel;
  }
  // Advances the engine in frames of 0.05 s. The 1e-4 margin absorbs float rounding in the sum,
  // which could otherwise add a frame: Run(0.05f) is one step and Run(0.3f) six.
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  LevelUpProgressBar* Strip() const { return panel->progressBar.Get(); }

  std::shared_ptr<TargetHud> hud;
  std::shared_ptr<RecordingFlights> flights = std::make_shared<RecordingFlights>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<testsupport::RecordingExecutor<ProgressGiftExecutor>> packs = std::make_shared<testsupport::RecordingExecutor<ProgressGiftExecutor>>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  LevelUpdatePanel* panel = nullptr;
};

TEST_F(LevelUpdatePanelTest, TheStripShowsFiveLevelsAroundTheNewOne) {
  // The strip starts two levels below the new one, held within 1 and 46 so that five levels fit:
  // 48 starts at 46, while 2 would start at 0 and is held at 1, and 50 would start at 48 and is
  // held at 46. The fill runs from lv - 1 - first to lv - first, so level 50 goes from 3 to 4.
  struct Case {
    int32_t lv, first;
    float fillFrom, fillTo;  // in quarters of the strip
  };
  const Case cases[] = {{2, 1, 0, 1}, {48, 46, 1, 2}, {50, 46, 3, 4}};
  for (const Case& c : cases) {
    Open(c.lv);
    LevelUpProgressBar* strip = Strip();
    ASSERT_EQ(strip->Items().size(), 5u) << c.lv;
    // Five levels have four gaps between them, so one level is a quarter of the background bar's
    // width.
    const float quarter = strip->progressBottom->sizeDelta().x * 0.25f;
    for (int32_t k = 0; k < 5; ++k) {
      LevelUpProgressLvItem* item = strip->Items()[static_cast<size_t>(k)];
      EXPECT_EQ(item->lvText->text(), std::to_string(c.first + k)) << c.lv;
      // The comparison is strict: before the animation the new level has no star yet, only the
      // levels below it do.
      EXPECT_EQ(item->yellowStar->gameObject()->activeSelf(), c.first + k < c.lv) << c.lv << " star " << k;
    }
    EXPECT_FLOAT_EQ(strip->progressBar->sizeDelta().x, c.fillFrom * quarter) << c.lv;
    // The animation moves the fill on by one quarter and lights the new level's star, which sits
    // at index lv - first.
    strip->PlayAnim(nullptr);
    Run(1.5f);
    EXPECT_FLOAT_EQ(strip->progressBar->sizeDelta().x, c.fillTo * quarter) << c.lv;
    EXPECT_TRUE(strip->Items()[static_cast<size_t>(c.lv - c.first)]->yellowStar->gameObject()->activeSelf()) << c.lv;
    engine::Destroy(root);
    Run(0.05f);
  }
}

// At level 2 the strip begins at level 1, so index k holds level k + 1. Level 5 has a single
// unlock and fills only the first of the two preview slots. Level 2 does have unlocks in the
// table, but it is already reached.
TEST_F(LevelUpdatePanelTest, AFutureLevelPreviewsItsUnlocks) {
  Open(2);
  LevelUpProgressLvItem* five = Strip()->Items()[4];  // level 5 unlocks a building
  EXPECT_TRUE(five->previewCon->gameObject()->activeSelf());
  EXPECT_TRUE(five->previewItem1->gameObject()->activeSelf());
  EXPECT_FALSE(five->previewItem2->gameObject()->activeSelf());
  EXPECT_FALSE(Strip()->Items()[2]->previewCon->gameObject()->activeSelf()) << "level 3 unlocks no card";
  EXPECT_FALSE(Strip()->Items()[1]->previewCon->gameObject()->activeSelf()) << "the level reached shows no preview";
}

TEST_F(LevelUpdatePanelTest, EachLevelIsGrantedOnceEvenWhenTwoLevelUpsShareOnePanel) {
  auto& p = *Model().PropertySaveData;
  // The maximum is set below the 50 oil to be granted, so a grant cut off at the maximum would
  // fail the check.
  p.MaxOil = 20;
  Model().AddExp(100, false);  // 1 -> 2
  Model().AddExp(100, false);  // 2 -> 3, before any panel showed
  ASSERT_EQ(p.Lv, 3);
  // Taken after both AddExp calls, so the differences below hold only what opening the panel
  // grants.
  const int32_t oil = p.Oil, certificates = p.EmployeeCertificate;
  Open(3);
  EXPECT_EQ(p.Oil - oil, 20 + 30) << "both levels, above the oil maximum";
  EXPECT_EQ(p.EmployeeCertificate - certificates, 2 + 3);
  ASSERT_NE(panel->FindLevelUpItem(mc::LevelUpItemType::Oil), nullptr);
  // Both levels are summed on one card, 20 + 30.
  EXPECT_EQ(panel->FindLevelUpItem(mc::LevelUpItemType::Oil)->resValueText->text(), "+50");
  engine::Destroy(root);
  Run(0.05f);
  Open(3);
  EXPECT_EQ(p.Oil - oil, 50) << "a panel shown again for the same level grants nothing";
  // With nothing granted, the second panel has no oil card at all, not one reading zero.
  EXPECT_EQ(panel->FindLevelUpItem(mc::LevelUpItemType::Oil), nullptr);
}

TEST_F(LevelUpdatePanelTest, TheMarkTravelsWithTheSaveAndAnOlderPreferenceGrantsNothingTwice) {
  // A record mark from 1 to the current level means that the levels above it are still owed: 5 at
  // level 7 owes 6 and 7. A mark of 0 or one above the level cannot be used, and only the current
  // level is granted. The preference counts only when the record has no mark and it equals the
  // current level: 7 grants nothing, 3 and 9 are ignored.
  struct Case {
    const char* name;
    int32_t mark;        // in the saved record
    int32_t preference;  // the device preference that held the mark before (0: none)
    int32_t oil;
  };
  // At level 7; level 6 gives 60 oil and level 7 70.
  for (const Case& c : {Case{"no mark anywhere", 0, 0, 70}, Case{"a mark above the level", 12, 0, 70},
                        Case{"levels 6 and 7 still to grant", 5, 0, 60 + 70},
                        Case{"a save restored over a device whose preference says 3", 0, 3, 70},
                        Case{"a save restored over a device whose preference says 9", 0, 9, 70},
                        Case{"an old save whose level 7 was granted on this device", 0, 7, 0},
                        Case{"the record's mark wins over the preference", 5, 7, 60 + 70}}) {
    // Preferences last from one case to the next, so the key is either set or removed each time.
    if (c.preference > 0) {
      engine::PlayerPrefs::SetInt(LevelUpGrantMark::LegacyKey, c.preference);
    } else {
      engine::PlayerPrefs::DeleteKey(LevelUpGrantMark::LegacyKey);
    }
    auto& p = *Model().PropertySaveData;
    LevelUpGrantMark::Set(p, c.mark);
    const int32_t oil = p.Oil;
    Open(7);
    EXPECT_EQ(p.Oil - oil, c.oil) << c.name;
    // The mark ends at the current level in every case, even when it started above it at 12 or
    // when nothing was granted.
    EXPECT_EQ(LevelUpGrantMark::Get(p), 7) << c.name;
    engine::Destroy(root);
    Run(0.05f);
  }
  // The mark is saved with the goods it stands for.
  Shutdown();
  // The model is fetched again after the restart, so the mark is read from the reloaded save and
  // not from the earlier record.
  Boot();
  EXPECT_EQ(LevelUpGrantMark::Get(*Model().PropertySaveData), 7);
}

// Walks the panel through None, LvUpEnd, WaitRewardsEnd, ShowRewardsEnd and End. A tap moves it on
// only from LvUpEnd and ShowRewardsEnd; the other steps come with time, and taps during them
// change nothing.
TEST_F(LevelUpdatePanelTest, TapsFollowTheTwoWaitingStatesAndTheFirstHudFeatureFlies) {
  Open(2);
  ASSERT_EQ(panel->SystemItem(), MainPanelSystemItem::RewardWheel) << "the wheel comes first in the row";
  panel->OnContinueBtnClick();  // during the entrance
  EXPECT_EQ(panel->State(), State::None);
  Run(1.5f);
  ASSERT_EQ(panel->State(), State::LvUpEnd);
  panel->OnContinueBtnClick();
  EXPECT_EQ(panel->State(), State::WaitRewardsEnd);
  Run(0.3f);
  panel->OnContinueBtnClick();  // while the cards rise
  EXPECT_EQ(panel->State(), State::WaitRewardsEnd);
  EXPECT_TRUE(flights->flights.empty());
  Run(4.0f);
  ASSERT_EQ(panel->State(), State::ShowRewardsEnd);
  EXPECT_TRUE(hud->Received(MainPanelMsg::RefreshSystemItemWithoutCon));
  // A card at height 0 has finished rising and rests in the row.
  for (LevelUpItem* item : panel->Items()) {
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(item->transform())->anchoredPosition().y, 0.0f);
  }
  panel->OnContinueBtnClick();
  EXPECT_EQ(panel->State(), State::End);
  // Level 2 also grants certificates, yet the oil is the only goods sent to the flight executor.
  ASSERT_EQ(flights->flights.size(), 1u);
  EXPECT_EQ(flights->flights[0].first, mc::GoodsType::Oil);
  EXPECT_EQ(flights->flights[0].second, hud->Target(MainPanelQuery::GetOilRect));
  // The wheel's icon is moved without the flight executor, so its path is checked on the icon
  // itself: it ends at the HUD's turntable and is then hidden.
  engine::RectTransform* icon = panel->FindLevelUpItem(mc::LevelUpItemType::Turntable)->RewardIconRect();
  Run(2.0f);
  const engine::Vector3 to = hud->Target(MainPanelQuery::GetTurnTable)->position();
  EXPECT_FLOAT_EQ(icon->position().x, to.x);
  EXPECT_FLOAT_EQ(icon->position().y, to.y);
  EXPECT_FALSE(icon->gameObject()->activeSelf());
  EXPECT_TRUE(hud->Received(MainPanelMsg::RefreshLimitBtn));
}

TEST_F(LevelUpdatePanelTest, ClosingRecordsTheLevelsPacksOnceAndRunsTheTutorialTriggers) {
  Open(3);
  // OnHide is called without playing the panel through, and the pack is already shown when it
  // returns, as no frame runs before the checks.
  panel->OnHide();
  EXPECT_TRUE(GiftManager::I().GetProgressGiftId(GiftManager::gift_navigation_b));
  // Queued, then shown at once: closing starts the queue.
  ASSERT_EQ(packs->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<std::string>(packs->LastArgs(), 0), GiftManager::gift_navigation_b);
  EXPECT_EQ(tutorial->clearAreaSteps, 1);
  EXPECT_EQ(tutorial->recruitEmployeeAsks, 1);
  EXPECT_EQ(tutorial->diySteps, 1);
  EXPECT_TRUE(hud->Received(MainPanelMsg::CheckFloorUnlock));
  engine::Destroy(root);
  Run(0.05f);
  // A second panel for the same level must not queue the pack again, so the show count stays at 1
  // after another close.
  Open(3);
  panel->OnHide();
  EXPECT_EQ(GiftManager::I().GetProgressGiftIdCount(GiftManager::gift_navigation_b), 0);
  EXPECT_EQ(packs->ShowCount(), 1) << "the pack is queued once";
}

}  // namespace
}  // namespace Marovia
