// The destination list names its ports in the player's language (the game plays in Chinese here).
#include "play/PlayWorld.h"

namespace play {
namespace {

TEST_F(PlayTest, TheDestinationListNamesItsPorts) {
  Start("voyage-ready");
  TapWhenShown("sailBtn");
  ASSERT_TRUE(RunUntil([this] { return Shown("portItem_Barcelona/PortName"); }, 5.0)) << "no destination list";
  EXPECT_EQ(TextOf("portItem_Barcelona/PortName"), "巴塞罗那");
  EXPECT_EQ(TextOf("portItem_Boston/PortName"), "波士顿");
}

}  // namespace
}  // namespace play
