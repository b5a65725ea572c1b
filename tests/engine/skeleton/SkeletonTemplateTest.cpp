/*
 * Checks that skeleton, follower and audio components built from a template hold the assets they
 * name and give them back. The fixture writes a small catalog to a temporary folder, points the
 * asset store at it and parses one template. The tests then follow the store's reference counts
 * through instantiating, cloning and destroying, and through a SkeletonDataHold that is reloaded,
 * reset and destroyed. A count back at 0 shows that nothing holds the asset any longer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataHold.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/Template.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Addressables;
using engine::Debug;
using engine::Engine;
using engine::GameObject;

constexpr const char* kCatalog = R"({"entries": [
  {"address": "Skeletons/Waiter.asset", "data": {
     "animations": [{"name": "walk", "duration": 1.0}, {"name": "idle", "duration": 2.0}],
     "skins": ["default", "2"], "bones": ["root", "panzi"]}},
  {"address": "Audio/Horn.wav", "data": {"length": 2}}
]})";

// The follower on Plate names "." and gets the skeleton on Waiter, so the path counts from the
// template's root and not from the component's own object. Missing.asset has no entry in the
// catalog, which makes Badge the case of a failed load.
constexpr const char* kTemplate = R"({"name": "Waiter",
  "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": "Skeletons/Waiter.asset",
                  "startingAnimation": "walk", "startingLoop": true, "initialSkinName": "2", "timeScale": 2}],
  "children": [
    {"name": "Plate", "components": [{"type": "BoneFollower", "skeletonRenderer": ".", "boneName": "panzi"}]},
    {"name": "Badge", "components": [{"type": "SkeletonGraphic", "skeletonDataAsset": "Skeletons/Missing.asset",
                                      "color": [0, 0, 0, 1]}]},
    {"name": "Horn", "components": [{"type": "AudioSource", "clip": "Audio/Horn.wav", "loop": true,
                                     "volume": 0.35, "playOnAwake": false}]}
  ]})";

class SkeletonTemplateTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Debug::SetEcho(false);
    // The temporary stream is closed at the end of this statement, so the catalog is complete on
    // disk before the store is pointed at its folder.
    std::ofstream(TempDir() / "catalog.json") << kCatalog;
    Addressables::SetRootPath(TempDir().generic_string());
    std::string error;
    template_ = engine::Template::Parse(kTemplate, error);
    ASSERT_TRUE(template_) << error;
  }
  std::unique_ptr<engine::Template> template_;
};

TEST_F(SkeletonTemplateTest, TemplateFieldsBuildTheComponentsAndHoldTheirAssets) {
  // Started before Instantiate, since the error for the missing asset is logged while the
  // components are built.
  engine::LogCapture capture;
  GameObject* waiter = template_->Instantiate();
  auto* sk = waiter->GetComponent<engine::skeleton::SkeletonAnimation>();
  ASSERT_TRUE(sk);
  ASSERT_TRUE(sk->valid());
  EXPECT_EQ(sk->AnimationName(), "walk");
  EXPECT_EQ(sk->Skeleton()->Skin(), "2");
  EXPECT_EQ(sk->timeScale(), 2.0f);
  auto* follower = waiter->transform()->Find("Plate")->GetComponent<engine::skeleton::BoneFollower>();
  EXPECT_EQ(follower->skeletonRenderer(), sk);
  EXPECT_TRUE(follower->valid());
  // A data address the store lacks leaves the UI skeleton without data, with the store's error.
  auto* badge = waiter->transform()->Find("Badge")->GetComponent<engine::skeleton::SkeletonGraphic>();
  EXPECT_FALSE(badge->valid());
  EXPECT_EQ(badge->color(), engine::Color(0, 0, 0, 1));
  EXPECT_TRUE(capture.Contains("Skeletons/Missing.asset", engine::LogType::Error));
  auto* horn = waiter->transform()->Find("Horn")->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(horn->clip());
  EXPECT_EQ(horn->clip()->length(), 2.0f);
  EXPECT_TRUE(horn->loop());
  EXPECT_FALSE(horn->isPlaying());

  EXPECT_EQ(Addressables::ReferenceCount("Skeletons/Waiter.asset"), 1);
  // A clone holds the data of its own and follows its own skeleton.
  GameObject* copy = engine::Instantiate(waiter);
  auto* copySk = copy->GetComponent<engine::skeleton::SkeletonAnimation>();
  // Cloning takes new holds, so the data and the clip both stand at 2.
  EXPECT_EQ(Addressables::ReferenceCount("Skeletons/Waiter.asset"), 2);
  EXPECT_EQ(Addressables::ReferenceCount("Audio/Horn.wav"), 2);
  Engine::Step(0.125f);
  EXPECT_TRUE(copySk->valid());
  EXPECT_EQ(copySk->AnimationName(), "walk");
  auto* copyFollower = copy->transform()->Find("Plate")->GetComponent<engine::skeleton::BoneFollower>();
  EXPECT_TRUE(copyFollower->valid());
  // With the original's reference, the clone would lose its skeleton when waiter is destroyed
  // below.
  EXPECT_EQ(copyFollower->skeletonRenderer(), copySk);

  engine::Destroy(waiter);
  // Steps a frame before the count is read, so that the destroy has taken effect. The clone's own
  // hold keeps the data loaded.
  Engine::Step(0.125f);
  EXPECT_EQ(Addressables::ReferenceCount("Skeletons/Waiter.asset"), 1);
  EXPECT_TRUE(copySk->valid());
  engine::Destroy(copy);
  Engine::Step(0.125f);
  // template_ is still alive here, so the holds belonged to the components and not to the
  // template.
  EXPECT_EQ(Addressables::ReferenceCount("Skeletons/Waiter.asset"), 0);
  EXPECT_EQ(Addressables::ReferenceCount("Audio/Horn.wav"), 0);
}

// Skeleton data kept at hand holds its asset until it is replaced, reset or goes; an address the
// store lacks holds nothing.
TEST_F(SkeletonTemplateTest, HeldSkeletonDataIsGivenBackWhenReplacedResetOrGone) {
  engine::LogCapture capture;
  {
    engine::skeleton::SkeletonDataHold hold;
    EXPECT_TRUE(hold.Load("Skeletons/Waiter.asset"));
    ASSERT_TRUE(hold.Get());
    EXPECT_TRUE(hold.Get()->HasAnimation("idle"));
    EXPECT_EQ(Addressables::ReferenceCount("Skeletons/Waiter.asset"), 1);
    // A failed load gives up the old data too: the hold is empty afterwards and not left on
    // Waiter.
    EXPECT_FALSE(hold.Load("Skeletons/Missing.asset"));
    EXPECT_EQ(hold.Get(), nullptr);
    EXPECT_EQ(Addressables::ReferenceCount("Skeletons/Waiter.asset"), 0) << "replaced: the first is given back";
    EXPECT_TRUE(capture.Contains("Skeletons/Missing.asset", engine::LogType::Error));
    EXPECT_FALSE(hold.Load(""));
    EXPECT_TRUE(hold.Load("Skeletons/Waiter.asset"));
    hold.Reset();
    EXPECT_EQ(Addressables::ReferenceCount("Skeletons/Waiter.asset"), 0);
    // Left loaded at the end of the block, so the destructor has to bring the count back to 0.
    EXPECT_TRUE(hold.Load("Skeletons/Waiter.asset"));
  }
  EXPECT_EQ(Addressables::ReferenceCount("Skeletons/Waiter.asset"), 0) << "gone with its owner";
}

}  // namespace
}  // namespace enginetest
