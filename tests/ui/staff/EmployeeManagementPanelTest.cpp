// The staff overview on its bundled template over hand-made view records: deck 1 first, the
// animated positions, tabs and content packs, the cell and item looks and where their buttons lead.
#include "ui/staff/EmployeeManagementPanel.h"

#include <gtest/gtest.h>

#include "data/assets/GeneralTables.h"
#include "data/config/records/StaffOverviewRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "support/ContentPacks.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/staff/EmployeeManagementCell.h"
#include "ui/staff/EmployeeManagementFloorToggle.h"
#include "ui/staff/EmployeeManagementItem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/staff/StaffPanelWorld.h"

namespace stafftest {
namespace {

using namespace Marovia;

// Keeps the view records the test wrote.
class FixedRecords : public BuildingManager {
 public:
  // Counts the call and rebuilds nothing, so the details SetUp puts in the dictionary are still
  // there when the panel reads them.
  void RefreshEmployeeManagementInfo(bool) override { ++refreshes; }
  int32_t refreshes = 0;
};

// Puts one deck of six facilities into a replaced BuildingManager and keeps recording executors
// for the pop-ups. The position of a facility in BDetails matters: 0 is the service centre, 1 is
// hidden, 2 holds the ordinary staff and 5 is not yet built. Several tests index ShownCells() by
// that layout, so a reordering here changes what they look at.
class EmployeeManagementPanelTest : public StaffPanelWorld {
 protected:
  static constexpr int32_t kCentre = 101009;

  // The executors come from default member initialisers, so they exist before any set-up code
  // runs. The fixture keeps its own pointers to them and can read show counts after the panel has
  // used them.
  void MoreServices(vosktest::RootScope& s) override {
    StaffPanelWorld::MoreServices(s);
    s.Register<BuyLobbyMgrUIExecutor>(buyLobby).As<Vosk::IExecutor>();
    s.Register<LobbyMgrUpgradeUIExecutor>(upgradeLobby).As<Vosk::IExecutor>();
    s.Register(packs).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    StaffPanelWorld::SetUp();
    // The ServiceCounter tag sets this facility apart: its staff row is expected to open the
    // lobby-manager pop-ups, not the ordinary building screen.
    AddRow(kCentre, MaroviaCommon::BuildingType::Restaurant, 1, 60).Tag = BuildingTag::ServiceCounter;
    records = std::make_shared<FixedRecords>();
    // The replacement has to be in place before a panel opens, because the panel's refresh must
    // land on this counting instance.
    sys::Singleton<BuildingManager>::Replace(records);
    records->Init(nullptr, scope.get(), nullptr);
    auto deck = std::make_shared<EmployeeManagementFloorDetail>();
    deck->FloorId = 1;
    deck->IsUnlock = true;
    for (int32_t i = 0; i < 6; ++i) {
      auto b = std::make_shared<EmployeeManagementBuildingDetail>();
      // Position 3, for example, gets kBId + 103. Position 2 first gets kBId + 102 and is given
      // kBId itself after the loop.
      b->BId = i == 0 ? kCentre : kBId + 100 + i;
      b->FloorId = 1;
      // Only position 5 is unfinished. It is also the last one shown, which is why tests reach it
      // with ShownCells().back().
      b->IsBuildingUnlock = i != 5;
      b->IsShowBuilding = i != 1;  // position 1 stays hidden
      b->BuildingName = "facility " + std::to_string(i);
      b->BuildingLimitLv = 3;
      deck->BDetails.push_back(b);
    }
    deck->BDetails[2]->BId = kBId;
    // One staff record for each look an item can take: a hired manager at level 3, a waiter at
    // maximum level, a cashier who can be upgraded and one person not hired.
    deck->BDetails[2]->EDetails = {Staff(kManager, true, true, 3, false, false), Staff(kWaiter, false, true, 10, true, false),
                                   Staff(kCashier, false, true, 2, false, true), Staff(300003, false, false, 0, false, false)};
    // The centre's single staff record is a manager not yet hired, which leads to the purchase
    // pop-up.
    deck->BDetails[0]->EDetails = {Staff(1, true, false, 0, false, false)};
    // The dictionary shares this deck, so a test that looks it up and edits a detail changes what
    // the next opened panel reads.
    records->EmployeeManagementDetailDic.Set(1, deck);
  }
  // The three flags at the call sites read, after the id: manager, hired, then level, then maximum
  // level and enough for an upgrade. Staff(kCashier, false, true, 2, false, true) is a hired
  // non-manager at level 2 who can be upgraded.
  static std::shared_ptr<EmployeeManagementEmployeeDetail> Staff(int32_t eId, bool manager, bool hired, int32_t lv,
                                                                  bool max, bool enough) {
    auto e = std::make_shared<EmployeeManagementEmployeeDetail>();
    e->EId = eId;
    e->IsManager = manager;
    e->IsRecruited = hired;
    e->Lv = lv;
    e->IsMaxLv = max;
    e->EnoughUpdate = enough;
    e->Name = "staff " + std::to_string(eId);
    return e;
  }
  // Returns null when the panel cannot be made from its template. UpdatePanel runs before Show,
  // and each call makes another panel, so tests that open several hide the earlier one first.
  EmployeeManagementPanel* Open() {
    auto* panel = MakePanel<EmployeeManagementPanel>("MaroviaCore/UIPanelsSync/EmployeeManagement/EmployeeManagementPanel.prefab");
    if (!panel) return nullptr;
    panel->UpdatePanel();
    panel->Show({});
    return panel;
  }
  // Searches the shown cells only, so staff of a hidden facility are not found. Items without an
  // employee are passed over, and null means no item carries the id.
  EmployeeManagementItem* ItemOf(EmployeeManagementPanel* panel, int32_t eId) {
    for (EmployeeManagementCell* cell : panel->ShownCells()) {
      for (auto* item : cell->scrollViewCon->gameObject()->GetComponentsInChildren<EmployeeManagementItem>(false)) {
        if (item->Employee() && item->Employee()->EId == eId) return item;
      }
    }
    return nullptr;
  }

  std::shared_ptr<FixedRecords> records;
  std::shared_ptr<RecordingBuyLobby> buyLobby = std::make_shared<RecordingBuyLobby>();
  std::shared_ptr<RecordingUpgradeLobby> upgradeLobby = std::make_shared<RecordingUpgradeLobby>();
  std::shared_ptr<RemoteAssetPackMgr> packs = std::make_shared<RemoteAssetPackMgr>();
};

TEST_F(EmployeeManagementPanelTest, OpensOnDeckOneAndHiddenFacilitiesCountAmongTheAnimated) {
  EmployeeManagementPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(records->refreshes, 1) << "the records are rebuilt on opening";
  EXPECT_EQ(panel->CurFloorId(), 1);
  // Six records less the hidden position 1.
  EXPECT_EQ(panel->ShownCells().size(), 5u);
  // The animated range is counted on record positions 0 to 3, not on visible cells. Counting
  // visible cells would let position 4 in and give four.
  EXPECT_EQ(panel->PlayAnimCells().size(), 3u) << "positions 0, 2 and 3; position 1 is hidden";
  // The panel holds the pause under its own lock id while open, and hiding it must give the pause
  // back, or the game would stay paused.
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), EmployeeManagementPanel::LockId);
  panel->OnHide();
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
}

TEST_F(EmployeeManagementPanelTest, TheEntrySlidesEverythingInThenTheCellsRiseAndTheCloseSlidesAllOut) {
  EmployeeManagementPanel* panel = Open();
  ASSERT_TRUE(panel && panel->topCon && panel->leftCon && panel->rightCon && panel->bgImg);
  // Read once and used three times: as the start offset of the title bar, as the resting drop of
  // the right part and as the end of the slide-out.
  const float topHeight = panel->topCon->rect().height;
  EXPECT_FLOAT_EQ(panel->topCon->anchoredPosition().y, topHeight) << "the title bar starts above";
  EXPECT_FLOAT_EQ(panel->leftCon->anchoredPosition().x, -panel->leftCon->rect().width);
  EXPECT_FLOAT_EQ(panel->bgImg->color().a, 0.0f);
  EXPECT_FALSE(panel->isTweenEnd) << "the entry is still running";
  // 40 steps of 0.05 s make 2 s, enough for the slide-in and the rising cells to finish.
  for (int i = 0; i < 40; ++i) engine::Engine::Step(0.05f);
  EXPECT_TRUE(panel->isTweenEnd);
  EXPECT_FLOAT_EQ(panel->topCon->anchoredPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(panel->leftCon->anchoredPosition().x, 0.0f);
  // The right part comes to rest one title-bar height down, not at zero like the other two.
  EXPECT_FLOAT_EQ(panel->rightCon->anchoredPosition().y, -topHeight);
  EXPECT_FLOAT_EQ(panel->bgImg->color().a, 1.0f);

  panel->HideAnim();
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), EmployeeManagementPanel::LockId) << "paused until the slide-out ends";
  // 0.5 s covers the whole slide-out. The panel hides itself at its end, and only then is the
  // pause released.
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.05f);
  EXPECT_FLOAT_EQ(panel->topCon->anchoredPosition().y, topHeight);
  EXPECT_FLOAT_EQ(panel->leftCon->anchoredPosition().x, -panel->leftCon->rect().width);
  EXPECT_FLOAT_EQ(panel->bgImg->color().a, 0.0f);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "") << "the panel was hidden";
}

TEST_F(EmployeeManagementPanelTest, TheShownDecksTabAndALockedTabChangeNothing) {
  EmployeeManagementPanel* panel = Open();
  panel->floor1Toggle->OnClick();
  panel->floor2Toggle->OnClick();  // deck 2 is locked in this world
  // The one build is from opening. Neither tapping the deck already shown nor tapping a locked one
  // may build the cells again.
  EXPECT_EQ(panel->CellBuilds(), 1);
  EXPECT_EQ(panel->CurFloorId(), 1);
  EXPECT_TRUE(panel->floor2Toggle->lockIcon->gameObject()->activeSelf());
  EXPECT_TRUE(panel->floor1Toggle->selectBg->gameObject()->activeSelf());
  // A locked deck is refused before its content pack is considered, so no download is offered.
  EXPECT_EQ(download->ShowCount(), 0);
  panel->OnHide();
}

TEST_F(EmployeeManagementPanelTest, ItemsReadMaxUpgradeCheckOrUnemployed) {
  EmployeeManagementPanel* panel = Open();
  struct Row {
    int32_t eId;
    const char* lv;
    const char* button;
    const char* bg;
  };
  // Maximum level wins over the number: the waiter is level 10 but reads "Max" and has no button
  // background. The cashier has enough for an upgrade and gets the yellow button, while the
  // manager at level 3 has not and gets the green "View".
  const Row rows[] = {{kWaiter, "Max", "View", ""},
                      {kCashier, "Lv.2", "Upgrade", "btn_yellow"},
                      {kManager, "Lv.3", "View", "btn_green"},
                      {300003, "Not hired", "", ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.eId);
    EmployeeManagementItem* item = ItemOf(panel, r.eId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->lvText->text(), r.lv);
    // An empty button text in the table means the label is not compared; the background name is
    // still checked and must be empty.
    if (*r.button) {
      EXPECT_EQ(item->upgradeBtnText->text(), r.button);
    }
    EXPECT_EQ(item->UpgradeBgSpName(), r.bg);
  }
  EXPECT_TRUE(ItemOf(panel, kCashier)->upgradeBtnShiny->gameObject()->activeSelf());
  // Cell 1 is record position 2, because hidden position 1 has no cell. The 4 matches its four
  // staff records, while the 0 shows that their hired flags do not feed this count.
  EXPECT_EQ(panel->ShownCells()[1]->employeeNumText->text(), "0/4");
  panel->OnHide();
}

TEST_F(EmployeeManagementPanelTest, AServiceCentreRowOpensTheLobbyManagerPopUps) {
  EmployeeManagementPanel* panel = Open();
  // Staff 1 belongs to the service centre and is not hired, so the tap must reach the purchase
  // pop-up and leave both other routes untouched.
  ItemOf(panel, 1)->OnEmployeeBtnClick();
  EXPECT_EQ(buyLobby->ShowCount(), 1) << "not hired: the purchase pop-up";
  EXPECT_EQ(upgradeLobby->ShowCount(), 0);
  EXPECT_EQ(staffDiy->shows, 0);

  ItemOf(panel, kCashier)->OnEmployeeBtnClick();
  EXPECT_EQ(staffDiy->shows, 1);
  // The order of the messages is part of the check: enter the upgrade view, point at the employee,
  // then show the attributes.
  EXPECT_EQ(staffDiy->Ids(), (std::vector<int32_t>{static_cast<int32_t>(DiyUIMsg::EnterUpgrade),
                                                   static_cast<int32_t>(DiyUIMsg::UnlockEmployee),
                                                   static_cast<int32_t>(DiyUIMsg::ShowBuildingAttributesView)}));
  // Message 1 is UnlockEmployee, and its first argument is the staff id, here the cashier who was
  // tapped.
  EXPECT_EQ(sys::ArgAt<int32_t>(staffDiy->messages[1].second, 0), kCashier);
  panel->OnHide();
}

TEST_F(EmployeeManagementPanelTest, ADeckTabShowsItsDeckScrolledLeftOrAsksForItsContentPack) {
  // Decks 2 and 3 are open at level 1; only deck 2 has view records.
  for (int32_t id : {2, 3}) {
    FloorUnlocking row;
    row.ID = id;
    row.Level = 1;
    assets->General()._floorUnlockings.Set(id, std::make_shared<const FloorUnlocking>(row));
  }
  // Runs after the rows for decks 2 and 3 are set, so the floors start from a table that has them.
  FloorManager::Init(scope.get());
  auto deck2 = std::make_shared<EmployeeManagementFloorDetail>();
  deck2->FloorId = 2;
  deck2->IsUnlock = true;
  for (int32_t i = 0; i < 2; ++i) {
    auto b = std::make_shared<EmployeeManagementBuildingDetail>();
    b->BId = 102101 + i;
    b->FloorId = 2;
    b->IsShowBuilding = true;
    deck2->BDetails.push_back(b);
  }
  records->EmployeeManagementDetailDic.Set(2, deck2);

  struct Row {
    const char* name;
    int32_t tab;
    bool packMissing;
    int32_t floorShown;
    size_t cells;
    int32_t downloads;
  };
  // A tap has three outcomes here: deck 2 opens with its 2 cells, or the pack is asked for and
  // deck 1 keeps its 5 cells, or nothing happens.
  const Row rows[] = {{"deck 2 with its pack", 2, false, 2, 2, 0},
                      {"deck 2 without its pack", 2, true, 1, 5, 1},
                      {"deck 3 without view records", 3, false, 1, 5, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Switching content packs on is what makes deck 2's pack missing. The last row passes false,
    // so the switch is off again when the loop ends.
    testsupport::SetContentPacksOn(r.packMissing);
    // The recorder lives through all three rows, so each row compares the difference and not the
    // total.
    const int32_t downloadsBefore = download->ShowCount();
    EmployeeManagementPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->scrollRectPro->horizontalNormalizedPosition(), 0.0f) << "opens at the left end";
    EmployeeManagementFloorToggle* tab = r.tab == 2 ? panel->floor2Toggle.Get() : panel->floor3Toggle.Get();
    EXPECT_EQ(tab->lockIcon->gameObject()->activeSelf(), r.tab == 3) << "a deck without records reads locked";
    // Moves away from the left end first; otherwise a reset to 0 could not be told from a scroll
    // position nobody touched.
    panel->scrollRectPro->SetHorizontalNormalizedPosition(1.0f);
    const float scrolled = panel->scrollRectPro->horizontalNormalizedPosition();
    tab->OnClick();
    EXPECT_EQ(panel->CurFloorId(), r.floorShown);
    EXPECT_EQ(panel->ShownCells().size(), r.cells);
    EXPECT_EQ(download->ShowCount() - downloadsBefore, r.downloads);
    if (r.downloads) {
      // Read only when a prompt was shown, since the last arguments would otherwise belong to an
      // earlier row or to none.
      EXPECT_EQ(sys::ArgAt<AssetDeliveryType>(download->LastArgs(), 0), AssetDeliveryType::Remote_Floor2);
    }
    // Only the row that really switches returns to 0. A refused tap must leave the player where
    // they had scrolled.
    EXPECT_FLOAT_EQ(panel->scrollRectPro->horizontalNormalizedPosition(), r.floorShown == 2 ? 0.0f : scrolled)
        << "a deck switch starts at the left end";
    EXPECT_EQ(panel->floor1Toggle->selectBg->gameObject()->activeSelf(), r.floorShown == 1);
    panel->OnHide();
  }
}

TEST_F(EmployeeManagementPanelTest, AnUnfinishedFacilityShowsItsLevelAndABuildButtonOnceReached) {
  struct Row {
    const char* name;
    bool canUnlock;
    bool affordable;
  };
  const Row rows[] = {{"level not reached", false, false}, {"reached, not affordable", true, false}, {"reached and affordable", true, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A reference into the shared record of position 5, edited before each opening so that the new
    // panel reads the changed flags.
    auto& detail = *records->EmployeeManagementDetailDic.Find(1)->get()->BDetails[5];
    detail.CanUnlockBuilding = r.canUnlock;
    detail.UnlockBuildingTips = r.affordable;
    EmployeeManagementPanel* panel = Open();
    EmployeeManagementCell* cell = panel->ShownCells().back();
    // Compares addresses, which proves that the last cell shows the very record edited above; the
    // checks below mean nothing otherwise.
    ASSERT_EQ(cell->Detail().get(), &detail);
    EXPECT_TRUE(cell->lockCon->gameObject()->activeSelf());
    EXPECT_FALSE(cell->unlockCon->gameObject()->activeSelf());
    EXPECT_EQ(cell->UnlockBtn->gameObject()->activeSelf(), r.canUnlock);
    // The affordable mark sits with the build button, so it is compared only when that button is
    // shown.
    if (r.canUnlock) {
      EXPECT_EQ(cell->unlockBtnTips->gameObject()->activeSelf(), r.affordable);
    }
    // The reached and unreached looks exclude each other: one star and one text are on, and their
    // counterparts are off.
    EXPECT_EQ(cell->lvReachStar->gameObject()->activeSelf(), r.canUnlock);
    EXPECT_EQ(cell->lvUnReachStar->gameObject()->activeSelf(), !r.canUnlock);
    EXPECT_EQ(cell->lockLvText->gameObject()->activeSelf(), !r.canUnlock);
    EXPECT_EQ(cell->canUnlockText->gameObject()->activeSelf(), r.canUnlock);
    EXPECT_EQ(cell->lvLimitText->text(), "3");
    EXPECT_EQ(cell->buildingNameText->text(), "facility 5");
    panel->OnHide();
  }
}

TEST_F(EmployeeManagementPanelTest, TheBuildButtonStartsTheBuildOrOffersTheSpeedUpOfARunningOne) {
  auto& detail = *records->EmployeeManagementDetailDic.Find(1)->get()->BDetails[5];
  detail.CanUnlockBuilding = true;
  // SetUp adds no row for this id, kBId + 105.
  AddRow(detail.BId, MaroviaCommon::BuildingType::Restaurant, 3, 60);

  // Never started: the build jump, which closes the overview on its way.
  EmployeeManagementPanel* panel = Open();
  panel->ShownCells().back()->OnUnlockBtnClick();
  // 0.6 s lets the overview slide out and release the pause, as it does before the jump completes.
  for (int i = 0; i < 30; ++i) engine::Engine::Step(0.02f);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "") << "the overview closed";
  EXPECT_EQ(speedUp->ShowCount(), 0);

  // Under construction: the speed-up pop-up for that facility.
  buildingtest::CountingKind* running = Make(detail.BId, MaroviaCommon::BuildingType::Restaurant, false);
  // With a Building in its detail, the same button now takes the speed-up route. It is set before
  // the second opening.
  detail.Building = engine::Ref<Building>(running);
  panel = Open();
  panel->ShownCells().back()->OnUnlockBtnClick();
  ASSERT_EQ(speedUp->ShowCount(), 1);
  // The pop-up must receive this same building object, not merely one with an equal id.
  EXPECT_EQ(sys::ArgAt<engine::Ref<Building>>(speedUp->LastArgs(), 0).Get(), running);
  for (int i = 0; i < 30; ++i) engine::Engine::Step(0.02f);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
}

}  // namespace
}  // namespace stafftest
