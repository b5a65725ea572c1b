/*
 * Checks skeleton playback frame by frame against a log of what the animation state raises.
 * MakeSkeleton builds a skeleton on the fixture's data and hooks listeners to log_, and Frames
 * steps the engine in eighths of a second while counting in frame_, so a log line pins both the
 * order and the frame of a callback. The listeners hang on the state, so they have to be added
 * after Initialize has made it. The later tests turn to skins, clocks, deactivation and bone
 * followers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Debug;
using engine::Engine;
using engine::GameObject;
using engine::LogType;
using engine::SkeletonDataAsset;
using engine::Vector3;
using engine::skeleton::SkeletonAnimation;
using engine::skeleton::SkeletonGraphic;
using engine::skeleton::TrackEntry;

// Frames of 1/8 s: every time below is exact in binary.
constexpr float kFrame = 0.125f;

// The events of walk and spin stand out of time order here, yet they are raised by time: spin
// lists b at 0.5 before a at 0, and a still comes first. A time t falls on frame t / 0.125, so
// walk's steps land on frames 2 and 6 and its end on frame 8, jump's end on frame 4 and idle's on
// frame 16.
constexpr const char* kData = R"({
  "animations": [
    {"name": "walk", "duration": 1.0, "events": [{"name": "step", "time": 0.75}, {"name": "step", "time": 0.25}]},
    {"name": "jump", "duration": 0.5, "events": [{"name": "land", "time": 0.5}]},
    {"name": "idle", "duration": 2.0},
    {"name": "spin", "duration": 0.5, "events": [{"name": "b", "time": 0.5}, {"name": "a", "time": 0}]}
  ],
  "skins": ["default", "2"],
  "bones": ["root", "panzi"]
})";

// gtest builds a new fixture for each TEST_F, so log_ and frame_ start out empty and at zero. The
// table tests that compare logs share one fixture between their rows and have to reset the world,
// the log and the frame count themselves.
class SkeletonAnimationTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Debug::SetEcho(false);
    std::string error;
    data_ = SkeletonDataAsset::FromJson(sys::Json::parse(kData), "Waiter", error);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use data_ without
    // checking it.
    ASSERT_TRUE(data_) << error;
  }

  // A scene skeleton on the data, initialised, with every state event written to log_ as
  // "<kind>:<name>@<frame>" (frame: the number of frames stepped by Frames so far).
  SkeletonAnimation* MakeSkeleton(const std::string& name = "waiter") {
    auto* sk = GameObject::Create(name)->AddComponent<SkeletonAnimation>();
    sk->SetSkeletonDataAsset(data_.get());
    // Makes the state that Watch hooks into, so it has to come after the data is set and before
    // Watch.
    sk->Initialize(true);
    Watch(sk);
    return sk;
  }
  // Adds the listeners to the state and not to the component, so a rebuild with Initialize(true)
  // leaves them behind.
  void Watch(engine::skeleton::SkeletonPlayer* sk) {
    auto* state = sk->AnimationState();
    auto note = [this](const char* kind) {
      // Copies kind, a pointer to a string literal, so it stays valid after Watch returns; frame_
      // is read when the callback runs.
      return [this, kind](TrackEntry* e) { log_.push_back(std::string(kind) + ":" + e->Animation().Name + "@" + std::to_string(frame_)); };
    };
    state->Start.Add(note("start"));
    state->End.Add(note("end"));
    state->Complete.Add(note("complete"));
    state->Event.Add([this](TrackEntry*, const engine::skeleton::Event& e) {
      log_.push_back("event:" + e.Data.Name + "@" + std::to_string(frame_));
    });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted before the step, so what the first step raises is logged as @1. A callback raised
      // between calls to Frames carries the number of the last frame stepped.
      ++frame_;
      Engine::Step(kFrame);
    }
  }
  // The log without start and end lines.
  std::vector<std::string> EventsAndCompletions() const {
    std::vector<std::string> out;
    for (const auto& l : log_) {
      if (l.rfind("event:", 0) == 0 || l.rfind("complete:", 0) == 0) out.push_back(l);
    }
    return out;
  }

  // Owned by the fixture; the skeletons get a plain pointer to it, which lets one test free the
  // data under a playing skeleton.
  std::unique_ptr<SkeletonDataAsset> data_;
  std::vector<std::string> log_;
  int frame_ = 0;
};

// One row of the playback table; expected leaves out start and end lines. Either scale multiplies
// the 1/8 s step: with 2, a frame covers 0.25 s, so walk's steps come on frames 1 and 3 and its
// end on frame 4.
struct PlayCase {
  const char* label;
  const char* animation;
  bool loop;
  float stateScale;
  float componentScale;
  int frames;
  std::vector<std::string> expected;
};

TEST_F(SkeletonAnimationTest, CompletionOncePerLoopAndEventsAtTheirTimes) {
  // In the spin row, the frame that ends one loop also opens the next: frame 4 raises b at 0.5 s,
  // then the completion, then a at time 0 of the new loop. Without looping there is a single
  // completion, so idle run for 24 frames completes at frame 16 and not again.
  const PlayCase cases[] = {
      {"loop", "walk", true, 1.0f, 1.0f, 16,
       {"event:step@2", "event:step@6", "complete:walk@8", "event:step@10", "event:step@14", "complete:walk@16"}},
      {"single play holds after its end", "walk", false, 1.0f, 1.0f, 16,
       {"event:step@2", "event:step@6", "complete:walk@8"}},
      {"state time scale 2", "walk", true, 2.0f, 1.0f, 8,
       {"event:step@1", "event:step@3", "complete:walk@4", "event:step@5", "event:step@7", "complete:walk@8"}},
      {"component time scale 2", "walk", true, 1.0f, 2.0f, 4,
       {"event:step@1", "event:step@3", "complete:walk@4"}},
      {"event at the very end comes before the completion", "jump", true, 1.0f, 1.0f, 8,
       {"event:land@4", "complete:jump@4", "event:land@8", "complete:jump@8"}},
      {"events at the start and the end of each loop", "spin", true, 1.0f, 1.0f, 8,
       {"event:a@1", "event:b@4", "complete:spin@4", "event:a@4", "event:b@8", "complete:spin@8", "event:a@8"}},
      {"no data events", "idle", false, 1.0f, 1.0f, 24, {"complete:idle@16"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testsupport::ResetWorld();
    Debug::SetEcho(false);
    log_.clear();
    frame_ = 0;
    SkeletonAnimation* sk = MakeSkeleton();
    sk->AnimationState()->SetTimeScale(c.stateScale);
    sk->SetTimeScale(c.componentScale);
    auto entry = sk->AnimationState()->SetAnimation(0, c.animation, c.loop);
    ASSERT_TRUE(entry);
    int entryCompletions = 0;
    entry->Complete.Add([&](TrackEntry*) { ++entryCompletions; });
    Frames(c.frames);
    EXPECT_EQ(EventsAndCompletions(), c.expected);
    int stateCompletions = 0;
    for (const auto& l : c.expected) stateCompletions += l.rfind("complete:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(entryCompletions, stateCompletions);
    EXPECT_EQ(sk->AnimationName(), c.animation);
  }
}

// One row of the queue table. Here expected is compared with the whole log, so it also fixes where
// the old entry ends and the queued one starts within a frame.
struct QueueCase {
  const char* label;
  bool emptyTrack;
  int framesBeforeAdd;
  float delay;
  int frames;
  std::vector<std::string> expected;
};

TEST_F(SkeletonAnimationTest, AddAnimationQueuesAfterTheCurrentOne) {
  // The delays are resolved against walk, which lasts 1 s. Zero waits for the end of the running
  // loop, so an add at frame 10 (1.25 s) switches at 2 s, frame 16. -0.25 gives 1 - 0.25 = 0.75 s,
  // frame 6, where the step event still comes before the end. 0.5 switches at frame 4. Jump's land
  // event follows four frames after its start.
  const QueueCase cases[] = {
      {"delay 0: after the loop ends", false, 0, 0.0f, 12,
       {"start:walk@1", "event:step@2", "event:step@6", "complete:walk@8", "end:walk@8", "start:jump@8",
        "event:land@12", "complete:jump@12"}},
      {"delay 0 added mid-loop: after that loop", false, 10, 0.0f, 10,
       {"start:walk@1", "event:step@2", "event:step@6", "complete:walk@8", "event:step@10", "event:step@14",
        "complete:walk@16", "end:walk@16", "start:jump@16", "event:land@20", "complete:jump@20"}},
      {"negative delay: that long before the end", false, 0, -0.25f, 10,
       {"start:walk@1", "event:step@2", "event:step@6", "end:walk@6", "start:jump@6", "event:land@10",
        "complete:jump@10"}},
      {"positive delay: at that track time", false, 0, 0.5f, 8,
       {"start:walk@1", "event:step@2", "end:walk@4", "start:jump@4", "event:land@8", "complete:jump@8"}},
      {"empty track: starts after the delay", true, 0, 0.25f, 6, {"start:jump@2", "event:land@6", "complete:jump@6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testsupport::ResetWorld();
    Debug::SetEcho(false);
    log_.clear();
    frame_ = 0;
    SkeletonAnimation* sk = MakeSkeleton();
    auto* state = sk->AnimationState();
    // With no current entry the delay counts from the add: 0.25 s puts the start on frame 2 and
    // the land event on frame 6.
    if (!c.emptyTrack) {
      ASSERT_TRUE(state->SetAnimation(0, "walk", true));
    }
    Frames(c.framesBeforeAdd);
    auto queued = state->AddAnimation(0, "jump", false, c.delay);
    ASSERT_TRUE(queued);
    Frames(c.frames);
    EXPECT_EQ(log_, c.expected);
    // The entry returned by AddAnimation is the one that becomes current, and it stays current
    // after completing.
    EXPECT_EQ(state->GetCurrent(0), queued);
  }
}

TEST_F(SkeletonAnimationTest, SettingTheTrackTimeSkipsWhatLiesBefore) {
  SkeletonAnimation* sk = MakeSkeleton();
  auto entry = sk->AnimationState()->SetAnimation(0, "walk", true);
  // 1.5 s lies half way through the second loop, so the entry counts as complete and its animation
  // time is 1.5 - 1.0 = 0.5. The events passed over are not raised: the next step is at 1.75 s,
  // two frames on, and the loop ends at 2 s, on frame 4.
  entry->SetTrackTime(1.5f);
  EXPECT_TRUE(entry->IsComplete());
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
  Frames(4);
  EXPECT_EQ(EventsAndCompletions(), (std::vector<std::string>{"event:step@2", "complete:walk@4"}));
  log_.clear();
  entry->SetTrackTime(0.0f);  // back to the start: replays from there
  Frames(2);
  EXPECT_EQ(EventsAndCompletions(), (std::vector<std::string>{"event:step@6"}));
}

TEST_F(SkeletonAnimationTest, ClearTrackEndsTheEntryAndStopsItsEvents) {
  SkeletonAnimation* sk = MakeSkeleton();
  auto* state = sk->AnimationState();
  auto entry = state->SetAnimation(0, "walk", true);
  state->AddAnimation(0, "jump", false, 0.0f);
  int ends = 0;
  entry->End.Add([&](TrackEntry*) { ++ends; });
  Frames(3);
  // Runs between frames, so the end is logged with the last frame stepped, 3. The queued jump is
  // dropped too: twenty more frames start nothing.
  state->ClearTrack(0);
  Frames(20);
  EXPECT_EQ(log_, (std::vector<std::string>{"start:walk@1", "event:step@2", "end:walk@3"}));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(state->GetCurrent(0));
  EXPECT_TRUE(entry->IsDisposed());
  EXPECT_EQ(sk->AnimationName(), "");
}

TEST_F(SkeletonAnimationTest, ListenersMayReplaceOrClearWhileEventsAreRaised) {
  SkeletonAnimation* sk = MakeSkeleton();
  auto* state = sk->AnimationState();
  // Play once, then go on with a loop: the usual completion handler.
  auto jump = state->SetAnimation(0, "jump", false);
  // Replaces the entry from inside its own completion. The old entry ends in that same frame, 4,
  // but the new one's start is raised by the next step, 5. Its time runs from frame 4, so the
  // event at 0.25 s falls on frame 6.
  jump->Complete.Add([state](TrackEntry*) { state->SetAnimation(0, "walk", true); });
  Frames(6);
  EXPECT_EQ(log_, (std::vector<std::string>{"start:jump@1", "event:land@4", "complete:jump@4", "end:jump@4",
                                            "start:walk@5", "event:step@6"}));
  // A listener that clears the track on an event: the rest of that frame raises nothing.
  log_.clear();
  // Added after the logging listener, so the event is in the log before the clear writes its end
  // line. Walk began at frame 4, and its event at 0.75 s comes six frames later, hence 10.
  state->Event.Add([state](TrackEntry*, const engine::skeleton::Event&) { state->ClearTrack(0); });
  Frames(16);
  EXPECT_EQ(log_, (std::vector<std::string>{"event:step@10", "end:walk@10"}));
}

TEST_F(SkeletonAnimationTest, ReinitialisingDropsTheOldStateAndItsListeners) {
  SkeletonAnimation* sk = MakeSkeleton();
  sk->AnimationState()->SetAnimation(0, "walk", true);
  Frames(2);
  sk->AnimationState()->SetTimeScale(2.0f);
  sk->Initialize(false);  // already valid: kept, with its track and time scale
  EXPECT_TRUE(sk->AnimationState()->GetCurrent(0));
  EXPECT_EQ(sk->AnimationState()->TimeScale(), 2.0f);
  sk->Initialize(true);
  // A fresh state: no track, the default time scale (the old state may share its address).
  EXPECT_FALSE(sk->AnimationState()->GetCurrent(0));
  EXPECT_EQ(sk->AnimationState()->TimeScale(), 1.0f);
  EXPECT_EQ(sk->AnimationName(), "");
  log_.clear();
  int fresh = 0;
  // Listens on the new state's entry, to show that it plays while log_, fed by the old state,
  // stays empty. Eight frames at scale 1 give one completion; a kept scale of 2 would give two.
  sk->AnimationState()->SetAnimation(0, "walk", true)->Complete.Add([&](TrackEntry*) { ++fresh; });
  Frames(8);
  EXPECT_TRUE(log_.empty());  // the old state's listeners stay silent
  EXPECT_EQ(fresh, 1);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationLogsAnErrorAndChangesNothing) {
  SkeletonAnimation* sk = MakeSkeleton();
  auto* state = sk->AnimationState();
  state->SetAnimation(0, "walk", true);
  engine::LogCapture capture;
  // An unknown name and a negative track index give a false entry, log an error and leave the
  // track alone, so walk still completes on frame 8.
  EXPECT_FALSE(state->SetAnimation(0, "dance", true));
  EXPECT_FALSE(state->AddAnimation(0, "dance", false, 0.0f));
  EXPECT_FALSE(state->SetAnimation(-1, "walk", true));
  EXPECT_TRUE(capture.Contains("animation not found: dance", LogType::Error));
  EXPECT_TRUE(capture.Contains("track index -1", LogType::Error));
  EXPECT_EQ(sk->AnimationName(), "walk");
  EXPECT_FALSE(sk->HasAnimation("dance"));
  EXPECT_EQ(sk->GetAnimationDuration("dance"), 0.0f);
  EXPECT_EQ(sk->GetAnimationDuration("idle"), 2.0f);
  Frames(8);
  EXPECT_EQ(EventsAndCompletions(), (std::vector<std::string>{"event:step@2", "event:step@6", "complete:walk@8"}));

  // A skeleton without data has no state and plays nothing.
  auto* bare = GameObject::Create("bare")->AddComponent<SkeletonAnimation>();
  bare->Initialize(true);
  EXPECT_FALSE(bare->valid());
  EXPECT_FALSE(bare->HasAnimation("walk"));
  bare->SetAnimationName("walk");
  EXPECT_TRUE(capture.Contains("is not initialised", LogType::Error));
}

TEST_F(SkeletonAnimationTest, DataFreedWhilePlayingKeepsTheTrackAndRefusesNewAnimations) {
  SkeletonAnimation* sk = MakeSkeleton();
  sk->AnimationState()->SetAnimation(0, "walk", true);
  // Frees the data in mid-play. The running entry goes on raising its events on time, while a new
  // animation is refused with an error, and a rebuild leaves the skeleton not valid.
  data_.reset();
  engine::LogCapture capture;
  Frames(8);
  EXPECT_EQ(EventsAndCompletions(), (std::vector<std::string>{"event:step@2", "event:step@6", "complete:walk@8"}));
  EXPECT_FALSE(sk->AnimationState()->SetAnimation(0, "jump", false));
  EXPECT_TRUE(capture.Contains("has no skeleton data", LogType::Error));
  sk->Initialize(true);
  EXPECT_FALSE(sk->valid());
}

TEST_F(SkeletonAnimationTest, StartingAnimationAndSkinApplyAtInitialisation) {
  auto* sk = GameObject::Create("chest")->AddComponent<SkeletonAnimation>();
  sk->SetSkeletonDataAsset(data_.get());
  sk->SetInitialSkinName("2");
  sk->SetStartingAnimation("walk");
  sk->SetStartingLoop(true);
  // The skin and the starting animation are applied here, so they have to be set before this call.
  sk->Initialize(true);
  EXPECT_EQ(sk->Skeleton()->Skin(), "2");
  EXPECT_EQ(sk->AnimationName(), "walk");
  EXPECT_TRUE(sk->AnimationState()->GetCurrent(0)->Loop());

  engine::LogCapture capture;
  EXPECT_FALSE(sk->SetSkin("5"));
  EXPECT_TRUE(capture.Contains("skin not found: 5", LogType::Error));
  EXPECT_EQ(sk->Skeleton()->Skin(), "2");
  EXPECT_TRUE(sk->SetSkin("default"));
  sk->Initialize(true);
  EXPECT_EQ(sk->Skeleton()->Skin(), "default");  // the skin set last is kept across rebuilds

  sk->SetAnimationName("idle");
  EXPECT_EQ(sk->AnimationName(), "idle");
  // An empty name clears the track instead of being looked up as an animation.
  sk->SetAnimationName("");
  EXPECT_FALSE(sk->AnimationState()->GetCurrent(0));
}

struct ClockCase {
  const char* label;
  bool graphic;
  bool unscaled;
  bool frozen;
  int expectedCompletions;
};

TEST_F(SkeletonAnimationTest, GameTimeScaleAppliesUnlessUnscaled) {
  const ClockCase cases[] = {
      {"scene skeleton, game time stopped", false, false, false, 0},
      {"scene skeleton on unscaled time", false, true, false, 1},
      {"UI skeleton, game time stopped", true, false, false, 0},
      {"UI skeleton on unscaled time", true, true, false, 1},
      {"frozen", true, true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testsupport::ResetWorld();
    Debug::SetEcho(false);
    engine::skeleton::SkeletonPlayer* sk = nullptr;
    if (c.graphic) {
      sk = GameObject::Create("ui")->AddComponent<SkeletonGraphic>();
    } else {
      sk = GameObject::Create("scene")->AddComponent<SkeletonAnimation>();
    }
    sk->SetSkeletonDataAsset(data_.get());
    sk->SetUnscaledTime(c.unscaled);
    sk->SetFreeze(c.frozen);
    sk->Initialize(true);
    int completions = 0;
    sk->AnimationState()->SetAnimation(0, "walk", false)->Complete.Add([&](TrackEntry*) { ++completions; });
    // Eight unscaled frames make 1 s, exactly the length of walk, so a player on unscaled time
    // completes once. In the last row, freezing wins over unscaled time.
    engine::Time::SetTimeScale(0.0f);
    Frames(8);
    EXPECT_EQ(completions, c.expectedCompletions);
  }
}

TEST_F(SkeletonAnimationTest, DeactivatedSkeletonRaisesNothingUntilActiveAgain) {
  SkeletonAnimation* sk = MakeSkeleton();
  sk->AnimationState()->SetAnimation(0, "walk", false);
  // Time spent inactive is not made up: walk still stands at 0 when the object comes back at frame
  // 8, so its events fall on 8 + 2 and 8 + 6 and its end on 8 + 8.
  sk->gameObject()->SetActive(false);
  Frames(8);
  EXPECT_EQ(EventsAndCompletions(), std::vector<std::string>{});
  sk->gameObject()->SetActive(true);
  Frames(8);
  EXPECT_EQ(EventsAndCompletions(), (std::vector<std::string>{"event:step@10", "event:step@14", "complete:walk@16"}));
}

TEST_F(SkeletonAnimationTest, BoneFollowerStaysOnTheBone) {
  SkeletonAnimation* sk = MakeSkeleton();
  sk->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  // The bone sits at (3, 4) in a skeleton at x = 10, so a follower outside the hierarchy goes to
  // (13, 4, 0). One parented to the skeleton takes (3, 4, 0) as its local position, since the
  // parent already adds the 10.
  sk->Skeleton()->FindBone("panzi")->SetSetupPosition(3.0f, 4.0f);

  auto* loose = GameObject::Create("plate")->AddComponent<engine::skeleton::BoneFollower>();
  loose->SetSkeletonRenderer(sk);
  EXPECT_TRUE(loose->SetBone("panzi"));
  auto* child = GameObject::Create("glass", sk->transform())->AddComponent<engine::skeleton::BoneFollower>();
  child->SetSkeletonRenderer(sk);
  child->SetBone("panzi");
  Frames(1);
  EXPECT_EQ(loose->transform()->position(), Vector3(13.0f, 4.0f, 0.0f));
  EXPECT_EQ(child->transform()->localPosition(), Vector3(3.0f, 4.0f, 0.0f));

  // Flipped skeleton: the bone mirrors, and so does the follower.
  sk->Skeleton()->SetScaleX(-1.0f);
  Frames(1);
  EXPECT_EQ(loose->transform()->position(), Vector3(7.0f, 4.0f, 0.0f));
  EXPECT_LT(loose->transform()->localScale().x, 0.0f);

  // A moved bone goes back with its setup pose.
  sk->Skeleton()->SetScaleX(1.0f);
  sk->Skeleton()->FindBone("panzi")->SetPosition(0.0f, 0.0f);
  sk->Skeleton()->FindBone("panzi")->SetToSetupPose();
  Frames(1);
  EXPECT_EQ(loose->transform()->position(), Vector3(13.0f, 4.0f, 0.0f));

  engine::LogCapture capture;
  // A bone the data lacks gives a warning, and the follower does not move in the next frame.
  EXPECT_FALSE(loose->SetBone("hand"));
  EXPECT_TRUE(capture.Contains("no bone 'hand'", LogType::Warning));
  Vector3 before = loose->transform()->position();
  Frames(1);
  EXPECT_EQ(loose->transform()->position(), before);
}

}  // namespace
}  // namespace enginetest
