// A guest room's resident panel over the recruiting managers: the empty selection block, the
// replace button's rules and swap text, the toasts of an impossible swap and of the placeholder,
// the rent and bonus comparison, the confirm that moves the resident in and refreshes the rooms,
// the clamped list in a tutorial, and closing telling the building panel and the resident list.
#include "ui/ports/ResidentPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/state/MaroviaManager.h"
#include "support/BundledTemplate.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/ports/ResidentCards.h"
#include "ui/ports/ResidentDoubles.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/ResidentItem.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest {
namespace {

using voyagetest::RecordingPanel;

// Stands in for the toast executor. Tests read its show count and last arguments directly, to tell
// that a choice was refused and with which text.
class RecordingToast : public RecordingPanel<ToastUIExecutor> {
  SYS_TYPE(RecordingToast, "Test.ResidentToast", ToastUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
};

// Stands in for the building panel's executor. What it is told lands in the shared call list under
// the name Diy, next to the resident list's entries, so a test can check the order between the
// two.
class RecordingDiy : public RecordingPanel<DiyUIExecutor> {
  SYS_TYPE(RecordingDiy, "Test.ResidentDiy", DiyUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
};

// The fixture keeps at most one panel alive. A test usually sets up rooms and passengers, calls
// Open, drives the panel through its public methods and reads the outcome from the panel, the
// recording executors or the save record.
class ResidentPanelTest : public RecruitTest {
 protected:
  void SetUp() override {
    RecruitTest::SetUp();
    // The earlier hook is copied first because the member is overwritten on the next line; calling
    // the member from inside the new lambda would call itself without end.
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      // The earlier registrations run first and the recording executors are added after them.
      base(s);
      // The toast is kept in a member because tests read its counters; the other two are reached
      // only through the call list.
      toast = std::make_shared<RecordingToast>(calls, "Toast");
      s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
      s.Register<DiyUIExecutor>(std::make_shared<RecordingDiy>(calls, "Diy")).As<Vosk::IExecutor>();
      s.Register<ResidentListUIExecutor>(std::make_shared<RecordingResidentList>(calls, "List")).As<Vosk::IExecutor>();
    };
    // The hook above has to be set by now, so that the recording executors are there when
    // recruiting starts.
    StartRecruiting(4);
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/ResidentPanel.prefab");
    // A fatal failure in SetUp keeps the test body from running, so Open can rely on the template
    // being there.
    ASSERT_TRUE(tpl);
  }
  void TearDown() override {
    // The panel and the extra objects hold a plain pointer to the scope, so they go before the
    // base class tears its world down.
    Close();
    for (auto* o : objects_) engine::DestroyImmediate(o);
    objects_.clear();
    RecruitTest::TearDown();
  }

  // Rooms of the three kinds, each with its resident, and a four-star passenger without a room:
  // the level-2 room's candidates are its resident (2), the free one (5), the level-1 room's (4,
  // who could swap) and the suite's (3, whose room the level-2 resident may not enter).
  void FourCandidates() {
    small = Room(101001, B::GuestRoomLv1);
    mid = Room(102001, B::GuestRoomLv2);
    suite = Room(103001, B::PresidentialSuite);
    Staying(2, Two1);
    Staying(3, Three1);
    Staying(4, Three2);
    Staying(5, Four1, 0);
    MoveIn(small, 4);
    MoveIn(mid, 2);
    MoveIn(suite, 3);
  }
  // Makes a passenger the room's resident through the recruiting manager, as a confirm would,
  // instead of writing the record by hand. The passenger must already be staying, since the lookup
  // result is used unchecked.
  void MoveIn(GuestRoom* room, int32_t vId) {
    Visitor* v = VisitorManager::I().AllVisitors[vId].Get();
    SolicitingVisitorInfo card(vId, v->Info->RoleType);
    // The card carries the room the passenger lives in before the move, not the target room, which
    // is passed separately as room->Data.
    card.RoomId = v->Info->RoomId;
    card.RoomType = static_cast<int32_t>(v->Info->RoomType);
    card.Level = Stars(v->Info->RoleType);
    Soliciting().SetResidentVisitor(room->Data, card);
  }
  // Changes two values of a role's table row and leaves the others as they are. Call it before
  // Open, so that the panel compares the new values.
  void SetRole(R role, int32_t housingIncome, float benefits) {
    // The table holds shared rows that are const, so the row is copied, altered and put back as a
    // new one; whoever still holds the old row sees the old values.
    VisitorConfig row = scope->assets->GetVisitorConfig(role);
    row.HousingIncome = housingIncome;
    row.AdditionalBenefits = benefits;
    scope->assets->_visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(row));
  }

  // Replaces the open panel with a new one for this room and runs a single frame, so the slide in
  // is still under way on return. The returned reference and the panel member are valid until the
  // next Open or Close.
  ResidentPanel& Open(GuestRoom* room) {
    Close();
    root = tpl->Instantiate();
    // The size is fixed before Show, so the panel is laid out at 1080 by 1920 from its first
    // frame.
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    panel = root->GetComponent<ResidentPanel>();
    // The scope is handed over before Show, which needs the managers to build the candidate list.
    panel->ThisScope = scope.get();
    panel->Show(sys::Args{std::any(room->Data)});
    engine::Engine::Step(0.05f);
    // What opening told the executors is dropped, so a test sees only the calls caused by its own
    // steps.
    calls.clear();
    return *panel;
  }
  // Destroys the panel at once without going through HidePanel, so there is no slide back to wait
  // for. With nothing open it does nothing, which lets both Open and TearDown call it freely.
  void Close() {
    if (!root) return;
    engine::DestroyImmediate(root);
    root = nullptr;
    panel = nullptr;
  }
  // The candidate of the panel's list with this passenger id.
  ResidentPanel::InfoPtr Candidate(int32_t vId) const {
    // Empty entries are skipped. A passenger who is no candidate gives a null pointer, so callers
    // should ask only for one the room can list.
    for (const auto& c : panel->Infos())
      if (c && c->VisitorID == vId) return c;
    return nullptr;
  }
  // Reads the resident from the save record and not from the panel; 0 means that the room has no
  // entry.
  int32_t ResidentOf(int32_t roomId) {
    const int32_t* id = Record().ResidentVisitorDic.Find(roomId);
    return id ? *id : 0;
  }
  static void Run(float seconds) {
    // Adding 0.05 repeatedly drifts a little, and the small margin keeps that drift from adding a
    // step: 1.0 second gives 20 frames, not 21.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::shared_ptr<RecordingToast> toast;
  std::unique_ptr<engine::Template> tpl;
  // Root and panel are set together in Open and cleared together in Close; the panel is a
  // component on root, so it must not be used once root is destroyed.
  engine::GameObject* root = nullptr;
  ResidentPanel* panel = nullptr;
  // These stay null until FourCandidates has run; tests that build their own rooms do not use
  // them.
  GuestRoom *small = nullptr, *mid = nullptr, *suite = nullptr;
};

// Covers both halves of an empty room: first nobody is chosen and both figures are zero without a
// comparison, then one candidate is compared with nobody.
TEST_F(ResidentPanelTest, AnEmptyRoomWithoutASelectionShowsTheEmptyBlockAndAnInactiveButton) {
  GuestRoom* room = Room(102001, B::GuestRoomLv2);
  Staying(5, Four1, 0);
  Open(room);
  // The one passenger staying is the only entry, so no placeholder leads the list here.
  ASSERT_EQ(panel->Infos().size(), 1u);
  EXPECT_EQ(panel->InUseInfo(), nullptr);
  const auto& b = panel->Block();
  EXPECT_TRUE(b.notSetShown);
  EXPECT_EQ(b.frame, "notSetFrameSp");
  EXPECT_FALSE(b.headShown);
  EXPECT_EQ(b.inUseIncome, "0");
  EXPECT_EQ(b.inUseAdditional, "0%");
  EXPECT_FALSE(b.incomeComparison);
  EXPECT_FALSE(b.additionalComparison);
  EXPECT_FALSE(panel->CanSelect());
  EXPECT_EQ(panel->ReplaceSprite(), "blackBgSp");
  EXPECT_EQ(panel->ReplaceText(), "Settlement_button_determine");
  EXPECT_EQ(panel->ResidentDesKey(), "VisitorEvent_400017");

  // A selection alone is all gain over nobody.
  panel->Select(Candidate(5));
  const auto& s = panel->Block();
  EXPECT_EQ(s.frame, "lv4HeadFrameSp");
  EXPECT_EQ(s.stars, 4);
  EXPECT_EQ(s.comparison, "tenderUpSp");
  EXPECT_TRUE(s.incomeComparison);
  EXPECT_EQ(s.curIncome, "0");
  EXPECT_EQ(s.selectIncome, "600") << "60 a minute over the room's 600-s period";
  EXPECT_EQ(s.incomeArrow, "upArrowSp");
  EXPECT_EQ(s.incomeColor, ResidentPanel::HigherTextColor);
  EXPECT_EQ(s.curAdditional, "0%");
  EXPECT_EQ(s.additionalArrow, "upArrowSp");
  EXPECT_TRUE(panel->CanSelect()) << "no resident: any selection may move in";
}

// The button has three outcomes: off for the resident already living there, a plain confirm for a
// passenger without a room, and the swap text when the chosen one lives elsewhere and the two can
// trade places.
TEST_F(ResidentPanelTest, TheReplaceButtonFollowsTheSelection) {
  FourCandidates();
  struct Case {
    int32_t select;
    bool canSelect;
    const char* sprite;
    const char* text;
  };
  const Case cases[] = {
      {2, false, "blackBgSp", "Settlement_button_determine"},  // the resident itself
      {5, true, "greenBgSp", "Settlement_button_determine"},   // a passenger without a room
      {4, true, "greenBgSp", "VisitorEvent_400006"},           // another room's resident: a swap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.select);
    // The panel is opened anew for each case, so no selection is carried over and the check for an
    // inactive button before the choice means something.
    Open(mid);
    ASSERT_NE(panel->InUseInfo(), nullptr);
    EXPECT_EQ(panel->InUseInfo()->VisitorID, 2);
    EXPECT_FALSE(panel->CanSelect()) << "nothing selected yet";
    panel->Select(Candidate(c.select));
    // The selection is checked for null first, since the next line reads through it.
    ASSERT_NE(panel->CurSelectInfo(), nullptr);
    EXPECT_EQ(panel->CurSelectInfo()->VisitorID, c.select);
    EXPECT_EQ(panel->CanSelect(), c.canSelect);
    EXPECT_EQ(panel->ReplaceSprite(), c.sprite);
    EXPECT_EQ(panel->ReplaceText(), c.text);
    // Exactly the chosen entry may carry the selected flag, so choosing must also leave it off on
    // the others.
    for (const auto& info : panel->Infos()) EXPECT_EQ(info->IsSelected, info->VisitorID == c.select);
    // The toast object lives through all three cases, so this also shows that none of the earlier
    // ones raised a toast.
    EXPECT_TRUE(toast->lastArgs.empty());
  }
}

// Passenger 3 lives in the suite, so taking it would send passenger 2 there, which is not allowed.
// The choice is refused at once: the selection stays empty and the button stays off, so a confirm
// has nothing to act on.
TEST_F(ResidentPanelTest, AnImpossibleSwapOnlyToasts) {
  FourCandidates();
  Open(mid);
  panel->Select(Candidate(3));
  EXPECT_EQ(toast->shows, 1) << "the level-2 resident may not move into the suite";
  EXPECT_EQ(panel->CurSelectInfo(), nullptr);
  EXPECT_FALSE(panel->CanSelect());
}

// The placeholder is an entry of the list but no passenger, so choosing it must explain itself
// with a toast and leave the selection empty.
TEST_F(ResidentPanelTest, ThePlaceholderToastsTheRoomsNoCandidateText) {
  // The only three-star passenger lives in the first suite, so the second one's list leads with
  // the placeholder.
  GuestRoom* first = Room(103001, B::PresidentialSuite);
  GuestRoom* second = Room(103002, B::PresidentialSuite);
  Staying(3, Three1);
  MoveIn(first, 3);
  Open(second);
  // The size is asserted before front() is used: the placeholder comes first, then passenger 3
  // from the other suite.
  ASSERT_EQ(panel->Infos().size(), 2u);
  ResidentPanel::InfoPtr placeholder = panel->Infos().front();
  // An Id of 0 is what marks the placeholder among the entries.
  ASSERT_EQ(placeholder->Id, 0);
  panel->Select(placeholder);
  EXPECT_EQ(toast->shows, 1);
  // Without this stop, a toast shown with no arguments would have the next line read past the end.
  ASSERT_FALSE(toast->lastArgs.empty());
  // The cast throws unless the argument was stored as a std::string, so the type handed to the
  // toast is checked along with its text.
  EXPECT_EQ(std::any_cast<std::string>(toast->lastArgs[0]), panel->NoEarningsTipStr());
  EXPECT_EQ(panel->CurSelectInfo(), nullptr);
}

// Passenger 2 in the room is compared with passenger 4, whose role gets the same, better and worse
// values in turn. Equal values show the plain figure with neither arrow nor colour; different ones
// show both figures.
TEST_F(ResidentPanelTest, RentsAndBonusesCompareWithArrowsOnlyWhenTheyDiffer) {
  struct Case {
    int32_t income;
    float benefits;
    bool plainIncome;
    const char* incomeArrow;
    const char* incomeColor;
    bool plainBonus;
    const char* bonusArrow;
  };
  const Case cases[] = {
      {60, 1.5f, true, "", "", true, ""},
      {90, 2.0f, false, "upArrowSp", ResidentPanel::HigherTextColor, false, "upArrowSp"},
      {30, 1.0f, false, "downArrowSp", ResidentPanel::LowerTextColor, false, "downArrowSp"},
  };
  FourCandidates();
  // The resident's role is pinned as well, so the expected texts do not depend on the bundled
  // table.
  SetRole(Two1, 60, 1.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income);
    // The row is changed before Open, so the panel that is opened next works with this case's
    // values.
    SetRole(Three2, c.income, c.benefits);
    Open(mid);
    // The resident alone first.
    EXPECT_TRUE(panel->Block().plainIncomeShown);
    // 60 a minute over 10 minutes makes 600, and a benefit factor of 1.5 is shown as the part
    // above 1, which is 50%.
    EXPECT_EQ(panel->Block().inUseIncome, "600");
    EXPECT_EQ(panel->Block().inUseAdditional, "50%");
    panel->Select(Candidate(4));
    const auto& b = panel->Block();
    // The star comparison does not follow the money: it points up in the third case too, where
    // rent and bonus both fall.
    EXPECT_EQ(b.comparison, "tenderUpSp") << "three stars over two";
    EXPECT_EQ(b.plainIncomeShown, c.plainIncome);
    EXPECT_EQ(b.incomeComparison, !c.plainIncome);
    EXPECT_EQ(b.incomeArrow, c.incomeArrow);
    EXPECT_EQ(b.incomeColor, c.incomeColor);
    EXPECT_EQ(b.plainAdditionalShown, c.plainBonus);
    EXPECT_EQ(b.additionalComparison, !c.plainBonus);
    EXPECT_EQ(b.additionalArrow, c.bonusArrow);
    if (!c.plainIncome) {
      EXPECT_EQ(b.curIncome, "600");
      // The factor 10 is the number of minutes in the period: 90 gives 900 and 30 gives 300, each
      // against the resident's 600.
      EXPECT_EQ(b.selectIncome, std::to_string(c.income * 10));
    }
  }
}

// Checks the save record and the refresh counters together, since a swap has to reach both rooms:
// the one the panel was opened for and the one the newcomer leaves.
TEST_F(ResidentPanelTest, ConfirmMovesTheSelectionInAndRefreshesBothRooms) {
  FourCandidates();
  Open(mid);
  const int32_t midBefore = mid->ResidentRefreshes(), smallBefore = small->ResidentRefreshes(),
                suiteBefore = suite->ResidentRefreshes();
  // This click must leave the record alone and the panel open, because the second half goes on
  // with the same panel.
  panel->OnReplaceBtnClick();
  EXPECT_EQ(ResidentOf(102001), 2) << "without a selection the button does nothing";
  ASSERT_NE(root, nullptr);

  panel->Select(Candidate(4));
  panel->OnReplaceBtnClick();
  EXPECT_EQ(ResidentOf(102001), 4);
  EXPECT_EQ(ResidentOf(101001), 2) << "the two swapped";
  EXPECT_GT(mid->ResidentRefreshes(), midBefore);
  EXPECT_GT(small->ResidentRefreshes(), smallBefore);
  // The suite's resident is a candidate too but was not chosen, so its counter must stand still.
  EXPECT_EQ(suite->ResidentRefreshes(), suiteBefore);
}

// However the panel closes, the building panel and the list must hear of it once each and in this
// order, and the pause must be given back.
TEST_F(ResidentPanelTest, EveryWayOfClosingTellsTheBuildingPanelAndTheList) {
  FourCandidates();
  const std::pair<const char*, std::function<void(ResidentPanel&)>> ways[] = {
      {"close button", [](ResidentPanel& p) { p.HidePanel(); }},
      {"message", [](ResidentPanel& p) { p.Invoke(ResidentPanel::InvokeHidePanel, {}); }},
      {"confirm", [this](ResidentPanel& p) {
         p.Select(Candidate(5));
         p.OnReplaceBtnClick();
       }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    Open(mid);
    // The pause is owned under the name of the panel's root object, which is why the same name is
    // compared again after closing.
    EXPECT_EQ(MaroviaManager::I().PauseOwner(), root->name()) << "the game waits while the panel is open";
    close(*panel);
    Run(1.0f);  // the slide back
    Calls told;
    // Only entries with HUD at position 0 are left out; such text later in an entry would not hide
    // it.
    for (const auto& c : calls)
      if (c.rfind("HUD", 0) != 0) told.push_back(c);
    EXPECT_EQ(told, (Calls{"Diy 22 false", "List 1"}));
    EXPECT_NE(MaroviaManager::I().PauseOwner(), root->name());
  }
}

// The guide may point at a candidate only when the list has come to rest, and at the button only
// after a choice. The recorded steps show both the order and that neither comes twice.
TEST_F(ResidentPanelTest, TheResidentGuideGetsTheFirstCandidateOnceInAndTheButtonOnAChoice) {
  FourCandidates();
  auto& tutorial = Get<TutorialManager>();
  tutorial.guideSteps.clear();
  // Open runs one frame of 0.05 seconds, too short for the slide, so no step may be recorded yet.
  Open(mid);
  EXPECT_TRUE(tutorial.guideSteps.empty()) << "not while sliding in";
  Run(1.0f);
  ASSERT_EQ(tutorial.guideSteps.size(), 1u);
  EXPECT_EQ(tutorial.guideSteps[0].step, "ResidentVisitor4");
  EXPECT_NE(tutorial.guideSteps[0].target.Get(), nullptr) << "the first rendered candidate";
  panel->Select(Candidate(5));
  ASSERT_EQ(tutorial.guideSteps.size(), 2u);
  EXPECT_EQ(tutorial.guideSteps[1].step, "ResidentVisitor5");
  // The target must be the very transform of the replace button, so addresses are compared and not
  // names.
  EXPECT_EQ(tutorial.guideSteps[1].target.Get(), panel->replaceBtn->GetComponent<engine::RectTransform>());
}

TEST_F(ResidentPanelTest, ATutorialClampsTheList) {
  FourCandidates();
  // The case without a tutorial runs first, and both go through a new panel, so the clamp must
  // come from the mode and not from an earlier opening.
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial);
    Get<TutorialManager>().CurMode = tutorial ? MaroviaCommon::TutMode::ResidentVisitor : MaroviaCommon::TutMode::None;
    Open(mid);
    EXPECT_EQ(panel->ListClamped(), tutorial);
  }
}

// The card has its own button rule: it closes and reports a choice for an empty room or another
// candidate, but stays open and silent for the resident.
TEST_F(ResidentPanelTest, TheDetailCardTellsTheRoomsStateAndMovesOnlyAnotherCandidateIn) {
  FourCandidates();
  auto* go = engine::GameObject::Create("VisitorInfoItem");
  // The card's object stands outside the panel's tree, so it is listed for TearDown to destroy.
  objects_.push_back(go);
  auto* card = go->AddComponent<VisitorInfoItem>();
  card->SetLifeScope(scope.get());
  GuestRoom* empty = Room(102009, B::GuestRoomLv2);
  struct Case {
    const char* name;
    int32_t room;
    int32_t candidate;
    bool current;  // shown as the room's resident
    const char* state;
    const char* button;
    bool moves;
  };
  const Case cases[] = {
      {"empty room", empty->Data->Id, 5, false, "VisitorEvent_400008", "btn_green", true},
      {"the resident", mid->Data->Id, 2, true, "VisitorEvent_400005", "btn_white", false},
      {"another candidate", mid->Data->Id, 5, false, "VisitorEvent_400006", "btn_green", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    go->SetActive(true);
    // The entry is built by hand with the role Four1 in each case, so the resident case rests on
    // the InUse flag and not on the stars of passenger 2.
    auto info = std::make_shared<SolicitingVisitorInfo>(c.candidate, Four1);
    info->InUse = c.current;
    info->Level = 4;
    int32_t chosen = 0, hidden = 0;
    card->Init(
        info, c.room, [&](const ResidentPanel::InfoPtr& i) { chosen = i->VisitorID; }, [&] { ++hidden; });
    EXPECT_EQ(card->StateKey(), c.state);
    EXPECT_EQ(card->ReplaceBg(), c.button);
    EXPECT_EQ(card->Shown().info, "bg_window_employee_detail_level_3") << "levels 3 and 4 share a row";
    card->OnReplaceBtnClick();
    // The effects are checked after the card has had time to close; both callbacks must have run
    // by then, or neither in the resident's case.
    Run(1.0f);
    EXPECT_EQ(chosen, c.moves ? c.candidate : 0);
    EXPECT_EQ(hidden, c.moves ? 1 : 0) << "the resident panel goes after the card";
    EXPECT_EQ(go->activeSelf(), !c.moves);
  }
  const std::pair<int32_t, const char*> rows[] = {
      {0, ""}, {1, "bg_window_employee_detail_level_1"}, {2, "bg_window_employee_detail_level_2"},
      {4, "bg_window_employee_detail_level_3"}, {5, ""}};
  for (const auto& [level, name] : rows) EXPECT_EQ(VisitorInfoItem::BackgroundsOf(level).info, name) << level;
}

// Levels without a picture of their own fall back to the level-4 one, so 0 and 5 both give it; the
// card's background table differs here and returns an empty name.
TEST(ResidentItemTest, HeadBackgroundsStopAtLevelFour) {
  const std::pair<int32_t, const char*> cases[] = {{0, "img_resident_list_card_head_level_4"},
                                                   {1, "img_resident_list_card_head_level_1"},
                                                   {3, "img_resident_list_card_head_level_3"},
                                                   {4, "img_resident_list_card_head_level_4"},
                                                   {5, "img_resident_list_card_head_level_4"}};
  for (const auto& [level, name] : cases) EXPECT_EQ(ResidentItem::HeadBgName(level), name) << level;
}

}  // namespace
}  // namespace recruittest
