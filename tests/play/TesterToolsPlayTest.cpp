// The tester panel's remaining tools as a tester meets them: the grant and reset buttons change
// their records and the changes outlive a restart, typed amounts count only as whole numbers, each
// option flips its own flag, the top-level ship opens every port and the first activities, the
// boarding brings one visitor of each role, the unlock buttons fill the ship, the activity buttons
// act on the activity the dropdown names, clearing the data leaves an empty data folder at the quit
// it asks for, the advert debugger opens, and a snapshot uploads under the overlay.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "common/enums/GameEnums.h"
#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "common/records/SavedRecords.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/KeyEnums.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/web/WebRequest.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "online/cloudsave/CloudHttpsServer.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"
#include "data/records/VisitorRecords.h"
#include "online/settings/ModifierExecutor.h"
#include "online/tester/ModifierPanel.h"
#include "online/tester/ModifierSavedGameCtrl.h"
#include "platform/android/JavaObjectImpl.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"
#include "progression/collection/CollectionDetail.h"
#include "voyage/ports/PortCollectionManager.h"
#include "progression/collection/EventCollectionManager.h"
#include "progression/collection/FindGoodsCollectionManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "runtime/json/JsonConvert.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "support/doubles/QuitRequestSpy.h"

namespace play {
namespace {

namespace mc = MaroviaCommon;

// Ends in a slash because Tool() appends the page and the widget straight to it: page1 and
// shredBtn give "ModifierPanel(Clone)/content/scrollViewMask/pageSliderContent/page1/shredBtn".
constexpr const char* TesterToolsSlider = "ModifierPanel(Clone)/content/scrollViewMask/pageSliderContent/";

// Shared ground for the tests below: static accessors that reach the running game's services, and
// void helpers that drive the panel by taps. The helpers must stay void because the fatal ASSERT
// macros inside them return without a value.
class TesterToolsPlayTest : public PlayTest {
 protected:
  // Looks the scope up on each call and keeps nothing, so the same accessor answers for the new
  // game after a Restart. It is static so that lambdas without a captured fixture can use it too.
  static Marovia::MaroviaLifetimeScope* Game() {
    return Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  }
  template <class T>
  static T* Service() {
    // Gives null while no game scope exists, so callers that can stop check the pointer before
    // using it.
    return Game() ? Game()->Get<T>(false) : nullptr;
  }
  static std::string Tool(const std::string& page, const std::string& name) {
    return std::string(TesterToolsSlider) + page + "/" + name;
  }
  static Marovia::ModifierPanel* Panel() {
    auto* executor = Service<Marovia::ModifierExecutor>();
    // The cast also gives null when the executor has no panel yet, so this is for use after
    // OpenPanel().
    return executor ? dynamic_cast<Marovia::ModifierPanel*>(executor->GetPanel()) : nullptr;
  }
  void OpenPanel() {
    TapWhenShown("modifierBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("ModifierPanel"); }, 5.0));
    Run(kSettleSeconds);
  }
  void StartAndOpen(const std::string& save) {
    UseAssetsOverlay("runner/tester-tools");
    Start(save);
    OpenPanel();
  }
  void ShowPage(int page) {
    // Any number other than 1 selects the second page.
    Tap(std::string("ModifierPanel(Clone)/content/") + (page == 1 ? "page1Tab" : "page2Tab"));
    Run(kSettleSeconds);
  }
  void ClosePanel() {
    // What Tap returns is kept so that a panel that stays open is reported together with what the
    // tap met.
    const std::string tap = Tap("ModifierPanel(Clone)/content/closeBtn");
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("ModifierPanel"); }, 5.0)) << tap;
  }
  // Taps the dropdown until it names the activity.
  void ChooseActivity(const std::string& title) {
    // The label is read before each tap, so a dropdown that already names the activity is left
    // alone. At most four taps are made; the assertion after the loop then decides, which keeps a
    // misspelt title from cycling forever.
    for (int i = 0; i < 4 && TextOf(Tool("page2", "activityDropdown/label")) != title; ++i) {
      Tap(Tool("page2", "activityDropdown"));
      Run(0.2);
    }
    ASSERT_EQ(TextOf(Tool("page2", "activityDropdown/label")), title);
  }
  // Null means either that the carousel is missing or that it holds no detail for this activity.
  // The activity test relies on the second case to tell that an activity has ended.
  std::shared_ptr<Marovia::ActivityDetailSaveData> Activity(mc::ActivityId id) {
    auto* carousel = Service<Marovia::ActivityCarouselManager>();
    return carousel ? carousel->GetActivityDetailSaveData(id) : nullptr;
  }
};

// A button, what it acts on as a text, and that text once the button has run.
struct TesterToolsRow {
  // Selects the tab to show and the page name in the button's path, so both come from the same
  // number.
  int page;
  const char* button;
  // May be left empty for buttons that add to whatever the save holds. The loop tests it first,
  // since calling an empty std::function throws.
  std::function<void()> prepare;
  // Called again after the restart, so it must fetch its record through the game and not hold a
  // reference taken earlier.
  std::function<std::string()> state;
  // For a button that adds, the old count has to be read here: 5 shreds give "10004", while
  // reading after the tap would count the grant twice.
  std::function<std::string()> expected;  // read after `prepare`, before the tap
};

// Drops the time of day, so a stored moment and a stored date compare equal when they fall on the
// same day.
std::string TesterToolsDate(const sys::DateTime& d) { return d.ToString("yyyy-MM-dd"); }

TEST_F(TesterToolsPlayTest, TheGrantAndResetButtonsChangeTheirRecordsAndTheChangesOutliveARestart) {
  StartAndOpen("restaurant-open");
  // Used in the prepare and expected steps alone, which all run before the restart. The state
  // steps go through model() instead; using this reference there would read a record of the game
  // that was shut down.
  Marovia::MaroviaSaveModel& save = Save();
  auto* christmas = Service<Marovia::ChristmasActivityManager>();
  ASSERT_NE(christmas, nullptr);
  auto shreds = [] { return std::to_string(TesterToolsPlayTest::Service<Marovia::MaroviaSaveModel>()->RoleCollectionListSaveData->UniversalShred); };
  // Read through the game each time: a restart makes every record anew.
  auto model = [] { return TesterToolsPlayTest::Service<Marovia::MaroviaSaveModel>(); };
  const std::string today = TesterToolsDate(Marovia::TimeSystem::GetLocalTime().Date());
  const std::vector<TesterToolsRow> rows = {
      {1, "shredBtn", {}, shreds, [&] { return std::to_string(std::stoi(shreds()) + 9999); }},
      {2, "BottleBtn", {}, [&] { return std::to_string(model()->PuzzleMatchData->BottleNum); },
       [&] { return std::to_string(save.PuzzleMatchData->BottleNum + 9999); }},
      {2, "ShovelBtn", {}, [&] { return std::to_string(model()->OpenGridActivityData->ShovelNum); },
       [&] { return std::to_string(save.OpenGridActivityData->ShovelNum + 9999); }},
      {2, "turntableBtn",
       [&] {
         // The three starting values all differ from the reset ones, so a field the button forgets
         // shows up: 4 turns, wheel 2 and a date three days back must become 0, -1 and today.
         save.RewardWheelSaveData->TurnTimes = 4;
         save.RewardWheelSaveData->CurShowWheelId = 2;
         save.RewardWheelSaveData->RecordDate = Marovia::TimeSystem::GetLocalTime().Date().AddDays(-3);
       },
       [&] {
         const auto& w = *model()->RewardWheelSaveData;
         return "turns " + std::to_string(w.TurnTimes) + " wheel " + std::to_string(w.CurShowWheelId) + " on " +
                TesterToolsDate(w.RecordDate);
       },
       [&] { return "turns 0 wheel -1 on " + today; }},
      {2, "signInBtn",
       [&] {
         // Here too no field starts at its reset value: 3, 1, 2 and the present time must become
         // 0, 0, 0 and the minimum date.
         auto& s = *save.SignDaySaveData;
         s.SignDayIndex = 3;
         s.CurShowConfigIndex = 1;
         s.WeekIndex = 2;
         s.LastSignTime = Marovia::TimeSystem::GetLocalTime();
       },
       [&] {
         const auto& s = *model()->SignDaySaveData;
         return "day " + std::to_string(s.SignDayIndex) + " config " + std::to_string(s.CurShowConfigIndex) + " week " +
                std::to_string(s.WeekIndex) + " last signed " + TesterToolsDate(s.LastSignTime);
       },
       [&] { return "day 0 config 0 week 0 last signed " + TesterToolsDate(sys::DateTime::MinValue()); }},
      {2, "christmasServerBtn",
       [&] {
         // Two different non-zero counts, so that "teams 0/0" can come only from the button and a
         // team left out is named by its own number.
         christmas->ChristmasActivityData().FakeTeam1People = 7;
         christmas->ChristmasActivityData().FakeTeam2People = 9;
       },
       [] {
         const auto& c = TesterToolsPlayTest::Service<Marovia::ChristmasActivityManager>()->ChristmasActivityData();
         const auto info = TesterToolsPlayTest::Service<Marovia::ModifierExecutor>()->ModifierInfo();
         return "teams " + std::to_string(c.FakeTeam1People) + "/" + std::to_string(c.FakeTeam2People) +
                (info->IsChristmasServerProduction ? " production" : " test");
       },
       [] { return std::string("teams 0/0 production"); }},
  };
  // Read before the loop because the last row switches the server: the label says test server here
  // and production server afterwards.
  EXPECT_EQ(TextOf(Tool("page2", "christmasServerBtn/label")), "测试服");
  std::vector<std::string> after;
  for (const TesterToolsRow& row : rows) {
    ShowPage(row.page);
    if (row.prepare) row.prepare();
    const std::string expected = row.expected();
    Tap(Tool(row.page == 1 ? "page1" : "page2", row.button));
    Run(kSettleSeconds);
    EXPECT_EQ(row.state(), expected) << row.button;
    // Keeps the state actually reached, not the expected one, so a button that failed is not
    // reported a second time as a loss at the restart. It also means that no later row may touch
    // an earlier row's record.
    after.push_back(row.state());
  }
  EXPECT_EQ(TextOf(Tool("page2", "christmasServerBtn/label")), "正式服") << "the server the contest now asks";
  ClosePanel();

  Restart(1.0);
  // The rows are checked together after one restart; their state functions now resolve the new
  // game's services.
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].state(), after[i]) << rows[i].button << " after a restart";
}

// The typed amounts count only as whole numbers; each option button flips its own flag of the
// stored record and its own indicator; three voyages are added to the count in memory.
TEST_F(TesterToolsPlayTest, TheTypedAmountsTheOptionTogglesAndTheVoyageCountChangeWhatTheyName) {
  StartAndOpen("restaurant-open");
  // This raw pointer and the input fields taken from it are used while the panel stays open; the
  // test never closes it.
  Marovia::ModifierPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  auto* christmas = Service<Marovia::ChristmasActivityManager>();
  ASSERT_NE(christmas, nullptr);
  struct Typed {
    engine::InputField* input;
    const char* button;
    const char* text;
    // Read before and after the tap and compared as a difference, so the amounts the save starts
    // with do not matter.
    std::function<int32_t()> read;
    int32_t added;
  };
  auto points = [christmas] { return christmas->ChristmasActivityData().Points; };
  auto keys = [this] { return Save().BuildingMergeData->MergeUnlockKey; };
  // The refused texts are chosen to catch a parser that stops at the first bad character: it would
  // add 3 for "3x" and 1 for "1.5", where 0 is expected. The two inputs each have an accepted row
  // as well, which shows that the button works at all.
  const Typed typed[] = {
      {panel->ChristmasInputField.Get(), "ChristmasScoreBtn", "30", points, 30},
      {panel->ChristmasInputField.Get(), "ChristmasScoreBtn", "3x", points, 0},
      {panel->ChristmasInputField.Get(), "ChristmasScoreBtn", "", points, 0},
      {panel->MergeKeyInputField.Get(), "MergeKeyBtn", "12", keys, 12},
      {panel->MergeKeyInputField.Get(), "MergeKeyBtn", "1.5", keys, 0},
  };
  for (const Typed& row : typed) {
    ASSERT_NE(row.input, nullptr) << row.button;
    row.input->SetText(row.text);
    const int32_t before = row.read();
    Tap(Tool("page1", row.button));
    Run(kSettleSeconds);
    EXPECT_EQ(row.read() - before, row.added) << row.button << " with \"" << row.text << "\"";
  }

  struct Option {
    const char* button;
    // The key in the stored JSON record, which is spelled differently from the button's name.
    const char* field;
  } const options[] = {{"noIncentiveBtn", "NoIncentiveAd"},     {"noInterstitial", "NoInterstitialAd"},
                       {"StorePayOptionBtn", "StorePay"},       {"lvUpAnimOptionBtn", "LvUpAndRewardAnimSpeedUp"},
                       {"mergeTestBtn", "MergeTest"}};
  // Reads the record back from the preferences, not from the game's memory, so a flag that was
  // flipped but not saved fails. A record that is no object, or lacks the field, counts as off.
  auto stored = [](const char* field) {
    const sys::Json record = sys::TryParseJson(engine::PlayerPrefs::GetString(Marovia::ModifierInfo::SaveKey));
    return record.is_object() && record.value(field, false);
  };
  for (const Option& option : options) {
    // The first tap must switch the option on and the second off again. This needs all five
    // options to start off, and it leaves them off, so the check on the other options holds for
    // the next one in turn.
    for (const bool on : {true, false}) {
      Tap(Tool("page1", option.button));
      Run(kSettleSeconds);
      EXPECT_EQ(stored(option.field), on) << option.button;
      EXPECT_EQ(Shown(Tool("page1", std::string(option.button) + "/indicator")), on) << option.button;
      for (const Option& other : options) {
        // Comparing addresses works because both loops take references into the same array.
        if (&other != &option) {
          EXPECT_FALSE(stored(other.field)) << other.button << " after " << option.button;
        }
      }
    }
  }

  // The bundle keeps remote content packs off: the background-download option is not offered.
  EXPECT_FALSE(Shown(Tool("page1", "assetPacketBgDownloadOption")));
  // A button of the same page that must be visible: it shows that the option above is hidden by
  // itself and not along with its page.
  EXPECT_TRUE(Shown(Tool("page1", "mergeTestBtn")));

  // A copy of the number, taken before the tap; a save with 5 voyages must show 8 afterwards.
  const int32_t sails = Save().SailingSaveData->CompleteSailCount;
  Tap(Tool("page1", "AddSail3Btn"));
  Run(kSettleSeconds);
  EXPECT_EQ(Save().SailingSaveData->CompleteSailCount, sails + 3);
}

// The top-level button's later steps as the player meets them: every port of the table opens, the
// first activity of each rotation group is announced and the HUD shows their buttons and the port building
// button.
TEST_F(TesterToolsPlayTest, TheTopLevelButtonOpensEveryPortTheFirstActivityAndThePortBuildingButton) {
  StartAndOpen("restaurant-open");
  auto* ports = Service<Marovia::PortCollectionManager>();
  auto* assets = Service<Marovia::AssetsManager>();
  ASSERT_TRUE(ports && assets);
  // Returns the port numbers instead of a count, so a failure lists the ports still closed. The
  // AllPort entry and null rows are left out, as neither is a port that could be opened.
  auto closed = [ports, assets] {
    std::vector<int32_t> out;
    for (const auto& [port, row] : assets->GetPortDic())
      if (port != Marovia::PortType::AllPort && row && !ports->IsPortUnLocked(port)) out.push_back(static_cast<int32_t>(port));
    return out;
  };
  // Without a closed port at the start, the check after the tap would pass even if the button did
  // nothing.
  ASSERT_FALSE(closed().empty()) << "a first-level ship has ports to open";
  ASSERT_FALSE(Shown("rightCon/PortBuildBtn"));
  Tap(Tool("page1", "maroviaMaxLvBtn"));
  Run(kSettleSeconds);
  EXPECT_EQ(closed(), std::vector<int32_t>{}) << "every port of the table";
  // The rotation's first opening announces the first activity of each group over the panel.
  for (const std::string entry : {"OpenGridEntryPanel", "LeaderboardEntryPanel"}) {
    ASSERT_TRUE(RunUntil([&] { return PanelOpen(entry); }, 5.0)) << "no " << entry;
    TapWhenShown(entry + "(Clone)/content/closeBtn");
    ASSERT_TRUE(RunUntil([&] { return !PanelOpen(entry); }, 5.0));
  }
  Run(kSettleSeconds);
  // The panel is closed before the HUD is looked at, and the pop-ups above it had to go first so
  // that its close button can be reached.
  ClosePanel();
  EXPECT_TRUE(Shown("rightCon/PortBuildBtn"));
  EXPECT_TRUE(Shown("activityEntry_GridBasedGame"));
  EXPECT_TRUE(Shown("activityEntry_Leaderboard"));
}

// The boarding button boards one visitor of each role, in the order of the roles, then closes.
TEST_F(TesterToolsPlayTest, TheBoardingButtonBoardsOneVisitorOfEachRoleInRoleOrder) {
  StartAndOpen("restaurant-open");
  // The passengers already aboard are remembered so that the loop below can pass over them; their
  // roles could repeat or break the order.
  const std::set<int32_t> before = PassengerIds();
  Tap(Tool("page1", "recruitAllVisitorsBtn"));
  // The panel closing is the signal that boarding is complete, so the passengers are not read
  // before it. The limit is long because the roles board one after another.
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("ModifierPanel"); }, 60.0)) << "the panel closes after the last role";
  std::vector<int32_t> roles;  // by visitor id, the order they were made in
  for (int32_t id : PassengerIds()) {
    if (before.count(id)) continue;
    const auto* visitor = Marovia::VisitorManager::I().AllVisitors.Find(id);
    ASSERT_TRUE(visitor && visitor->Get() && visitor->Get()->Info) << id;
    roles.push_back(static_cast<int32_t>(visitor->Get()->Info->RoleType));
  }
  // With no role or a single one, the order and duplicate checks below would pass without proving
  // anything.
  ASSERT_GT(roles.size(), 1u);
  EXPECT_TRUE(std::is_sorted(roles.begin(), roles.end())) << "boarded in the order of the roles";
  // adjacent_find sees only neighbours, so it relies on the sorted order checked just before: 1,
  // 2, 2 is caught here, while 2, 1, 2 already fails the sort check.
  EXPECT_EQ(std::adjacent_find(roles.begin(), roles.end()), roles.end()) << "one visitor of each role";
  EXPECT_EQ(std::count(roles.begin(), roles.end(), static_cast<int32_t>(mc::RoleType::None)), 0);
}

TEST_F(TesterToolsPlayTest, TheUnlockButtonsHireEveryEmployeeRaiseThemToTheTopAndOpenEveryCollectionPage) {
  StartAndOpen("restaurant-open");
  auto* assets = Service<Marovia::AssetsManager>();
  ASSERT_NE(assets, nullptr);
  struct Staff {
    int hired = 0, missing = 0, belowTop = 0;
  };
  // Sorts the configured employees of the buildings into those with a record and those without;
  // belowTop is a part of hired. A building with three employees, two of them hired and one of
  // those at the top, adds hired 2, missing 1, belowTop 1.
  auto staff = [assets] {
    Staff s;
    for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(true)) {
      const Marovia::EmployeeConfig* row = b ? assets->GetEmployeeConfig(b->bId) : nullptr;
      // Buildings without an employee row or without a staff record are not counted at all,
      // neither as hired nor as missing.
      if (!row || !b->BuildingEmployeeSaveData) continue;
      for (const Marovia::EmployeeInfo& e : row->Employees) {
        const auto data = b->BuildingEmployeeSaveData->GetEmployeeData(e.EId);
        if (!data) {
          ++s.missing;
          continue;
        }
        ++s.hired;
        if (!b->IsEmployeeMaxLv(*data)) ++s.belowTop;
      }
    }
    return s;
  };
  const Staff before = staff();
  ASSERT_GT(before.missing, 0) << "the save has staff to hire";
  Tap(Tool("page1", "employeeUnlockBtn"));
  Run(kSettleSeconds);
  const Staff hired = staff();
  EXPECT_EQ(hired.missing, 0);
  // Guards against staff vanishing from the count: with 5 hired and 7 missing before, exactly 12
  // must be hired now. A zero in missing alone would not show that.
  EXPECT_EQ(hired.hired, before.hired + before.missing);
  // Someone must still be below the top, or the next button would have nothing to prove.
  ASSERT_GT(hired.belowTop, 0);
  // The restaurant's staff is full now (its second waiter hired): its automation pop-up covers the panel.
  if (RunUntil([this] { return PanelOpen("EmployeeAutomationPanel"); }, 3.0)) {
    // The pop-up not coming within three seconds is no failure, but once it is there it must be
    // closed before employeeMaxLvBtn can be tapped.
    TapWhenShown("EmployeeAutomationPanel(Clone)/content/CloseBtn");
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("EmployeeAutomationPanel"); }, 5.0));
    Run(kSettleSeconds);
  }
  Tap(Tool("page1", "employeeMaxLvBtn"));
  Run(kSettleSeconds);
  EXPECT_EQ(staff().belowTop, 0) << "every employee at its top level";

  auto* roles = Service<Marovia::RoleCollectionManager>();
  ASSERT_NE(roles, nullptr);
  auto locked = [roles] {
    int n = 0;
    // Adds 1 for a detail that exists and is locked, 0 otherwise, so null entries are ignored.
    for (const auto& d : roles->RoleCollectionDetails()) n += d && !d->IsUnlocked;
    return n;
  };
  ASSERT_GT(locked(), 0);
  auto* events = Service<Marovia::EventCollectionManager>();
  auto* goods = Service<Marovia::FindGoodsCollectionManager>();
  ASSERT_TRUE(events && goods);
  // The list sizes are the targets: the unlocked numbers must lie below them before the tap and
  // equal them after it.
  const size_t eventPages = events->EventCollectDetailList().size(), goodsPages = goods->FindGoodsCollectDetailList().size();
  ASSERT_LT(events->UnlockNum(), static_cast<int32_t>(eventPages));
  ASSERT_LT(goods->UnlockNum(), static_cast<int32_t>(goodsPages));
  Tap(Tool("page1", "illustratedUnlockBtn"));
  Run(kSettleSeconds);
  EXPECT_EQ(locked(), 0) << "every role of the book is open";
  EXPECT_EQ(events->UnlockNum(), static_cast<int32_t>(eventPages)) << "every voyage event of the book";
  EXPECT_EQ(goods->UnlockNum(), static_cast<int32_t>(goodsPages)) << "every find-goods page of the book";

  // The floor-1 button places every floor-1 building of the table that is not on the ship yet.
  auto floorOneMissing = [assets, this] {
    // A building counts as missing when it is on floor 1, has no saved data and its content is
    // present. Those without their content are left out, so the wait for zero does not depend on
    // them.
    int n = 0;
    for (const auto& [id, row] : assets->BuiltIn().BuildingInfoDic)
      if (row && row->Floor == 1 && !Save().LoadBuildingData(id) &&
          assets->ContentPresent(assets->QueryAssetDeliveryTypeByBId(id)))
        ++n;
    return n;
  };
  ASSERT_GT(floorOneMissing(), 0);
  Tap(Tool("page1", "floor1BuildingsBtn"));
  // The count is polled for up to ten seconds instead of being read once, so placing may take
  // several frames.
  EXPECT_TRUE(RunUntil([&] { return floorOneMissing() == 0; }, 10.0)) << floorOneMissing() << " still missing";
}

// The stored activity is the dropdown's: the bottle sort ends (its HUD button goes and the next of
// its group comes in preview), the coming jigsaw skips its preview and opens, and the jigsaw button
// hands it fragments 1 to 20. Shortening the time changes nothing.
TEST_F(TesterToolsPlayTest, TheActivityButtonsActOnTheActivityTheDropdownNames) {
  // StartAndOpen() does not fit here: this save meets the player with pop-ups at launch, and they
  // are closed before the panel's button is tapped.
  UseAssetsOverlay("runner/tester-tools");
  Start("two-activities");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("JigsawPuzzleEntryPanel"); }, 15.0)) << "no jigsaw entry pop-up at launch";
  TapWhenShown("JigsawPuzzleEntryPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("JigsawPuzzleEntryPanel"); }, 5.0));
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  ASSERT_TRUE(Shown("activityEntry_PuzzleMatch"));
  ASSERT_TRUE(Activity(mc::ActivityId::PuzzleMatch) && Activity(mc::ActivityId::JigsawPuzzle));
  ASSERT_EQ(Activity(mc::ActivityId::JigsawPuzzle)->Status, mc::ActivityDetailStatus::Preview);
  OpenPanel();
  ShowPage(2);

  // This title stands for PuzzleMatch and the other one used below for JigsawPuzzle; the label
  // must match the text exactly.
  ChooseActivity("猜排序");
  const auto bottle = Activity(mc::ActivityId::PuzzleMatch);
  // Status and duration are copied before the tap, while bottle still points at the record, so the
  // later comparisons set old values against the current ones.
  const auto status = bottle->Status;
  const int32_t duration = bottle->ActivityDur;
  Tap(Tool("page2", "activityShortenTheTimeBtn"));
  Run(kSettleSeconds);
  EXPECT_EQ(bottle->Status, status);
  EXPECT_EQ(bottle->ActivityDur, duration);
  // Skipping the preview of an open activity does nothing either.
  Tap(Tool("page2", "skipActivityPreviewBtn"));
  Run(kSettleSeconds);
  EXPECT_EQ(bottle->Status, status);

  ChooseActivity("拼图");
  Tap(Tool("page2", "jigsawPuzzleAllCollectBtn"));
  Run(kSettleSeconds);
  // The same button is tapped again once the jigsaw is open and then fills the list, so the
  // difference lies in the activity's status and not in the button.
  EXPECT_TRUE(Save().JigsawPuzzleSaveData->FragmentCollectIds.empty()) << "no fragments before the jigsaw opens";
  Tap(Tool("page2", "skipActivityPreviewBtn"));
  Run(kSettleSeconds);
  ASSERT_EQ(Activity(mc::ActivityId::JigsawPuzzle)->Status, mc::ActivityDetailStatus::Open) << "the preview is skipped";
  // The opened jigsaw announces itself over the panel.
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("JigsawPuzzleEntryPanel"); }, 5.0)) << "no entry pop-up for the opened jigsaw";
  TapWhenShown("JigsawPuzzleEntryPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("JigsawPuzzleEntryPanel"); }, 5.0));
  Run(kSettleSeconds);
  const std::string collect = Tap(Tool("page2", "jigsawPuzzleAllCollectBtn"));
  Run(kSettleSeconds);
  // A copy, so that sorting does not reorder the list in the save.
  std::vector<int32_t> fragments = Save().JigsawPuzzleSaveData->FragmentCollectIds;
  std::sort(fragments.begin(), fragments.end());
  std::vector<int32_t> all;
  for (int32_t id = 1; id <= 20; ++id) all.push_back(id);
  // Comparing whole lists catches a missing fragment as well as one given twice, which would make
  // 21 entries.
  EXPECT_EQ(fragments, all) << collect;

  // With its bottles used up the bottle sort ends for good and the next of its group is announced.
  ChooseActivity("猜排序");
  Save().PuzzleMatchData->BottleNum = 0;
  Tap(Tool("page2", "endActivityBtn"));
  Run(kSettleSeconds);
  // Asked from the carousel anew: the bottle pointer taken earlier shares ownership and would stay
  // non-null after the activity is gone.
  EXPECT_EQ(Activity(mc::ActivityId::PuzzleMatch), nullptr) << "the bottle sort is over";
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("PuzzleMatchEndPanel"); }, 5.0)) << "the bottle sort's end is announced";
  TapWhenShown("PuzzleMatchEndPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("PuzzleMatchEndPanel"); }, 5.0));
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("OpenGridEntryPanel"); }, 5.0)) << "the next of its group comes in preview";
  TapWhenShown("OpenGridEntryPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("OpenGridEntryPanel"); }, 5.0));
  ASSERT_NE(Activity(mc::ActivityId::GridBasedGame), nullptr);
  // The announcement alone does not tell preview from open, so the status is checked too.
  EXPECT_EQ(Activity(mc::ActivityId::GridBasedGame)->Status, mc::ActivityDetailStatus::Preview);
  Run(kSettleSeconds);
  ClosePanel();
  EXPECT_TRUE(RunUntil([&] { return !Shown("activityEntry_PuzzleMatch"); }, 5.0)) << "the ended activity's button goes";
  EXPECT_TRUE(Shown("activityEntry_JigsawPuzzle"));
  EXPECT_TRUE(Shown("activityEntry_GridBasedGame"));
}

TEST_F(TesterToolsPlayTest, ClearingTheDataLeavesAnEmptyDataFolderWhenTheGameQuits) {
  StartAndOpen("restaurant-open");
  ShowPage(2);
  namespace fs = std::filesystem;
  const fs::path saves = fs::path(DataDir()) / "SaveData";
  // A folder that was empty from the start would make the check at the quit meaningless.
  ASSERT_FALSE(fs::is_empty(saves));
  // Both results are declared before the spy because its callback writes to them by reference, so
  // they must outlive it.
  std::vector<std::string> leftAtQuit;
  std::string prefsAtQuit;
  // The folder and the preferences are read inside the callback, at the moment the quit is asked
  // for, so anything written afterwards cannot change the result.
  testdoubles::QuitRequestSpy quit([&] {
    // The tool may take the folder itself: then nothing is left in it either.
    if (fs::exists(saves))
      for (const auto& entry : fs::directory_iterator(saves)) leftAtQuit.push_back(entry.path().filename().string());
    prefsAtQuit = engine::FileSystem::ReadAllText((fs::path(DataDir()) / "prefs.json").string()).value_or("");
  });
  Tap(Tool("page2", "clearDataBtn"));
  // No frame is run after the tap, so the request has to come while the tap itself is handled.
  EXPECT_EQ(quit.requests, 1) << "the game asks to quit";
  EXPECT_TRUE(engine::Engine::IsQuitting());
  EXPECT_EQ(leftAtQuit, std::vector<std::string>{}) << "every saved record is gone at the quit";
  const sys::Json prefs = sys::TryParseJson(prefsAtQuit);
  // Each kind may be absent or empty. The contains() test must come first, since indexing a const
  // JSON object with a missing key is not allowed.
  for (const char* kind : {"ints", "floats", "strings"})
    EXPECT_TRUE(!prefs.contains(kind) || prefs[kind].empty()) << kind << ": " << prefsAtQuit;
}

TEST_F(TesterToolsPlayTest, TheAdDebugButtonOpensTheAdvertDebugger) {
  StartAndOpen("restaurant-open");
  ShowPage(2);
  auto sdk = platform::StagioSdkSim::Get().Instance();
  ASSERT_NE(sdk, nullptr);
  // The difference is checked, so calls made before the tap do not count, while a second call from
  // the same tap would fail.
  const int before = sdk->CallCount("showAdDebugger");
  Tap(Tool("page2", "adDebugBtn"));
  Run(kSettleSeconds);
  EXPECT_EQ(sdk->CallCount("showAdDebugger"), before + 1);
}

// Repository files by path for the snapshot upload; every write answers 201.
class TesterToolsRepo {
 public:
  // The part of the request path cut off to get a file's key: a request for this prefix plus
  // "Saved/a.json" is kept under "Saved/a.json".
  static constexpr const char* Prefix = "/api/v5/repos/team/saves/contents/";
  void Handle(const httplib::Request& req, httplib::Response& res) {
    // Requests are handled away from the test's own thread, so the map is locked here and in
    // Text().
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string path = req.path.substr(std::string(Prefix).size());
    if (req.method == "GET") {
      auto it = files_.find(path);
      // The repository starts empty, so reading a file before its first upload answers 404, and
      // the game must cope with that.
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(sys::Json({{"content", it->second}, {"sha", "sha-" + path}}).dump(), "application/json");
      return;
    }
    // Whatever is not a GET is taken as a write that replaces the whole file.
    const sys::Json body = sys::TryParseJson(req.body);
    files_[path] = body.is_object() ? body.value("content", "") : "";
    res.status = 201;
  }
  std::string Text(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = files_.find(path);
    // Decoding happens here and nowhere else in the class. An unwritten path gives an empty text,
    // which the test then rejects because it is not a JSON object.
    return it == files_.end() ? std::string() : Marovia::Utils::Base64ToString(it->second);
  }

 private:
  std::map<std::string, std::string> files_;
  std::mutex mutex_;
};

TEST_F(TesterToolsPlayTest, ANamedSnapshotUploadsUnderTheOverlayAndToastsTheResult) {
  TesterToolsRepo repo;  // outlives the server that calls it
  cloudtest::CloudHttpsServer server(TempDir());
  // The handler is in place before the game starts, so even its earliest request to the repository
  // finds it.
  server.SetHandler([&repo](const httplib::Request& req, httplib::Response& res) { repo.Handle(req, res); });
  server.UseForRepository();
  StartAndOpen("restaurant-open");
  ShowPage(2);
  Marovia::ModifierPanel* panel = Panel();
  ASSERT_TRUE(panel && panel->modifierSavedGameCtrl && panel->modifierSavedGameCtrl->fileRenameInput);
  // The typed name comes back in three places below: the label on the panel, a key in
  // FileNames.json and the file name under Saved/.
  panel->modifierSavedGameCtrl->fileRenameInput->SetText("qa-before-voyage");
  Tap(Tool("page2", "modifierSavedGameCtrl/summitFileBtn"));
  // Checked straight after the tap with no frame in between, because the overlay closes again when
  // the upload is done.
  EXPECT_TRUE(PanelOpen("NetworkLoadingPanel")) << "the overlay covers the upload";
  // The transfers run on their own threads: each frame waits for them, as a phone would be slower.
  const bool toasted = RunUntil(
      [this] {
        engine::WebRequest::WaitForTransfers();
        return PanelOpen("ToastPanel");
      },
      20.0);
  // The requests the server saw are gathered before the assertion, so a missing toast is reported
  // with how far the upload got.
  std::string seen;
  for (const auto& r : server.Seen()) seen += r.method + " " + r.path + "; ";
  ASSERT_TRUE(toasted) << "no result toast; " << seen;
  // The wait above ends at any toast, so the text has to be checked to tell success from failure.
  EXPECT_EQ(TextOf("ToastPanel(Clone)/content/text"), "成功");
  EXPECT_FALSE(PanelOpen("NetworkLoadingPanel"));
  EXPECT_EQ(TextOf(Tool("page2", "modifierSavedGameCtrl/curSavedFileText")), "当前存档名字: qa-before-voyage");
  // An upload writes two files, the index of names and the save itself; both are read back, since
  // either could be missing while the other arrived.
  const sys::Json index = sys::TryParseJson(repo.Text("FileNames.json"));
  ASSERT_TRUE(index.is_object()) << repo.Text("FileNames.json");
  EXPECT_TRUE(index.contains("qa-before-voyage"));
  EXPECT_TRUE(sys::TryParseJson(repo.Text("Saved/qa-before-voyage.json")).is_object()) << "the whole-save map";
}

}  // namespace
}  // namespace play
