// The HUD on its bundled template: the left column's entries and their messages, the rest button
// of a lazy staff member, and a layout in which no button covers another.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Engine.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "people/staff/Employee.h"
#include "ui/hud/MainPanelFlowWorld.h"

namespace voyagetest {
namespace {

using namespace hudflow;

// Sends messages to a shown HUD and reads back which buttons and marks are active. The message
// tests call UpdatePanel first and then check right after sending, and the staff test also steps
// the engine because its button slides out over time. The table of entry messages runs on one
// panel without a reset, so a case inherits what earlier ones left. The layout test sends nothing:
// it collects the rectangles of the active buttons and compares them pair by pair.
TEST_F(MainPanelFlowTest, TheResidentListButtonShowsOnceAGuestRoomStandsAndStays) {
  panel->UpdatePanel();
  ASSERT_TRUE(panel->residentReplaceBtn);
  EXPECT_FALSE(panel->residentReplaceBtn->activeSelf()) << "no guest room yet";
  Send(M::CompleteBuild);
  EXPECT_FALSE(panel->residentReplaceBtn->activeSelf()) << "a completed restaurant is no guest room";

  // The room is put together by hand with its record already complete. Registering it under its
  // type and id is what lets the next message find it, as nothing else changes between the hidden
  // and the shown check.
  auto* go = engine::GameObject::Create("GuestRoom_101001");
  auto* room = go->AddComponent<Marovia::Building>();
  room->Data = std::make_shared<BuildingSaveData>();
  room->Data->Id = 101001;
  room->Data->Type = MaroviaCommon::BuildingType::GuestRoomLv1;
  room->Data->CompleteBuild = true;
  BuildingManager::I().RegisterBuilding(room, MaroviaCommon::BuildingType::GuestRoomLv1, 101001);
  Send(M::CompleteBuild);
  EXPECT_TRUE(panel->residentReplaceBtn->activeSelf());
  // The registered room holds this same record, so no completed guest room is left when the third
  // message arrives. A panel that simply recomputed the button would hide it here.
  room->Data->CompleteBuild = false;
  Send(M::CompleteBuild);
  EXPECT_TRUE(panel->residentReplaceBtn->activeSelf()) << "once shown it stays";
}

TEST_F(MainPanelFlowTest, EntryMessagesReachTheirButtonsAndMarks) {
  panel->UpdatePanel();
  struct Case {
    const char* name;
    M msg;
    sys::Args args;
    std::function<void()> before;
    std::function<bool()> done;
  };
  // A null reference counts as not shown, so a case expecting `!shown(...)` also holds when the
  // object is absent.
  auto shown = [](const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); };
  // Order matters in this table. The "mark off" case has an empty `before` and takes its lit mark
  // from the "mark on" case ahead of it; moved to the front, it could pass without the message
  // doing anything.
  const std::vector<Case> cases{
      {"staff-management mark on", M::RefreshEmployeeManagementTips, {true}, [] {},
       [&] { return shown(panel->employeeManagementTips); }},
      {"staff-management mark off", M::RefreshEmployeeManagementTips, {false}, [] {},
       [&] { return !shown(panel->employeeManagementTips); }},
      {"sign-in shown without its frame", M::PrepareSignDayDisplay, {},
       [&] {
         // Both objects start opposite to the expected result, so the case passes only if the
         // message switches the button on and its frame off.
         panel->SignDayBtn->SetActive(false);
         panel->signDayBtnCon->SetActive(true);
       },
       [&] { return shown(panel->SignDayBtn) && !shown(panel->signDayBtnCon); }},
      {"wheel shown without its frame", M::PrepareWheelDisplay, {},
       [&] {
         panel->RewardWheelBtn->SetActive(false);
         panel->rewardWheelBtnCon->SetActive(true);
       },
       [&] { return shown(panel->RewardWheelBtn) && !shown(panel->rewardWheelBtnCon); }},
      {"a level-up's guest lottery: button by level, frame hidden", M::RefreshSystemItemWithoutCon,
       sys::MakeArgs(MainPanelSystemItem::GuestLottery), [&] { panel->guestLotteryBtnCon->SetActive(true); },
       [&] { return !shown(panel->guestLotteryBtnCon) && shown(panel->guestLotteryBtn) == (Model().GetLv() >= 0); }},
      {"a level-up's None changes nothing", M::RefreshSystemItemWithoutCon, sys::MakeArgs(MainPanelSystemItem::None),
       [&] { panel->signDayBtnCon->SetActive(true); }, [&] { return shown(panel->signDayBtnCon); }},
      {"guest lottery mark while the free start is unused", M::RefreshGuestLotteryBtnTips, {},
       [&] { Model().GuestLotterySaveData->StartFreeCount = 0; }, [&] { return shown(panel->guestLotteryBtnTips); }},
      {"no guest lottery mark once the free start is used", M::RefreshGuestLotteryBtnTips, {},
       [&] { Model().GuestLotterySaveData->StartFreeCount = 1; }, [&] { return !shown(panel->guestLotteryBtnTips); }},
      {"the daily entries follow their unlock levels", M::RefreshLimitBtn, {},
       [&] {
         // Switched on first, so that hidden entries afterwards are the work of the message and
         // not a leftover state.
         panel->SignDayBtn->SetActive(true);
         panel->RewardWheelBtn->SetActive(true);
       },
       [&] { return !shown(panel->SignDayBtn) && !shown(panel->RewardWheelBtn) && !shown(panel->signDayBtnCon); }},
      {"collection-book mark held back while red marks are off", M::RefreshCollectTip, {true},
       [&] { panel->roleCollectTip->SetActive(true); },
       [&] { return !shown(panel->roleCollectTip) && !shown(panel->foueStarRoleCollectTips); }},
      {"resident mark", M::RefreshResidentTips, {true}, [] {}, [&] { return shown(panel->residentTips); }},
  };
  for (const Case& c : cases) {
    c.before();
    Send(c.msg, c.args);
    EXPECT_TRUE(c.done()) << c.name;
  }
}

TEST_F(MainPanelFlowTest, ALazyStaffMemberShowsTheRestButtonUntilBackAtWork) {
  panel->UpdatePanel();
  auto* employee = engine::GameObject::Create("Waiter")->AddComponent<Employee>();
  // The reference is wrapped as engine::Ref because std::any_cast matches exact types: a raw
  // Employee pointer in the list would not be read as a Ref.
  Send(M::RefreshShowEmployeeRestUI, sys::Args{std::any(engine::Ref<Employee>(employee))});
  EXPECT_TRUE(panel->eventBtnControl->RestShown());
  Send(M::RefreshHideEmployeeRestUI);
  // It slides out for 0.3 s before its slot goes.
  EXPECT_TRUE(panel->eventBtnControl->RestShown());
  // Eight steps of 0.05 s make 0.4 s, clear of the 0.3 s slide; six steps would check right at its
  // end, where float rounding decides.
  for (int i = 0; i < 8; ++i) engine::Engine::Step(0.05f);
  EXPECT_FALSE(panel->eventBtnControl->RestShown());
}

// Every button the template shows, in screen space, lies clear of every other one (a button
// inside another, such as a counter's plus, belongs to it).
TEST_F(MainPanelFlowTest, TheBundledLayoutLaysNoButtonOverAnother) {
  // The root goes under a 1080 by 1920 rectangle before any corner is read, so the boxes and the
  // numbers in a failure text share one space.
  auto* screen = engine::GameObject::Create("Screen")->AddComponent<engine::RectTransform>();
  screen->SetSizeDelta({1080.0f, 1920.0f});
  root->transform()->SetParent(screen, false);
  struct Box {
    engine::GameObject* go;
    float x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  // This test does not call UpdatePanel itself, so a button that the first show would hide can
  // still turn up here.
  for (auto* button : root->GetComponentsInChildren<engine::Button>(false)) {
    engine::GameObject* go = button->gameObject();
    // The activity entries' template is hidden once the entries are set up.
    if (go == panel->activityEntryObj.Get()) continue;
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    ASSERT_TRUE(rect) << go->name();
    std::array<engine::Vector3, 4> c{};
    rect->GetWorldCorners(c);
    // Corner 0 is the lower left and corner 2 the upper right. The overlap test relies on that
    // order, x0 <= x1 and y0 <= y1.
    boxes.push_back({go, c[0].x, c[0].y, c[2].x, c[2].y});
  }
  // Without a lower bound, a root that yields no buttons would pass the pair loop unchecked.
  ASSERT_GT(boxes.size(), 20u);
  for (size_t i = 0; i < boxes.size(); ++i) {
    // Starting at i + 1 takes each pair once and never compares a button with itself; 21 boxes
    // give 210 pairs.
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      if (a.go->transform()->IsChildOf(b.go->transform()) || b.go->transform()->IsChildOf(a.go->transform())) continue;
      // Strict comparisons let buttons touch: spans 0 to 100 and 100 to 200 give 100 < 100, which
      // is false. Both axes must overlap to count.
      const bool overlap = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
      EXPECT_FALSE(overlap) << a.go->name() << " (" << a.x0 << ", " << a.y0 << ")-(" << a.x1 << ", " << a.y1 << ") and "
                            << b.go->name() << " (" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1
                            << ") overlap";
    }
  }
  // Checks presence under leftCon, not visibility, so renaming or moving one of these nodes fails
  // here.
  for (const char* name : {"residentBtn", "employeeManagementBtn", "skinBtn", "offlineBtn", "storeBtn",
                           "settingBtn", "roleCollectBtn", "SignDayBtn", "RewardWheelBtn", "guestLotteryBtn"}) {
    EXPECT_TRUE(root->transform()->Find(std::string("leftCon/") + name)) << name;
  }
}

}  // namespace
}  // namespace voyagetest
