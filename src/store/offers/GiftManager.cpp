/*
 * Loads the offers' saved records, repairs them against the config tables and counts the timed
 * offers down. InitManager must come first: it binds the scope through which storage, tables and
 * panels are found, and the tick does nothing until then. After that OnUpdate runs the countdowns,
 * each about once a second; those that keep a count lower it, tell the HUD and the offer's panel
 * to redraw, and save the record. The under-way list is kept apart from the offers' own states and
 * records which offers are shown.
 */
#include "store/offers/GiftManagerImpl.h"

#include "common/records/ConfigRows.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/storage/StorageSystem.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "store/offers/DailyGiftExecutor.h"
#include "store/offers/DailyGiftPanelMsg.h"
#include "store/offers/EndlessGiftExecutor.h"
#include "store/offers/EndlessGiftPanelMsg.h"
#include "store/offers/SailingStarGiftExecutor.h"
#include "store/offers/SailingStarGiftPanelMsg.h"
#include "store/offers/SavingGiftExecutor.h"
#include "store/offers/SavingGiftPanelMsg.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "store/offers/SkinMergeGiftPanelMsg.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"
#include "store/offers/TimeLimitatedGiftPanelMsg.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughDiamondPanelMsg.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

SYS_JSON_DEFINE(UnderWayGiftData)
SYS_JSON_DEFINE(GiftSaveData)
SYS_JSON_DEFINE(SailingStarGiftData)
SYS_JSON_DEFINE(ProgressGiftData)
SYS_JSON_DEFINE(ShopDoubleDiamondData)
SYS_JSON_DEFINE(FirstGiftData)
SYS_JSON_DEFINE(EndlessGiftData)
SYS_JSON_DEFINE(DailyGiftData)
SYS_JSON_DEFINE(ExternalGiftData)
SYS_JSON_DEFINE(ShinMergeGiftData)
SYS_JSON_DEFINE(InterstitialGiftData)
SYS_JSON_DEFINE(ResGiftLimitationInfo)
SYS_JSON_DEFINE(ResGiftLimitationData)
SYS_JSON_DEFINE(LimitationConditions)

GiftManager::GiftManager()
    : UnderWayGiftData(std::make_shared<Marovia::UnderWayGiftData>()),
      ExternalGiftData(std::make_shared<Marovia::ExternalGiftData>()),
      ShinMergeGiftData(std::make_shared<Marovia::ShinMergeGiftData>()),
      SailingStarData(std::make_shared<Marovia::SailingStarGiftData>()),
      ProgressGiftData(std::make_shared<Marovia::ProgressGiftData>()),
      ShopDoubleDiamondData(std::make_shared<Marovia::ShopDoubleDiamondData>()),
      FirstGiftData(std::make_shared<Marovia::FirstGiftData>()),
      EndlessGiftData(std::make_shared<Marovia::EndlessGiftData>()),
      DailyGiftData(std::make_shared<Marovia::DailyGiftData>()),
      InterstitialGiftData(std::make_shared<Marovia::InterstitialGiftData>()),
      giftSaveData(std::make_shared<Marovia::GiftSaveData>()),
      ResGiftLimitationData(std::make_shared<Marovia::ResGiftLimitationData>()),
      showGiftTypes{GiftType::Gift_Recharge, GiftType::ShinMergeGift, GiftType::Aurora_Skin, GiftType::Gift_Limitedtime} {
  Init();
}

GiftManager::~GiftManager() = default;

// ---- collaborators ----

Vosk::StorageSystem* GiftManager::Storage() const { return Find<Vosk::StorageSystem>(); }
AssetsManager* GiftManager::Assets() const { return Find<AssetsManager>(); }

// False also when the storage can't be reached, so false doesn't prove that the key was never
// saved.
bool GiftManager::HasKey(const char* key) const {
  Vosk::StorageSystem* storage = Storage();
  return storage && Utils::HasKey(*storage, key);
}

// Null has two causes: the row is missing, which is logged, or the tables themselves are out of
// reach, which is silent. A caller that closes offers on null must rule out the second first, as
// CloseOffersWithoutRows does.
const GiftTimeConfig* GiftManager::TimeRow(GiftType type) const {
  AssetsManager* assets = Assets();
  const ConfigRow<GiftTimeConfig>* row = assets ? assets->Offers()._giftTimeConfigs.Find(type) : nullptr;
  if (row && *row) return row->get();
  if (assets)
    engine::Debug::LogError("The gift time table has no row " + std::to_string(static_cast<int32_t>(type)) +
                            "; that offer stays closed");
  return nullptr;
}

// Only the table's first row is used; further rows have no effect here.
const PiggyBankConfig* GiftManager::PiggyRow() const {
  AssetsManager* assets = Assets();
  if (assets && !assets->Offers().piggyBankConfig.empty() && assets->Offers().piggyBankConfig.front())
    return assets->Offers().piggyBankConfig.front().get();
  if (assets) engine::Debug::LogError("The piggy-bank table has no row; the piggy bank stays closed");
  return nullptr;
}

const GiftLimitationConfig* GiftManager::LimitationRow(GiftType type) const {
  AssetsManager* assets = Assets();
  const ConfigRow<GiftLimitationConfig>* row = assets ? assets->Offers().GiftLimitationConfigs.Find(type) : nullptr;
  if (row && *row) return row->get();
  if (assets)
    engine::Debug::LogError("The gift limitation table has no row " + std::to_string(static_cast<int32_t>(type)) +
                            "; that offer stays closed");
  return nullptr;
}

sys::DateTime GiftManager::Now() { return TimeSystem::GetLocalTime(); }

// Truncation makes the last fraction of a second read as 0: with 0.9 s left the result is 0, so
// the cool-down tests for less than 1 pass just before the date itself.
int32_t GiftManager::SecondsLeft(const Vosk::DateTimeEx& end) {
  return sys::TruncToInt32((end.DateTime() - Now()).TotalSeconds());
}

// The flag is a pointer to a member, so one search serves different unlock columns. It returns 0
// for missing tables too, so callers must read 0 as "no such level" and not as a level already
// reached.
int32_t GiftManager::LevelWith(bool MaroviaLvInfo::*flag) const {
  AssetsManager* assets = Assets();
  if (!assets) return 0;
  for (const auto& [level, row] : assets->GetMaroviaLvInfos())
    if (row && (*row).*flag) return row->Level;
  return 0;
}

// ---- life cycle ----

void GiftManager::InitManager(Vosk::ILifeScope* lifeScope) {
  // Bound before anything else, because the storage and table lookups below go through this
  // binding.
  scope_.Bind(lifeScope, nullptr);
  TitleName.Clear();
  TitleName.Set(std::string(gift_sailing_b), std::string("Gift_title_sailing"));
  TitleName.Set(std::string(gift_navigation_b), std::string("Gift_title_navigation"));
  TitleName.Set(std::string(gift_luxurious_b), std::string("Gift_title_luxurious"));
  // This manager outlives the game scope, so an amount left from an earlier scope has to be
  // cleared here.
  SavingGiftDiamond = 0;

  // Turns a record that came back null into a default one, so the rest of the class can
  // dereference the records without checking them.
  auto orNew = [](auto record) {
    using R = typename decltype(record)::element_type;
    return record ? record : std::make_shared<R>();
  };
  UnderWayGiftData = orNew(Read<Marovia::UnderWayGiftData>(UnderWayGiftSaveData));

  // Asked before the record is replaced by a default: afterwards a blank bank and a loaded one
  // can't be told apart. Only a bank that was saved before is brought up to date during loading.
  const bool savingKnown = HasKey(SavingGiftStartData);
  giftSaveData = orNew(Read<Marovia::GiftSaveData>(SavingGiftStartData));
  // A record from before the panel counted up starts from its pot.
  if (giftSaveData->LastDiamond == 0) giftSaveData->LastDiamond = giftSaveData->SavingGiftDiamond;
  if (savingKnown) {
    InitSavingGift();
    InitSavingGiftData();
  }

  SailingStarData = orNew(Read<Marovia::SailingStarGiftData>(SailingStarGiftData));
  InitSalingStarTime();

  ProgressGiftData = orNew(Read<Marovia::ProgressGiftData>(ProgressGiftSaveData));
  AddNewGiftID_B();

  ShopDoubleDiamondData = orNew(Read<Marovia::ShopDoubleDiamondData>(ShopDoubleDiamondSaveData));
  FirstGiftData = orNew(Read<Marovia::FirstGiftData>(FirstGiftSaveData));

  EndlessGiftData = orNew(Read<Marovia::EndlessGiftData>(EndlessGiftSaveData));
  InitEndlessTime();

  DailyGiftData = Read<Marovia::DailyGiftData>(DailyGiftSaveData);
  // Not done through orNew, because a new daily record is built from the current time instead of
  // by default.
  if (!DailyGiftData) DailyGiftData = std::make_shared<Marovia::DailyGiftData>(Now());
  InitDailyGiftData();

  ExternalGiftData = orNew(Read<Marovia::ExternalGiftData>(ExternalGiftSaveData));
  ShinMergeGiftData = orNew(Read<Marovia::ShinMergeGiftData>(ShinMergeGiftSaveData));
  InitSkinMergeGift();

  InterstitialGiftData = orNew(Read<Marovia::InterstitialGiftData>(InterstitialGiftSaveData));
  ResGiftLimitationData = orNew(Read<Marovia::ResGiftLimitationData>(ResGiftLimitationSaveData));

  // Runs once all records are loaded, since it reads several of them and closes offers through
  // them.
  CloseOffersWithoutRows();
  OpenDailyAtItsLevel();
}

void GiftManager::OpenDailyAtItsLevel() {
  // With the flag on level 8, a player at level 7 gets nothing here and one at level 8 or above
  // gets the daily offer. If no level has the flag, the offer isn't opened here.
  const int32_t dailyLevel = LevelWith(&MaroviaLvInfo::DailyUnlock);
  auto* save = Find<MaroviaSaveModel>();
  if (dailyLevel > 0 && save && save->PropertySaveData && save->GetLv() >= dailyLevel) InitDailyGift();
}

// A saved running offer whose table row is gone cannot count down or cool down: it is closed.
void GiftManager::CloseOffersWithoutRows() {
  // Without the tables every row lookup gives null, and the checks below would close every running
  // offer. Unreachable tables therefore leave the saved state alone.
  if (!Assets()) return;
  // The piggy bank depends on two tables, so losing either row closes it.
  if (giftSaveData->giftState == ExternalGiftState::Start && (!TimeRow(GiftType::gift_Saving) || !PiggyRow())) {
    giftSaveData->giftState = ExternalGiftState::End;
    giftSaveData->time = 0;
    SaveSavingGiftData();
  }
  if (SailingStarData->giftState == InsideGiftState::Start && !TimeRow(GiftType::Gift_Limitedtime)) EndSailingStarGift();
  if (EndlessGiftData->giftState == InsideGiftState::Start && !TimeRow(GiftType::gift_Endless)) EndlessEnterCd();
  if (IsUnlockExternalGift(GiftType::ShinMergeGift) == ExternalGiftState::Start && !TimeRow(GiftType::ShinMergeGift))
    SetExteralGiftState(GiftType::ShinMergeGift);
  // Time-limited and one-time windows have the same record type, so one loop closes both kinds.
  for (auto* windows : {&ResGiftLimitationData->LimitatedInfos, &ResGiftLimitationData->DisposableInfos}) {
    for (auto& [type, info] : *windows) {
      // Skips empty entries, windows that aren't running and those that still have their row;
      // LimitationRow comes last so that it logs only for running windows.
      if (!info || info->InsideGiftState != InsideGiftState::Start || LimitationRow(type)) continue;
      info->InsideGiftState = InsideGiftState::End;
      info->EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(Now());
      // Also takes the offer off the under-way list, which is a separate record with its own save.
      SetGiftState(type);
      SaveResGiftLimitationData();
    }
  }
}

// ---- the frame ----

void GiftManager::OnUpdate(float deltaTime) {
  if (scope_.Gone("OnUpdate") || !MaroviaManager::I().LoadReady) return;
  // While the cloud save is logging out no countdown moves, so none of them sends a message or
  // writes a record. If there is no cloud manager the tick goes on.
  if (auto* cloud = Find<RemoteGameSavingManager>(); cloud && cloud->InLogout) return;
  // These three timers advance whatever state their offers are in; the other countdowns get
  // deltaTime and add it only while they have something to count.
  sailingTimer += deltaTime;
  EndlessTimer += deltaTime;
  DailyTimer += deltaTime;
  CountDownSailingStar();
  CountDownEndless();
  CountDownDaily();
  CountDownSkinMerge(deltaTime);
  CountDownSavingGift(deltaTime);
  CountDownTimeLimited(deltaTime);
}

// A running round loses one second per step. With time at 2, two steps bring it to 0 and the third
// asks SetSailingTime instead of going negative.
void GiftManager::CountDownSailingStar() {
  Marovia::SailingStarGiftData& star = *SailingStarData;
  if (sailingTimer >= 1.0f && star.giftState == InsideGiftState::Start) {
    // Reset to 0 instead of reduced by 1, so a frame of 2.5 s still takes only one second off the
    // count. The end date, not the count, decides when the round is over.
    sailingTimer = 0.0f;
    if (star.time >= 1) {
      star.time -= 1;
      Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSailingStarBtnTime);
      Vosk::Send(Find<SailingStarGiftExecutor>(), SailingStarGiftPanelMsg::RefreshTime);
      SetSalingStarData();
    } else {
      // The count stops at 0 while the end date may still be a fraction of a second away: the
      // query ends the round once the date has passed.
      SetSailingTime();
    }
  } else if (sailingTimer >= 1.0f && star.giftState == InsideGiftState::CD) {
    sailingTimer = 0.0f;
    // A cool-down without a saved date never passes this test and the offer stays in CD.
    if (star.CDTimeEx && SecondsLeft(*star.CDTimeEx) < 1) {
      star.giftState = InsideGiftState::None;
      InitSailingStarGift();
    }
  }
}

// Works like CountDownSailingStar on its own timer and record: the count drives the display,
// SetEndlessTime settles the end, and the cool-down date opens the next round.
void GiftManager::CountDownEndless() {
  Marovia::EndlessGiftData& endless = *EndlessGiftData;
  if (EndlessTimer >= 1.0f && endless.giftState == InsideGiftState::Start) {
    EndlessTimer = 0.0f;
    if (endless.time >= 1) {
      endless.time -= 1;
      Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshEndlessBtnTime);
      Vosk::Send(Find<EndlessGiftExecutor>(), EndlessGiftPanelMsg::RefreshTime);
      SaveEndlessGiftData();
    } else {
      SetEndlessTime();
    }
  } else if (EndlessTimer >= 1.0f && endless.giftState == InsideGiftState::CD) {
    EndlessTimer = 0.0f;
    if (endless.CDTimeEx && SecondsLeft(*endless.CDTimeEx) < 1) {
      endless.giftState = InsideGiftState::None;
      InitEndlessGift();
    }
  }
}

void GiftManager::CountDownDaily() {
  // Goes by the under-way list, not by the daily record's state, so taking the offer off that list
  // stops the redraws. Nothing is counted or saved here.
  if (!IsUnlockGift(GiftType::Gift_Daily) || DailyTimer < 1.0f) return;
  DailyTimer = 0.0f;
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshDailyBtnTime);
  Vosk::Send(Find<DailyGiftExecutor>(), DailyGiftPanelMsg::RefreshDailyMaxTime);
}

void GiftManager::CountDownSkinMerge(float deltaTime) {
  Marovia::ShinMergeGiftData& merge = *ShinMergeGiftData;
  if (merge.ActivityTime < 1) return;
  mergeSkinTime += deltaTime;
  if (mergeSkinTime < 1.0f) return;
  mergeSkinTime = 0.0f;
  // Lowered before the messages go out, so the receivers can already read the new value. The step
  // from 1 to 0 still redraws and saves; from the next frame the check at the top returns.
  merge.ActivityTime -= 1;
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSkinMergeGiftTime);
  Vosk::Send(Find<SkinMergeGiftExecutor>(), SkinMergeGiftPanelMsg::RefreshTime);
  SaveShinMergeGift();
}

// Running and cooling down have separate timers, so a part second gathered in one phase doesn't
// shorten the other.
void GiftManager::CountDownSavingGift(float deltaTime) {
  Marovia::GiftSaveData& bank = *giftSaveData;
  if (bank.giftState == ExternalGiftState::Start) {
    giftSavingTime += deltaTime;
    if (giftSavingTime < 1.0f) return;
    giftSavingTime = 0.0f;
    bank.time -= 1;
    Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSavingDiamondTime);
    Vosk::Send(Find<SavingGiftExecutor>(), SavingGiftPanelMsg::RefreshTime);
    SaveSavingGiftData();
  } else if (bank.giftState == ExternalGiftState::CD) {
    giftSavingCDTime += deltaTime;
    if (giftSavingCDTime < 1.0f) return;
    giftSavingCDTime = 0.0f;
    if (bank.CDTimeEx && SecondsLeft(*bank.CDTimeEx) < 1) {
      bank.giftState = ExternalGiftState::None;
      InitSavingGift();
    }
  }
}

// No count is lowered and nothing is saved, as these windows keep an end date; the messages only
// ask for a redraw. Each offer has its own timer, so opening one doesn't shift the other's rhythm.
void GiftManager::CountDownTimeLimited(float deltaTime) {
  if (IsStartResTimeLimitatedData(GiftType::gift_EmpTimelimited)) {
    giftEmpLimitedTimer += deltaTime;
    if (giftEmpLimitedTimer >= 1.0f) {
      giftEmpLimitedTimer = 0.0f;
      Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshEmpTimeLimitedBtnTime);
      Vosk::Send(Find<TimeLimitatedGiftExecutor>(), TimeLimitatedGiftPanelMsg::RefreshTime);
      Vosk::Send(Find<AllNotEnoughUIExecutor>(), AllNotEnoughPanelMsg::RefreshLimitedTime);
    }
  }
  if (IsStartResTimeLimitatedData(GiftType::gift_DiamondTimelimited)) {
    giftDiamondLimitedTimer += deltaTime;
    if (giftDiamondLimitedTimer >= 1.0f) {
      giftDiamondLimitedTimer = 0.0f;
      Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshDiamondTimeLimitedBtnTime, GiftType::gift_DiamondTimelimited);
      Vosk::Send(Find<TimeLimitatedGiftExecutor>(), TimeLimitatedGiftPanelMsg::RefreshTime);
      Vosk::Send(Find<NotEnoughDiamondExecutor>(), NotEnoughDiamondPanelMsg::RefreshLimitedTime);
    }
  }
}

// ---- under-way list ----

void GiftManager::AddGift(GiftType type) {
  // Set overwrites, so an offer that was closed earlier is shown again. AddSkinGift differs on
  // this point.
  UnderWayGiftData->UnderWayGift.Set(type, true);
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshGiftList);
  SaveUnderWayGift();
}

// The entry stays in the list with the value false instead of being removed. For a type that was
// never listed, nothing is sent or saved.
void GiftManager::SetGiftState(GiftType type) {
  bool* shown = UnderWayGiftData->UnderWayGift.Find(type);
  if (!shown) return;
  *shown = false;
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshGiftList);
  SaveUnderWayGift();
}

void GiftManager::AddSkinGift(GiftType type) {
  // An entry that exists is left as it is, even when it is false, so a skin pack once switched off
  // isn't brought back by this call. The HUD gets no message either.
  if (UnderWayGiftData->UnderWayGift.ContainsKey(type)) return;
  UnderWayGiftData->UnderWayGift.Add(type, true);
  SaveUnderWayGift();
}

// Does what SetGiftState does, but without telling the HUD to rebuild its list.
void GiftManager::SetSkinGiftState(GiftType type) {
  bool* shown = UnderWayGiftData->UnderWayGift.Find(type);
  if (!shown) return;
  *shown = false;
  SaveUnderWayGift();
}

// A type that was never listed and one switched off both give false; use the list itself to tell
// them apart.
bool GiftManager::IsUnlockGift(GiftType type) const {
  const bool* shown = UnderWayGiftData->UnderWayGift.Find(type);
  return shown && *shown;
}

void GiftManager::SaveUnderWayGift() { Save(UnderWayGiftSaveData, UnderWayGiftData); }

// ---- countdown text ----

std::string GiftManager::GiftRemainingTimeStr(sys::TimeSpan span) {
  // Catches an end date already passed, which would otherwise put negative parts into the text.
  if (span.TotalSeconds() <= 0.0) return "00m00s";
  int32_t hours = span.Hours();
  // Days are folded into hours because the text has no place for them: 1 day, 2 hours and 5
  // minutes give "26h05m".
  if (span.Days() >= 1) hours += 24 * span.Days();
  // From one hour up the seconds are dropped, so 1:00:59 shows "01h00m"; below that 59 minutes 30
  // seconds show "59m30s".
  if (hours > 0) return sys::Format("{0:00}h{1:00}m", hours, span.Minutes());
  return sys::Format("{0:00}m{1:00}s", span.Minutes(), span.Seconds());
}

}  // namespace Marovia
