/*
 * Drives the gateway's operations against the fixture's recording module and checks which message
 * each one produces: its kind, its id and its boxed arguments. std::any cannot be compared
 * directly, so received and expected arguments both pass through Describe, and the texts are
 * compared. The first test walks a table of calls, and the second sends two ids both as a command
 * and as a query. Each test boots the scope first, then loads the answers that its typed queries
 * need, and clears the recorded messages before each call or pair of calls.
 */
#include "common/module/CommonModuleManagerTestParts.h"

#include <functional>
#include <sstream>
#include <typeindex>

#include "engine/core/GameObject.h"

namespace Marovia {
namespace cmmtest {
namespace {

// Tries one shared_ptr type and tells by its result whether it matched, so calls can be chained
// with || until one succeeds. The box must hold exactly shared_ptr<T>: a pointer to a derived or
// const type does not match.
template <class T>
bool DescribePtr(const std::any& v, const char* name, std::string& out) {
  // The pointer form of any_cast gives null on another type, where the reference form would throw;
  // a miss is the normal case here.
  if (const auto* p = std::any_cast<std::shared_ptr<T>>(&v)) {
    std::ostringstream s;
    // The address stands for the object. Two boxes that share one object give the same text, while
    // two separate objects with equal contents do not. The cast to void pointer picks the stream
    // overload that prints an address.
    s << name << "@" << static_cast<const void*>(p->get());
    out = s.str();
    return true;
  }
  // A miss leaves out untouched, so the next attempt in the chain can fill it.
  return false;
}

// The enumerations that travel in the gateway's messages.
std::string EnumTypeName(std::type_index type) {
  // Built once, on the first call. std::type_index is used because, unlike std::type_info, it can
  // be copied into a container.
  static const std::vector<std::pair<std::type_index, const char*>> names = {
      {typeid(mc::AddPropertyType), "AddPropertyType"}, {typeid(mc::RoleType), "RoleType"},
      {typeid(mc::GoodsType), "GoodsType"},             {typeid(mc::ActivityId), "ActivityId"},
      {typeid(mc::TutMode), "TutMode"},                 {typeid(mc::PropertyType), "PropertyType"},
      {typeid(mc::UsePropertyType), "UsePropertyType"}, {typeid(mc::MaroviaSkinType), "MaroviaSkinType"},
  };
  // A linear search is enough for a table this short; the structured binding refers to the entries
  // without copying them.
  for (const auto& [t, n] : names)
    if (t == type) return n;
  // An enumeration missing from the table still gets a text with its own type name, so it cannot
  // pass for one of the listed ones. That name is implementation-defined, so it suits comparison
  // within a run, not a fixed expected string.
  return std::string("enum ") + type.name();
}

// Text of a boxed value: its exact boxed type and value; reference types by identity.
std::string Describe(const std::any& v) {
  // An empty box is handled first, which gives a missing value a text of its own instead of
  // letting it fall through to the unknown case at the end.
  if (!v.has_value()) return "null";
  // any_cast does no numeric conversion, so the boxed width counts: an int32_t 5 becomes "int 5"
  // and an int64_t 5 becomes "long 5", and the two do not compare equal. The exact match also
  // means that the order of these checks does not affect the result.
  if (auto* p = std::any_cast<int32_t>(&v)) return "int " + std::to_string(*p);
  if (auto* p = std::any_cast<int64_t>(&v)) return "long " + std::to_string(*p);
  if (auto* p = std::any_cast<bool>(&v)) return std::string("bool ") + (*p ? "true" : "false");
  // std::to_string writes six decimals, so 1.5f becomes "float 1.500000", and values that differ
  // only beyond the sixth decimal get the same text.
  if (auto* p = std::any_cast<float>(&v)) return "float " + std::to_string(*p);
  if (auto* p = std::any_cast<double>(&v)) return "double " + std::to_string(*p);
  if (auto* p = std::any_cast<std::string>(&v)) return "string " + *p;
  // The type name goes in front of the number because two enumerations can share a number; a
  // RoleType and a GoodsType with the same value must not compare equal.
  if (auto* p = std::any_cast<sys::BoxedEnum>(&v)) return EnumTypeName(p->type) + " " + std::to_string(p->value);
  if (auto* p = std::any_cast<engine::Vector3>(&v))
    return "Vector3 " + std::to_string(p->x) + "," + std::to_string(p->y) + "," + std::to_string(p->z);
  if (auto* p = std::any_cast<sys::TimeSpan>(&v)) return "TimeSpan " + std::to_string(p->Ticks());
  // A transform reference is compared by the transform it points to, so two separate TransformRef
  // objects for one transform are equal.
  if (auto* p = std::any_cast<TransformRef>(&v)) {
    std::ostringstream s;
    s << "Transform@" << static_cast<const void*>(p->Get());
    return s.str();
  }
  if (auto* p = std::any_cast<Vosk::PanelPopData>(&v)) {
    std::ostringstream s;
    // The executor is held weakly, so it is locked just long enough to print its address, and an
    // expired one prints as null. The arguments enter the text only by their count: one argument
    // gives "/1" whatever its value.
    s << "PanelPopData@" << static_cast<const void*>(p->Executor.lock().get()) << "/" << p->Args.size();
    return s.str();
  }
  std::string out;
  // These types are reference types, described by address. The chain stops at the first match, and
  // out then holds that match's text.
  if (DescribePtr<GetRewardInfo>(v, "GetRewardInfo", out) || DescribePtr<PropertyChangedAction>(v, "Action", out) ||
      DescribePtr<RoleTypeList>(v, "RoleTypeList", out) || DescribePtr<NewRoleInfoList>(v, "NewRoleInfoList", out) ||
      DescribePtr<PanelPopDataList>(v, "PanelPopDataList", out) ||
      DescribePtr<TrackParameters>(v, "TrackParameters", out))
    return out;
  // Only the type is given here, so two values of one unlisted type look the same. A new kind of
  // argument needs its own branch above before a test can tell its values apart.
  return std::string("unknown ") + v.type().name();
}

// Gives one text per argument in list order. Comparing two such vectors therefore checks the count
// and the order as well as the values, and a failure prints readable text.
std::vector<std::string> Describe(const sys::Args& args) {
  std::vector<std::string> out;
  for (const auto& a : args) out.push_back(Describe(a));
  return out;
}

// One operation of the gateway: what it must send, and how.
struct Case {
  // Shown with any failure of the row, so the two ShowCoinAnimaPanel rows and the two
  // TrackSetUserProperty rows carry names that tell them apart.
  const char* name;
  // True when the message must arrive through InvokeReturn, false when it must arrive through
  // Invoke.
  bool query;
  // The table writes the ids as plain numbers instead of using the ModuleConst names, so a changed
  // constant shows up as a failure.
  int32_t id;
  // Makes the one gateway call of the row. Some rows capture the test's locals by reference, so a
  // case must not outlive the test body that built it.
  std::function<void(CommonModuleManager&)> call;
  // Boxed when the table is built, before any call runs. Rows with shared objects box the same
  // pointer that the call passes, which is what makes the comparison by address work.
  sys::Args expected;
};

TEST_F(CommonModuleManagerTest, EveryOperationSendsItsIdAndArgumentsInOrder) {
  Boot();
  // The callback does nothing and need not run; the listen and remove rows only check that this
  // same object reaches the module.
  auto action = std::make_shared<PropertyChangedAction>([](mc::PropertyType, mc::PropertyChange) {});
  auto roles = std::make_shared<RoleTypeList>(RoleTypeList{mc::RoleType::Model, mc::RoleType::Explorer});
  auto newRoles = std::make_shared<NewRoleInfoList>(NewRoleInfoList{std::make_shared<NewRoleInfo>()});
  auto executor = std::make_shared<StubExecutor>();
  // The pop data refers to its executor weakly, so the local variable executor has to keep it
  // alive. Otherwise both sides would describe a null executor and the comparison would say
  // nothing about it.
  Vosk::PanelPopData popData{executor, sys::MakeArgs(7)};
  auto popList = std::make_shared<PanelPopDataList>(PanelPopDataList{popData});
  auto parameters = std::make_shared<TrackParameters>();
  engine::GameObject* target = engine::GameObject::Create("Target");
  // Used in the call and in the expected list alike, so both describe the same transform address.
  TransformRef targetRef(target->transform());
  const engine::Vector3 start(1.0f, 2.0f, 3.0f);
  const sys::TimeSpan span = sys::TimeSpan::FromSeconds(90);

  // Value-typed queries need an answer of their own type.
  module->answers = {
      {C::MSG_Core_IsUnlockGift, true},
      {C::MSG_Core_Read_TutMode, sys::Box(mc::TutMode::Plot)},
      {C::MSG_Core_Read_CurStep, 3},
      {C::MSG_Core_Read_InterstitialGiftIsTopUp, false},
      {C::MSG_Core_Read_GameTimeForMinute, int64_t{42}},
      {C::MSG_Core_Read_CurMaroviaSkinType, sys::Box(mc::MaroviaSkinType::Xmas)},
      {C::MSG_Core_Get_RwardCoinNumToInt, 10},
      {C::MSG_Core_Get_IsRoleUnlocked, true},
      {C::MSG_Core_Read_ActivityCarouselRole, sys::Box(mc::RoleType::Model)},
      {C::MSG_Core_Get_HadPropUnused, true},
      {C::MSG_Core_Get_RemainingPropsNum, 4},
  };

  using G = CommonModuleManager;
  // Shortens the rows of the table. Forwarding hands literals and named objects to MakeArgs just
  // as they were written, so expected values are boxed by its rules.
  const auto A = [](auto&&... v) { return sys::MakeArgs(std::forward<decltype(v)>(v)...); };
  // Each row reads name, query or not, id, call, expected arguments. The first one says that
  // AddCoin(5, AD, true) must arrive as command 2 carrying those three values in that order. The
  // kind is not to be guessed from the name: AddRoleShred is a query, while the other Add
  // operations are commands. Results of the queries are dropped, since only the message matters
  // here.
  const std::vector<Case> cases = {
      // currencies, fragments and counters
      {"AddCoin", false, 2, [](G& g) { g.AddCoin(5, mc::AddPropertyType::AD, true); },
       A(5, mc::AddPropertyType::AD, true)},
      {"AddDiamond", false, 22, [](G& g) { g.AddDiamond(6, mc::AddPropertyType::Store, false); },
       A(6, mc::AddPropertyType::Store, false)},
      {"ReduceDiamond", false, 110, [](G& g) { g.ReduceDiamond(7); }, A(7)},
      {"AddEmployeeCertificate", false, 23, [](G& g) { g.AddEmployeeCertificate(8, mc::AddPropertyType::Build); },
       A(8, mc::AddPropertyType::Build)},
      {"AddOil", false, 24, [](G& g) { g.AddOil(9, mc::AddPropertyType::Bubble, true); },
       A(9, mc::AddPropertyType::Bubble, true)},
      {"AddInvest", false, 38, [](G& g) { g.AddInvest(10, mc::AddPropertyType::AD); },
       A(10, mc::AddPropertyType::AD)},
      {"AddRoleShred", true, 68, [](G& g) { g.AddRoleShred(mc::RoleType::Foodie, 11, mc::AddPropertyType::Store); },
       A(mc::RoleType::Foodie, 11, mc::AddPropertyType::Store)},
      {"ListenPropertyChanged", false, 3, [&](G& g) { g.ListenPropertyChanged(action); }, A(action)},
      {"RemovePropertyChanged", false, 4, [&](G& g) { g.RemovePropertyChanged(action); }, A(action)},
      {"SetStoreRecordDataAdTimes", false, 16, [](G& g) { g.SetStoreRecordDataAdTimes(); }, A()},
      {"IncentiveVideoComplete", false, 14, [](G& g) { g.IncentiveVideoComplete(); }, A()},
      // reads of game state
      {"LeaderboardSaveData", true, 25, [](G& g) { g.LeaderboardSaveData(); }, A()},
      {"IsUnlockGift", true, 7, [](G& g) { g.IsUnlockGift(); }, A()},
      {"CurTutMode", true, 12, [](G& g) { g.CurTutMode(); }, A()},
      {"CurStep", true, 85, [](G& g) { g.CurStep(); }, A()},
      {"InterstitialGiftIsTopUp", true, 13, [](G& g) { g.InterstitialGiftIsTopUp(); }, A()},
      {"GameTimeForMinute", true, 15, [](G& g) { g.GameTimeForMinute(); }, A()},
      {"CurMaroviaSkinType", true, 29, [](G& g) { g.CurMaroviaSkinType(); }, A()},
      {"CurLvInfo", true, 59, [](G& g) { g.CurLvInfo(); }, A()},
      {"GetRewardCoin", true, 33, [](G& g) { g.GetRewardCoin(1.5f); }, A(1.5f)},
      {"ReadAIName", true, 20, [](G& g) { g.ReadAIName(12); }, A(12)},
      {"GetVisitorConfig", true, 109, [](G& g) { g.GetVisitorConfig(mc::RoleType::Model); }, A(mc::RoleType::Model)},
      {"IsRoleUnlocked", true, 60, [](G& g) { g.IsRoleUnlocked(mc::RoleType::Explorer); },
       A(mc::RoleType::Explorer)},
      {"ReplenishSpecialVisitorData", true, 39, [&](G& g) { g.ReplenishSpecialVisitorData(roles); }, A(roles)},
      {"GetRewardUIExecutor", true, 121, [](G& g) { g.GetRewardUIExecutor(); }, A()},
      {"NewRolePanelExecutor", true, 122, [](G& g) { g.NewRolePanelExecutor(); }, A()},
      // sprites
      {"GetPersonalHeadSprite", true, 27, [](G& g) { g.GetPersonalHeadSprite("head"); }, A("head")},
      {"GetCommonResSprite", true, 32, [](G& g) { g.GetCommonResSprite("common"); }, A("common")},
      {"GetVisitorIconSprite", true, 56, [](G& g) { g.GetVisitorIconSprite("icon"); }, A("icon")},
      {"GetShopUISprite", true, 62, [](G& g) { g.GetShopUISprite("shop"); }, A("shop")},
      {"GetVisitorSherdSprite", true, 65, [](G& g) { g.GetVisitorSherdSprite("sherd"); }, A("sherd")},
      {"GetVisitorShredSprite", true, 75, [](G& g) { g.GetVisitorShredSprite(mc::RoleType::Cartoonist); },
       A(mc::RoleType::Cartoonist)},
      {"GetVisitorPopHeadSprite", true, 118, [](G& g) { g.GetVisitorPopHeadSprite(mc::RoleType::Foodie); },
       A(mc::RoleType::Foodie)},
      // panels, presentation and the pop-up queue
      {"HandleBGM", false, 6, [](G& g) { g.HandleBGM(); }, A()},
      {"ShowInterstitialGift", false, 8, [](G& g) { g.ShowInterstitialGift(); }, A()},
      {"RefreshGiftList", false, 9, [](G& g) { g.RefreshGiftList(); }, A()},
      {"ShowToast", false, 11, [](G& g) { g.ShowToast("hello"); }, A("hello")},
      {"ShowCoinAnimaPanel to the HUD", false, 34, [&](G& g) { g.ShowCoinAnimaPanel(start, mc::GoodsType::diamond); },
       A(start, mc::GoodsType::diamond)},
      {"ShowCoinAnimaPanel to a target", false, 70,
       [&](G& g) { g.ShowCoinAnimaPanel(start, targetRef, mc::GoodsType::Oil); }, A(start, targetRef, mc::GoodsType::Oil)},
      {"ShowMainPanelContent", false, 35, [](G& g) { g.ShowMainPanelContent(true); }, A(true)},
      {"ShowIllustratedDetailsPanel", false, 64, [](G& g) { g.ShowIllustratedDetailsPanel(mc::RoleType::Model); },
       A(mc::RoleType::Model)},
      {"ReplenishSpecialVisitorUI", false, 69, [&](G& g) { g.ReplenishSpecialVisitorUI(newRoles); }, A(newRoles)},
      {"ShowJigsawPuzzleEventPanel", false, 63, [](G& g) { g.ShowJigsawPuzzleEventPanel(); }, A()},
      {"ShowAssuresPanel", false, 74, [](G& g) { g.ShowAssuresPanel(); }, A()},
      {"ShowShopPanl", false, 76, [](G& g) { g.ShowShopPanl(mc::GoodsType::coin); }, A(mc::GoodsType::coin)},
      {"ShowDiamonNotEnough", false, 77, [](G& g) { g.ShowDiamonNotEnough(); }, A()},
      {"HideActivityTutorialText", false, 108, [](G& g) { g.HideActivityTutorialText(); }, A()},
      {"AddPopData", false, 119, [&](G& g) { g.AddPopData(popData, true); }, A(popData, true)},
      {"InsertPopDatasAtFirst", false, 120, [&](G& g) { g.InsertPopDatasAtFirst(popList); }, A(popList)},
      {"StartPopList", false, 123, [](G& g) { g.StartPopList(); }, A()},
      {"PauseAutoPopPanel", false, 127, [](G& g) { g.PauseAutoPopPanel(); }, A()},
      // game pause, camera and activities
      {"PauseGame", false, 40, [](G& g) { g.PauseGame("p"); }, A("p")},
      {"ForcePauseGame", false, 41, [](G& g) { g.ForcePauseGame("f"); }, A("f")},
      {"ResumeGame", false, 42, [](G& g) { g.ResumeGame("r"); }, A("r")},
      {"ForceResumeGame", false, 43, [](G& g) { g.ForceResumeGame(); }, A()},
      {"PauseCamera", false, 44, [](G& g) { g.PauseCamera(true, "lock", false); }, A(true, "lock", false)},
      {"FocusOpenBuilding", false, 73, [](G& g) { g.FocusOpenBuilding(100101, true); }, A(100101, true)},
      {"FocusActivity", false, 128, [](G& g) { g.FocusActivity(); }, A()},
      {"EnterActivity", false, 48, [](G& g) { g.EnterActivity(mc::ActivityId::PuzzleMatch); },
       A(mc::ActivityId::PuzzleMatch)},
      {"EndActivity", false, 50, [](G& g) { g.EndActivity(mc::ActivityId::Leaderboard, true); },
       A(mc::ActivityId::Leaderboard, true)},
      {"ExitActivity", false, 58, [](G& g) { g.ExitActivity(mc::ActivityId::GridBasedGame); },
       A(mc::ActivityId::GridBasedGame)},
      {"ActivityRewardClaimed", false, 117, [](G& g) { g.ActivityRewardClaimed(mc::ActivityId::MergeActivity); },
       A(mc::ActivityId::MergeActivity)},
      {"SaveActivityCarouselData", false, 66, [](G& g) { g.SaveActivityCarouselData(); }, A()},
      {"GetActivityDetailSaveData", true, 46, [](G& g) { g.GetActivityDetailSaveData(mc::ActivityId::PuzzleMatch); },
       A(mc::ActivityId::PuzzleMatch)},
      {"ActivityRemainingTimeStr", true, 57, [&](G& g) { g.ActivityRemainingTimeStr(span); }, A(span)},
      // the one activity id boxed as a plain integer
      {"ActivityRoleType", true, 61, [](G& g) { g.ActivityRoleType(3); }, A(3)},
      {"HadPropUnused", true, 112, [](G& g) { g.HadPropUnused(mc::ActivityId::PuzzleMatch); },
       A(mc::ActivityId::PuzzleMatch)},
      {"RemainingPropsNum", true, 125, [](G& g) { g.RemainingPropsNum(mc::ActivityId::GridBasedGame); },
       A(mc::ActivityId::GridBasedGame)},
      {"GetActivityUnclaimedRewardInfo", true, 116,
       [](G& g) { g.GetActivityUnclaimedRewardInfo(mc::ActivityId::Leaderboard); }, A(mc::ActivityId::Leaderboard)},
      // analytics
      {"TrackEvent", false, 1000, [&](G& g) { g.TrackEvent("evt", parameters); }, A("evt", parameters)},
      {"TrackSetUserProperty", false, 1001, [](G& g) { g.TrackSetUserProperty("prop", std::any(5)); },
       A("prop", 5)},
      {"TrackSetUserProperty with a literal", false, 1001,
       [](G& g) { g.TrackSetUserProperty("prop", std::any("text")); }, A("prop", "text")},
      {"TrackAdjustUserEvent", false, 1002, [](G& g) { g.TrackAdjustUserEvent("u"); }, A("u")},
      {"TrackAdjustUserEventWithRevenue", false, 1003, [](G& g) { g.TrackAdjustUserEventWithRevenue("0.99", "k"); },
       A("0.99", "k")},
      {"TrackAdjustEvent", false, 1004, [](G& g) { g.TrackAdjustEvent("a"); }, A("a")},
      {"TrackSaveData", false, 1005, [](G& g) { g.TrackSaveData(); }, A()},
      {"TrackGuide", false, 1006, [](G& g) { g.TrackGuide(mc::TutMode::Prologue); }, A(mc::TutMode::Prologue)},
      {"ResUse", false, 1007, [](G& g) { g.ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::Building, 30); },
       A(mc::PropertyType::Diamond, mc::UsePropertyType::Building, 30)},
      {"PayAndVideoPrice", false, 1008, [](G& g) { g.PayAndVideoPrice(2.5); }, A(2.5)},
      {"TrackAdjustEvent_CN", false, 1009, [](G& g) { g.TrackAdjustEvent_CN("cn"); }, A("cn")},
      {"TrackAdjustUserEvent_CN", false, 1010, [](G& g) { g.TrackAdjustUserEvent_CN("ucn"); }, A("ucn")},
  };

  // The rows share one gateway and one module, so a row relies on nothing but the answers loaded
  // above.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, element 0 would still be the message of an earlier row.
    module->received.clear();
    c.call(*gateway);
    // An ASSERT, because the next line indexes the list and would run past its end if nothing had
    // arrived. It also catches a call that sends twice. A failure here ends the whole test, so the
    // later rows do not run.
    ASSERT_EQ(module->received.size(), 1u);
    const Received& r = module->received[0];
    EXPECT_EQ(r.query, c.query) << (c.query ? "expected a query" : "expected a command");
    EXPECT_EQ(r.id, c.id);
    // Can fail only for queries, which must hand over an empty default; the recorder sets the flag
    // to true for commands.
    EXPECT_TRUE(r.nullDefault);
    // Compares type, value, order and count in one step through the text form.
    EXPECT_EQ(Describe(r.args), Describe(c.expected));
  }
}

// 79 and 80 are the only ids with two names: a tutorial step sent as a command, a reward table
// asked as a query. The kind of the call, not the id, tells module 1 which is meant.
TEST_F(CommonModuleManagerTest, IdsWithACommandAndAQueryNameAreToldApartByTheKindOfCall) {
  // Checked at compile time: the test makes sense only while each pair shares its number, and
  // renumbering one name of a pair stops the build here.
  static_assert(C::MSG_Core_OpenGridStartTutMode == 79 && C::MSG_Core_Read_GridRewardConfigDic == 79);
  static_assert(C::MSG_Core_OpenGridTutMode2 == 80 && C::MSG_Core_Read_MergeRewardConfigDic == 80);
  Boot();
  engine::GameObject* rect = engine::GameObject::Create("TutTarget");
  TransformRef rectRef(rect->transform());
  // The two tables are separate objects, so an answer taken from the wrong id is noticed by its
  // address.
  auto gridRewards = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2});
  auto mergeRewards = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3});
  // Answers are keyed by id alone, so 79 has an entry that its command could also hit; the
  // recorder reads this map only for queries.
  module->answers = {{C::MSG_Core_Read_GridRewardConfigDic, gridRewards},
                     {C::MSG_Core_Read_MergeRewardConfigDic, mergeRewards}};
  // Local to this test, and hides the table row type of the same name declared above.
  struct Case {
    // Holds the same number as queryId. Both are kept so that each call below uses the name that
    // belongs to its kind.
    int32_t commandId;
    int32_t queryId;
    std::shared_ptr<std::vector<int32_t>> table;
  };
  const Case cases[] = {
      {C::MSG_Core_OpenGridStartTutMode, C::MSG_Core_Read_GridRewardConfigDic, gridRewards},
      {C::MSG_Core_OpenGridTutMode2, C::MSG_Core_Read_MergeRewardConfigDic, mergeRewards},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandId);
    module->received.clear();
    // The command goes first and the query second; the checks below rely on that order when they
    // index the received messages.
    gateway->InvokeCore(c.commandId, sys::MakeArgs(rectRef));
    auto answer = gateway->InvokeReturnCore<std::shared_ptr<std::vector<int32_t>>>(c.queryId, sys::Args{});
    // Guards the two index accesses below, and shows that neither call was swallowed or sent
    // twice.
    ASSERT_EQ(module->received.size(), 2u);
    EXPECT_FALSE(module->received[0].query);
    EXPECT_EQ(module->received[0].id, c.commandId);
    EXPECT_EQ(Describe(module->received[0].args), Describe(sys::MakeArgs(rectRef)));
    EXPECT_TRUE(module->received[1].query);
    EXPECT_EQ(module->received[1].id, c.queryId);
    // The query was sent without arguments, so nothing of the command sent just before it under
    // the same id may turn up here.
    EXPECT_TRUE(module->received[1].args.empty());
    EXPECT_EQ(answer, c.table);  // the query gets its table; the command got nothing back
  }
}

}  // namespace
}  // namespace cmmtest
}  // namespace Marovia
