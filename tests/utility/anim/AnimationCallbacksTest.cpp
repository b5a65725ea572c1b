/*
 * Checks that callbacks bound to moments of an animation clip run at the right time, are refused
 * for bad positions or receivers, and can be unbound; a last test checks that a tilemap lists
 * tiles by exact type. The fixture gives one object an animator and a one-second clip. A test
 * binds callbacks, plays the clip and moves it on with Advance, which is what makes them run. The
 * clip holds the events and a receiver component on the object holds the callbacks, so the two can
 * disagree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "support/WorldTest.h"
#include "utility/anim/AnimationClipExtensions.h"
#include "utility/anim/AnimatorExtensions.h"
#include "utility/tiles/TilePro.h"
#include "utility/tiles/TilemapExtension.h"

namespace {

using Utility::AnimationClipExtensions;
using Utility::AnimatorExtensions;
using Utility::MakeTimelineCallback;

class AnimationCallbacksTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    go = engine::GameObject::Create("dancer");
    animator = go->AddComponent<engine::Animator>();
    clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Jump";
    clip->length = 1.0f;
    // The extension calls look clips up by name, so the clip must be listed here before a test can
    // bind to "Jump".
    animator->controllerClips = {clip};
  }
  // Builds a new callback on each call. A test that wants to unbind one must keep the returned
  // value, since unbinding takes the callback itself.
  Utility::TimelineCallback Note(const std::string& text) {
    return MakeTimelineCallback([this, text] { calls.push_back(text); });
  }

  engine::GameObject* go = nullptr;
  engine::Animator* animator = nullptr;
  std::shared_ptr<engine::AnimationClip> clip;
  std::vector<std::string> calls;
};

TEST_F(AnimationCallbacksTest, TwoCallbacksAtOneTimeShareOneClipEventAndRunInBindingOrder) {
  AnimatorExtensions::AddEventWithTime(animator, "Jump", 0.5f, Note("first"));
  AnimatorExtensions::AddEventWithTime(animator, "Jump", 0.5f, Note("second"));
  AnimatorExtensions::AddEndEvent(animator, "Jump", Note("end"));
  // Three callbacks give two events: the pair at 0.5 shares one, and the end callback has its own.
  ASSERT_EQ(clip->events().size(), 2u);
  EXPECT_EQ(clip->events()[0].functionName, "OnTimelineEventRaised");
  EXPECT_EQ(clip->events()[0].floatParameter, 0.5f);
  animator->Play(clip);
  // The play position goes 0.4, 0.6, 1.0: short of the event, past it, then at the end of the
  // clip.
  animator->Advance(0.4f);
  EXPECT_TRUE(calls.empty());
  animator->Advance(0.2f);
  animator->Advance(0.4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "end"}));
}

TEST_F(AnimationCallbacksTest, PositionsOutsideTheClipAreRefused) {
  engine::LogCapture log;
  // The end of the clip is still a valid position: 1.0 equals the length and adds an event, while
  // 1.0001 does not.
  AnimationClipExtensions::BindCallback(*clip, go, 1.0f, Note("at end"));
  EXPECT_EQ(clip->events().size(), 1u);
  AnimationClipExtensions::BindCallback(*clip, go, 1.0001f, Note("late"));
  AnimationClipExtensions::BindCallback(*clip, go, -0.1f, Note("early"));
  EXPECT_EQ(clip->events().size(), 1u);
  EXPECT_TRUE(log.Contains("Trying to register callback for position outside of clip timeline", engine::LogType::Warning));
  // Position 0.2 lies inside the clip, so the null receiver is the only ground for refusal.
  AnimationClipExtensions::BindCallback(*clip, nullptr, 0.2f, Note("x"));
  EXPECT_TRUE(log.Contains("Trying to register callback for null animation event receiver game object"));
  AnimationClipExtensions::UnbindCallback(*clip, go, 0.2f, nullptr);
  EXPECT_TRUE(log.Contains("Trying to unregister null callback for animation clip"));
}

TEST_F(AnimationCallbacksTest, UnbindingOneOfTwoCallbacksRemovesTheClipEvent) {
  engine::LogCapture log;
  auto a = Note("a"), b = Note("b");
  AnimationClipExtensions::BindCallback(*clip, go, 0.25f, a);
  AnimationClipExtensions::BindCallback(*clip, go, 0.25f, b);
  // Unbinding takes away the whole clip event at 0.25, not just a's share of it. The receiver
  // still lists b, but nothing is raised at that time any more, so b stays silent when the clip
  // plays.
  AnimationClipExtensions::UnbindCallback(*clip, go, 0.25f, a);
  EXPECT_TRUE(clip->events().empty());
  auto* receiver = go->GetComponent<Utility::AnimationEventReceiver>();
  ASSERT_NE(receiver, nullptr);
  EXPECT_EQ(receiver->animationTimelineCallbacks.at(0.25f).size(), 1u);  // b stays registered
  animator->Play(clip);
  animator->Advance(0.5f);
  EXPECT_TRUE(calls.empty());
  // The remaining one can still be unbound; its clip event is gone already.
  AnimationClipExtensions::UnbindCallback(*clip, go, 0.25f, b);
  EXPECT_TRUE(log.Contains("Failed to remove animation event for clip Jump", engine::LogType::Warning));
  // The unbinding above took b off the receiver although the clip had no event left to remove, so
  // this second attempt finds nothing.
  EXPECT_FALSE(receiver->UnregisterTimelineCallback(0.25f, b));
  EXPECT_TRUE(log.Contains("Trying to unregister animation timeline callback not registered at timeline position 0.25"));
}

TEST_F(AnimationCallbacksTest, ClipsThatAreNotFoundAreReported) {
  engine::LogCapture log;
  AnimatorExtensions::AddStartEvent(animator, "Fly", Note("x"));
  EXPECT_TRUE(log.Contains("Fly,该动画未找到!", engine::LogType::Error));
  // The clip is listed on the animator but not playing. This call searches what layer 0 plays, so
  // it fails and leaves the clip without events.
  AnimatorExtensions::AddClipEndCallback(animator, 0, "Jump", Note("x"));  // nothing playing
  EXPECT_TRUE(log.Contains("Clip with name Jump not found in layer with index 0", engine::LogType::Warning));
  EXPECT_TRUE(log.Contains("Failed to get animation clip for Animator component", engine::LogType::Warning));
  EXPECT_TRUE(clip->events().empty());

  animator->Play(clip);
  // Bound after Play but before the first Advance, so the event at position 0 is still ahead and
  // the next step raises it.
  AnimatorExtensions::AddClipStartCallback(animator, 0, "Jump", Note("start"));
  animator->Advance(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start"}));

  // Another object playing the same clip without callbacks hears the event and says so.
  auto* other = engine::GameObject::Create("other");
  // The receiver is added by hand because no callback is bound for this object; the event reaches
  // it through the shared clip.
  other->AddComponent<Utility::AnimationEventReceiver>();
  auto* otherAnimator = other->AddComponent<engine::Animator>();
  otherAnimator->Play(clip);
  otherAnimator->Advance(0.1f);
  EXPECT_TRUE(log.Contains("Callbacks not registered for timeline position 0", engine::LogType::Warning));
}

TEST_F(AnimationCallbacksTest, TypedTileListingLeavesOutDerivedTypes) {
  class SpecialTile : public Utility::TilePro {};
  auto* map = engine::GameObject::Create("map")->AddComponent<engine::Tilemap>();
  // Origin -1 and size 3 by 2 cover x from -1 to 1 and y from 0 to 1, which leaves out the tile at
  // (5, 5).
  map->SetOrigin({-1, 0, 0});
  map->SetSize({3, 2, 1});
  auto a = std::make_shared<Utility::TilePro>();
  a->mTileType = Utility::ETileType::building;
  auto b = std::make_shared<Utility::TilePro>();
  map->SetTile({-1, 1, 0}, a);
  map->SetTile({1, 0, 0}, b);
  map->SetTile({0, 0, 0}, std::make_shared<SpecialTile>());
  map->SetTile({0, 1, 0}, std::make_shared<engine::Tile>());
  map->SetTile({5, 5, 0}, std::make_shared<Utility::TilePro>());  // outside the size
  const auto tiles = Utility::TilemapExtension::GetTiles<Utility::TilePro>(*map);
  ASSERT_EQ(tiles.size(), 2u);
  // With y as the outer loop, b at y 0 would come before a at y 1.
  EXPECT_EQ(tiles[0], a.get());  // x outer, y inner
  EXPECT_EQ(tiles[1], b.get());
  EXPECT_EQ(tiles[0]->TileType(), Utility::ETileType::building);
}

}  // namespace
