// The skin rules: list states by level, ownership and the Halloween pass; granting a skin (owned:
// nothing; a merge gift: owned, not worn; three skins close the skin-merge gift); the level-up
// panel's question; the skin gifts above level 9; and the lock-area decoration registry.
#include "game/skin/MaroviaSkinManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/config/records/RoleConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/GameObject.h"
#include "game/skin/DecorateManager.h"
#include "online/track/TrackManager.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "store/offers/GiftManager.h"
#include "voyage/ShipAndWharfManager.h"

namespace {

using namespace Marovia;
using S = MaroviaCommon::MaroviaSkinType;

// Stands in for the tracking service and adds up the amounts reported as gained, whatever the
// property or source. Each granted skin adds 1.
class CountingTrack : public TrackManager {
  SYS_TYPE(CountingTrack, "Test.SkinTrack", TrackManager)
 public:
  void ResGet(MaroviaCommon::PropertyType, MaroviaCommon::AddPropertyType, int32_t value, const std::string&) override {
    gains += value;
  }
  int32_t gains = 0;
};

// Counts how often the ship is told to put on its skin. The real work is not called, so no hull is
// needed.
class SkinShip : public ShipAndWharfManager {
 public:
  void SetShipSkin() override { ++skinsApplied; }
  int32_t skinsApplied = 0;
};

// A booted save game with the real skin manager and Halloween model, and counting doubles for
// tracking and the ship. Tests set the records directly and read the doubles to see which side
// effects a call had.
class MaroviaSkinManagerTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    ship = std::make_shared<SkinShip>();
    // The ship is reached as a singleton, not through the scope, so it is swapped here, ahead of
    // Boot, and any skin change from then on lands in the counter.
    sys::Singleton<ShipAndWharfManager>::Replace(ship);
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<TrackManager>(track).As<Vosk::IExecutor>();
      s.Register(halloween).As<Vosk::IModel>();
      s.Register(skins).As<Vosk::IExecutor>();
    };
    Boot();
  }
  MaroviaSkinSaveData& Data() { return *Model().MaroviaSkinSaveData; }
  void SetLevel(int32_t lv) { Model().PropertySaveData->Lv = lv; }
  // The skin record on disk. Its presence tells whether a call saved.
  std::filesystem::path SkinFile() const { return FileOf(MaroviaSkinSaveData::SaveKey); }

  std::shared_ptr<CountingTrack> track = std::make_shared<CountingTrack>();
  std::shared_ptr<HalloweenModelManager> halloween = std::make_shared<HalloweenModelManager>();
  std::shared_ptr<MaroviaSkinManager> skins = std::make_shared<MaroviaSkinManager>();
  std::shared_ptr<SkinShip> ship;
};

TEST_F(MaroviaSkinManagerTest, ListStatesFollowWearOwnershipLevelAndThePass) {
  struct Case {
    const char* name;
    S skin;
    int32_t lv;
    ActivityState pass;
    MaroviaSkinStatus status;
  };
  // Worn: Original; owned: Original and Frog.
  const Case cases[] = {
      {"the list's lock row", S::Lock, 20, ActivityState::Running, MaroviaSkinStatus::Lock},
      {"worn", S::Original, 1, ActivityState::Running, MaroviaSkinStatus::InUse},
      {"owned", S::Frog, 1, ActivityState::Running, MaroviaSkinStatus::Use},
      {"level 9", S::Xmas, 9, ActivityState::Running, MaroviaSkinStatus::Lock},
      {"level 9, Halloween", S::Halloween2024, 9, ActivityState::Running, MaroviaSkinStatus::Lock},
      {"level 10", S::Xmas, 10, ActivityState::HalloweenSwitchNotOpen, MaroviaSkinStatus::Acquire},
      {"pass switch off", S::Halloween2024, 10, ActivityState::HalloweenSwitchNotOpen, MaroviaSkinStatus::ActivityNotOpen},
      {"pass joined and ended", S::Halloween2024, 10, ActivityState::JoinEnd, MaroviaSkinStatus::ActivityEnd},
      {"pass ended unjoined", S::Halloween2024, 10, ActivityState::NotJoinEnd, MaroviaSkinStatus::ActivityEnd},
      {"pass running", S::Halloween2024, 10, ActivityState::Running, MaroviaSkinStatus::Acquire},
      {"pass not started", S::Halloween2024, 10, ActivityState::TimeNotStart, MaroviaSkinStatus::Acquire},
  };
  Data().OwnSkins = {S::Original, S::Frog};
  // The rows fix the order of the questions. Wear comes before ownership, since Original is owned
  // too yet gives InUse. Ownership comes before level, as Frog is usable at level 1. Level comes
  // before the pass, as Halloween2024 at level 9 is locked while the pass runs. The pass matters
  // to the Halloween skin alone: Xmas at level 10 can be acquired with the switch off.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel(c.lv);
    // The Halloween record may not exist until InitData makes it, and the next line writes into
    // it.
    if (!halloween->HalloweenSaveData()) halloween->InitData();
    halloween->HalloweenSaveData()->State = c.pass;
    EXPECT_EQ(skins->QueryStatus(MaroviaSkinConfig(c.skin)), c.status);
  }
}

TEST_F(MaroviaSkinManagerTest, GrantingASkinPutsItOnOnceUnlessItIsAMergeGift) {
  using P = MaroviaCommon::PropertyType;
  using A = MaroviaCommon::AddPropertyType;
  // The kind of property and its source only pass through to tracking, where the double ignores
  // them, so zero does for both.
  const P prop = static_cast<P>(0);
  const A add = static_cast<A>(0);
  // The gift has to be open first, otherwise its closing by a granted skin could not be seen.
  GiftManager::I().ExternalGiftData->ExternalGift.Set(GiftType::ShinMergeGift, ExternalGiftState::Start);
  track->gains = 0;  // the new game's own gains

  // Removing the file makes a later save visible: an owned skin must leave it missing, and a new
  // one must bring it back.
  std::filesystem::remove(SkinFile());
  skins->AddSkin(S::Original, prop, add, false);  // owned from the start
  EXPECT_FALSE(std::filesystem::exists(SkinFile()));
  EXPECT_EQ(track->gains, 0);
  EXPECT_EQ(ship->skinsApplied, 0);

  // The last argument marks a merge gift: the skin is owned, saved and tracked, but Original stays
  // on and the ship is not touched.
  skins->AddSkin(S::BreakIce, prop, add, true);
  EXPECT_TRUE(skins->IsOwn(S::BreakIce));
  EXPECT_EQ(Data().CurSkin, S::Original);
  EXPECT_EQ(ship->skinsApplied, 0);
  EXPECT_TRUE(std::filesystem::exists(SkinFile()));
  EXPECT_EQ(track->gains, 1);
  EXPECT_EQ(GiftManager::I().IsUnlockExternalGift(GiftType::ShinMergeGift), ExternalGiftState::Start) << "not one of the three skins";

  // Without the merge flag the skin is also put on, so the ship is updated for the first time.
  // Frog is one of the skins that close the merge gift.
  skins->AddSkin(S::Frog, prop, add, false);
  EXPECT_EQ(Data().CurSkin, S::Frog);
  EXPECT_EQ(ship->skinsApplied, 1);
  EXPECT_EQ(GiftManager::I().IsUnlockExternalGift(GiftType::ShinMergeGift), ExternalGiftState::End);
  EXPECT_EQ(track->gains, 2);
  // Original, BreakIce and Frog are not enough. The answer turns true once Hallowmas and Xmas are
  // owned as well.
  EXPECT_FALSE(skins->IsTakeTurnSkinStart());
  skins->AddSkin(S::Hallowmas, prop, add, true);
  skins->AddSkin(S::Xmas, prop, add, true);
  EXPECT_TRUE(skins->IsTakeTurnSkinStart());

  // The record read back holds what was granted.
  Boot();
  EXPECT_EQ(Model().MaroviaSkinSaveData->CurSkin, S::Frog);
  EXPECT_TRUE(skins->IsOwn(S::BreakIce));

  skins->ChangeSkin(S::BreakIce);
  EXPECT_EQ(Model().MaroviaSkinSaveData->CurSkin, S::BreakIce);
  // Two in all: one for Frog when it was granted and one for this change. The merge gifts and the
  // reload added none.
  EXPECT_EQ(ship->skinsApplied, 2);
}

TEST_F(MaroviaSkinManagerTest, TheLevelUpPanelShowsOnlyForTheOriginalHullBelowLevel11) {
  struct Case {
    S worn;
    int32_t lv;
    bool shows;
  };
  // Both conditions are needed. Levels 10 and 11 sit on either side of the limit for the original
  // hull, and another skin hides the panel even at level 5.
  for (const Case& c : {Case{S::Original, 10, true}, Case{S::Original, 11, false}, Case{S::Frog, 5, false}}) {
    // Written straight into the record, because going through the manager would also dress the
    // ship.
    Data().CurSkin = c.worn;
    SetLevel(c.lv);
    EXPECT_EQ(skins->IsShowShipLvUp(), c.shows) << sys::EnumToString(c.worn) << " at " << c.lv;
  }
}

TEST_F(MaroviaSkinManagerTest, SkinGiftsStartAboveLevel9ForSkinsNotOwned) {
  auto running = [](GiftType g) { return GiftManager::I().GetUnderWayGiftList().ContainsKey(g); };
  // Level 9 is the last without skin gifts, so the same two calls that add nothing here must
  // succeed at 10.
  SetLevel(9);
  skins->StartAuroraSkin();
  skins->StartHallowmas();
  EXPECT_TRUE(GiftManager::I().GetUnderWayGiftList().Empty());
  SetLevel(10);
  // Frog is owned, so at level 10 its gift alone stays out while the other three start.
  Data().OwnSkins = {S::Original, S::Frog};
  skins->StartAuroraSkin();
  skins->StartHallowmas();
  skins->StartFrog();
  skins->StartChristmas();
  EXPECT_TRUE(running(GiftType::Aurora_Skin));
  EXPECT_TRUE(running(GiftType::Hallowmas_Skin));
  EXPECT_TRUE(running(GiftType::Christmas_Skin));
  EXPECT_FALSE(running(GiftType::Frog_Skin));
}

// Needs only the engine world and no save game, since the registry holds nothing but transforms by
// area.
class DecorateManagerTest : public testsupport::WorldTest {};

TEST_F(DecorateManagerTest, ItemsGroupByAreaUntilTheNextInit) {
  auto& decorations = DecorateManager::I();
  // There is no dictionary until the first item is set. After InitDic there is one, but empty, so
  // callers have to tell null from empty.
  EXPECT_EQ(decorations.GetDecorateDic(), nullptr);
  auto* a = engine::GameObject::Create("a")->transform();
  auto* b = engine::GameObject::Create("b")->transform();
  decorations.SetDecorateItem(3, a);
  decorations.SetDecorateItem(3, b);
  // The same transform may stand in several areas: a counts once in area 3, next to b, and once in
  // area 4.
  decorations.SetDecorateItem(4, a);
  ASSERT_TRUE(decorations.GetDecorateDic());
  EXPECT_EQ(decorations.GetDecorateDic()->At(3).size(), 2u);
  EXPECT_EQ(decorations.GetDecorateDic()->At(4).size(), 1u);
  decorations.InitDic();
  EXPECT_TRUE(decorations.GetDecorateDic()->Empty());
}

}  // namespace
