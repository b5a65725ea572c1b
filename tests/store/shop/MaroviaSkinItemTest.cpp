// The skin card from the skin list's bundled template: its status and buttons over ids, levels,
// owned and worn skins and Halloween pass states; the made-up locked card; the owned tag's width a
// frame later; the turning light of a skin not owned; and the two buttons that report alike.
#include "store/shop/MaroviaSkinItem.h"

#include <gtest/gtest.h>

#include "common/i18n/Localization.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "seasonal/halloween/HalloweenSaveData.h"
#include "support/BundledTemplate.h"
#include "ui/hud/skin/MaroviaSkinPanel.h"
#include "voyage/ShipAndWharfManager.h"

namespace Marovia {
namespace {

using S = MaroviaCommon::MaroviaSkinType;
using St = MaroviaSkinStatus;

// Checks one skin card cloned out of the real skin list, with the player's level, skins and pass
// state set by hand. A test sets the records first and then makes the card, because the card works
// out its status and look from them when it is initialised; a later change to the records shows
// after a Refresh. Clicks are followed through to the action given to the card, which is where its
// part ends. The ship manager is replaced by one whose hull change does nothing, so these tests
// need no ship in the scene.
class SkinItemQuietShip : public ShipAndWharfManager {
 public:
  void SetShipSkin() override {}
};

class MaroviaSkinItemTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    // Replaced before the boot, so that services starting up already meet the quiet ship.
    sys::Singleton<ShipAndWharfManager>::Replace(std::make_shared<SkinItemQuietShip>());
    moreServices = [this](savetest::SaveScope& s) {
      s.Register(halloween).As<Vosk::IModel>();
      s.Register(skins).As<Vosk::IExecutor>();
    };
    Boot();
    // Set writes the pass state into this record, so it has to exist even when the boot has not
    // made it.
    if (!halloween->HalloweenSaveData()) halloween->InitData();
    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/MaroviaSkinPanel.prefab");
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate();
    list = root->GetComponent<MaroviaSkinPanel>();
    ASSERT_TRUE(list && list->skinItemObj);
  }
  // Writes straight into the live records. Call it before Card, or call Refresh on the card
  // afterwards.
  void Set(int32_t lv, S current, std::vector<S> owned, ActivityState pass) {
    Model().PropertySaveData->Lv = lv;
    Model().MaroviaSkinSaveData->CurSkin = current;
    Model().MaroviaSkinSaveData->OwnSkins = std::move(owned);
    halloween->HalloweenSaveData()->State = pass;
  }
  // A card of the row, made as the list makes it.
  MaroviaSkinItem* Card(const MaroviaSkinConfig* row, MaroviaSkinItem::ClickAction action = {}) {
    // Cloned from the list's own item and under the same parent, so the card keeps the layout it
    // has in the game. The clone is switched on by hand and needs the scope before Init. Callers
    // keep the row alive for as long as they use the card.
    engine::GameObject* go = engine::Instantiate(list->skinItemObj->gameObject(), list->skinItemObj->parent());
    go->SetActive(true);
    auto* item = go->GetComponent<MaroviaSkinItem>();
    item->SetLifeScope(scope.get());
    // Two sprites to tell the activity looks apart (the test loads no atlas).
    item->yellowSp = yellow;
    // Both sprites have to be in place before Init, which already chooses between them.
    item->blackSp = black;
    item->Init(row, std::move(action));
    return item;
  }
  // Reads the object's own switch and not its parents', and takes a missing reference as off.
  static bool On(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool On(const engine::GameObject* g) { return g && g->activeSelf(); }
  static void Run(float seconds) {
    // The small slack absorbs the rounding of repeated 0.05 steps: 0.1 s runs two frames and not a
    // third.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::shared_ptr<HalloweenModelManager> halloween = std::make_shared<HalloweenModelManager>();
  std::shared_ptr<MaroviaSkinManager> skins = std::make_shared<MaroviaSkinManager>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  MaroviaSkinPanel* list = nullptr;
  std::shared_ptr<engine::Sprite> yellow = std::make_shared<engine::Sprite>();
  std::shared_ptr<engine::Sprite> black = std::make_shared<engine::Sprite>();
};

TEST_F(MaroviaSkinItemTest, TheStatusChoosesTheButtonsAndTheActivityLook) {
  enum Shown { InUseBtn, ActivityBtn, UseBtn, LockBtn };
  struct Case {
    const char* what;
    S id;
    int32_t lv;
    S current;
    std::vector<S> owned;
    ActivityState pass;
    St status;
    Shown shown;
  };
  const ActivityState notOpen = ActivityState::HalloweenSwitchNotOpen;
  // The rows fix which rule wins. Being worn comes before being owned. For a skin not owned, level
  // 10 is the border, and it comes before the pass: the Halloween hull at level 9 is locked even
  // while the pass runs. From level 10 on the pass state decides for that hull, while Xmas can be
  // acquired with the pass not open. The made-up row stays locked at level 12.
  const Case cases[] = {
      {"the worn skin", S::Original, 9, S::Original, {S::Original}, notOpen, St::InUse, InUseBtn},
      {"owned, not worn", S::Frog, 9, S::Original, {S::Original, S::Frog}, notOpen, St::Use, UseBtn},
      {"worn wins over owned", S::Frog, 12, S::Frog, {S::Original, S::Frog}, notOpen, St::InUse, InUseBtn},
      {"not owned at level 10", S::Xmas, 10, S::Original, {S::Original}, notOpen, St::Acquire, ActivityBtn},
      {"not owned at level 9", S::Xmas, 9, S::Original, {S::Original}, notOpen, St::Lock, LockBtn},
      {"the Halloween hull, pass not open", S::Halloween2024, 10, S::Original, {S::Original}, notOpen,
       St::ActivityNotOpen, ActivityBtn},
      {"the Halloween hull, joined pass ended", S::Halloween2024, 10, S::Original, {S::Original}, ActivityState::JoinEnd,
       St::ActivityEnd, ActivityBtn},
      {"the Halloween hull, pass missed", S::Halloween2024, 10, S::Original, {S::Original}, ActivityState::NotJoinEnd,
       St::ActivityEnd, ActivityBtn},
      {"the Halloween hull, pass running", S::Halloween2024, 10, S::Original, {S::Original}, ActivityState::Running,
       St::Acquire, ActivityBtn},
      {"the Halloween hull below level 10", S::Halloween2024, 9, S::Original, {S::Original}, ActivityState::Running,
       St::Lock, LockBtn},
      {"the made-up row", S::Lock, 12, S::Original, {S::Original}, notOpen, St::Lock, LockBtn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set(c.lv, c.current, c.owned, c.pass);
    // The row carries an id and otherwise its defaults, so the status follows from the id and the
    // records.
    MaroviaSkinConfig row(c.id);
    MaroviaSkinItem* item = Card(&row);
    EXPECT_EQ(item->Status(), c.status);
    EXPECT_EQ(On(item->inUseBtn.Get()), c.shown == InUseBtn);
    EXPECT_EQ(On(item->activityBtn.Get()), c.shown == ActivityBtn);
    EXPECT_EQ(On(item->useBtn.Get()), c.shown == UseBtn);
    EXPECT_EQ(On(item->lockBtn.Get()), c.shown == LockBtn);
    EXPECT_EQ(On(item->lockIconRect.Get()), c.shown == LockBtn);
    const bool acquire = c.status == St::Acquire;
    // Sprite, label and tips are checked for every status, also where the activity button itself
    // is hidden; whatever is not Acquire gets the black sprite and the ended label.
    EXPECT_EQ(item->activityImg->sprite(), acquire ? yellow : black);
    EXPECT_EQ(item->activityText->Key(), acquire ? "Hull_button_get" : "Hull_des_ended");
    EXPECT_EQ(On(item->xMastips.Get()), acquire);
    // The description block is left off for the made-up row and for the original hull, the one
    // skin here without extras to describe.
    EXPECT_EQ(On(item->xmasDescrCon.Get()), c.id != S::Lock && c.id != S::Original);
  }
}

TEST_F(MaroviaSkinItemTest, TheMadeUpCardIsABlackSilhouetteInDevelopmentThatReportsNothing) {
  Set(12, S::Original, {S::Original}, ActivityState::Running);
  MaroviaSkinConfig row(S::Lock);
  MaroviaSkinItem* item = Card(&row);
  EXPECT_EQ(item->titleText->text(), "???");
  EXPECT_TRUE(On(item->skinDescrText.Get()));
  const engine::Color tint = item->shipImg->color();
  // The three channels adding up to 0 means black, and the alpha of 1 keeps the silhouette opaque
  // instead of invisible.
  EXPECT_EQ(tint.r + tint.g + tint.b, 0.0f);
  EXPECT_EQ(tint.a, 1.0f);
  EXPECT_FALSE(On(item->ligthRect.Get()));
  EXPECT_EQ(item->bgImg->type(), engine::Image::Type::Sliced);
  // The list gives this card no action: a tap goes nowhere.
  item->OnUseClick();
}

TEST_F(MaroviaSkinItemTest, TheOwnedTagIsAsWideAsItsTextPlusPaddingAFrameLater) {
  Set(12, S::Original, {S::Original, S::Frog}, ActivityState::Running);
  const MaroviaSkinConfig* frog = scope->assets->GetSkinConfig(S::Frog);
  // Without a configured row for this skin, one with just the id serves as well, since the tag
  // depends on ownership and the text.
  MaroviaSkinConfig row = frog ? *frog : MaroviaSkinConfig(S::Frog);
  MaroviaSkinItem* item = Card(&row);
  ASSERT_TRUE(On(item->ownTagRect.Get()));
  item->ownText->SetText("Owned for a long while");
  // Measured after the text changed but before a frame has run, so it is still the old width. If
  // it equalled the expected one, the check below would pass without the card doing anything.
  const float before = item->ownTagRect->rect().width;
  Run(0.1f);
  const float expected = item->ownText->preferredWidth() + 2.0f * MaroviaSkinItem::OwnTextPadding;
  EXPECT_NE(before, expected) << "the fixture's text must change the width";
  EXPECT_FLOAT_EQ(item->ownTagRect->rect().width, expected);

  MaroviaSkinConfig xmas(S::Xmas);
  EXPECT_FALSE(On(Card(&xmas)->ownTagRect.Get())) << "a skin not owned has no tag";
}

TEST_F(MaroviaSkinItemTest, ASkinNotOwnedTurnsItsLightUntilItIsOwned) {
  Set(12, S::Original, {S::Original}, ActivityState::Running);
  MaroviaSkinConfig row(S::Xmas);
  // A derate of 10 is what the card shows as "-10%".
  row.StaminaDeratePer = 10;
  MaroviaSkinItem* item = Card(&row);
  ASSERT_TRUE(On(item->ligthRect.Get()));
  EXPECT_TRUE(On(item->ice.Get()));
  EXPECT_TRUE(On(item->snow.Get()));
  EXPECT_EQ(item->xmasDerateText->text(), "-10%");
  EXPECT_EQ(item->bgImg->type(), engine::Image::Type::Tiled);
  ASSERT_TRUE(item->HoloTween());
  // Kept to compare by identity: a Refresh that made a second turn would hand back another
  // pointer.
  const engine::TweenerPtr first = item->HoloTween();
  Run(1.0f);
  // Half of -180 is -90, which reads as 270 because the angle is given between 0 and 360. The
  // tolerance of one degree leaves room for the frame steps.
  EXPECT_NEAR(item->ligthRect->localEulerAngles().z, 270.0f, 1.0f) << "half of the turn to -180 in 2 s";
  item->Refresh();
  EXPECT_EQ(item->HoloTween(), first) << "the turn is created once";

  // The card is not told of the new skin; the Refresh has to find it in the record, hide the light
  // and move the status from Acquire to Use.
  Model().MaroviaSkinSaveData->OwnSkins.push_back(S::Xmas);
  item->Refresh();
  EXPECT_FALSE(On(item->ligthRect.Get()));
  EXPECT_EQ(item->Status(), St::Use);
}

TEST_F(MaroviaSkinItemTest, TheUseAndBuyButtonsReportTheRowAndStatusUnchanged) {
  Set(12, S::Original, {S::Original, S::Frog}, ActivityState::Running);
  std::vector<std::pair<S, St>> reports;
  // Copies the id out of the row, so the list of reports does not depend on the row afterwards.
  auto record = [&](const MaroviaSkinConfig& row, St status) { reports.emplace_back(row.Id, status); };
  MaroviaSkinConfig frog(S::Frog), aurora(S::BreakIce);
  MaroviaSkinItem* owned = Card(&frog, record);
  MaroviaSkinItem* sold = Card(&aurora, record);
  // Frames run before each click, so that no two clicks fall into the same moment.
  Run(0.3f);
  owned->useBtn->onClick().Invoke();
  Run(0.3f);
  owned->buyBtn->onClick().Invoke();
  Run(0.3f);
  sold->activityBtn->onClick().Invoke();
  Run(0.3f);
  sold->buyBtn->onClick().Invoke();
  // Frog is owned but not worn, so both of its buttons report Use; the other skin is not owned at
  // level 12, so both of its buttons report Acquire. The order is that of the clicks.
  const std::vector<std::pair<S, St>> expected{
      {S::Frog, St::Use}, {S::Frog, St::Use}, {S::BreakIce, St::Acquire}, {S::BreakIce, St::Acquire}};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(Model().MaroviaSkinSaveData->CurSkin, S::Original) << "a card switches nothing itself";
}

}  // namespace
}  // namespace Marovia
