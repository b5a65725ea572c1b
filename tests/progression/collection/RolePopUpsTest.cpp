// The role pop-ups on their bundled templates: the reveal's row, its rise and its conversions, when
// it may close and what closing does; the shred conversion with and without enough universal
// shreds; the shred role details and its one-time reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "data/records/CollectionRecords.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "common/utils/Utils.h"
#include "game/state/MaroviaManager.h"
#include "progression/ProgressionWorld.h"
#include "progression/collection/FourStarsDetailsPanel.h"
#include "progression/collection/NewRoleItem.h"
#include "progression/collection/NewRolePanel.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleShredMergePanel.h"
#include "progression/collection/RoleUiText.h"
#include "support/BundledTemplate.h"
#include "support/doubles/MissionManagerSpy.h"
#include "support/doubles/RecordingExecutor.h"

namespace progressiontest {
namespace {

namespace mc = MaroviaCommon;

constexpr R Chef = static_cast<R>(400101);     // no shreds
constexpr R Pilot = static_cast<R>(400102);    // no shreds
constexpr R Diva = static_cast<R>(400103);     // no shreds
constexpr R PopUpCaptain = static_cast<R>(400401);  // four stars, 30 shreds, 50 diamonds once
constexpr R PopUpAdmiral = static_cast<R>(400402);  // four stars, 40 shreds, 500 coins once

// The first three roles have no Fragment and no reward. GoodsType 1 is paid in diamonds and 0 in
// coins. The admiral has no SourceKey, which the locked role test needs to see the source line
// hidden.
const char* kPopUpRoles = R"([
  {"Id":400101,"Level":1,"NameKey":"Role_chef","RoleIcon":"chef"},
  {"Id":400102,"Level":2,"NameKey":"Role_pilot","RoleIcon":"pilot"},
  {"Id":400103,"Level":3,"NameKey":"Role_diva","RoleIcon":"diva"},
  {"Id":400401,"Level":4,"Fragment":30,"NameKey":"Role_captain","DesKey":"Role_captain_des","RoleIcon":"captain",
   "GoodsType":1,"GoodsValue":50,"SourceKey":"Role_captain_source"},
  {"Id":400402,"Level":4,"Fragment":40,"NameKey":"Role_admiral","RoleIcon":"admiral","GoodsType":0,"GoodsValue":500}
])";
// The rows use the same role numbers as kPopUpRoles. AdditionalBenefits is a multiplier, so the
// chef's 1.5 is shown as a bonus of 50%.
const char* kVisitors = R"([
  {"RoleType":400101,"Name":"Role_chef","RoleIcon":"chef","IsSpecial":true,"AdditionalBenefits":1.5},
  {"RoleType":400102,"Name":"Role_pilot","RoleIcon":"pilot","IsSpecial":true,"AdditionalBenefits":1.2},
  {"RoleType":400103,"Name":"Role_diva","RoleIcon":"diva","IsSpecial":true,"AdditionalBenefits":2},
  {"RoleType":400401,"Name":"Role_captain","RoleIcon":"captain","IsSpecial":true,"AdditionalBenefits":1.5,"Duration":150},
  {"RoleType":400402,"Name":"Role_admiral","RoleIcon":"admiral","IsSpecial":true,"AdditionalBenefits":1.25}
])";

// Registered as the reveal's executor, it lets the merge test count requested reveals through
// ShowCount.
class RevealRecorder : public testsupport::RecordingExecutor<NewRolePanelExecutor> {
  SYS_TYPE(RevealRecorder, "Test.RolesRevealRecorder", NewRolePanelExecutor)
};

// The fixture instantiates the bundled templates directly and drives the panels by hand. It owns
// the atlases, the service doubles and the list of created roots, and a test calls Begin before it
// makes a panel.
class RolePopUpTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Table("RoleCollectionData", kPopUpRoles);
    // The hook set by the base class is copied and called first. Assigning a new one without that
    // call would lose the base class's registrations.
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register<MissionManager>(missions).As<Vosk::IExecutor>();
      s.Register<NewRolePanelExecutor>(reveal).As<Vosk::IExecutor>();
    };
    // The names matter, not the pictures: the checks on buttons and icons compare sprite names, so
    // a sprite missing here would show up as a different name.
    for (const char* name : {"btn_green", "btn_black", "btn_disable_2", "ic_common_coin_s", "ic_common_diamond_s"})
      common->AddSprite(engine::Sprite::Create(name, engine::Rect(0, 0, 10, 10)));
    sherds->AddSprite(engine::Sprite::Create("ic_tourist_sherd_s", engine::Rect(0, 0, 10, 10)));
    sherds->AddSprite(engine::Sprite::Create("img_tourist_sherd_400401", engine::Rect(0, 0, 10, 10)));
  }
  // The panels keep a raw pointer to the scope, so their roots are destroyed before the base class
  // tears down. The Ref check skips a root that is already gone.
  void TearDown() override {
    for (engine::GameObject* root : roots)
      if (engine::Ref<engine::GameObject>(root)) engine::DestroyImmediate(root);
    ProgressionTest::TearDown();
  }
  // The visitor rows and atlases go into the assets of the current scope, so they are supplied
  // after NewGame and again on every Begin.
  MaroviaSaveModel& Begin() {
    MaroviaSaveModel& model = NewGame();
    scope->assets->ParseVisitorConfig(kVisitors);
    scope->assets->_commonResAtlas = engine::Ref<engine::SpriteAtlas>(common.get());
    scope->assets->VisitorSherd = engine::Ref<engine::SpriteAtlas>(sherds.get());
    return model;
  }
  // Returns null if the template is missing or its root has no P. The root is listed before the
  // component is looked up, so TearDown destroys it in the second case too.
  template <class P>
  P* Make(const std::string& address) {
    auto templ = testsupport::BundledTemplate(address);
    if (!templ) return nullptr;
    engine::GameObject* root = templ->Instantiate();
    roots.push_back(root);
    auto* rect = root->GetComponent<engine::RectTransform>();
    // The fixed 1080 by 1920 size makes positions predictable; half the height is the 960 that the
    // row test compares with.
    if (rect) rect->SetSizeDelta({1080.0f, 1920.0f});
    P* panel = root->GetComponent<P>();
    // Nothing else in this helper gives the panel its scope, so it is set here, before the caller
    // runs UpdatePanel and Show.
    if (panel) panel->ThisScope = scope.get();
    return panel;
  }
  // UpdatePanel runs before Show, as in the other panel tests. The options are passed as a second
  // argument only when there are some, so the panel is also exercised with the list alone.
  NewRolePanel* Reveal(std::vector<std::shared_ptr<NewRoleInfo>> roles, std::shared_ptr<NewRolePanelInfo> options = nullptr) {
    auto* panel = Make<NewRolePanel>("MaroviaCore/UIPanelsSync/NewRolePanel.prefab");
    if (!panel) return nullptr;
    panel->UpdatePanel();
    auto list = std::make_shared<NewRoleInfoList>(std::move(roles));
    panel->Show(options ? sys::MakeArgs(list, options) : sys::MakeArgs(list));
    return panel;
  }
  static std::shared_ptr<NewRoleInfo> New(R role) { return std::make_shared<NewRoleInfo>(role, false, 0); }
  // The true flag marks a role the player already has, which the panel turns into the given number
  // of shreds.
  static std::shared_ptr<NewRoleInfo> Owned(R role, int32_t shreds) { return std::make_shared<NewRoleInfo>(role, true, shreds); }
  // Time advances in whole steps of 0.02 s and is rounded up: 0.51 s takes 26 steps, or 0.52 s.
  // The small tolerance keeps rounding in the float sum from adding a step, so 0.1 s stays at 5
  // steps.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  }
  // A missing image or sprite gives "(none)", so a check fails with a readable difference instead
  // of a null access.
  static std::string SpriteName(const engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name : std::string("(none)");
  }
  static float X(const NewRoleItem* item) { return static_cast<engine::RectTransform*>(item->transform())->anchoredPosition().x; }
  static float Y(const NewRoleItem* item) { return static_cast<engine::RectTransform*>(item->transform())->anchoredPosition().y; }
  // The role's own shreds are added through the role collection, while the universal count is
  // written straight into the save data and replaces what was there.
  void Shreds(R role, int32_t own, int32_t universal) {
    Roles().AddRoleShred(role, own, mc::AddPropertyType::None, true, R::None);
    Model().RoleCollectionListSaveData->UniversalShred = universal;
  }

  std::shared_ptr<testsupport::MissionManagerSpy> missions = std::make_shared<testsupport::MissionManagerSpy>();
  // One recorder serves the whole test and Begin does not reset it, so its count carries over from
  // case to case.
  std::shared_ptr<RevealRecorder> reveal = std::make_shared<RevealRecorder>();
  std::unique_ptr<engine::SpriteAtlas> common = std::make_unique<engine::SpriteAtlas>();
  std::unique_ptr<engine::SpriteAtlas> sherds = std::make_unique<engine::SpriteAtlas>();
  std::vector<engine::GameObject*> roots;
};

TEST(RoleUiTextTest, BonusAndStay) {
  // The percentage is the part above 1: (1.5 - 1) * 100 = 50. A multiplier of exactly 1 therefore
  // gives 0%.
  EXPECT_EQ(RoleUiText::BonusPercent(1.5f), "50%");
  EXPECT_EQ(RoleUiText::BonusPercent(1.0f), "0%");
  EXPECT_EQ(RoleUiText::StayText(0), "\xE2\x88\x9E");
  // Seconds become whole minutes, rounded down: 150 / 60 gives 2, and 59 seconds give 0. A stay of
  // 0 is a separate case and shows a symbol instead of minutes.
  EXPECT_EQ(RoleUiText::StayText(150), "2m");
  EXPECT_EQ(RoleUiText::StayText(59), "0m");
}

TEST_F(RolePopUpTest, TheRowIsSizedAndPlacedForItsRoles) {
  struct Case {
    std::vector<R> roles;
    float width;
    std::vector<float> xs;
  };
  // An item is 264 wide and the gap is 80, so three need 3 * 264 + 2 * 80 = 952. Centres start at
  // half an item, 132, and move on by 344, giving 476 and 820.
  const Case cases[] = {
      {{Chef}, 264.0f, {132.0f}},
      {{Chef, Pilot, Diva}, 952.0f, {132.0f, 476.0f, 820.0f}},
  };
  Begin();
  for (const Case& c : cases) {
    std::vector<std::shared_ptr<NewRoleInfo>> infos;
    for (R r : c.roles) infos.push_back(New(r));
    NewRolePanel* panel = Reveal(infos);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->itemContent->sizeDelta().x, c.width) << c.roles.size();
    std::vector<float> xs;
    for (const NewRoleItem* item : panel->Items()) xs.push_back(X(item));
    EXPECT_EQ(xs, c.xs);
    EXPECT_LT(Y(panel->Items().front()), -960.0f) << "starts below the visible area";
    EXPECT_EQ(panel->Items().front()->coinText->text(), "50%");
    // The panel is hidden before the next case opens its own.
    panel->OnHide();
  }
}

TEST_F(RolePopUpTest, ItemsRiseOneTenthApartAndOnlyThenMayThePanelClose) {
  Begin();
  NewRolePanel* panel = Reveal({New(Chef), New(Pilot), New(Diva)});
  const float start = Y(panel->Items()[0]);
  // Rounded up to steps this is 0.52 s. The first item starts at 0.45 s and the second at 0.55 s,
  // so just one of them has moved.
  Run(0.45f + 0.06f);  // the background and the title, then 0.06 s of the rise
  EXPECT_GT(Y(panel->Items()[0]), start) << "the first has started";
  EXPECT_FLOAT_EQ(Y(panel->Items()[1]), start) << "the second waits 0.1 s";
  // The clock now stands at 0.62 s: past the second item's start at 0.55 s and short of the
  // third's at 0.65 s.
  Run(0.1f);
  EXPECT_GT(Y(panel->Items()[1]), start);
  EXPECT_FLOAT_EQ(Y(panel->Items()[2]), start) << "the third waits 0.2 s";
  panel->OnContinue();
  EXPECT_FALSE(panel->CanClose()) << "an early tap is ignored";
  Run(1.0f);
  for (const NewRoleItem* item : panel->Items()) {
    EXPECT_FLOAT_EQ(Y(item), 0.0f);
    EXPECT_TRUE(item->roleLightRect->gameObject()->activeSelf()) << "a new role gets its light";
  }
  // The panel is still open and pausing the game after another second, so the early tap was
  // dropped, not kept for later.
  EXPECT_TRUE(panel->CanClose());
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "the game waits while it is open";
}

TEST_F(RolePopUpTest, AnOwnedRoleTurnsIntoItsShredsBeforeContinueAppears) {
  Begin();
  // Different amounts, 5 and 7, show that an item displays its own count.
  NewRolePanel* panel = Reveal({Owned(Chef, 5), Owned(Pilot, 7)});
  Run(0.45f + 0.5f);  // opening, then the rise of both
  NewRoleItem* first = panel->Items()[0];
  EXPECT_TRUE(first->roleCon->gameObject()->activeSelf()) << "the role shows first";
  EXPECT_FALSE(first->roleLightRect->gameObject()->activeSelf()) << "no new-role light for a conversion";
  // About 2.56 s have passed. The rise ends near 0.95 s and the conversion adds about 1.9 s, so
  // closing becomes possible near 2.85 s, within the 0.9 s run that follows.
  Run(1.6f);
  EXPECT_FALSE(panel->CanClose()) << "the conversion lasts about 1.9 s";
  Run(0.9f);
  EXPECT_TRUE(panel->CanClose());
  for (const NewRoleItem* item : panel->Items()) {
    EXPECT_FALSE(item->roleCon->gameObject()->activeSelf());
    EXPECT_TRUE(item->shredCon->gameObject()->activeSelf());
  }
  EXPECT_EQ(first->shredText->text(), "5");
  EXPECT_EQ(panel->Items()[1]->shredText->text(), "7");
}

TEST_F(RolePopUpTest, ClosingRunsTheOptionsCallbackAfterItsOwnCleanUp) {
  Begin();
  // Starting at -1 tells a callback that never ran from one that ran and found 0 items.
  int32_t calledWithItems = -1;
  auto options = std::make_shared<NewRolePanelInfo>();
  options->ShowReplenishAnim = false;
  // The callback has to be in the options before the panel exists, so it captures this variable by
  // reference and reads it at closing time, after Reveal has filled it.
  NewRolePanel* panel = nullptr;
  options->OnHide = [&] { calledWithItems = static_cast<int32_t>(panel->Items().size()); };
  // This type is what makes closing move the task card on in the mission manager.
  options->RewardPanelType = mc::GetRewardPanelType::TaskCard;
  panel = Reveal({New(Chef)}, options);
  Run(1.5f);
  ASSERT_TRUE(panel->CanClose());
  panel->OnContinue();
  // A second tap while the panel is closing must not advance the task card again.
  panel->OnContinue();
  // Closing takes a moment, so the clean-up and the callback are checked after it has had time to
  // finish.
  Run(0.3f);
  EXPECT_EQ(calledWithItems, 0) << "the items are gone when the callback runs";
  EXPECT_EQ(missions->taskCardPicks, 1) << "the task card moves on once";
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "the game goes on";
}

TEST_F(RolePopUpTest, AnEmptyListCanStillBeClosed) {
  Begin();
  NewRolePanel* panel = Reveal({});
  // With no items to raise, the wait covers just the opening of about 0.45 s. If closing depended
  // on a last item finishing, this panel would stay open for good.
  Run(0.8f);
  EXPECT_TRUE(panel->CanClose());
}

TEST_F(RolePopUpTest, UniversalShredsCompleteARoleOnlyWhenEnoughAreOwned) {
  struct Case {
    const char* name;
    int32_t universal;
    bool enough;
    const char* colour;
    const char* button;
    float conY;
    int32_t universalAfter;
    int32_t ownAfter;
  };
  // The captain needs 30 shreds and has 12, so 18 are missing. From 20 universal shreds 2 remain
  // and the role's own 12 are used up; 17 are one too few, so both counts stay as they were.
  const Case cases[] = {
      {"20 universal", 20, true, "FFFFFF", "btn_green", -240.0f, 2, 0},
      {"17 universal", 17, false, "FF7C51", "btn_black", -222.0f, 17, 12},
  };
  for (const Case& c : cases) {
    Begin();
    Shreds(PopUpCaptain, 12, c.universal);
    auto* panel = Make<RoleShredMergePanel>("MaroviaCore/UIPanelsSync/RoleShredMergePanel.prefab");
    ASSERT_NE(panel, nullptr);
    panel->UpdatePanel();
    panel->Show(sys::MakeArgs(Roles().GetRoleCollectionDetail(PopUpCaptain)));
    // The number shown is what the role still lacks, 30 - 12, and is the same in both cases; the
    // colour tells whether the player can afford it.
    EXPECT_EQ(panel->needUniversalShredText->text(), "18") << c.name;
    EXPECT_EQ(panel->needUniversalShredText->color(), Utils::GetColor(c.colour)) << c.name;
    EXPECT_EQ(panel->notEnoughText->gameObject()->activeSelf(), !c.enough) << c.name;
    EXPECT_EQ(SpriteName(panel->mergeBtnImg.Get()), c.button) << c.name;
    // The details sit 18 units higher when the not-enough line is shown.
    EXPECT_FLOAT_EQ(panel->detailCon->anchoredPosition().y, c.conY) << c.name;
    Clear();
    // The recorder's count spans both cases, so the check uses the difference from here.
    const int32_t reveals = reveal->ShowCount();
    panel->OnMerge();
    // The second tap must neither spend another 18 shreds nor ask for a second reveal.
    panel->OnMerge();  // a double tap
    EXPECT_EQ(Model().RoleCollectionListSaveData->UniversalShred, c.universalAfter) << c.name;
    EXPECT_EQ(Roles().GetRoleFragmentNum(PopUpCaptain), c.ownAfter) << c.name;
    EXPECT_EQ(reveal->ShowCount() - reveals, c.enough ? 1 : 0) << c.name;
    EXPECT_EQ(Only("book"), c.enough ? Calls{"book 5"} : Calls{}) << c.name << ": the book closes";
    panel->OnHide();
  }
}

TEST_F(RolePopUpTest, TheDetailsPayAWaitingRewardOnce) {
  Begin();
  Unlock(PopUpCaptain);
  // This sets the red mark, and the page built next adds the reward entry. The following test
  // leaves the page out.
  Roles().NewRoleCollection(PopUpCaptain);
  Roles().RoleCollectionDetails();  // the page gives the role its reward entry
  ASSERT_TRUE(Roles().GetIsHasRedMarkById(PopUpCaptain));
  const int32_t before = Model().GetDiamond();
  auto* panel = Make<FourStarsDetailsPanel>("MaroviaCore/Prefabs/UIPanels/FourStarsDetailsPanel.prefab");
  ASSERT_NE(panel, nullptr);
  panel->UpdatePanel();
  panel->Show(sys::MakeArgs(Roles().GetRoleCollectionDetail(PopUpCaptain)));
  // The image is fetched once and checked again after collecting, so it must be the same component
  // that changes its sprite.
  auto* button = panel->GetUnlockRewardBtn->GetComponent<engine::Image>();
  EXPECT_TRUE(panel->IsReward());
  EXPECT_EQ(SpriteName(button), "btn_green");
  EXPECT_TRUE(panel->TagTips->gameObject()->activeSelf());
  // An unlocked role shows its reward in this field; a locked one shows its shred progress there,
  // such as 12/40.
  EXPECT_EQ(panel->unlockRewardNum->text(), "+50");
  EXPECT_EQ(SpriteName(panel->rewardCoin.Get()), "ic_common_diamond_s");
  EXPECT_EQ(panel->coinText->text(), "50%");
  EXPECT_TRUE(panel->detailText->transform()->parent()->gameObject()->activeSelf()) << "it says where to find the role";
  Clear();
  panel->OnCollect();
  // The second tap finds the reward already paid, so the balance rises by 50, not 100.
  panel->OnCollect();
  EXPECT_EQ(Model().GetDiamond(), before + 50);
  // Despite its name, the method returns true while a reward waits, and false once it is paid.
  EXPECT_FALSE(Model().RoleCollectedRewardSaveData->GetIsCollectedReward(PopUpCaptain));
  EXPECT_FALSE(Roles().GetIsHasRedMarkById(PopUpCaptain));
  EXPECT_EQ(SpriteName(button), "btn_disable_2");
  EXPECT_FALSE(panel->TagTips->gameObject()->activeSelf());
  EXPECT_EQ(Only("book"), (Calls{"book 1 Person 400401"}));
  panel->OnHide();
}

TEST_F(RolePopUpTest, DetailsOpenedBeforeTheRolePageStillPayTheRewardOnce) {
  Begin();
  Unlock(PopUpAdmiral);
  Roles().NewRoleCollection(PopUpAdmiral);  // red mark set, no page built: no reward entry
  // The balance is compared as text, before and after, so the check is that it changed, not by how
  // much.
  const std::string coinsBefore = Model().GetCoin().ToString();
  auto* panel = Make<FourStarsDetailsPanel>("MaroviaCore/Prefabs/UIPanels/FourStarsDetailsPanel.prefab");
  panel->UpdatePanel();
  panel->Show(sys::MakeArgs(Roles().GetRoleCollectionDetail(PopUpAdmiral)));
  // The reward is offered although no reward entry exists yet.
  ASSERT_TRUE(panel->IsReward());
  EXPECT_EQ(SpriteName(panel->rewardCoin.Get()), "ic_common_coin_s");
  panel->OnCollect();
  EXPECT_NE(Model().GetCoin().ToString(), coinsBefore);
  EXPECT_FALSE(Roles().GetIsHasRedMarkById(PopUpAdmiral)) << "the mark clears with the payment";
  // Building the page is what creates reward entries, so it must notice that this role was already
  // paid and not add one.
  Roles().RoleCollectionDetails();
  EXPECT_FALSE(Model().RoleCollectedRewardSaveData->GetIsCollectedReward(PopUpAdmiral)) << "no second reward appears later";
  panel->OnHide();
}

TEST_F(RolePopUpTest, ALockedRoleShowsItsShredProgressAndNoSourceLineWithoutOne) {
  Begin();
  // With 12 of 40 shreds the admiral stays locked, so the panel shows the shred icon and a
  // disabled button in place of the reward.
  Shreds(PopUpAdmiral, 12, 0);
  auto* panel = Make<FourStarsDetailsPanel>("MaroviaCore/Prefabs/UIPanels/FourStarsDetailsPanel.prefab");
  panel->UpdatePanel();
  panel->Show(sys::MakeArgs(Roles().GetRoleCollectionDetail(PopUpAdmiral)));
  EXPECT_EQ(panel->unlockRewardNum->text(), "12/40");
  EXPECT_EQ(SpriteName(panel->rewardCoin.Get()), "ic_tourist_sherd_s");
  EXPECT_FALSE(panel->IsReward());
  EXPECT_EQ(SpriteName(panel->GetUnlockRewardBtn->GetComponent<engine::Image>()), "btn_disable_2");
  // The text's parent is checked because the whole source line is hidden, not just its wording.
  EXPECT_FALSE(panel->detailText->transform()->parent()->gameObject()->activeSelf());
  const int32_t coinsBefore = Model().GetDiamond();
  // A tap on the disabled button must pay nothing.
  panel->OnCollect();
  EXPECT_EQ(Model().GetDiamond(), coinsBefore);
  panel->OnHide();
}

TEST_F(RolePopUpTest, EachLaidOutLineOfTheDescriptionGetsARule) {
  Begin();
  Unlock(PopUpCaptain);
  auto* panel = Make<FourStarsDetailsPanel>("MaroviaCore/Prefabs/UIPanels/FourStarsDetailsPanel.prefab");
  panel->UpdatePanel();
  auto detail = Roles().GetRoleCollectionDetail(PopUpCaptain);
  // The text is changed in the detail object before Show, since the rules are laid out from the
  // lines of the shown description.
  detail->DesKey = "one\ntwo\nthree";
  panel->Show(sys::MakeArgs(detail));
  std::vector<float> ys;
  for (engine::GameObject* line : panel->Lines()) ys.push_back(static_cast<engine::RectTransform*>(line->transform())->anchoredPosition().y);
  // The rules are 56 units apart, counted downwards from the top: -56, -112 and -168 for three
  // lines.
  EXPECT_EQ(ys, (std::vector<float>{-56.0f, -112.0f, -168.0f}));
  panel->OnHide();
}

}  // namespace
}  // namespace progressiontest
