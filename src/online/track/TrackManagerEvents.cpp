// The user properties, milestones, counters and event operations of analytics. Each event
// operation clears its own scratch list, sets its parameters in the order the backend reads them,
// and sends it.
#include "common/ads/ADManager.h"
#include "common/bridges/Pexo.h"
#include "common/records/SavedRecords.h"
#include "common/time/TimeSystem.h"
#include "data/profile/UserManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "facilities/core/Building.h"
#include "framework/scope/ILifeScope.h"
#include "online/track/TrackManager.h"
#include "online/track/TrackNumbers.h"
#include "online/track/TrackVocabulary.h"
#include "progression/collection/RoleCollectionManager.h"
#include "runtime/math/Math.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace tv = TrackVocabulary;
using AT = TrackVocabulary::AttributionTokens;

namespace {

// Takes the value by its own type, so numbers, bools and text reach Put as they are; a caller that
// wants a number sent as text has to convert it first, as PortEF does.
template <class T>
void TrackPut(TrackEventList& list, const char* key, const T& value) {
  list.Put(key, value);
}

// Only id 1 is team "A"; every other id, 0 and negative ones included, is reported as "B".
const char* TrackTeam(int32_t teamId) { return teamId == 1 ? "A" : "B"; }

}  // namespace

// ---- user properties ----

void TrackManager::LatestStartGameTime() {
  // The value is the local calendar day with no time of day, so several starts on one day set the
  // same text. Despite the property's name it is not a count.
  SetUserProperty("latest_start_game_times", std::any(TimeSystem::GetLocalTime().ToString("yyyyMMdd")));
}

void TrackManager::SetChannel() {
  const std::string channel = Brisel::Pexo::Pexo::GetChannel();
  // The presence of the key is what marks the first channel as reported; the stored 0 is not read
  // here. FirstChannelKey also serves as the name of the user property, so changing it changes
  // both and makes the next call report a first channel again.
  if (!engine::PlayerPrefs::HasKey(FirstChannelKey)) {
    engine::PlayerPrefs::SetInt(FirstChannelKey, 0);
    SetUserProperty(FirstChannelKey, std::any(channel));
  }
  SetUserProperty("latest_channel", std::any(channel));
}

// Reports "renamed" at most once for each answer, and never goes back to false after true. The
// calls false, false, true, false send false and then true; the second and the last are dropped.
void TrackManager::SetPlayerRename(bool hadSet) {
  if (!trackSaveData) return;
  TrackSaveData& d = *trackSaveData;
  if (hadSet) {
    if (d.SetRename) return;
    d.SetRename = true;
  } else {
    // A false is dropped if one was already reported or if the rename has happened. It needs its
    // own mark because SetRename being false cannot tell "not reported yet" from "reported as not
    // renamed".
    if (d.SetRenameFalseMark || d.SetRename) return;
    d.SetRename = false;
    d.SetRenameFalseMark = true;
  }
  SaveData();
  SetUserProperty("renamed", std::any(hadSet));
}

// Ignores both arguments and compares the saved balances with the last ones reported, so a change
// to some other property sends nothing and one call can report coins and diamonds together.
void TrackManager::PropertyChanged(mc::PropertyType, mc::PropertyChange) {
  if (!saveModel_ || !saveModel_->PropertySaveData) return;
  const PropertySaveData& p = *saveModel_->PropertySaveData;
  // The comparison uses the exact balance while the property carries the rounded one, so two
  // different balances that round to the same whole number are both sent.
  if (p.Coin != lastCoin_) {
    lastCoin_ = p.Coin;
    // Coins beyond the 64-bit range are reported at its bound.
    SetUserProperty("latest_current_cash", std::any(sys::SaturatingCast<int64_t>(sys::Math::Round(lastCoin_.ToDouble()))));
  }
  if (p.Diamond != lastDiamond_) {
    lastDiamond_ = p.Diamond;
    SetUserProperty("latest_current_diamond", std::any(lastDiamond_));
  }
}

// Reports the choice under the tutorial's own key as the property name, and only for modes the
// tutorial manager allows to be skipped. A mode whose key is empty is passed over, as in Guide.
void TrackManager::SkipTutorial(mc::TutMode tutMode, bool isSkip) {
  if (!tutorialManager_ || !tutorialManager_->CanSkip(tutMode)) return;
  const std::string& key = tv::TutorialKey(tutMode);
  if (!key.empty()) SetUserProperty(key, std::any(isSkip));
}

// ---- purchases ----

void TrackManager::StoreCount() {
  // Changes the count in trackSaveData without calling SaveData, unlike the other counters here.
  if (trackSaveData) trackSaveData->StoreCount = TrackNumbers::Add(trackSaveData->StoreCount, 1);
}

// Keeps a running sum in the player prefs and reports that sum, not the single price: payments of
// 6 and then 30 set the property to 6 and then 36. It works without trackSaveData, which
// ChinaIapPrice needs.
void TrackManager::IAPMoneyCount_CN(float price) {
  if (!engine::PlayerPrefs::HasKey(SumMoneyKey)) engine::PlayerPrefs::SetFloat(SumMoneyKey, 0.0f);
  const float sum = engine::PlayerPrefs::GetFloat(SumMoneyKey, 0.0f) + price;
  engine::PlayerPrefs::SetFloat(SumMoneyKey, sum);
  SetUserProperty(SumMoneyKey, std::any(sum));
}

// Adds the price to the saved total and sends each price milestone once. The dictionary holds the
// tokens already sent, with their thresholds, and is created on first use.
void TrackManager::ChinaIapPrice(int32_t price) {
  if (!trackSaveData) return;
  TrackSaveData& d = *trackSaveData;
  d.ChinaIapPrice = TrackNumbers::Add(d.ChinaIapPrice, price);
  if (!d.ChinaIapPriceDic) d.ChinaIapPriceDic = std::make_shared<sys::Dictionary<std::string, int32_t>>();
  for (const tv::PriceMilestone& m : tv::PriceMilestones) {
    // A total equal to the threshold counts as reached. The loop goes on after a skipped entry, so
    // one payment can send several milestones: if thresholds stood at 30 and 60, a total rising
    // from 20 to 70 would send both. As the token is the dictionary key, replacing a token makes
    // its milestone count as unsent.
    if (d.ChinaIapPrice < m.threshold || d.ChinaIapPriceDic->ContainsKey(std::string(m.token))) continue;
    AdjustEvent_CN(m.token);
    d.ChinaIapPriceDic->Set(std::string(m.token), m.threshold);
  }
  // One save after the loop stores the new total together with all the tokens sent in it.
  SaveData();
}

// Sends an event for the first, second and third payment. No sent mark is needed while the count
// rises by one per call, since each value is then met once; the count must not be reset or raised
// elsewhere without thinking of this.
void TrackManager::PayCount() {
  if (!trackSaveData) return;
  trackSaveData->PayCount = TrackNumbers::Add(trackSaveData->PayCount, 1);
  SaveData();
  switch (trackSaveData->PayCount) {
    case 1: AdjustEvent_CN(AT::pay_count_1); break;
    case 2: AdjustEvent_CN(AT::pay_count_2); break;
    case 3: AdjustEvent_CN(AT::pay_count_3); break;
    default: break;
  }
}

// A latch that is set and saved on the first call; later calls return before the save. It sends no
// event.
void TrackManager::AdjustIAPMoneyUp() {
  if (!trackSaveData || trackSaveData->AdjustUpMoney) return;
  trackSaveData->AdjustUpMoney = true;
  SaveData();
}

// ---- milestones ----

void TrackManager::SailEnd() {
  if (!saveModel_ || !saveModel_->SailingSaveData) return;
  // The count is read here, not raised, so the milestones depend on its value at the moment of the
  // call. Nothing records that a milestone was sent: a second call while the count is still 8
  // sends the same event again.
  const int32_t count = saveModel_->SailingSaveData->CompleteSailCount;
  if (count == 8) AdjustEvent_CN(AT::sail_complete_8);
  if (count == 9) AdjustEvent_CN(AT::sail_complete_9);
}

// Reports a level-up in three ways: a milestone event for chosen levels, the general "upgrade"
// event, and the current level as a user property. The level is read from the save data, so it
// must be updated before the call; without save data it is taken as 0 and the rest still runs.
void TrackManager::MaroviaLevelUp() {
  const int32_t lv = saveModel_ && saveModel_->PropertySaveData ? saveModel_->PropertySaveData->Lv : 0;
  switch (lv) {
    case 3: AdjustEvent_CN(AT::ship_level_3); break;
    case 5: AdjustEvent_CN(AT::ship_level_5); break;
    case 8: AdjustEvent_CN(AT::ship_level_8); break;
    case 10: AdjustEvent_CN(AT::ship_level_10); break;
    case 13: AdjustEvent_CN(AT::ship_level_13); break;
    default: break;
  }
  Clear(general_);
  TrackPut(general_, "target_key", "user_level");
  TrackPut(general_, "time_cost", userManager_ ? userManager_->GameTimeForMinute() : int64_t{0});
  // Level 1 sends "upgrade" only once, guarded by a flag in the player prefs, while other levels
  // send it on every call. The flag is set before the event goes out.
  if (lv != 1) {
    Send("upgrade", &general_);
  } else if (engine::PlayerPrefs::GetInt(MaroviaLevelUpTrackKey, 0) == 0) {
    engine::PlayerPrefs::SetInt(MaroviaLevelUpTrackKey, 1);
    Send("upgrade", &general_);
  }
  // Set on every call, even when the level 1 event above was held back.
  SetUserProperty("latest_current_stars", std::any(lv));
}

// Ignores its argument and works out the days from the user's stored mark.
void TrackManager::SetLoginTime(sys::TimeSpan) {
  if (!userManager_ || !userManager_->UserData) return;
  const sys::DateTime mark = userManager_->UserData->GetDTMark();
  // Both times are cut to their date first, so calendar days are counted and not spans of 24
  // hours: a mark at 23:50 and a login at 00:10 the next night give 1, though only 20 minutes have
  // passed.
  const int64_t days = static_cast<int64_t>((TimeSystem::GetLocalTime().Date() - mark.Date()).TotalDays());
  // The match is exact, so a player who comes back only on day 3 sends neither event. No sent mark
  // is kept in this method.
  if (days == 1) AdjustUserEvent_CN(AT::login_day_1);
  if (days == 2) AdjustUserEvent_CN(AT::login_day_2);
}

// The first call only raises and saves the count; the second and third also send a user event, and
// later ones go back to counting alone.
void TrackManager::FourStarCount() {
  if (!trackSaveData) return;
  trackSaveData->FourStarCount = TrackNumbers::Add(trackSaveData->FourStarCount, 1);
  SaveData();
  if (trackSaveData->FourStarCount == 2) AdjustUserEvent_CN(AT::four_star_2);
  if (trackSaveData->FourStarCount == 3) AdjustUserEvent_CN(AT::four_star_3);
}

// Reports the tutorial step once. The flag that stops repeats lives in the tutorial save data, not
// in trackSaveData, so it is stored with SaveTutorialData, and this is done before Guide sends the
// event.
void TrackManager::SetAutoCheckin() {
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->TutorialData || save->TutorialData->AutoResidentVisitor) return;
  save->TutorialData->AutoResidentVisitor = true;
  save->SaveTutorialData();
  Guide(mc::TutMode::AutoResidentVisitor);
}

// ---- counters ----

void TrackManager::AssuresCount() {
  // Only keeps a saved count; no event is sent from here. SettlementCount and SpecialEventComplete
  // work the same way.
  if (!trackSaveData) return;
  trackSaveData->AssuresCount = TrackNumbers::Add(trackSaveData->AssuresCount, 1);
  SaveData();
}

void TrackManager::SettlementCount() {
  if (!trackSaveData) return;
  trackSaveData->SettlementCount = TrackNumbers::Add(trackSaveData->SettlementCount, 1);
  SaveData();
}

void TrackManager::SpecialEventComplete() {
  if (!trackSaveData) return;
  trackSaveData->SpecialEventCount = TrackNumbers::Add(trackSaveData->SpecialEventCount, 1);
  SaveData();
}

void TrackManager::FindGoodsVedioCount() {
  if (!trackSaveData) return;
  // The count stops at 3: a fourth call computes 4 and stores 3 again. The save still runs on each
  // call.
  trackSaveData->FindGoodsVedioCount = std::min(TrackNumbers::Add(trackSaveData->FindGoodsVedioCount, 1), 3);
  SaveData();
}

void TrackManager::SpeedUpCounting() {}

// ---- tutorials and sailing events ----

void TrackManager::Guide(mc::TutMode mode) {
  // The key from the vocabulary is the value sent, and an empty one means the mode is not
  // reported. The test comes before the list is touched.
  const std::string& key = tv::TutorialKey(mode);
  if (key.empty()) return;
  Clear(general_);
  TrackPut(general_, "guide_evt_key", key);
  Send("guide", &general_);
}

// Shared body of the six methods below, which differ only in the text they pass as flags. The
// flags alone tell the outcomes apart, as the event name and target_key are the same for all.
void TrackManager::SpecialEvent(int32_t eId, const std::string& flags) {
  Clear(general_);
  TrackPut(general_, "target_key", "special_event");
  TrackPut(general_, "target_id", eId);
  TrackPut(general_, "flags", flags);
  Send("unlock", &general_);
}
void TrackManager::SpecialEventOpen(int32_t eId) { SpecialEvent(eId, "open"); }
void TrackManager::SpecialEventClose(int32_t eId) { SpecialEvent(eId, "close"); }
void TrackManager::SpecialEventAD(int32_t eId) { SpecialEvent(eId, "ad"); }
void TrackManager::SpecialEventManual(int32_t eId) { SpecialEvent(eId, "manual"); }
void TrackManager::SpecialEventAuto(int32_t eId) { SpecialEvent(eId, "auto"); }
void TrackManager::SpecialEventIncomplete(int32_t eId) { SpecialEvent(eId, "incomplete"); }

// ---- buildings, staff and decoration ----

void TrackManager::UnlockBuilding(Building* building) {
  // The save data is needed for both events below, so without it neither is sent.
  if (!building || !building->Data) return;
  Clear(general_);
  TrackPut(general_, "target_key", "unlock_build");
  TrackPut(general_, "target_id", building->Data->Id);
  TrackPut(general_, "levels", building->Data->Level);
  TrackPut(general_, "flags", tv::EntranceKey(BuildingUpgradeEntrance::Build));
  Send("counting", &general_);
  // An unlock is also reported as a level-up from the Build entrance, and so raises
  // BuildingLvUpCount too. This call clears and refills general_, so it has to come after the
  // "counting" event has been sent.
  BuildingLvUp(BuildingUpgradeEntrance::Build, *building->Data);
}

// Reports the level found in bData, so the caller has to raise it first if the new level is meant.
// The event goes out even without trackSaveData; only the count is then left out.
void TrackManager::BuildingLvUp(BuildingUpgradeEntrance entrance, const BuildingSaveData& bData) {
  Clear(general_);
  TrackPut(general_, "target_key", "levels_up");
  TrackPut(general_, "target_id", bData.Id);
  TrackPut(general_, "levels", bData.Level);
  TrackPut(general_, "flags", tv::EntranceKey(entrance));
  Send("upgrade", &general_);
  if (trackSaveData) {
    trackSaveData->BuildingLvUpCount = TrackNumbers::Add(trackSaveData->BuildingLvUpCount, 1);
    SaveData();
  }
}

// Reports the press of a button, not the unlock itself, which is UnlockBuilding's task. Here
// "unlock_build" goes into flags, there into target_key.
void TrackManager::UnlockBuild(const std::string& buttonId) {
  Clear(general_);
  TrackPut(general_, "flags", "unlock_build");
  TrackPut(general_, "button_id", buttonId);
  Send("button_click", &general_);
}

// Unlocks and level-ups share the "upgrade" event and are told apart by target_key. The employee
// type and the last flag are not reported.
void TrackManager::EmployeeUnlockOrLvUp(EmployeeType, int32_t eId, int32_t level, bool isUnlock, bool) {
  Clear(general_);
  TrackPut(general_, "target_key", isUnlock ? "unlock_employee" : "employee_lvup");
  TrackPut(general_, "target_id", eId);
  TrackPut(general_, "levels", level);
  Send("upgrade", &general_);
  // Only level-ups are counted and saved; an unlock leaves the count alone.
  if (!isUnlock && trackSaveData) {
    trackSaveData->EmployeeLvUpCount = TrackNumbers::Add(trackSaveData->EmployeeLvUpCount, 1);
    SaveData();
  }
}

// Here target_id is the text given in Build, while DIYItemUnlock sends a number under the same
// name.
void TrackManager::DIYElecteStyle(const std::string& Build, const std::string& customId, int32_t diy_id) {
  Clear(decoration_);
  TrackPut(decoration_, "target_key", "change_diy");
  TrackPut(decoration_, "target_id", Build);
  TrackPut(decoration_, "diy_name", customId);
  TrackPut(decoration_, "diy_id", diy_id);
  Send("counting", &decoration_);
}

void TrackManager::DIYItemUnlock(int32_t bId, const std::string& customId, int32_t diyOrder) {
  if (bId == 200000) return;  // the foredeck's decorations are not reported
  Clear(general_);
  TrackPut(general_, "target_key", "unlock_diy");
  TrackPut(general_, "target_id", bId);
  TrackPut(general_, "diy_name", customId);
  TrackPut(general_, "diy_id", diyOrder);
  Send("unlock", &general_);
}

// ---- adverts, shortages and counting ----

void TrackManager::ADBtnShow(const std::string& adId, bool ready) {
  // The advert manager is given the id whether or not an advert is ready. The event below does not
  // depend on it and is sent even if there is no scope or manager.
  if (Vosk::ILifeScope* scope = ThisScope())
    if (auto* ads = scope->Get<ADManager>(true)) ads->AdID = adId;
  Clear(general_);
  TrackPut(general_, "ad_id", adId);
  TrackPut(general_, "flags", ready ? "has_ad" : "no_ad");
  Send("ad_btnshow", &general_);
}

// Only oil and coin set flags. For other goods the event carries button_id alone, and clearing the
// list first keeps the flag of an earlier shortage out of it.
void TrackManager::NotEnough(mc::GoodsType goodsType, const std::string& payType) {
  Clear(shortage_);
  TrackPut(shortage_, "button_id", payType);
  if (goodsType == mc::GoodsType::Oil) TrackPut(shortage_, "flags", "stamina_pop");
  if (goodsType == mc::GoodsType::coin) TrackPut(shortage_, "flags", "cash_pop");
  Send("button_click", &shortage_);
}

// Sends the same event as CountingLaunch, but builds it in the shortage list instead of the
// general one.
void TrackManager::CountingCount(const std::string& target_key) {
  Clear(shortage_);
  TrackPut(shortage_, "target_key", target_key);
  Send("counting", &shortage_);
}

void TrackManager::CountingLaunch(const std::string& key) {
  Clear(general_);
  TrackPut(general_, "target_key", key);
  Send("counting", &general_);
}

// ---- purchases ----

void TrackManager::Pay_BtnShow(const std::string& ItemID) {
  // The purchase steps share one list that is cleared each time, so nothing carries over from step
  // to step: a caller has to pass the item id again to Pay_Start and Pay_Ok.
  Clear(purchase_);
  TrackPut(purchase_, "item_id", ItemID);
  Send("pay_btnshow", &purchase_);
}

void TrackManager::Pay_Start(const std::string& itemId, int32_t round) {
  Clear(purchase_);
  TrackPut(purchase_, "item_id", itemId);
  TrackPut(purchase_, "active_round", round);
  Send("pay_start", &purchase_);
}

void TrackManager::Pay_Ok(const std::string& ItemId, const std::string& orderId, int32_t round) {
  Clear(purchase_);
  TrackPut(purchase_, "item_id", ItemId);
  TrackPut(purchase_, "order_id", orderId);
  TrackPut(purchase_, "active_round", round);
  Send("pay_ok", &purchase_);
}

// Clear returns the list it emptied, so the cancel event goes out without parameters and does not
// say which item was given up.
void TrackManager::Pay_Cancel() { Send("pay_cancel", &Clear(purchase_)); }

// ---- missions and the collection book ----

void TrackManager::MissionClose(int32_t mId, bool completed) {
  Clear(general_);
  TrackPut(general_, "target_key", "mission_close");
  TrackPut(general_, "mission_id", mId);
  // The id -1 stands for all missions and is tested first, so it gives "allcompleted" whatever
  // completed says. With another id, such as 12, the bool picks "completed" or "uncompleted".
  TrackPut(general_, "flags", mId == -1 ? "allcompleted" : completed ? "completed" : "uncompleted");
  Send("mission", &general_);
}

void TrackManager::MissionAutoFinish(int32_t mId) {
  Clear(general_);
  TrackPut(general_, "target_key", "mission_autofinish");
  TrackPut(general_, "mission_id", mId);
  Send("mission", &general_);
}

// Sends on each call and keeps no mark, so it is up to the caller to call it for the first click
// only.
void TrackManager::FirstClickInfo() {
  Clear(general_);
  TrackPut(general_, "target_key", "first_clickinfo");
  Send("unlock", &general_);
}

void TrackManager::VisitorEventSelect(mc::RoleType roleType, int32_t eId, bool isRight) {
  Clear(general_);
  TrackPut(general_, "target_key", "event");
  TrackPut(general_, "target_id", eId);
  // The flags value is a bool here, while the other events in which it appears send text.
  TrackPut(general_, "flags", isRight);
  // Asks the collection manager about this role and event at the time of the call; without a
  // manager the answer sent is false.
  TrackPut(general_, "is_allcollection",
           roleCollectionManager_ ? roleCollectionManager_->IsEventIdUnlocked(roleType, eId) : false);
  Send("counting", &general_);
}

// ---- ports and offline earnings ----

void TrackManager::PortEF(int32_t id) {
  Clear(port_);
  TrackPut(port_, "target_key", "goto_port");
  // The port id goes out as text here and as a number in PortUnlockEF. Both use target_id, so the
  // two events differ in type as well as in target_key.
  TrackPut(port_, "target_id", std::to_string(id));
  Send("counting", &port_);
}

void TrackManager::PortUnlockEF(int32_t id) {
  Clear(port_);
  TrackPut(port_, "target_key", "unlock_port");
  TrackPut(port_, "target_id", id);
  Send("counting", &port_);
}

// True reports the earnings as taken with an advert ("ad_offline"), false as taken without one.
void TrackManager::HangUpQv(bool oneOrDouble) {
  Clear(general_);
  TrackPut(general_, "target_key", "offline_get");
  TrackPut(general_, "target_id", oneOrDouble ? "ad_offline" : "offline");
  Send("counting", &general_);
}

void TrackManager::HangUpLevel(int32_t level) {
  Clear(general_);
  TrackPut(general_, "target_key", "offline_up");
  TrackPut(general_, "levels", level);
  Send("counting", &general_);
}

// ---- rating, survey and links ----

void TrackManager::RatePopUp() {
  Clear(general_);
  TrackPut(general_, "popup_id", "rate");
  Send("popup_window", &general_);
}

void TrackManager::RateClick() {
  Clear(general_);
  TrackPut(general_, "button_id", "rate");
  Send("button_click", &general_);
}

void TrackManager::EvaluateQv(bool isCancel, int32_t level) {
  Clear(general_);
  TrackPut(general_, "target_key", "evaluate");
  TrackPut(general_, "target_id", isCancel ? "cancel" : "evaluate");
  // A cancelled rating always reports level 0, so a level the player had picked before closing is
  // not sent: a cancel with level 4 gives 0.
  TrackPut(general_, "levels", isCancel ? 0 : level);
  Send("counting", &general_);
}

void TrackManager::ClickSurvey() {
  Clear(general_);
  TrackPut(general_, "target_key", "click_survey_02");
  Send("survey", &general_);
}

void TrackManager::SubmitSurvey(const std::string& jsonResult) {
  Clear(general_);
  TrackPut(general_, "target_key", "submit_survey_02");
  // The whole result text is sent unchanged as target_id; it is neither parsed nor shortened here.
  TrackPut(general_, "target_id", jsonResult);
  Send("survey", &general_);
}

// An empty id sends nothing, so links without an id can be passed in without a check by the
// caller.
void TrackManager::GoSocialmedia(const std::string& id) {
  if (id.empty()) return;
  Clear(general_);
  TrackPut(general_, "flags", "socialmedia");
  TrackPut(general_, "button_id", id);
  Send("button_click", &general_);
}

void TrackManager::GoDiscord(bool IsGo) {
  Clear(general_);
  TrackPut(general_, "flags", "discord");
  // The player's choice travels in button_id, with the same two words EvaluateQv uses in
  // target_id; the flags tell that this is about Discord.
  TrackPut(general_, "button_id", IsGo ? "evaluate" : "cancel");
  Send("button_click", &general_);
}

void TrackManager::UseSkinClick(const std::string& target_id) {
  Clear(general_);
  TrackPut(general_, "flags", "use_skin");
  TrackPut(general_, "target_id", target_id);
  Send("button_click", &general_);
}

// ---- account and cloud save ----

void TrackManager::Login(FirebaseExt::FirebaseAccount account, const std::string& targetId, const std::string& flags) {
  using FirebaseExt::FirebaseAccount;
  // An unknown account is dropped before the list is touched, even when the flags say "cancel".
  if (account == FirebaseAccount::Unknown) return;
  Clear(general_);
  TrackPut(general_, "target_key", "login");
  TrackPut(general_, "target_id", targetId);
  TrackPut(general_, "flags", flags);
  // A cancelled login carries no login_type parameter at all, so the account it was tried with is
  // not reported.
  if (flags != "cancel") {
    const char* type = account == FirebaseAccount::Google     ? "GP"
                       : account == FirebaseAccount::Facebook ? "FB"
                       : account == FirebaseAccount::Apple    ? "Apple"
                                                              : "";
    TrackPut(general_, "login_type", type);
  }
  Send("login", &general_);
}

// Uses the same event name as Login but sends only flags, with no target_key, target_id or account
// type.
void TrackManager::Login_CN(bool isSuccess) {
  Clear(general_);
  TrackPut(general_, "flags", isSuccess ? "success" : "unsuccessful");
  Send("login", &general_);
}

namespace {
// Fills the list for one cloud save step and leaves the sending to the caller. The steps share the
// event name and target_key of an account login, so target_id is what sets them apart. A null
// flags pointer leaves the parameter out, which the two button clicks use.
void TrackCloudStep(TrackEventList& map, const char* targetId, const std::string* flags) {
  map.Clear();
  TrackPut(map, "target_key", "login");
  TrackPut(map, "target_id", targetId);
  if (flags) TrackPut(map, "flags", *flags);
}
}  // namespace

void TrackManager::UploadData(const std::string& flags) {
  TrackCloudStep(general_, "upload", &flags);
  Send("login", &general_);
}
void TrackManager::DownloadData(const std::string& flags) {
  TrackCloudStep(general_, "download", &flags);
  Send("login", &general_);
}
void TrackManager::DeleteData(const std::string& flags) {
  TrackCloudStep(general_, "delete", &flags);
  Send("login", &general_);
}
void TrackManager::UploadDataBtnClick() {
  TrackCloudStep(general_, "upload_button", nullptr);
  Send("login", &general_);
}
void TrackManager::DownloadDataBtnClick() {
  TrackCloudStep(general_, "download_button", nullptr);
  Send("login", &general_);
}

// ---- merge boards, activities and seasonal events ----

void TrackManager::MergeTrackEvent(int32_t bId, int32_t lv, const std::string& key) {
  // The key is both the event name and target_key, so the caller chooses which event is sent.
  Clear(general_);
  TrackPut(general_, "target_key", key);
  TrackPut(general_, "target_id", bId);
  TrackPut(general_, "levels", lv);
  Send(key, &general_);
}

// The arguments do not go where their names suggest: value becomes the event name and target_key,
// while key is sent as flags. Swapping them at a call would send a different event.
void TrackManager::OpenMergeTrack(int32_t id, const std::string& key, const std::string& value) {
  Clear(general_);
  TrackPut(general_, "target_key", value);
  TrackPut(general_, "target_id", id);
  TrackPut(general_, "flags", key);
  Send(value, &general_);
}

void TrackManager::GuestTrackEvent() {
  Clear(general_);
  TrackPut(general_, "target_key", "free_draw");
  Send("draw_prize", &general_);
}

void TrackManager::StartActivity(mc::ActivityId activityId) {
  // The activity's key becomes the event name and target_key stays fixed, the reverse of Guide. An
  // activity with an empty key sends nothing.
  const std::string& key = tv::ActivityEventKey(activityId);
  if (key.empty()) return;
  Clear(general_);
  TrackPut(general_, "target_key", "start_activite");
  Send(key, &general_);
}

void TrackManager::JigsawPuzzlePassTheLevelTrack(int32_t round) {
  // The activity rotation keeps no round count of the jigsaw yet: the first round is reported.
  const int32_t rounds = 0;
  Clear(general_);
  TrackPut(general_, "target_key", "finish_activite");
  TrackPut(general_, "target_id", round);
  TrackPut(general_, "active_round", rounds);
  Send("activite_puzzle", &general_);
}

void TrackManager::HalloweenTrackEvent(int32_t day, int32_t cardType, int32_t giftId) {
  Clear(general_);
  TrackPut(general_, "target_key", "halloween_pass");
  TrackPut(general_, "target_id", day);
  // Any card type other than 0 is reported as "pay", so different paid types cannot be told apart.
  // The gift id is sent under levels.
  TrackPut(general_, "flags", cardType != 0 ? "pay" : "free");
  TrackPut(general_, "levels", giftId);
  Send("halloween_pass", &general_);
}

// Sends the same parameters in the same order as HalloweenTrackEvent under its own event name. The
// first argument is not reported.
void TrackManager::TimePassCardTrackEvent(int32_t, int32_t day, int32_t cardType, int32_t giftId) {
  Clear(general_);
  TrackPut(general_, "target_key", "time_pass_card");
  TrackPut(general_, "target_id", day);
  TrackPut(general_, "flags", cardType != 0 ? "pay" : "free");
  TrackPut(general_, "levels", giftId);
  Send("time_pass_card", &general_);
}

void TrackManager::ChristmascampSelect(int32_t round, int32_t teamId) {
  Clear(general_);
  TrackPut(general_, "active_round", round);
  TrackPut(general_, "target_id", TrackTeam(teamId));
  Send("christmascamp_select", &general_);
}

// Begins with the same round and team as ChristmascampSelect and adds the score, so both events
// can be matched by active_round and target_id.
void TrackManager::ChristmascampScore(int32_t round, int32_t teamId, int32_t score) {
  Clear(general_);
  TrackPut(general_, "active_round", round);
  TrackPut(general_, "target_id", TrackTeam(teamId));
  TrackPut(general_, "score", score);
  Send("christmascamp_score", &general_);
}

// ---- hooks without effect ----

void TrackManager::ShopPanelAdJust(const std::string&) {}
void TrackManager::AdjustIAPMoneyCount(float) {}
// Calls have no effect; the running sum of payments is kept by IAPMoneyCount_CN.
void TrackManager::IAPMoneyCount(float) {}
void TrackManager::Pay_Error() {}
void TrackManager::SignDayNum(int32_t) {}
void TrackManager::BuyLobbyMgr(int32_t) {}
void TrackManager::FullLevelBuinding(int32_t) {}

}  // namespace Marovia
