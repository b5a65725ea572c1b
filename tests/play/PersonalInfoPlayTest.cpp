// The profile pop-up from the HUD's level view: statistics, the name kept to 12 units with its
// tip, the name stored on close, and the avatar selector's order, locked toast and replace.
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/ui/InputField.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "online/settings/PersonalAvatarSelectView.h"
#include "online/settings/PersonalInfoExecutor.h"
#include "online/settings/PersonalInfoPanel.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

// Path prefixes ending in a slash. They are plain character pointers, so one side has to become a
// std::string before a name can be added with +.
constexpr const char* kInfo = "PersonalInfoPanel(Clone)/content/";
constexpr const char* kGrid = "avatarSelectView/Content/scroll/grid/";

class PersonalInfoPlayTest : public PlayTest {
 protected:
  // The statistics are written after Start, which loads the save, and before the tap, so the panel
  // finds them when it opens.
  void OpenInfo() {
    Start("restaurant-open");
    auto& stats = *Save().StatisticalSaveData;
    stats.OilCost = 123456789;
    stats.SailCount = 7;
    // The fraction tells cutting from rounding: 95.9 has to show as 95, where rounding would give
    // 96.
    stats.SailSpeedUpTime = 95.9;
    // The whole answer is compared, so the tap must have landed on the level view itself and
    // opened this panel.
    ASSERT_EQ(TapWhenShown("expView"), "tap expView -> expView; opened PersonalInfoPanel");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("PersonalInfoPanel"); }, 3.0));
    Run(kSettleSeconds);
  }
  // Gives null when the game scope, the executor or the panel is missing. The callers use the
  // result unchecked, so call it only while the pop-up is open.
  static Marovia::PersonalInfoPanel* Panel() {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* executor = game ? game->Get<Marovia::PersonalInfoExecutor>(false) : nullptr;
    return executor ? dynamic_cast<Marovia::PersonalInfoPanel*>(executor->GetPanel()) : nullptr;
  }
  // A reference to the live record, not a copy, so a read after closing sees what the close
  // stored. It needs a running game.
  static Marovia::UserData& User() {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    return *game->Get<Marovia::UserManager>(false)->UserData;
  }
  // The player types on the keyboard the name field brings up.
  void Type(const std::string& text) {
    Tap(std::string(kInfo) + "nameInput");
    // TypeText adds to the text in the field, while SetText replaces it. A test therefore sets the
    // starting name first.
    Panel()->nameInput->TypeText(text);
    Run(0.1);
  }
  // The text in the field, which reaches the user record only when the pop-up closes.
  std::string Name() const { return Panel()->nameInput->text(); }
};

TEST_F(PersonalInfoPlayTest, TheProfileShowsTheLevelAndTheStatistics) {
  OpenInfo();
  const std::string stats = std::string(kInfo) + "stats/";
  EXPECT_EQ(TextOf(stats + "levelRow/levelText"), std::to_string(Save().PropertySaveData->Lv));
  EXPECT_EQ(TextOf(stats + "oilCostRow/oilCostText"), Marovia::BigNum("123456789").ToString());
  // The expected text above comes from BigNum itself, so this line makes sure that it really
  // shortens the number.
  EXPECT_NE(TextOf(stats + "oilCostRow/oilCostText"), "123456789") << "a big number";
  EXPECT_EQ(TextOf(stats + "sailCountRow/sailCountText"), "7");
  EXPECT_EQ(TextOf(stats + "speedUpRow/speedUpText"), "95");
}

TEST_F(PersonalInfoPlayTest, TheNameKeepsToTwelveUnitsWithOneTipAndIsStoredOnClose) {
  OpenInfo();
  Panel()->nameInput->SetText("");
  // 7 letters, a space and 4 letters make exactly 12, the longest name that fits without a tip.
  Type("Captain Nemo");  // 12 units
  EXPECT_EQ(Name(), "Captain Nemo");
  EXPECT_EQ(Panel()->TipsPlayed(), 0);
  Type("X");
  EXPECT_EQ(Name(), "Captain Nemo");
  EXPECT_TRUE(Shown(std::string(kInfo) + "lengthTip"));
  Type("YZ");
  EXPECT_EQ(Name(), "Captain Nemo");
  // X started the tip, and YZ arrives while it is still showing, so the count stays at 1.
  EXPECT_EQ(Panel()->TipsPlayed(), 1) << "the running tip is not restarted";
  Run(2.0);
  EXPECT_FALSE(Shown(std::string(kInfo) + "lengthTip"));

  // A character of two units that would pass the limit goes whole.
  Panel()->nameInput->SetText("Captain Nem");
  // The field holds 11 units and the ship needs two: 11 + 2 = 13, one over the limit. Cutting at
  // 12 would leave half a character, so none of it is kept.
  Type("\xF0\x9F\x9A\xA2");  // a ship, outside the basic plane
  EXPECT_EQ(Name(), "Captain Nem");

  Back();
  Run(0.5);
  EXPECT_FALSE(PanelOpen("PersonalInfoPanel"));
  // The back key stores the name just as the close button does in the next test.
  EXPECT_EQ(User().Name.value_or(""), "Captain Nem");
}

TEST_F(PersonalInfoPlayTest, ClosingUntouchedStoresTheNameAndReportsTheRename) {
  OpenInfo();
  const std::string name = Name();
  ASSERT_FALSE(name.empty());
  Tap(std::string(kInfo) + "closeBtn");
  Run(0.5);
  EXPECT_FALSE(PanelOpen("PersonalInfoPanel"));
  EXPECT_EQ(User().Name.value_or(""), name);
  const auto& props = platform::StagioSdkSim::Get().Data().userProperties;
  std::string renamed;
  for (const auto& [key, value] : props)
    if (key.find("renamed") != std::string::npos) renamed = value;
  EXPECT_EQ(renamed, "True");
}

TEST_F(PersonalInfoPlayTest, TheAvatarGridListsLockedThenQualityTwoThenOneAndReplacesTheAvatar) {
  OpenInfo();
  Tap(std::string(kInfo) + "avatarBtn");
  Run(kSettleSeconds);
  ASSERT_TRUE(Shown("avatarSelectView"));
  Marovia::PersonalAvatarSelectView* view = Panel()->avatarSelectView.Get();
  std::vector<std::string> order;
  for (const auto* row : view->Order()) order.push_back(sys::EnumToString(row->Id));
  // 4 and 5 are locked, 2 is of quality two, and 1 and 3 are of quality one. Within a group the
  // ids rise.
  EXPECT_EQ(order, (std::vector<std::string>{"Personal_000004", "Personal_000005", "Personal_000002", "Personal_000001",
                                             "Personal_000003"}));
  const std::string current = User().PersonalID.value_or(Marovia::UserManager::DefaultPersonalID);
  // Fatal, because the ticks and selections checked below all start from this avatar.
  ASSERT_EQ(current, "Personal_000001");
  EXPECT_TRUE(Shown(std::string(kGrid) + current + "/tick"));
  EXPECT_TRUE(Shown(std::string(kGrid) + current + "/select"));
  EXPECT_TRUE(Shown(std::string(kGrid) + "Personal_000004/lock"));
  // The button says OK while the selection is the current avatar and turns to Replace once another
  // is chosen.
  EXPECT_EQ(TextOf("avatarSelectView/Content/confirmBtn/text"), "确定");

  Tap(std::string(kGrid) + "Personal_000004");
  Run(0.3);
  EXPECT_EQ(TextOf("ToastPanel(Clone)/content/text"), "参与活动解锁该头像");
  EXPECT_EQ(view->SelectHeadType(), MaroviaCommon::PlayerHeadType::Personal_000001) << "a locked avatar is not chosen";

  Tap(std::string(kGrid) + "Personal_000002");
  Run(0.3);
  EXPECT_EQ(TextOf("avatarSelectView/Content/confirmBtn/text"), "更换");
  EXPECT_TRUE(Shown(std::string(kGrid) + "Personal_000002/select"));
  EXPECT_FALSE(Shown(std::string(kGrid) + current + "/select"));
  Tap("avatarSelectView/Content/confirmBtn");
  Run(0.3);
  EXPECT_FALSE(Shown("avatarSelectView"));
  // The avatar is stored at the confirmation, with the profile pop-up still open, unlike the name.
  EXPECT_EQ(User().PersonalID.value_or(""), "Personal_000002");

  // Reopened: the grid keeps its items, the new avatar is current and the button green.
  Tap(std::string(kInfo) + "avatarBtn");
  Run(kSettleSeconds);
  EXPECT_TRUE(Shown(std::string(kGrid) + "Personal_000002/tick"));
  EXPECT_FALSE(Shown(std::string(kGrid) + "Personal_000001/tick"));
  EXPECT_EQ(TextOf("avatarSelectView/Content/confirmBtn/text"), "确定");
  // Confirming the current avatar only closes the selector and leaves the record as it was.
  Tap("avatarSelectView/Content/confirmBtn");
  Run(0.3);
  EXPECT_FALSE(Shown("avatarSelectView"));
  EXPECT_EQ(User().PersonalID.value_or(""), "Personal_000002");
}

}  // namespace
}  // namespace play
