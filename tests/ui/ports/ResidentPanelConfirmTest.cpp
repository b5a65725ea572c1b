// A guest room's resident panel over the recruiting managers: the confirm that moves the resident
// in and refreshes the rooms, closing telling the building panel and the resident list, the
// resident guide, the clamped list in a tutorial and the detail card.
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/ports/ResidentPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/ports/ResidentCards.h"
#include "ui/ports/ResidentDoubles.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/ResidentItem.h"
#include "ui/ports/ResidentPanelMsg.h"
#include "ui/ports/ResidentPanelWorld.h"
#include "framework/scope/Send.h"

namespace recruittest {
namespace {

using namespace resident;

// Passenger 4 lives in the level-1 room, so choosing it for the level-2 room is a swap: 4 goes to
// 102001 and 2 to 101001, while the suite takes no part and must not refresh.
TEST_F(ResidentPanelTest, ConfirmMovesTheSelectionInAndRefreshesBothRooms) {
  FourCandidates();
  Open(mid);
  // Baselines are taken after Open, because moving the first residents in may already have
  // refreshed the rooms; only growth from here on counts.
  const int32_t midBefore = mid->ResidentRefreshes(), smallBefore = small->ResidentRefreshes(),
                suiteBefore = suite->ResidentRefreshes();
  panel->OnReplaceBtnClick();
  EXPECT_EQ(ResidentOf(102001), 2) << "without a selection the button does nothing";
  ASSERT_NE(root, nullptr);

  panel->Select(Candidate(4));
  panel->OnReplaceBtnClick();
  EXPECT_EQ(ResidentOf(102001), 4);
  EXPECT_EQ(ResidentOf(101001), 2) << "the two swapped";
  EXPECT_GT(mid->ResidentRefreshes(), midBefore);
  EXPECT_GT(small->ResidentRefreshes(), smallBefore);
  EXPECT_EQ(suite->ResidentRefreshes(), suiteBefore);
}

// The three ways share one loop, so each must give the same two messages in the same order and
// release the pause.
TEST_F(ResidentPanelTest, EveryWayOfClosingTellsTheBuildingPanelAndTheList) {
  FourCandidates();
  const std::pair<const char*, std::function<void(ResidentPanel&)>> ways[] = {
      {"close button", [](ResidentPanel& p) { p.HidePanel(); }},
      {"message", [](ResidentPanel& p) { Send(&p, Marovia::ResidentPanelMsg::InvokeHidePanel); }},
      {"confirm", [this](ResidentPanel& p) {
         // This is the one way that also changes who lives in the room: passenger 5 has no room,
         // so nobody has to be swapped out into another one.
         p.Select(Candidate(5));
         p.OnReplaceBtnClick();
       }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    Open(mid);
    EXPECT_EQ(MaroviaManager::I().PauseOwner(), root->name()) << "the game waits while the panel is open";
    close(*panel);
    // The messages are read after the slide has had time to end; Open cleared the list, so nothing
    // from opening is in it.
    Run(1.0f);  // the slide back
    Calls told;
    // rfind with position 0 matches only at the very start, so this drops the entries that begin
    // with HUD and keeps the order of the rest.
    for (const auto& c : calls)
      if (c.rfind("HUD", 0) != 0) told.push_back(c);
    EXPECT_EQ(told, (Calls{"Diy 22 false", "List 1"}));
    EXPECT_NE(MaroviaManager::I().PauseOwner(), root->name());
  }
}

TEST_F(ResidentPanelTest, TheResidentGuideGetsTheFirstCandidateOnceInAndTheButtonOnAChoice) {
  FourCandidates();
  auto& tutorial = testsupport::Spied(Get<TutorialManager>());
  // Steps recorded during setup are dropped, so the sizes below count from zero.
  tutorial.guideSteps.clear();
  Open(mid);
  EXPECT_TRUE(tutorial.guideSteps.empty()) << "not while sliding in";
  Run(1.0f);
  ASSERT_EQ(tutorial.guideSteps.size(), 1u);
  EXPECT_EQ(tutorial.guideSteps[0].step, "ResidentVisitor4");
  EXPECT_NE(tutorial.guideSteps[0].target.Get(), nullptr) << "the first rendered candidate";
  // The choice adds a second step rather than replacing the first, hence index 1 below.
  panel->Select(Candidate(5));
  ASSERT_EQ(tutorial.guideSteps.size(), 2u);
  EXPECT_EQ(tutorial.guideSteps[1].step, "ResidentVisitor5");
  EXPECT_EQ(tutorial.guideSteps[1].target.Get(), panel->replaceBtn->GetComponent<engine::RectTransform>());
}

TEST_F(ResidentPanelTest, ATutorialClampsTheList) {
  FourCandidates();
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial);
    // The mode is set before Open, so the panel is shown with it already in force.
    testsupport::Spied(Get<TutorialManager>()).overlay->mode = tutorial ? MaroviaCommon::TutMode::ResidentVisitor : MaroviaCommon::TutMode::None;
    Open(mid);
    EXPECT_EQ(panel->ListClamped(), tutorial);
  }
}

// The card is tested alone, without opening the panel: two callbacks stand in for the panel's
// choice and its closing.
TEST_F(ResidentPanelTest, TheDetailCardTellsTheRoomsStateAndMovesOnlyAnotherCandidateIn) {
  FourCandidates();
  auto* go = engine::GameObject::Create("VisitorInfoItem");
  // The card is no child of the panel's root, so Close does not reach it; TearDown destroys what
  // is listed here.
  objects_.push_back(go);
  auto* card = go->AddComponent<VisitorInfoItem>();
  card->SetLifeScope(scope.get());
  // Nobody is moved into this room, which makes it the empty one.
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
    // A case that moves someone in leaves the card inactive, so it is switched on again for the
    // next.
    go->SetActive(true);
    auto info = std::make_shared<SolicitingVisitorInfo>(c.candidate, Four1);
    info->InUse = c.current;
    info->Level = 4;
    // Both callbacks refer to these locals, so they are valid only within this turn of the loop;
    // the next Init hands over new ones.
    int32_t chosen = 0, hidden = 0;
    card->Init(
        info, c.room, [&](const ResidentPanel::InfoPtr& i) { chosen = i->VisitorID; }, [&] { ++hidden; });
    EXPECT_EQ(card->StateKey(), c.state);
    EXPECT_EQ(card->ReplaceBg(), c.button);
    EXPECT_EQ(card->Shown().info, "bg_window_employee_detail_level_3") << "levels 3 and 4 share a row";
    card->OnReplaceBtnClick();
    Run(1.0f);
    EXPECT_EQ(chosen, c.moves ? c.candidate : 0);
    EXPECT_EQ(hidden, c.moves ? 1 : 0) << "the resident panel goes after the card";
    EXPECT_EQ(go->activeSelf(), !c.moves);
  }
  // Levels outside 1 to 4 have no background, so 0 and 5 give an empty name.
  const std::pair<int32_t, const char*> rows[] = {
      {0, ""}, {1, "bg_window_employee_detail_level_1"}, {2, "bg_window_employee_detail_level_2"},
      {4, "bg_window_employee_detail_level_3"}, {5, ""}};
  for (const auto& [level, name] : rows) EXPECT_EQ(VisitorInfoItem::BackgroundsOf(level).info, name) << level;
}

}  // namespace
}  // namespace recruittest
