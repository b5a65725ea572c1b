// The compensation pop-up as a player meets it: a profile saved with diamonds owed shows it over
// the start, the back key does not close it, its confirm pays them; a profile owing none is only
// marked compensated at the start and shows nothing. The key goes on to the quit question.
#include <fstream>
#include <sstream>

#include "data/save/MaroviaSaveModel.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

class CompensationPlay : public PlayTest {
 protected:
  std::string Profile() const {
    std::ifstream in(DataDir() + "/SaveData/UserDataPath.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool ProfileHas(const std::string& text) const { return Profile().find(text) != std::string::npos; }
  void WriteProfile(const std::string& text) const { std::ofstream(DataDir() + "/SaveData/UserDataPath.json") << text; }
  static void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << text;
    text.replace(at, from.size(), to);
  }
};

TEST_F(CompensationPlay, OwedDiamondsArePaidByTheConfirmAloneAndAProfileOwingNoneIsOnlyMarked) {
  Start("compensation");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("RegainDiamondPanel"); }, 10.0)) << "no compensation pop-up";
  // The profile reaches the disk through the storage's writer thread: waited for, not assumed.
  EXPECT_TRUE(RunUntil([this] { return ProfileHas("\"CompensationRewardMark\":true"); }, 3.0)) << "showing marks the profile";
  EXPECT_EQ(TextOf("RegainDiamondPanel(Clone)/content/diamondView/diamondText"), "+300");
  Back();
  Run(1.0);
  // The pop-up declines the key and stays on screen; the key ends there, no quit question over it.
  EXPECT_TRUE(Shown("RegainDiamondPanel(Clone)/content/confirmBtn")) << "the back key closed the pop-up";
  EXPECT_FALSE(PanelOpen("GameQuitPanel")) << "the quit question opened over the pop-up";
  const int32_t diamonds = Save().GetDiamond();
  const std::string tap = TapWhenShown("RegainDiamondPanel(Clone)/content/confirmBtn");
  ASSERT_TRUE(RunUntil([this] { return !Shown("RegainDiamondPanel(Clone)/content/confirmBtn"); }, 3.0))
      << "the confirm leaves it open: " << tap;
  EXPECT_EQ(Save().GetDiamond(), diamonds + 300);
  EXPECT_TRUE(RunUntil([this] { return ProfileHas("\"GiveDiamond\":0"); }, 3.0)) << Profile();

  // Nothing owed and not yet marked: the next start marks it and shows nothing.
  std::string profile = Profile();
  Replace(profile, "\"CompensationRewardMark\":true", "\"CompensationRewardMark\":false");
  WriteProfile(profile);
  Restart();
  Run(8.0);
  EXPECT_FALSE(PanelOpen("RegainDiamondPanel"));
  EXPECT_TRUE(RunUntil([this] { return ProfileHas("\"CompensationRewardMark\":true"); }, 3.0)) << Profile();
  EXPECT_EQ(Save().GetDiamond(), diamonds + 300) << "paid once";
}

}  // namespace
}  // namespace play
