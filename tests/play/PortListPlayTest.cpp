// The destination list names its ports in the player's language.
#include "play/PlayWorld.h"

namespace play {
namespace {

TEST_F(PlayTest, TheDestinationListNamesItsPorts) {
  Start("voyage-ready");
  TapWhenShown("sailBtn");
  ASSERT_TRUE(RunUntil([this] { return Shown("portItem_Barcelona/PortName"); }, 5.0)) << "no destination list";
  EXPECT_EQ(TextOf("portItem_Barcelona/PortName"), "Barcelona");
  EXPECT_EQ(TextOf("portItem_Boston/PortName"), "Boston");
}

}  // namespace
}  // namespace play
