// The collection book on its bundled template: the bar's fill and chests, taking every waiting
// chest at once, the chest bubbles, the pages and their heights, the cards' shred bars and faces,
// the tabs and their tips, and the close.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/records/RewardRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/ProgressionWorld.h"
#include "progression/collection/IllustratedBtnScaleAnim.h"
#include "progression/collection/IllustratedDetailsPanel.h"
#include "progression/collection/IllustratedUnlockRewardBtn.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/CollectionDetail.h"
#include "progression/collection/IllustratedItem.h"
#include "progression/collection/IllustratedPanel.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedProgressBar.h"
#include "progression/collection/IllustratedProgressBarBtn.h"
#include "progression/collection/IllustratedShowPageItem.h"
#include "progression/collection/ProgressBarData.h"
#include "support/BundledTemplate.h"
#include "ui/building/CustomScaleButton.h"
#include "support/WorldTest.h"
#include "support/doubles/RecordingExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace progressiontest {
namespace {

namespace mc = MaroviaCommon;
using State = IllustratedProgressBar::GetAllGiftBtnState;

// Takes the place of the logging pop-up in the book's tests, which need the reward record itself
// from LastArgs and the number of showings, not a line of text.
class RewardRecorder : public testsupport::RecordingExecutor<GetRewardUIExecutor> {
  SYS_TYPE(RewardRecorder, "Test.BookRewardRecorder", GetRewardUIExecutor)
};
class BookRevealRecorder : public testsupport::RecordingExecutor<NewRolePanelExecutor> {
  SYS_TYPE(BookRevealRecorder, "Test.BookRevealRecorder", NewRolePanelExecutor)
};

// A chest is waiting when it is reached and not taken: Gift(true, false). Gift(false, false) is
// one still ahead.
std::shared_ptr<ProgressBarGift> Gift(bool reached, bool taken) {
  auto g = std::make_shared<ProgressBarGift>();
  g->isCanPickedUp = reached;
  g->isPickUped = taken;
  return g;
}

// The fill is held between 0 and the full 1007: 1.2 gives 1007, -0.3 gives 0 and 0.5 gives 503.5.
// For the button, one waiting chest is enough for Enable; with none waiting it is AlreadyGetAll if
// no chest is left ahead, else Disable.
TEST(BookBarTest, FillAndGetAllState) {
  struct Fill {
    float progress;
    float width;
  };
  for (const Fill& c : {Fill{1.2f, 1007.0f}, Fill{-0.3f, 0.0f}, Fill{0.5f, 503.5f}})
    EXPECT_FLOAT_EQ(IllustratedProgressBar::FillWidth(c.progress), c.width) << c.progress;
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<ProgressBarGift>> gifts;
    State state;
  };
  // The empty list counts as all taken, so a page without chests doesn't offer the button. The
  // second row has a taken, a waiting and an unreached chest together, to show that the waiting
  // one decides.
  const Case cases[] = {
      {"no chests", {}, State::AlreadyGetAll},
      {"one waiting after a taken one", {Gift(true, true), Gift(true, false), Gift(false, false)}, State::Enable},
      {"every chest taken", {Gift(true, true), Gift(true, true)}, State::AlreadyGetAll},
      {"taken ones and one ahead", {Gift(true, true), Gift(false, false)}, State::Disable},
  };
  for (const Case& c : cases) {
    ProgressBarData data;
    data.progressBarGifts = c.gifts;
    EXPECT_EQ(IllustratedProgressBar::StateOf(data), c.state) << c.name;
  }
}

// The shred bar is 310 wide when full, so 20 of 40 gives 155, and 45 of 40 stays at 310. One of 40
// would be 7.75 by proportion but is drawn as 23, a least width for a bar that isn't empty; zero
// shreds stay at 0.
TEST(BookCardTest, ShredBarAndPageHeight) {
  struct Bar {
    int32_t cur, need;
    float width;
  };
  for (const Bar& c : {Bar{0, 40, 0.0f}, Bar{1, 40, 23.0f}, Bar{20, 40, 155.0f}, Bar{40, 40, 310.0f}, Bar{45, 40, 310.0f}})
    EXPECT_FLOAT_EQ(IllustratedItem::ShredBarWidth(c.cur, c.need), c.width) << c.cur << "/" << c.need;
  EXPECT_FLOAT_EQ(IllustratedShowPageItem::PageHeight(0, 3, 460.0f, 30.0f, 200.0f), 248.0f) << "no cards: the bar and 48";
  // Seven cards in three columns need three rows: 1380 for the cards, 90 for the spacing, which
  // counts once per row, and 248 for the bar and its margin, 1718 together.
  EXPECT_FLOAT_EQ(IllustratedShowPageItem::PageHeight(7, 3, 460.0f, 30.0f, 200.0f), 3 * 460.0f + 3 * 30.0f + 248.0f);
}

// Needs a running engine for the steps but no save model, so it doesn't use the progression
// fixture.
class BookPulseTest : public testsupport::WorldTest {};

TEST_F(BookPulseTest, APulseGrowsByAFifthInASecondAndStopsWhereItStands) {
  auto* go = engine::GameObject::Create("chest");
  auto* rect = go->AddComponent<engine::RectTransform>();
  auto* pulse = go->AddComponent<IllustratedBtnScaleAnim>();
  // Frames of 0.02 s, 50 to the second. The small tolerance keeps the rounding of the summed
  // floats from adding a 51st frame, which would shift the scales read below.
  const auto step = [](float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  };
  step(1.0f);
  EXPECT_NEAR(rect->localScale().x, 1.2f, 0.03f) << "grown after a second";
  step(1.0f);
  EXPECT_NEAR(rect->localScale().x, 1.0f, 0.03f) << "back after two";
  // Half a second into the next growth the scale is between its two ends, so a stop there can be
  // told from a reset to 1.0; the check for more than 1.05 makes sure of it.
  step(0.5f);
  pulse->SetEnabled(false);
  const float stopped = rect->localScale().x;
  step(0.5f);
  EXPECT_FLOAT_EQ(rect->localScale().x, stopped) << "stops where it stands";
  EXPECT_GT(stopped, 1.05f);
  // Enabling again takes the current scale as the small end and adds 0.2 for the big one: stopped
  // at 1.1, the next pulse would run from 1.1 to 1.3.
  pulse->SetEnabled(true);
  EXPECT_FLOAT_EQ(pulse->scaleAnimScaleSmall.x, stopped) << "the next pulse starts from there";
  EXPECT_FLOAT_EQ(pulse->scaleAnimScaleBig.x, stopped + 0.2f);
  engine::DestroyImmediate(go);
}

// Roles 400001.. ; the role page's milestones need 10, 20 and 40 roles.
class BookPanelTest : public ProgressionTest {
 protected:
  // The base fixture goes first because it fills moreServices, which is wrapped below. The tables
  // are only stored here and get parsed at each test's Start.
  void SetUp() override {
    ProgressionTest::SetUp();
    std::string roles = "[";
    for (int32_t i = 0; i < 40; ++i) {
      if (i) roles += ",";
      // Role 400001 is the one assembled from shreds: it needs 40 and has level 4. The others need
      // none and go through levels 1 to 3, so 400002 has level 2 and 400003 level 3.
      const int32_t fragment = i == 0 ? 40 : 0;
      roles += R"({"Id":)" + std::to_string(400001 + i) + R"(,"Level":)" + std::to_string(i == 0 ? 4 : 1 + i % 3) +
               R"(,"Fragment":)" + std::to_string(fragment) + R"(,"NameKey":"Role_)" + std::to_string(i) + R"("})";
    }
    roles += "]";
    Table("RoleCollectionData", roles);
    // Only the first milestone pays coins, and the last one equals the number of roles in the
    // table. The chests therefore stand at a quarter, a half and the end of the bar.
    Table("Iconcollectionprogress", R"([
      {"Id":1,"BType":0,"Value":10,"DiamondReward":20,"CoinReward":500},
      {"Id":2,"BType":0,"Value":20,"DiamondReward":30},
      {"Id":3,"BType":0,"Value":40,"DiamondReward":100}
    ])");
    // A copy, since moreServices is overwritten on the next line; a lambda that called the member
    // instead would call itself without end.
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      // Registered after the base's services, so these two recorders are the ones found under
      // their types in place of the logging ones. They belong to the fixture, so a test can still
      // read them after the call.
      s.Register<GetRewardUIExecutor>(reward).As<Vosk::IExecutor>();
      s.Register<NewRolePanelExecutor>(reveal).As<Vosk::IExecutor>();
    };
  }
  // The panels go before the base tears down the scope they point to. The Ref check skips a root
  // that has already been destroyed.
  void TearDown() override {
    for (engine::GameObject* root : roots)
      if (engine::Ref<engine::GameObject>(root)) engine::DestroyImmediate(root);
    ProgressionTest::TearDown();
  }
  // The first argument is an offset from 400001. UnlockRoles(1, 10) gives 400002 to 400011 and
  // leaves the shred role locked.
  void UnlockRoles(int32_t from, int32_t n) {
    for (int32_t i = 0; i < n; ++i) Unlock(static_cast<R>(400001 + from + i));
  }
  // `layout` changes the instance before it shows.
  IllustratedPanel* Open(const std::function<void(IllustratedPanel&)>& layout = nullptr) {
    // Null when the template can't be loaded. Roles have to be unlocked before this call if the
    // first drawing is to show them.
    auto templ = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/IllustratedPanel.prefab");
    if (!templ) return nullptr;
    engine::GameObject* root = templ->Instantiate();
    // Noted before the panel is set up, so TearDown removes the root even if a later step of the
    // test fails.
    roots.push_back(root);
    // The root gets a fixed size, so the positions and widths the tests measure don't depend on a
    // screen.
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1920.0f, 1080.0f});
    auto* book = root->GetComponent<IllustratedPanel>();
    if (layout) layout(*book);
    // The scope is set by hand ahead of UpdatePanel and Show, as both work on a panel that already
    // has its services.
    book->ThisScope = scope.get();
    book->UpdatePanel();
    book->Show({});
    return book;
  }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  }
  // The chests of the role page in the order of the bar's collection, which the tests index by
  // milestone: 0 for 10 roles, 1 for 20, 2 for 40. The pointers are plain ones, so take the list
  // again after the bar has changed.
  std::vector<IllustratedProgressBarBtn*> Chests(IllustratedPanel* book) {
    std::vector<IllustratedProgressBarBtn*> out;
    for (const auto& c : book->Page(IllustratedType::Person)->Bar()->Chests().Values()) out.push_back(c.Get());
    return out;
  }
  std::shared_ptr<RewardRecorder> reward = std::make_shared<RewardRecorder>();
  std::shared_ptr<BookRevealRecorder> reveal = std::make_shared<BookRevealRecorder>();
  std::vector<engine::GameObject*> roots;
};

TEST_F(BookPanelTest, TheRolePageOpensFirstAndSlidesUpAfterTheEntrance) {
  Start();
  // After Start, because the roles are written into the booted model, and before Open, which draws
  // from it.
  UnlockRoles(1, 5);
  IllustratedPanel* book = Open();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->ShownTab(), IllustratedType::Person);
  ASSERT_NE(book->Page(IllustratedType::Person), nullptr);
  EXPECT_EQ(book->Page(IllustratedType::SpecialEvent), nullptr) << "other pages wait for their tab";
  // The containers are indexed like the tabs: 0 for roles, 1 for ports, 2 for events, 3 for found
  // goods.
  engine::RectTransform* container = book->_panelTransForms[0].Get();
  EXPECT_FALSE(container->gameObject()->activeSelf()) << "hidden while the title bar and body come in";
  // Two frames past the entrance: late enough for the page to be switched on, early enough to
  // catch it below its resting place at 0.
  Run(book->showAnimDua + 0.04f);
  EXPECT_TRUE(container->gameObject()->activeSelf());
  EXPECT_LT(container->anchoredPosition().y, 0.0f) << "the page is sliding up";
  Run(0.5f);
  EXPECT_FLOAT_EQ(container->anchoredPosition().y, 0.0f);
  EXPECT_TRUE(book->isTweenEnd);
  // Locked roles get a card too: five are unlocked and all 40 are drawn.
  EXPECT_EQ(book->Page(IllustratedType::Person)->Cards().Count(), 40u);
}

TEST_F(BookPanelTest, TabsBuildTheirPageOnceAndThePortTabHasNone) {
  Start();
  IllustratedPanel* book = Open();
  Run(1.0f);
  // Calls the toggle's handler directly with the index of the event tab. The page doesn't exist
  // until this call.
  book->OnToggleGroupValueChange(true, 2);
  IllustratedShowPageItem* events = book->Page(IllustratedType::SpecialEvent);
  ASSERT_NE(events, nullptr);
  EXPECT_TRUE(book->_panelTransForms[2]->gameObject()->activeSelf());
  EXPECT_FALSE(book->_panelTransForms[0]->gameObject()->activeSelf());
  // Going away and back has to return the same object; comparing pointers would show a page that
  // was built a second time.
  book->OnToggleGroupValueChange(true, 0);
  book->OnToggleGroupValueChange(true, 2);
  EXPECT_EQ(book->Page(IllustratedType::SpecialEvent), events) << "not rebuilt";
  auto* page = static_cast<engine::RectTransform*>(events->transform()->parent());
  // The rule for a page without cards, measured on the real layout: the height of the bar and 48.
  EXPECT_FLOAT_EQ(page->sizeDelta().y, static_cast<engine::RectTransform*>(events->Bar()->transform())->rect().height + 48.0f)
      << "a page with no cards";
}

// The port kind has no page: its tab would open an empty body, so it is not offered even where a
// layout shows it. An entry unlocked for a page not built yet waits for its tab: the page is
// built from the lists as they are then.
TEST_F(BookPanelTest, OnlyTabsWithAPageShowAndAnUnlockForAnUnbuiltPageWaitsForIt) {
  Start();
  // The port tab is switched on before the panel shows, so the check below proves that the panel
  // hides it itself and doesn't just rely on the template.
  IllustratedPanel* book = Open([](IllustratedPanel& b) { b._toggleGroup->GetChild(1)->gameObject()->SetActive(true); });
  ASSERT_NE(book, nullptr);
  Run(1.0f);
  engine::RectTransform* tabs = book->_toggleGroup.Get();
  ASSERT_EQ(tabs->childCount(), 4);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(tabs->GetChild(i)->gameObject()->activeSelf(), i != 1) << "tab " << i;
  // Neither unlock may build a page or log an error; the kinds are valid, only their pages aren't
  // there yet.
  book->Invoke(static_cast<int32_t>(IllustratedPanelMsg::UnLockEvent),
               sys::MakeArgs(IllustratedType::SpecialEvent, static_cast<int32_t>(1)));
  book->Invoke(static_cast<int32_t>(IllustratedPanelMsg::UnLockEvent),
               sys::MakeArgs(IllustratedType::FindGoods, static_cast<int32_t>(1)));
  EXPECT_FALSE(engine::Debug::CapturedContains("IllustratedType Error"));
  EXPECT_EQ(book->Page(IllustratedType::SpecialEvent), nullptr);
  // Sent last on purpose: the error it logs is captured, and the check above that no such error
  // exists would fail after it.
  book->Invoke(static_cast<int32_t>(IllustratedPanelMsg::UnLockEvent), sys::MakeArgs(IllustratedType::Port, static_cast<int32_t>(1)));
  EXPECT_TRUE(engine::Debug::CapturedContains("IllustratedType Error")) << "a kind the book never draws";
}

TEST_F(BookPanelTest, ChestsSitAtTheirMilestonesAndOnlyWaitingOnesPulse) {
  Start();
  // Ten of 40 roles: the first milestone is reached exactly, the other two are ahead.
  UnlockRoles(1, 10);
  IllustratedPanel* book = Open();
  Run(1.0f);
  std::vector<IllustratedProgressBarBtn*> chests = Chests(book);
  ASSERT_EQ(chests.size(), 3u);
  auto* bg = static_cast<engine::RectTransform*>(chests[0]->transform()->parent());
  // The milestone of 10 in a bar of 40 stands a quarter of the way along, measured from the
  // background's left edge because local positions count from its pivot.
  EXPECT_FLOAT_EQ(chests[0]->transform()->localPosition().x, bg->rect().xMin() + bg->rect().width * 0.25f);
  EXPECT_EQ(chests[0]->PictureName(), "img_collected_progress_chest_small_unlocked");
  EXPECT_TRUE(chests[0]->Pulsing());
  EXPECT_EQ(chests[1]->PictureName(), "img_collected_progress_chest_small_locked");
  EXPECT_FALSE(chests[1]->Pulsing());
  EXPECT_EQ(chests[2]->PictureName(), "img_collected_progress_chest_big_locked") << "the last chest is the big one";
  EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(chests[2]->barBtn->transform())->sizeDelta().x, 97.0f);
  EXPECT_EQ(chests[2]->textTipStr->text(), "30 more to collect") << "the entries still missing for the 40 chest";
  auto* fill = book->Page(IllustratedType::Person)->Bar()->progressBarImage.Get();
  // The fill ends where the reached chest stands: 10 of 40 gives 251.75 of 1007.
  EXPECT_FLOAT_EQ(fill->rect().width, 1007.0f * 0.25f);
}

TEST_F(BookPanelTest, TakingAllMergesTheGoodsIntoOneLineEach) {
  Start();
  // Twenty roles reach the chests for 10 and 20, which hold 20 diamonds with 500 coins and 30
  // diamonds.
  UnlockRoles(1, 20);
  IllustratedPanel* book = Open();
  Run(1.0f);
  IllustratedProgressBar* bar = book->Page(IllustratedType::Person)->Bar();
  EXPECT_EQ(bar->State(), State::Enable);
  // Read before the click, as the balance a new game starts with isn't fixed here; the check below
  // looks at the difference.
  const int32_t diamonds = Model().GetDiamond();
  Clear();
  bar->OnClickGetAllGifBtn();
  bar->OnClickGetAllGifBtn();  // nothing left to take
  // One pop-up for two chests and two clicks. Its lines are summed by type: 20 and 30 make
  // "diamond 50", and the coins come from the first chest alone.
  ASSERT_EQ(reward->ShowCount(), 1);
  auto info = sys::ArgAt<std::shared_ptr<GetRewardInfo>>(reward->LastArgs(), 0);
  std::vector<std::string> lines;
  for (const auto& r : info->RewardInfos) lines.push_back(std::string(sys::EnumToString(r->Type)) + " " + std::to_string(r->Value()));
  EXPECT_EQ(lines, (std::vector<std::string>{"diamond 50", "coin 500"}));
  EXPECT_EQ(Model().GetDiamond(), diamonds + 50);
  // The book is told once for the whole taking, not once per chest, and the second click adds
  // nothing.
  EXPECT_EQ(Only("book"), (Calls{"book 2 Person"}));
  Run(0.3f);
  // Taken again after the run, since the pictures and the pulse are checked as the bar has them
  // now.
  std::vector<IllustratedProgressBarBtn*> chests = Chests(book);
  EXPECT_EQ(chests[0]->PictureName(), "img_collected_progress_chest_small_own");
  EXPECT_EQ(chests[1]->PictureName(), "img_collected_progress_chest_small_own");
  EXPECT_FALSE(chests[0]->Pulsing());
  EXPECT_EQ(bar->State(), State::Disable) << "the 40 chest is still ahead";
}

TEST_F(BookPanelTest, ABubbleClosesByItselfOrWhenAnotherChestOpensOne) {
  Start();
  IllustratedPanel* book = Open();
  Run(1.0f);
  std::vector<IllustratedProgressBarBtn*> chests = Chests(book);
  // No role is unlocked, so the chest isn't reached and a click opens its bubble instead of
  // paying. The 0.4 s after it let the bubble finish opening.
  chests[0]->OnClickGetGiftBtn();
  Run(0.4f);
  EXPECT_TRUE(chests[0]->BubbleShown());
  Run(3.0f);
  EXPECT_FALSE(chests[0]->BubbleShown()) << "closed after 3 s";
  chests[0]->OnClickGetGiftBtn();
  Run(0.4f);
  chests[1]->OnClickGetGiftBtn();
  // Called by hand because the book's executor in this scope only logs, so a chest's message never
  // gets to the panel. The gift passed in names the chest whose bubble stays open; null spares
  // none.
  book->OnCloseAllBubble(chests[1]->Gift().get());  // what the chest's message does in the game
  Run(0.4f);
  // Only 0.8 s have passed since this bubble was opened, so it was the other chest that closed it
  // and not its own 3 s.
  EXPECT_FALSE(chests[0]->BubbleShown());
  EXPECT_TRUE(chests[1]->BubbleShown());
  book->OnCloseAllBubble(nullptr);  // a drag or the title bar
  Run(0.4f);
  EXPECT_FALSE(chests[1]->BubbleShown());
}

TEST_F(BookPanelTest, CardsShowShredProgressSilhouettesAndStars) {
  Start();
  // One shred of the 40 needed, which leaves the role locked but started.
  Roles().AddRoleShred(static_cast<R>(400001), 1, mc::AddPropertyType::None, true, R::None);
  IllustratedPanel* book = Open();
  const auto& cards = book->Page(IllustratedType::Person)->Cards();
  IllustratedItem* shred = cards.Find(400001)->Get();
  EXPECT_TRUE(shred->progressCon->gameObject()->activeSelf());
  EXPECT_EQ(shred->progressText->text(), "1/40");
  // The least width of the bar, not the 7.75 that one fortieth would give.
  EXPECT_FLOAT_EQ(shred->progressBar->rect().width, 23.0f);
  EXPECT_EQ(shred->character->color(), engine::Color::white) << "a shred role is drawn in colour";
  int32_t stars = 0;
  // Counts the stars that are switched on: the array holds the card's star objects whether they
  // show or not. Role 400001 has level 4 in the table.
  for (const auto& s : shred->starObjArray) stars += s->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(stars, 4) << "a locked four-star role shows its stars";
  // A locked role without shreds gives nothing away: a black figure, question marks for the name
  // and no stars, though its level in the table is 2.
  IllustratedItem* plain = cards.Find(400002)->Get();
  EXPECT_EQ(plain->character->color(), engine::Color::black);
  EXPECT_EQ(plain->nameText->text(), "???");
  stars = 0;
  for (const auto& s : plain->starObjArray) stars += s->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(stars, 0);
}

TEST_F(BookPanelTest, TabTipsFollowMarksAndWaitingChests) {
  Start();
  // Reaches the first milestone without taking the chest, which is what lights the tip of the role
  // tab.
  UnlockRoles(1, 10);
  IllustratedPanel* book = Open();
  // Checked with no frame run in between: the tips are set while the panel opens, not after its
  // entrance.
  EXPECT_TRUE(book->toggleTips[0]->gameObject()->activeSelf()) << "a role chest waits";
  EXPECT_FALSE(book->toggleTips[1]->gameObject()->activeSelf()) << "ports never have a mark";
  EXPECT_FALSE(book->toggleTips[2]->gameObject()->activeSelf());
}

TEST_F(BookPanelTest, ClosingPlaysTheEntranceBackAndRefreshesTheHudTip) {
  Start();
  UnlockRoles(1, 10);  // a chest waits
  IllustratedPanel* book = Open();
  Run(1.0f);
  // Drops what was logged during the opening, so the HUD line found below can only come from the
  // close.
  Clear();
  book->Invoke(static_cast<int32_t>(IllustratedPanelMsg::InvokeHidePanel), {});
  // The mask is up at once, while the panel is still moving out.
  EXPECT_TRUE(book->closeMask->gameObject()->activeSelf());
  EXPECT_TRUE(Only("hud").empty()) << "not before the entrance has rewound";
  // The way back takes as long as the entrance; the extra 0.1 s covers the frames around its end.
  Run(book->showAnimDua + 0.1f);
  // True because the chest for 10 roles is still waiting, so the HUD keeps its mark after the book
  // has closed.
  EXPECT_EQ(Only("hud"), (Calls{"hud RefreshCollectTip true"}));
}

TEST_F(BookPanelTest, TappingARoleWithAllItsShredsAssemblesItAndClosesTheBook) {
  Start();
  // A grant that completes a role boards it at once: the full count is a saved state (as after a
  // grant made while the visitors could not board).
  Roles().AddRoleShred(static_cast<R>(400001), 39, mc::AddPropertyType::None, true, R::None);
  // The grant above stops at 39, one short, so it doesn't assemble the role. The last shred is
  // written into the record directly.
  Model().RoleCollectionListSaveData->RoleDataDic.At(static_cast<R>(400001))->Shred = 40;
  IllustratedPanel* book = Open();
  IllustratedItem* card = book->Page(IllustratedType::Person)->Cards().Find(400001)->Get();
  EXPECT_TRUE(card->roleTipImage->gameObject()->activeSelf()) << "the assemble tip instead of the red mark";
  EXPECT_FLOAT_EQ(card->progressBar->rect().width, 310.0f);
  Clear();
  card->ThisOnClick();
  // Assembling uses up the shreds: the count goes from 40 to 0, and the role is revealed once.
  EXPECT_EQ(Roles().GetRoleFragmentNum(static_cast<R>(400001)), 0);
  EXPECT_EQ(reveal->ShowCount(), 1);
  // The request to close is only logged here, as the executor is a recorder; the panel object
  // itself stays until TearDown.
  EXPECT_EQ(Only("book"), (Calls{"book 5"})) << "the book closes";
}

TEST_F(BookPanelTest, DetailsNameALockedRolesPortAndPayAnEventRewardOnce) {
  // Given before Start, which is where tables are parsed. The single event pays a reward of 300 in
  // coins.
  Table("EventCollectionData", R"([{"Id":1,"EventType":1,"Level":2,"NameKey":"Ev_treasure","GoodsType":0,"GoodsValue":300}])");
  Start();
  auto templ = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/IllustratedDetailsPanel.prefab");
  ASSERT_NE(templ, nullptr);
  // Each call makes a new panel from the same template and sets its scope before showing it, in
  // the same order as the fixture's Open.
  const auto open = [&](const sys::Args& args) {
    engine::GameObject* root = templ->Instantiate();
    roots.push_back(root);
    auto* details = root->GetComponent<IllustratedDetailsPanel>();
    details->ThisScope = scope.get();
    details->UpdatePanel();
    details->Show(args);
    return details;
  };
  auto locked = Roles().GetRoleCollectionDetail(static_cast<R>(400002));
  // Set by hand, as the role table of this fixture has no port. The panel is expected to show this
  // text as it stands.
  locked->PortInfoKey = "Port_home";
  IllustratedDetailsPanel* role = open(sys::MakeArgs(std::shared_ptr<CollectionDetail>(locked), IllustratedType::Person));
  EXPECT_EQ(role->NameText->text(), "???");
  EXPECT_EQ(role->desText->text(), "???");
  EXPECT_EQ(role->detailText->text(), "Port_home") << "a locked role still names its port";
  role->OnHide();

  // Marks the event as met, without which its entry would have no reward to give; the entry is
  // fetched after that.
  Model().VisitorEventSaveData->SailingEventDic->Set(SailingEventType::Treasure, true);
  auto entry = Events().EventCollectDetailList().front();
  // Kept as text, a copy that the payment can't change.
  const std::string before = Model().GetCoin().ToString();
  IllustratedDetailsPanel* ev = open(sys::MakeArgs(std::shared_ptr<CollectionDetail>(entry), IllustratedType::SpecialEvent));
  IllustratedUnlockRewardBtn* button = ev->GetUnlockRewardBtn.Get();
  ASSERT_TRUE(button->CanReward());
  EXPECT_TRUE(button->reward->gameObject()->activeSelf());
  Clear();
  // Two clicks in a row with no frame between them: the first has to settle the state itself, or
  // the second would pay again.
  button->OnClickGetRewardBtn();
  button->OnClickGetRewardBtn();
  EXPECT_NE(Model().GetCoin().ToString(), before);
  // The record reads false once the reward has been paid, and the button shows its rewarded part.
  EXPECT_FALSE(Model().EventCollectedRewardSaveData->GetIsCollectedReward(SailingEventType::Treasure));
  EXPECT_TRUE(button->rewarded->gameObject()->activeSelf());
  // One line for two clicks, naming the kind and the id of the entry, so the book can refresh that
  // card.
  EXPECT_EQ(Only("book"), (Calls{"book 1 SpecialEvent 1"})) << "once";
  ev->OnHide();
}

}  // namespace
}  // namespace progressiontest
