/*
 * Lets feature code use the core game module without depending on it, by turning typed calls into
 * numbered messages with an argument array. Commands go through InvokeCore and return nothing;
 * reads go through InvokeReturnCore, which takes the expected result type. OnInit must find the
 * module system in the scope before messages can be delivered, and Init then runs first for the
 * executor's build and later to fill cached save data. The restore mark is the exception: it is
 * kept and saved here through the storage system.
 */
#include "common/module/CommonModuleManager.h"

#include <typeinfo>
#include <utility>

#include "common/utils/Utils.h"
#include "framework/log/VLog.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using C = ModuleConst;

namespace {

// Messages without arguments all carry this one array.
const sys::Args& EmptyArgs() {
  // Built on the first call and then shared by reference; it is const because unrelated messages
  // use the same object.
  static const sys::Args empty;
  return empty;
}

}  // namespace

// ---- life cycle ----

void CommonModuleManager::OnInit() {
  // The scope may be null. In that case nothing is looked up, and whatever the two system pointers
  // already hold decides which errors are logged below.
  Vosk::ILifeScope* scope = ThisScope();
  // A module system that is already set is kept, whereas the storage system is looked up anew
  // whenever there is a scope.
  if (!_moduleSystem && scope) _moduleSystem = scope->Get<Vosk::ModuleSystem>(true);
  if (scope) _storageSystem = scope->Get<Vosk::StorageSystem>(true);
  if (!_moduleSystem) Vosk::VLog::Error("CommonModuleManager: no ModuleSystem in the scope chain");
  if (!_storageSystem) {
    // Without storage the mark lives in memory only.
    Vosk::VLog::Error("CommonModuleManager: no StorageSystem in the scope chain");
    // A fresh record is still created, so later code can set the mark without a null pointer. It
    // is not written, as there is nowhere to write it.
    RestoreSaveData = std::make_shared<::Marovia::RestoreSaveData>();
    return;
  }
  RestoreSaveData = Utils::ReadDataByVer<std::shared_ptr<::Marovia::RestoreSaveData>>(
      *_storageSystem, ::Marovia::RestoreSaveData::SaveKey);
  // Nothing stored under the key: start with a default record and save it at once.
  if (!RestoreSaveData) {
    RestoreSaveData = std::make_shared<::Marovia::RestoreSaveData>();
    SaveRestoreMark();
  }
}

void CommonModuleManager::Init() {
  // The lifecycle and the cache fill share one name; the build always comes first.
  if (!_scopeInitDone) {
    // Set before the build runs, so an Init call made from inside AbstractExecutor::Init would go
    // to FillCache instead of starting a second build.
    _scopeInitDone = true;
    AbstractExecutor::Init();
    return;
  }
  FillCache();
}

// Sends five read messages and keeps the returned pointers in fields. Calling Init again after the
// first time replaces them with whatever the module returns then. The types are written with
// ::Marovia:: because the fields have the same names and hide them inside the class.
void CommonModuleManager::FillCache() {
  UserSettings = InvokeReturnCore<std::shared_ptr<::Marovia::UserSettings>>(C::MSG_Core_Read_UserSettings, EmptyArgs());
  PropertySaveData =
      InvokeReturnCore<std::shared_ptr<::Marovia::PropertySaveData>>(C::MSG_Core_Read_PropertySaveData, EmptyArgs());
  StoreRecordData =
      InvokeReturnCore<std::shared_ptr<::Marovia::StoreRecordData>>(C::MSG_Core_Read_StoreRecordData, EmptyArgs());
  UserData = InvokeReturnCore<std::shared_ptr<::Marovia::UserData>>(C::MSG_Core_Read_UserData, EmptyArgs());
  TutorialData = InvokeReturnCore<std::shared_ptr<::Marovia::TutorialData>>(C::MSG_Core_Read_TutorialData, EmptyArgs());
}

// ---- core ----

void CommonModuleManager::InvokeCore(int32_t msgID, const sys::Args& args) {
  // Without a module system the message is dropped with no log or exception, so a command sent
  // before OnInit has no effect. The missing system is reported once per OnInit, not on each call.
  if (_moduleSystem) _moduleSystem->Invoke(TargetModule, msgID, args);
}

// Names both the module and the message, so a failed read can be traced to its constant. With
// TargetModule 3 and msgID 120 the text ends in "module 3 gave no answer to message 120".
std::string CommonModuleManager::NoAnswerMessage(int32_t msgID) {
  return "CommonModuleManager: module " + std::to_string(TargetModule) + " gave no answer to message " +
         std::to_string(msgID);
}

// ---- currencies, fragments and counters ----

void CommonModuleManager::AddCoin(int32_t value, mc::AddPropertyType addType, bool refreshCoin) {
  // The arguments travel by position, here amount, source, refresh flag. The compiler cannot check
  // this order against the receiver, so a change here needs the same change there; this holds for
  // the other messages with several arguments too.
  InvokeCore(C::MSG_Core_AddCoin, sys::MakeArgs(value, addType, refreshCoin));
}

void CommonModuleManager::AddDiamond(int32_t value, mc::AddPropertyType addType, bool refresh) {
  InvokeCore(C::MSG_Core_AddDiamond, sys::MakeArgs(value, addType, refresh));
}

// The amount is sent exactly as given. There is no sign change, range check or balance check on
// this side, and no result tells the caller whether it was applied.
void CommonModuleManager::ReduceDiamond(int32_t value) {
  InvokeCore(C::MSG_Core_ReduceDiamond, sys::MakeArgs(value));
}

void CommonModuleManager::AddEmployeeCertificate(int32_t value, mc::AddPropertyType addType) {
  InvokeCore(C::MSG_Core_AddEmployeeCertificate, sys::MakeArgs(value, addType));
}

// No limit is applied here; overMax is only handed on with the amount.
void CommonModuleManager::AddOil(int32_t value, mc::AddPropertyType addType, bool overMax) {
  InvokeCore(C::MSG_Core_AddOil, sys::MakeArgs(value, addType, overMax));
}

void CommonModuleManager::AddInvest(int32_t value, mc::AddPropertyType addType) {
  InvokeCore(C::MSG_Core_Add_Invest, sys::MakeArgs(value, addType));
}

// Unlike the currency calls above, this one waits for an answer, a shared record describing the
// result.
std::shared_ptr<AddRoleShredInfo> CommonModuleManager::AddRoleShred(mc::RoleType roleType, int32_t value,
                                                                    mc::AddPropertyType addPropertyType) {
  return InvokeReturnCore<std::shared_ptr<AddRoleShredInfo>>(C::MSG_Core_AddRoleShred,
                                                             sys::MakeArgs(roleType, value, addPropertyType));
}

void CommonModuleManager::ListenPropertyChanged(const PropertyChangedActionPtr& action) {
  InvokeCore(C::MSG_Core_ListenPropertyChanged, sys::MakeArgs(action));
}

// The action pointer is the only thing that identifies the listener in this message, so callers
// should keep the pointer they passed to ListenPropertyChanged.
void CommonModuleManager::RemovePropertyChanged(const PropertyChangedActionPtr& action) {
  InvokeCore(C::MSG_Core_RemovePropertyChanged, sys::MakeArgs(action));
}

void CommonModuleManager::SetStoreRecordDataAdTimes() {
  InvokeCore(C::MSG_Core_Set_StoreRecordData_AdTimes, EmptyArgs());
}

void CommonModuleManager::IncentiveVideoComplete() { InvokeCore(C::MSG_Core_IncentiveVideo_Complete, EmptyArgs()); }

// ---- reads of game state ----

std::shared_ptr<::Marovia::LeaderboardSaveData> CommonModuleManager::LeaderboardSaveData() {
  // The method has the same name as the type it returns, so the type needs the ::Marovia:: prefix
  // here.
  return InvokeReturnCore<std::shared_ptr<::Marovia::LeaderboardSaveData>>(C::MSG_Core_Read_LeaderboardSaveData,
                                                                           EmptyArgs());
}

bool CommonModuleManager::IsUnlockGift() { return InvokeReturnCore<bool>(C::MSG_Core_IsUnlockGift, EmptyArgs()); }

// Asks the module on every call, unlike the save data cached by FillCache, so the result is as
// current as the module's answer.
mc::TutMode CommonModuleManager::CurTutMode() {
  return InvokeReturnCore<mc::TutMode>(C::MSG_Core_Read_TutMode, EmptyArgs());
}

int32_t CommonModuleManager::CurStep() { return InvokeReturnCore<int32_t>(C::MSG_Core_Read_CurStep, EmptyArgs()); }

bool CommonModuleManager::InterstitialGiftIsTopUp() {
  return InvokeReturnCore<bool>(C::MSG_Core_Read_InterstitialGiftIsTopUp, EmptyArgs());
}

int64_t CommonModuleManager::GameTimeForMinute() {
  return InvokeReturnCore<int64_t>(C::MSG_Core_Read_GameTimeForMinute, EmptyArgs());
}

mc::MaroviaSkinType CommonModuleManager::CurMaroviaSkinType() {
  return InvokeReturnCore<mc::MaroviaSkinType>(C::MSG_Core_Read_CurMaroviaSkinType, EmptyArgs());
}

// Returns a plain pointer to const data that this class does not own. Callers may read through it
// but must not delete it.
const MaroviaLvInfo* CommonModuleManager::CurLvInfo() {
  return InvokeReturnCore<const MaroviaLvInfo*>(C::MSG_Core_Read_CurLvInfo, EmptyArgs());
}

// Only the float is sent. Any rounding to a whole number is done by the answering side, so callers
// should not repeat it with a rule of their own.
int32_t CommonModuleManager::GetRewardCoin(float coin) {
  return InvokeReturnCore<int32_t>(C::MSG_Core_Get_RwardCoinNumToInt, sys::MakeArgs(coin));
}

std::string CommonModuleManager::ReadAIName(int32_t id) {
  return InvokeReturnCore<std::string>(C::MSG_Core_Read_AIName, sys::MakeArgs(id));
}

// Also a borrowed const pointer, with the same ownership rule as CurLvInfo.
const VisitorConfig* CommonModuleManager::GetVisitorConfig(mc::RoleType roleType) {
  return InvokeReturnCore<const VisitorConfig*>(C::MSG_Core_Get_VisitorConfig, sys::MakeArgs(roleType));
}

bool CommonModuleManager::IsRoleUnlocked(mc::RoleType roleType) {
  return InvokeReturnCore<bool>(C::MSG_Core_Get_IsRoleUnlocked, sys::MakeArgs(roleType));
}

// The returned list has the type that ReplenishSpecialVisitorUI takes, so the data step can be
// followed by the display step using the same pointer.
NewRoleInfoListPtr CommonModuleManager::ReplenishSpecialVisitorData(const RoleTypeListPtr& roles) {
  return InvokeReturnCore<NewRoleInfoListPtr>(C::MSG_Core_Replenish_SpecialVisitorData, sys::MakeArgs(roles));
}

// Hands out the executor itself rather than opening a panel; ShowGetRewardPanel is the call that
// sends the show message.
UIExecutorPtr CommonModuleManager::GetRewardUIExecutor() {
  return InvokeReturnCore<UIExecutorPtr>(C::MSG_Core_Get_GetRewardUIExecutor, EmptyArgs());
}

UIExecutorPtr CommonModuleManager::NewRolePanelExecutor() {
  return InvokeReturnCore<UIExecutorPtr>(C::MSG_Core_Get_NewRolePanelExecutor, EmptyArgs());
}

// ---- sprites ----

SpritePtr CommonModuleManager::GetPersonalHeadSprite(const std::string& name) {
  return InvokeReturnCore<SpritePtr>(C::MSG_Core_Get_PersonalHeadSprite, sys::MakeArgs(name));
}

SpritePtr CommonModuleManager::GetCommonResSprite(const std::string& name) {
  return InvokeReturnCore<SpritePtr>(C::MSG_Core_GetCommonResSprite, sys::MakeArgs(name));
}

SpritePtr CommonModuleManager::GetVisitorIconSprite(const std::string& name) {
  return InvokeReturnCore<SpritePtr>(C::MSG_Core_GetVisitorIconSprite, sys::MakeArgs(name));
}

SpritePtr CommonModuleManager::GetShopUISprite(const std::string& name) {
  return InvokeReturnCore<SpritePtr>(C::MSG_Core_GetShopUISprite, sys::MakeArgs(name));
}

// Looks up by sprite name. GetVisitorShredSprite below has nearly the same name but takes a role
// type and sends a different message, so the two cannot replace each other.
SpritePtr CommonModuleManager::GetVisitorSherdSprite(const std::string& name) {
  return InvokeReturnCore<SpritePtr>(C::MSG_Core_GetVisitorSherdSprite, sys::MakeArgs(name));
}

SpritePtr CommonModuleManager::GetVisitorShredSprite(mc::RoleType roleType) {
  return InvokeReturnCore<SpritePtr>(C::MSG_Core_Get_VisitorShredSprite, sys::MakeArgs(roleType));
}

// Takes the role rather than a sprite name, which leaves the choice of image to the answering
// side.
SpritePtr CommonModuleManager::GetVisitorPopHeadSprite(mc::RoleType roleType) {
  return InvokeReturnCore<SpritePtr>(C::MSG_Core_Get_VisitorPopHeadSprite, sys::MakeArgs(roleType));
}

// ---- panels, presentation and the pop-up queue ----

void CommonModuleManager::HandleBGM() { InvokeCore(C::MSG_Core_HandleBGM, EmptyArgs()); }

void CommonModuleManager::ShowInterstitialGift() { InvokeCore(C::MSG_Core_Show_InterstitialGift, EmptyArgs()); }

void CommonModuleManager::RefreshGiftList() { InvokeCore(C::MSG_Core_RefreshGiftList, EmptyArgs()); }

void CommonModuleManager::ShowToast(const std::string& text) {
  InvokeCore(C::MSG_Core_Show_Toast, sys::MakeArgs(text));
}

void CommonModuleManager::ShowGetRewardPanel(std::vector<std::shared_ptr<RewardInfo>> rewardInfos,
                                             std::function<void()> onComplete) {
  // The list and callback are packed into one shared record, which the receiver can hold on to
  // after this call returns. onComplete is stored, not run here, and may be empty.
  auto info = std::make_shared<GetRewardInfo>();
  info->RewardInfos = std::move(rewardInfos);
  info->OnComplete = std::move(onComplete);
  InvokeCore(C::MSG_Core_Show_GetRewardPanel, sys::MakeArgs(info));
}

void CommonModuleManager::ShowGetRewardPanel(std::vector<std::shared_ptr<RewardInfo>> rewardInfos,
                                             mc::RoleType roleType, std::function<void()> onComplete) {
  auto info = std::make_shared<GetRewardInfo>();
  info->RewardInfos = std::move(rewardInfos);
  info->OnComplete = std::move(onComplete);
  // The only difference from the overload above, which leaves this field at its default. Both send
  // the same message, so the receiver can tell them apart only by this field.
  info->ShowReplenishRoleType = roleType;
  InvokeCore(C::MSG_Core_Show_GetRewardPanel, sys::MakeArgs(info));
}

// Sends no end point. Callers that have a target transform use the overload below.
void CommonModuleManager::ShowCoinAnimaPanel(engine::Vector3 startPos, mc::GoodsType goodsType) {
  InvokeCore(C::MSG_Core_Send_CoinAnimaPanel, sys::MakeArgs(startPos, goodsType));
}

void CommonModuleManager::ShowCoinAnimaPanel(engine::Vector3 startPos, TransformRef endTran,
                                             mc::GoodsType goodsType) {
  // A different message from the overload without a target, so a change to one animation request
  // does not reach the other.
  InvokeCore(C::MSG_Core_ShowActivityPropertyAnimA, sys::MakeArgs(startPos, std::move(endTran), goodsType));
}

// One message serves both directions: true asks for the content to be shown, false for it to be
// hidden.
void CommonModuleManager::ShowMainPanelContent(bool show) {
  InvokeCore(C::MSG_Core_Show_MainPanel_Content, sys::MakeArgs(show));
}

void CommonModuleManager::ShowIllustratedDetailsPanel(mc::RoleType roleType) {
  InvokeCore(C::MSG_Core_ShowIllustratedDetailsPanel, sys::MakeArgs(roleType));
}

// Expects the list produced by ReplenishSpecialVisitorData; the pointer is passed on without a
// null check.
void CommonModuleManager::ReplenishSpecialVisitorUI(const NewRoleInfoListPtr& newRoleInfos) {
  InvokeCore(C::MSG_Core_Replenish_SpecialVisitorUI, sys::MakeArgs(newRoleInfos));
}

void CommonModuleManager::ShowJigsawPuzzleEventPanel() {
  InvokeCore(C::MSG_Core_ShowJigsawPuzzleEventPanel, EmptyArgs());
}

void CommonModuleManager::ShowAssuresPanel() { InvokeCore(C::MSG_Core_ShowAssuresPanel, EmptyArgs()); }

// The goods type goes along with the request, so the receiver can open the shop for that kind of
// goods.
void CommonModuleManager::ShowShopPanl(mc::GoodsType goodsType) {
  InvokeCore(C::MSG_Core_ShowShopPanel, sys::MakeArgs(goodsType));
}

void CommonModuleManager::ShowDiamonNotEnough() { InvokeCore(C::MSG_Core_ShowDiamonNotEnough, EmptyArgs()); }

void CommonModuleManager::HideActivityTutorialText() {
  InvokeCore(C::MSG_Core_HideActivityTutorialText, EmptyArgs());
}

// Queues a single entry, with showImmediately as the second argument. InsertPopDatasAtFirst sends
// a whole list under its own message instead.
void CommonModuleManager::AddPopData(const Vosk::PanelPopData& data, bool showImmediately) {
  InvokeCore(C::MSG_Core_AddPopData, sys::MakeArgs(data, showImmediately));
}

void CommonModuleManager::InsertPopDatasAtFirst(const PanelPopDataListPtr& datas) {
  InvokeCore(C::MSG_Core_InsertPopDatasAtFirst, sys::MakeArgs(datas));
}

// Separate from AddPopData, so entries can be queued first and the list started afterwards.
void CommonModuleManager::StartPopList() { InvokeCore(C::MSG_Core_StartPopList, EmptyArgs()); }

void CommonModuleManager::PauseAutoPopPanel() { InvokeCore(C::MSG_Core_Pause_AutoPopPanel, EmptyArgs()); }

// ---- game pause, camera and activities ----

void CommonModuleManager::PauseGame(const std::string& pauseId) {
  // Sends the id of the pause. Nothing is counted or remembered on this side, so callers must give
  // ResumeGame the same id themselves.
  InvokeCore(C::MSG_Core_Pause_Game, sys::MakeArgs(pauseId));
}

void CommonModuleManager::ForcePauseGame(const std::string& pauseId) {
  InvokeCore(C::MSG_Core_Force_Pause_Game, sys::MakeArgs(pauseId));
}

void CommonModuleManager::ResumeGame(const std::string& pauseId) {
  InvokeCore(C::MSG_Core_Resume_Game, sys::MakeArgs(pauseId));
}

// Carries no id, unlike ResumeGame, so it cannot be aimed at one particular pause.
void CommonModuleManager::ForceResumeGame() { InvokeCore(C::MSG_Core_Force_Resume_Game, EmptyArgs()); }

// Pausing and releasing share this message, told apart by the first flag. The lock id sits between
// the two flags, so swapping the flags would compile without complaint.
void CommonModuleManager::PauseCamera(bool pause, const std::string& lockId, bool resetLockId) {
  InvokeCore(C::MSG_Core_Pause_Camera, sys::MakeArgs(pause, lockId, resetLockId));
}

void CommonModuleManager::FocusOpenBuilding(int32_t bid, bool isOpenBuilding) {
  InvokeCore(C::MSG_Core_FocusBuilding, sys::MakeArgs(bid, isOpenBuilding));
}

void CommonModuleManager::FocusActivity() { InvokeCore(C::MSG_Core_FocusActivity, EmptyArgs()); }

void CommonModuleManager::EnterActivity(mc::ActivityId activityId) {
  InvokeCore(C::MSG_Core_Enter_Activity, sys::MakeArgs(activityId));
}

// previewNext is only passed on; ending and leaving an activity are separate messages, and this
// call does not send the exit one.
void CommonModuleManager::EndActivity(mc::ActivityId id, bool previewNext) {
  InvokeCore(C::MSG_Core_End_Activity, sys::MakeArgs(id, previewNext));
}

void CommonModuleManager::ExitActivity(mc::ActivityId activityId) {
  InvokeCore(C::MSG_Core_Exit_Activity, sys::MakeArgs(activityId));
}

void CommonModuleManager::ActivityRewardClaimed(mc::ActivityId activityId) {
  InvokeCore(C::MSG_Core_ActivityRewardClaimed, sys::MakeArgs(activityId));
}

void CommonModuleManager::SaveActivityCarouselData() {
  InvokeCore(C::MSG_Core_Save_ActivityCarouselData, EmptyArgs());
}

// Returns a shared pointer that may be null if the module answers with one, so check it before
// use.
std::shared_ptr<ActivityDetailSaveData> CommonModuleManager::GetActivityDetailSaveData(mc::ActivityId id) {
  return InvokeReturnCore<std::shared_ptr<ActivityDetailSaveData>>(C::MSG_Core_Read_ActivityDetailSaveData,
                                                                   sys::MakeArgs(id));
}

// The wording and units of the text are chosen by the answering side; only the time span is sent.
std::string CommonModuleManager::ActivityRemainingTimeStr(sys::TimeSpan ts) {
  return InvokeReturnCore<std::string>(C::MSG_Core_Convert_Activity_RemainingTimeStr, sys::MakeArgs(ts));
}

// Takes a plain int32_t where the neighbouring activity calls take mc::ActivityId, so the argument
// array holds a different type here. Keep that in mind when aligning the signatures.
mc::RoleType CommonModuleManager::ActivityRoleType(int32_t activityId) {
  return InvokeReturnCore<mc::RoleType>(C::MSG_Core_Read_ActivityCarouselRole, sys::MakeArgs(activityId));
}

bool CommonModuleManager::HadPropUnused(mc::ActivityId activityId) {
  return InvokeReturnCore<bool>(C::MSG_Core_Get_HadPropUnused, sys::MakeArgs(activityId));
}

int32_t CommonModuleManager::RemainingPropsNum(mc::ActivityId activityId) {
  return InvokeReturnCore<int32_t>(C::MSG_Core_Get_RemainingPropsNum, sys::MakeArgs(activityId));
}

std::shared_ptr<GetRewardInfo> CommonModuleManager::GetActivityUnclaimedRewardInfo(mc::ActivityId activityId) {
  return InvokeReturnCore<std::shared_ptr<GetRewardInfo>>(C::MSG_Core_Get_ActivityUnclaimedRewardInfo,
                                                          sys::MakeArgs(activityId));
}

// ---- analytics ----

void CommonModuleManager::TrackEvent(const std::string& key, const TrackParametersPtr& parameters) {
  // The parameter pointer is forwarded as it is, without a null check or a copy of what it points
  // to.
  InvokeCore(C::MSG_Core_Track_TrackEvent, sys::MakeArgs(key, parameters));
}

// A string literal placed in std::any is held as const char*, which the pointer form of any_cast
// detects, returning null for other types instead of throwing. So "gold" becomes a std::string, a
// null const char* becomes an empty one, and an int such as 3 stays an int. The new string is
// complete before value is overwritten, which matters because text points into value.
void CommonModuleManager::TrackSetUserProperty(const std::string& key, std::any value) {
  // Text is always boxed as std::string, even when the caller handed a literal.
  if (const char* const* text = std::any_cast<const char*>(&value)) value = std::string(*text ? *text : "");
  InvokeCore(C::MSG_Core_Track_SetUserProperty, sys::MakeArgs(key, std::move(value)));
}

void CommonModuleManager::TrackAdjustUserEvent(const std::string& key) {
  InvokeCore(C::MSG_Core_Track_AdjustUserEvent, sys::MakeArgs(key));
}

// The revenue text comes first and the key second. Both are strings, so swapped arguments would
// compile unnoticed.
void CommonModuleManager::TrackAdjustUserEventWithRevenue(const std::string& revenueAdjust, const std::string& key) {
  InvokeCore(C::MSG_Core_Track_AdjustUserEventWithRevenue, sys::MakeArgs(revenueAdjust, key));
}

void CommonModuleManager::TrackAdjustEvent(const std::string& key) {
  InvokeCore(C::MSG_Core_Track_AdjustEvent, sys::MakeArgs(key));
}

void CommonModuleManager::TrackSaveData() { InvokeCore(C::MSG_Core_Track_SaveData, EmptyArgs()); }

void CommonModuleManager::TrackGuide(mc::TutMode mode) { InvokeCore(C::MSG_Core_Track_Guide, sys::MakeArgs(mode)); }

// Sent in the order property, use, amount. The amount goes out unchanged, with no sign added for
// spending.
void CommonModuleManager::ResUse(mc::PropertyType propertyType, mc::UsePropertyType usePropertyType, int32_t value) {
  InvokeCore(C::MSG_Core_Track_ResUse, sys::MakeArgs(propertyType, usePropertyType, value));
}

void CommonModuleManager::PayAndVideoPrice(double value) {
  InvokeCore(C::MSG_Core_Track_PayAndVideoPrice, sys::MakeArgs(value));
}

// The _CN calls have message constants of their own and do not also send the plain variant.
void CommonModuleManager::TrackAdjustEvent_CN(const std::string& key) {
  InvokeCore(C::MSG_Core_Track_AdjustEvent_CN, sys::MakeArgs(key));
}

void CommonModuleManager::TrackAdjustUserEvent_CN(const std::string& key) {
  InvokeCore(C::MSG_Core_Track_AdjustUserEvent_CN, sys::MakeArgs(key));
}

// ---- restore mark ----

void CommonModuleManager::SetUserRestoreMark() {
  // Covers a call made before OnInit has created the record, and guarantees the non-null pointer
  // that SaveRestoreMark needs.
  if (!RestoreSaveData) RestoreSaveData = std::make_shared<::Marovia::RestoreSaveData>();
  RestoreSaveData->IsRestore = true;
  SaveRestoreMark();
  // Runs after the mark is saved, and also when there is no storage and SaveRestoreMark returned
  // early.
  Utils::HandleIsStorageByFile();
}

// RestoreSaveData must not be null here, as it is dereferenced unchecked. Both callers in this
// file create the record first.
void CommonModuleManager::SaveRestoreMark() {
  if (!_storageSystem) return;
  // Uses the same key that OnInit reads. The save mode is File with no encryption, so the stored
  // mark is plain data.
  _storageSystem->SaveData(::Marovia::RestoreSaveData::SaveKey, *RestoreSaveData, Vosk::ESaveMode::File,
                           Vosk::EEncrypt::None);
}

// Defaulted here rather than inside the class, so the code that builds and destroys the members is
// generated in this file.
CommonModuleManager::CommonModuleManager() = default;
CommonModuleManager::~CommonModuleManager() = default;

}  // namespace Marovia
