// The deck switcher: a locked deck's hint, a missing pack's download panel, the tutorial's deck
// one tap; and the pause label's width.
#include "ui/hud/floor/FloorSelectTestParts.h"

#include "data/records/ProfileRecords.h"
#include "engine/ui/Text.h"
#include "support/ContentPacks.h"
#include "ui/hud/floor/GamePauseView.h"

namespace Marovia {
namespace floorselecttest {
namespace {

// Deck 3 needs level 8. At level 1 the tap yields the hint with the deck's number; at level 10
// with packs switched on it yields the download panel instead, and the player stays on deck 1.
TEST_F(FloorSelectTest, ALockedDeckShowsItsHintAndAMissingPackTheDownloadPanel) {
  FloorSelect* select = Make();
  select->floor3Btn->onClick().Invoke();
  EXPECT_EQ(hint->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<int32_t>(hint->LastArgs(), 0), 3);
  testsupport::SetContentPacksOn(true);
  save->PropertySaveData->Lv = 10;
  select->floor3Btn->onClick().Invoke();
  Run(0.1f);
  ASSERT_EQ(download->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<AssetDeliveryType>(download->LastArgs(), 0), AssetDeliveryType::Remote_Floor3);
  EXPECT_EQ(FloorManager::CurFloorId(), 1);
}

TEST_F(FloorSelectTest, TheDeckOneTapAdvancesTheTutorialEvenOnDeckOne) {
  FloorSelect* select = Make();
  // The player already stands on deck 1 and the tap changes no floor, so the tutorial step must
  // not depend on a floor change.
  tutorial->overlay->mode = MaroviaCommon::TutMode::FirstFloor;
  tutorial->overlay->step = 1;
  select->floor1Btn->onClick().Invoke();
  EXPECT_EQ(tutorial->firstFloorSteps, 1);
  EXPECT_EQ(FloorManager::CurFloorId(), 1);
}

// The view is the label's width plus 114, so a capped label gives 450 + 114 = 564.
TEST_F(FloorSelectTest, ThePauseLabelStopsAtFourHundredFiftyWide) {
  auto* view = engine::GameObject::Create("pause")->AddComponent<engine::RectTransform>();
  auto* pause = view->gameObject()->AddComponent<GamePauseView>();
  auto* label = engine::GameObject::Create("label", view)->AddComponent<engine::RectTransform>();
  pause->titleText = label->gameObject()->AddComponent<engine::Text>();
  pause->Init();
  EXPECT_FLOAT_EQ(view->rect().width, label->rect().width + 114.0f);
  struct Case {
    size_t letters;
    bool capped;
  };
  for (Case c : {Case{3, false}, Case{400, true}}) {
    pause->titleText->SetText(std::string(c.letters, 'W'));
    // Fit measures the current text, so it has to follow SetText.
    pause->Fit();
    const float preferred = pause->titleText->preferredWidth();
    // Confirms the row's premise first: 3 letters stay within 450 and 400 letters exceed it,
    // without relying on the font's exact widths.
    EXPECT_EQ(preferred > 450.0f, c.capped);
    EXPECT_FLOAT_EQ(label->rect().width, c.capped ? 450.0f : preferred) << c.letters;
    EXPECT_FLOAT_EQ(view->rect().width, c.capped ? 564.0f : preferred + 114.0f) << c.letters;
  }
}

}  // namespace
}  // namespace floorselecttest
}  // namespace Marovia
