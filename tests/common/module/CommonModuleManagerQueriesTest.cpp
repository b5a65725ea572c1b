// The gateway's queries, the records Init caches and the restore mark it keeps.
#include "common/module/CommonModuleManagerTestParts.h"

#include <stdexcept>

#include "common/utils/Utils.h"

namespace Marovia {
namespace cmmtest {
namespace {

// Both overloads send a command with a single argument, a GetRewardInfo built for that call. The
// reward line inside is compared by pointer: the panel gets the caller's own object, so later
// changes to the line are visible on both sides.
TEST_F(CommonModuleManagerTest, RewardPanelRequestsCarryOneNewRecordWithTheLiveLines) {
  Boot();
  auto line = std::make_shared<RewardInfo>(mc::GoodsType::diamond, 30);
  int completed = 0;
  gateway->ShowGetRewardPanel({line}, [&] { ++completed; });
  gateway->ShowGetRewardPanel({line}, mc::RoleType::Explorer, [&] { completed += 10; });

  // The size is asserted, not just expected, because the code below reads infos[0] and infos[1].
  ASSERT_EQ(module->received.size(), 2u);
  std::vector<std::shared_ptr<GetRewardInfo>> infos;
  for (const auto& r : module->received) {
    EXPECT_FALSE(r.query);
    EXPECT_EQ(r.id, C::MSG_Core_Show_GetRewardPanel);
    ASSERT_EQ(r.args.size(), 1u);
    infos.push_back(sys::ArgAt<std::shared_ptr<GetRewardInfo>>(r.args, 0));
    ASSERT_NE(infos.back(), nullptr);
    ASSERT_EQ(infos.back()->RewardInfos.size(), 1u);
    EXPECT_EQ(infos.back()->RewardInfos[0], line);
  }
  // Two calls must not share a record, or the second role type and callback would replace the
  // first.
  EXPECT_NE(infos[0], infos[1]);
  // The overload without a role type leaves None in the record.
  EXPECT_EQ(infos[0]->ShowReplenishRoleType, mc::RoleType::None);
  EXPECT_EQ(infos[1]->ShowReplenishRoleType, mc::RoleType::Explorer);
  infos[0]->OnComplete();
  infos[1]->OnComplete();
  // The callbacks add 1 and 10, so 11 proves that each record carries its own one and that each
  // ran once.
  EXPECT_EQ(completed, 11);
}

// The gateway has to return what the module answered, unchanged and in the right type. Shared
// objects are compared by pointer, and the level and visitor answers are the addresses of locals,
// so a copy made on the way would fail the test.
TEST_F(CommonModuleManagerTest, QueriesHandBackWhatModuleOneAnswered) {
  Boot();
  auto shred = std::make_shared<AddRoleShredInfo>();
  auto detail = std::make_shared<ActivityDetailSaveData>();
  auto unclaimed = std::make_shared<GetRewardInfo>();
  auto newRoles = std::make_shared<NewRoleInfoList>();
  auto sprite = engine::Sprite::Create("s", engine::Rect(0, 0, 4, 4));
  auto executor = std::make_shared<StubExecutor>();
  MaroviaLvInfo level;
  VisitorConfig visitor;
  // Several answers spell out their type because they are stored untyped: the executor as
  // UIExecutorPtr instead of the stub's own pointer type, the records as pointers to const, and
  // the names as std::string instead of literals. The minute value needs int64_t, as 1234567890123
  // does not fit into 32 bits.
  module->answers = {
      {C::MSG_Core_AddRoleShred, shred},
      {C::MSG_Core_Read_ActivityDetailSaveData, detail},
      {C::MSG_Core_Get_ActivityUnclaimedRewardInfo, unclaimed},
      {C::MSG_Core_Replenish_SpecialVisitorData, newRoles},
      {C::MSG_Core_GetCommonResSprite, sprite},
      {C::MSG_Core_Get_GetRewardUIExecutor, UIExecutorPtr(executor)},
      {C::MSG_Core_Read_CurLvInfo, static_cast<const MaroviaLvInfo*>(&level)},
      {C::MSG_Core_Get_VisitorConfig, static_cast<const VisitorConfig*>(&visitor)},
      {C::MSG_Core_Read_TutMode, sys::Box(mc::TutMode::BuildRestaurant)},
      {C::MSG_Core_Read_CurMaroviaSkinType, sys::Box(mc::MaroviaSkinType::BreakIce)},
      {C::MSG_Core_Read_ActivityCarouselRole, sys::Box(mc::RoleType::Cartoonist)},
      {C::MSG_Core_Read_GameTimeForMinute, int64_t{1234567890123}},
      {C::MSG_Core_Get_RemainingPropsNum, 6},
      {C::MSG_Core_Read_AIName, std::string("Captain")},
      {C::MSG_Core_Convert_Activity_RemainingTimeStr, std::string("01m30s")},
  };
  EXPECT_EQ(gateway->AddRoleShred(mc::RoleType::Model, 1, mc::AddPropertyType::AD), shred);
  EXPECT_EQ(gateway->GetActivityDetailSaveData(mc::ActivityId::PuzzleMatch), detail);
  EXPECT_EQ(gateway->GetActivityUnclaimedRewardInfo(mc::ActivityId::PuzzleMatch), unclaimed);
  EXPECT_EQ(gateway->ReplenishSpecialVisitorData(std::make_shared<RoleTypeList>()), newRoles);
  EXPECT_EQ(gateway->GetCommonResSprite("s"), sprite);
  EXPECT_EQ(gateway->GetRewardUIExecutor(), executor);
  EXPECT_EQ(gateway->CurLvInfo(), &level);
  EXPECT_EQ(gateway->GetVisitorConfig(mc::RoleType::Model), &visitor);
  EXPECT_EQ(gateway->CurTutMode(), mc::TutMode::BuildRestaurant);
  EXPECT_EQ(gateway->CurMaroviaSkinType(), mc::MaroviaSkinType::BreakIce);
  EXPECT_EQ(gateway->ActivityRoleType(2), mc::RoleType::Cartoonist);
  EXPECT_EQ(gateway->GameTimeForMinute(), 1234567890123);
  EXPECT_EQ(gateway->RemainingPropsNum(mc::ActivityId::GridBasedGame), 6);
  EXPECT_EQ(gateway->ReadAIName(1), "Captain");
  EXPECT_EQ(gateway->ActivityRemainingTimeStr(sys::TimeSpan::FromSeconds(90)), "01m30s");
}

// The module is present but has no answers set. Results that can be null come back as null and a
// string comes back empty, while a bool, an enum or a number has no such state, so the gateway
// throws instead of inventing a value.
TEST_F(CommonModuleManagerTest, NullAnswersGiveNullForReferencesAndAreAnErrorForValues) {
  Boot();
  EXPECT_EQ(gateway->AddRoleShred(mc::RoleType::Model, 1, mc::AddPropertyType::AD), nullptr);
  EXPECT_EQ(gateway->LeaderboardSaveData(), nullptr);
  EXPECT_EQ(gateway->GetVisitorShredSprite(mc::RoleType::Model), nullptr);
  EXPECT_EQ(gateway->NewRolePanelExecutor(), nullptr);
  EXPECT_EQ(gateway->CurLvInfo(), nullptr);
  EXPECT_EQ(gateway->ReadAIName(1), "");
  EXPECT_THROW(gateway->IsUnlockGift(), std::logic_error);
  EXPECT_THROW(gateway->CurTutMode(), std::logic_error);
  EXPECT_THROW(gateway->GameTimeForMinute(), std::logic_error);
}

// The scope is built by hand with the module system, the storage system and the gateway, but
// without the game module. A missing receiver then looks to the caller like a null answer: the
// command passes silently, the reference query gives null and the value query throws.
TEST_F(CommonModuleManagerTest, WithoutModuleOneCommandsAreDroppedAndQueriesAnswerNull) {
  scope = vosktest::Build<RootScope>(nullptr, "Main", [this](RootScope& s) {
    moduleSystem = std::make_shared<Vosk::ModuleSystem>();
    s.Register(moduleSystem).As<Vosk::ISystem>();
    s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
    gateway = std::make_shared<CommonModuleManager>();
    s.Register(gateway).As<Vosk::IExecutor>();
  });
  EXPECT_NO_THROW(gateway->AddCoin(1, mc::AddPropertyType::AD, true));
  EXPECT_EQ(gateway->GetActivityDetailSaveData(mc::ActivityId::PuzzleMatch), nullptr);
  EXPECT_THROW(gateway->CurStep(), std::logic_error);
}

// Init keeps pointers to the module's own records, not copies. This is what lets later reads go
// without a message, and it holds only as long as the module changes these objects instead of
// replacing them.
TEST_F(CommonModuleManagerTest, InitCachesTheVeryRecordsModuleOneOwns) {
  Boot();
  auto settings = std::make_shared<UserSettings>();
  auto property = std::make_shared<PropertySaveData>();
  auto store = std::make_shared<StoreRecordData>();
  auto user = std::make_shared<UserData>();
  auto tutorial = std::make_shared<TutorialData>();
  // The answers must be set before Init, which asks for the records at that moment.
  module->answers = {{C::MSG_Core_Read_UserSettings, settings},
                     {C::MSG_Core_Read_PropertySaveData, property},
                     {C::MSG_Core_Read_StoreRecordData, store},
                     {C::MSG_Core_Read_UserData, user},
                     {C::MSG_Core_Read_TutorialData, tutorial}};
  gateway->Init();

  std::vector<int32_t> asked;
  for (const auto& r : module->received) {
    EXPECT_TRUE(r.query);
    EXPECT_TRUE(r.args.empty());
    asked.push_back(r.id);
  }
  // The ids are compared in order, so moving a read within Init fails here even if the same
  // records arrive. Boot has sent nothing before, or the list would be longer.
  EXPECT_EQ(asked, (std::vector<int32_t>{5, 0, 17, 28, 106}));
  EXPECT_EQ(gateway->UserSettings, settings);
  EXPECT_EQ(gateway->PropertySaveData, property);
  EXPECT_EQ(gateway->StoreRecordData, store);
  EXPECT_EQ(gateway->UserData, user);
  EXPECT_EQ(gateway->TutorialData, tutorial);
  // None of the five queries fills this field, so it stays null after Init.
  EXPECT_EQ(gateway->ModifierInfo, nullptr);

  // Changes made by the game module show at once, without a new query.
  property->Diamond = 250;
  store->ADTIMES_ALL = 9;
  settings->OpenBgm = false;
  tutorial->JigsawPuzzle = true;
  EXPECT_EQ(gateway->PropertySaveData->Diamond, 250);
  EXPECT_EQ(gateway->StoreRecordData->ADTIMES_ALL, 9);
  EXPECT_FALSE(gateway->UserSettings->OpenBgm);
  EXPECT_TRUE(gateway->TutorialData->JigsawPuzzle);
  // Still the five queries from Init: reading the cached fields sent no message.
  EXPECT_EQ(module->received.size(), 5u);
}

// A missing record is not an error in Init, so code that uses these fields has to expect null. The
// one answer given still lands in its own field.
TEST_F(CommonModuleManagerTest, InitLeavesARecordNullWhenModuleOneHasNone) {
  Boot();
  auto store = std::make_shared<StoreRecordData>();
  module->answers = {{C::MSG_Core_Read_StoreRecordData, store}};
  gateway->Init();
  EXPECT_EQ(gateway->StoreRecordData, store);
  EXPECT_EQ(gateway->UserSettings, nullptr);
  EXPECT_EQ(gateway->PropertySaveData, nullptr);
}

// The gateway is registered as an executor and can therefore be sent messages itself. It must
// swallow them: InvokeReturn gives an empty result, and nothing is passed on to the game module.
TEST_F(CommonModuleManagerTest, OwnMessagesDoNothing) {
  Boot();
  gateway->Invoke(2, sys::MakeArgs(1));
  EXPECT_FALSE(gateway->InvokeReturn(0, sys::Args{}).has_value());
  EXPECT_TRUE(module->received.empty());
}

TEST_F(CommonModuleManagerTest, FirstStartCreatesAndSavesTheRestoreMark) {
  // Checked before Boot, since a file left by an earlier run would make this a second start and
  // hide the creation.
  ASSERT_FALSE(std::filesystem::exists(RestoreFile()));
  Boot();
  ASSERT_NE(gateway->RestoreSaveData, nullptr);
  EXPECT_FALSE(gateway->RestoreSaveData->IsRestore);
  // The whole text is compared, so a change of the field name or the spacing in the file shows up
  // here.
  EXPECT_EQ(ReadText(RestoreFile()), R"({"IsRestore":false})");
}

// The mark has to change in three places: in the record in memory, in the file, and in what Utils
// reports. The file is what carries it over to the next start.
TEST_F(CommonModuleManagerTest, SetUserRestoreMarkSavesTheMarkAndStoresByFile) {
  Boot();
  gateway->SetUserRestoreMark();
  EXPECT_TRUE(gateway->RestoreSaveData->IsRestore);
  EXPECT_EQ(ReadText(RestoreFile()), R"({"IsRestore":true})");
  EXPECT_TRUE(Utils::IsStorageByFile());
  EXPECT_TRUE(Utils::IsUserRestoreData());
  // The next start reads the stored mark instead of creating a new one.
  scope->Dispose();
  // The first scope is disposed and released before Boot runs again, so the two starts do not
  // overlap.
  scope.reset();
  Boot();
  EXPECT_TRUE(gateway->RestoreSaveData->IsRestore);
}

// A file that cannot be parsed must not stop the start: the gateway falls back to a mark of false
// and overwrites the broken text, so the next start finds a readable file.
TEST_F(CommonModuleManagerTest, ABrokenRestoreFileStartsAFreshMark) {
  // An ofstream does not create directories, so without this line the broken file would not be
  // written and the test would merely repeat the first start.
  std::filesystem::create_directories(RestoreFile().parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before Boot
  // reads it.
  std::ofstream(RestoreFile(), std::ios::binary) << "{broken";
  Boot();
  ASSERT_NE(gateway->RestoreSaveData, nullptr);
  EXPECT_FALSE(gateway->RestoreSaveData->IsRestore);
  EXPECT_EQ(ReadText(RestoreFile()), R"({"IsRestore":false})");
}

}  // namespace
}  // namespace cmmtest
}  // namespace Marovia
