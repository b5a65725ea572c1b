// The rating pop-up as a player meets it from the settings: stars count once the finger sweeps,
// a confirmed rating is reported and leads to the feedback form or the store's review, and a
// cancel reports no stars.
#include <ostream>
#include <string>
#include <vector>

#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "engine/ui/Button.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "online/settings/RatePanel.h"
#include "online/settings/RatePanelExecutor.h"
#include "online/settings/SettingPanel.h"
#include "online/settings/SettingPanelExecutor.h"
#include "platform/sim/ReviewSim.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"
#include "runtime/json/JsonConvert.h"

namespace play {
namespace {

// Helpers shared by the rating tests. They look up the game scope, the panel and the user data
// afresh on each call instead of keeping pointers between steps.
class RatingPlayTest : public PlayTest {
 protected:
  static Marovia::MaroviaLifetimeScope* Game() {
    return Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  }
  // Gives null while the scope, its executor or a panel of this type is absent, so a test must
  // check the result before using it.
  static Marovia::RatePanel* Panel() {
    auto* executor = Game() ? Game()->Get<Marovia::RatePanelExecutor>(false) : nullptr;
    return executor ? dynamic_cast<Marovia::RatePanel*>(executor->GetPanel()) : nullptr;
  }
  // The settings' rate row is not shown in this layout; its button still opens the pop-up.
  void OpenRating(bool settle = true) {
    Start("restaurant-open");
    TapWhenShown("settingBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("SettingPanel"); }, 5.0));
    Run(kSettleSeconds);
    auto* settings = dynamic_cast<Marovia::SettingPanel*>(Game()->Get<Marovia::SettingPanelExecutor>(false)->GetPanel());
    ASSERT_NE(settings, nullptr);
    // Both logs are emptied once the settings are up and before the rate button fires, so whatever
    // Ratings() and FeedbackShown() find later was recorded after that point.
    platform::StagioSdkSim::Get().Data().events.clear();
    platform::StagioSdkSim::Get().Data().pagesShown.clear();
    settings->rateBtn->onClick().Invoke();
    // One frame must be enough for the pop-up to count as open. With settle false the helper stops
    // here, leaving the caller inside the opening animation.
    Run(frameStep());
    ASSERT_TRUE(PanelOpen("RatePanel"));
    if (settle) Run(kSettleSeconds);
  }
  float frameStep() const { return Frame(); }
  // Stars are numbered from 1, and a star's lit image is reached by adding "/lit" to this path.
  static std::string Star(int n) { return "RatePanel(Clone)/content/stars/star" + std::to_string(n); }
  // The ratings reported, as (target, stars).
  static std::vector<std::pair<std::string, int>> Ratings() {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& e : platform::StagioSdkSim::Get().Data().events) {
      if (e.key != "counting" || e.json.empty()) continue;
      const sys::Json p = sys::Json::parse(e.json);
      // A report that lacks its star count reads as -1, so it can't pass for the 0 that a cancel
      // is expected to carry.
      if (p.value("target_key", "") == "evaluate") out.emplace_back(p.value("target_id", ""), p.value("levels", -1));
    }
    return out;
  }
  // Missing user data reads as not rated.
  bool Rated() const {
    auto* users = Game()->Get<Marovia::UserManager>(false);
    return users && users->UserData && users->UserData->CompleteRate;
  }
  static bool FeedbackShown() {
    for (const auto& page : platform::StagioSdkSim::Get().Data().pagesShown)
      if (page == "showFeedback") return true;
    return false;
  }
};

TEST_F(RatingPlayTest, StarsCountOnlyOnceTheFingerSweepsAndConfirmNeedsOne) {
  OpenRating(false);
  Tap(Star(4));
  // A fatal assert inside OpenRating returns from that helper only, so this check guards the
  // dereferences below.
  ASSERT_NE(Panel(), nullptr);
  // -1 means no star is chosen: the early tap on star 4 left no trace.
  EXPECT_EQ(Panel()->CurStarIndex(), -1) << "the pop-up is still scaling in";
  Run(kSettleSeconds);
  EXPECT_TRUE(Panel()->CanClickStarBtn());
  Tap("RatePanel(Clone)/content/okBtn");
  Run(0.5);
  EXPECT_TRUE(PanelOpen("RatePanel")) << "no star chosen: the confirm does nothing";
  EXPECT_TRUE(Ratings().empty());
  bool opened = false;
  // The quotes are part of the search, so a longer word that merely contains rate doesn't match.
  for (const auto& e : platform::StagioSdkSim::Get().Data().events)
    opened |= e.key == "popup_window" && e.json.find("\"rate\"") != std::string::npos;
  EXPECT_TRUE(opened) << "the pop-up's opening is reported";
}

struct RatingRow {
  std::vector<int> taps;  // stars tapped in order
  int reported;
  bool feedback;  // else the store's review
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter;
// without it the struct would print as raw bytes.
void PrintTo(const RatingRow& row, std::ostream* os) { *os << row.reported << " stars"; }

class RatingByStarsPlayTest : public RatingPlayTest, public ::testing::WithParamInterface<RatingRow> {};

TEST_P(RatingByStarsPlayTest, AConfirmedRatingIsReportedAndLeadsOnByItsStars) {
  const RatingRow& row = GetParam();
  OpenRating();
  // The count is compared with this starting value, so requests made earlier don't matter.
  const int reviews = platform::ReviewSim::RequestCount();
  for (int star : row.taps) {
    Tap(Star(star));
    Run(0.3);
  }
  EXPECT_TRUE(Shown(Star(row.taps.back()) + "/lit"));
  // The star after the last tapped one must be dark: after taps 5 then 2, star 3 has gone out
  // again. A row ending on 5 has no next star to look up.
  if (row.taps.back() < 5) {
    EXPECT_FALSE(Shown(Star(row.taps.back() + 1) + "/lit"));
  }
  EXPECT_FALSE(Shown("RatePanel(Clone)/content/stars/finger")) << "a chosen star stops the finger";
  Tap("RatePanel(Clone)/content/okBtn");
  Run(1.0);
  EXPECT_FALSE(PanelOpen("RatePanel"));
  // Comparing the whole list also proves that closing after a confirm adds no cancel report and
  // that earlier taps aren't reported.
  EXPECT_EQ(Ratings(), (std::vector<std::pair<std::string, int>>{{"evaluate", row.reported}}));
  EXPECT_TRUE(Rated());
  EXPECT_EQ(FeedbackShown(), row.feedback);
  EXPECT_EQ(platform::ReviewSim::RequestCount() > reviews, !row.feedback);
}

// Rows 3 and 4 pin the border between the feedback form and the store's review. Row {5, 2} shows
// that the last tap decides: 2 is reported and feedback opens, despite the 5 before it.
INSTANTIATE_TEST_SUITE_P(Stars, RatingByStarsPlayTest,
                         ::testing::Values(RatingRow{{3}, 3, true}, RatingRow{{4}, 4, false}, RatingRow{{5, 2}, 2, true}));

class RatingCancelPlayTest : public RatingPlayTest, public ::testing::WithParamInterface<bool> {};

// Closed by the close button (true) or the back key (false).
TEST_P(RatingCancelPlayTest, ClosingWithoutAStarReportsACancelWithNoStars) {
  OpenRating();
  if (GetParam()) Tap("RatePanel(Clone)/content/closeBtn");
  else Back();
  Run(1.0);
  EXPECT_FALSE(PanelOpen("RatePanel"));
  EXPECT_EQ(Ratings(), (std::vector<std::pair<std::string, int>>{{"cancel", 0}}));
  EXPECT_FALSE(Rated());
  EXPECT_FALSE(FeedbackShown());
}

// Bool() supplies false and true, so the same expectations run once for the back key and once for
// the close button.
INSTANTIATE_TEST_SUITE_P(Closers, RatingCancelPlayTest, ::testing::Bool());

}  // namespace
}  // namespace play
