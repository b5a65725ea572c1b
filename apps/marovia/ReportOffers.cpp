/*
 * Prints offer lines by comparing what it reads in this frame with what it kept from the last.
 * Product registrations are checked even while the game loads; the rest waits for load-ready, and
 * the offer state also for an initialized manager. A cheap signature decides whether the state
 * text is built, and the text itself decides whether a line goes out. The first such line starts
 * the minute clock, which drives both the remaining times and the entrance labels, so the two come
 * in the same frame and can be compared.
 */
#include "ReportOffers.h"

#include <cctype>
#include <cstdio>

#include "FrameGuard.h"
#include "common/time/TimeSystem.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/EnumNames.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "store/offers/entrance/GiftCon.h"
#include "ui/hud/MainPanel.h"
#include "data/profile/UserManager.h"
#include "ui/hud/MainUIExecutor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "store/offers/EndlessGiftExecutor.h"
#include "store/offers/endless/EndlessGiftPanel.h"

namespace runner {

namespace {

using Marovia::GiftManager;

// A missing end date gives "-". Otherwise the span is the end minus the game's local time and is
// passed on unclamped, so once the end has gone by the formatter gets a negative one.
std::string Left(const std::shared_ptr<Vosk::DateTimeEx>& end) {
  if (!end) return "-";
  return GiftManager::GiftRemainingTimeStr(end->DateTime() - Marovia::TimeSystem::GetLocalTime());
}

// Needs the records it reads to be there, which is why Poll comes here only past IsInitialized().
// The text is never empty, since "shown [" is always in it; Poll relies on that to take an empty
// last_ as nothing printed yet.
std::string State(const GiftManager& g) {
  std::string shown;
  for (const auto& [type, on] : g.UnderWayGiftData->UnderWayGift) {
    if (!on) continue;
    if (!shown.empty()) shown += ", ";
    shown += sys::EnumToString(type);
  }
  std::string text = "shown [" + shown + "]";
  text += "; piggy bank " + sys::EnumToString(g.giftSaveData->giftState) + " pot " +
          std::to_string(g.giftSaveData->SavingGiftDiamond) + " round " + std::to_string(g.giftSaveData->RoundCount);
  text += "; sailing star " + sys::EnumToString(g.SailingStarData->giftState) + " round " +
          std::to_string(g.SailingStarData->RoundCount);
  text += "; endless " + sys::EnumToString(g.EndlessGiftData->giftState);
  text += "; daily " + sys::EnumToString(g.DailyGiftData->giftState);
  text += "; skin merge " + sys::EnumToString(g.IsUnlockExternalGift(Marovia::GiftType::ShinMergeGift));
  for (const auto& [type, info] : g.ResGiftLimitationData->LimitatedInfos)
    if (info) text += "; " + sys::EnumToString(type) + " " + sys::EnumToString(info->InsideGiftState) + " tier " +
                      std::to_string(info->GiftIndex);
  for (const auto& [type, info] : g.ResGiftLimitationData->DisposableInfos)
    if (info) text += "; " + sys::EnumToString(type) + " " + sys::EnumToString(info->InsideGiftState) + " tier " +
                      std::to_string(info->GiftIndex);
  return text;
}

// What State prints, folded into a number without building the text: most frames change none of it.
uint64_t StateSignature(const GiftManager& g) {
  // Has to cover every value State prints: one left out here could change without a line.
  uint64_t h = 0;
  // Multiplying before adding makes the order of the values count, and the sum wraps at 64 bits.
  // The + 1 lets a zero leave a trace: from h = 0, one zero gives 1 and a second gives
  // 1099511628212.
  auto mix = [&h](uint64_t v) { h = h * 1099511628211u + v + 1; };
  // The flag takes the lowest bit: type 3 gives 7 when on and 6 when off. Entries that are off
  // count here although State leaves them out, so the signature can move while the text stays the
  // same.
  for (const auto& [type, on] : g.UnderWayGiftData->UnderWayGift) mix(static_cast<uint64_t>(type) << 1 | (on ? 1u : 0u));
  mix(static_cast<uint64_t>(g.giftSaveData->giftState));
  mix(static_cast<uint64_t>(g.giftSaveData->SavingGiftDiamond));
  mix(static_cast<uint64_t>(g.giftSaveData->RoundCount));
  mix(static_cast<uint64_t>(g.SailingStarData->giftState));
  mix(static_cast<uint64_t>(g.SailingStarData->RoundCount));
  mix(static_cast<uint64_t>(g.EndlessGiftData->giftState));
  mix(static_cast<uint64_t>(g.DailyGiftData->giftState));
  mix(static_cast<uint64_t>(g.IsUnlockExternalGift(Marovia::GiftType::ShinMergeGift)));
  for (const auto* infos : {&g.ResGiftLimitationData->LimitatedInfos, &g.ResGiftLimitationData->DisposableInfos})
    for (const auto& [type, info] : *infos)
      if (info) {
        mix(static_cast<uint64_t>(type));
        mix(static_cast<uint64_t>(info->InsideGiftState));
        mix(static_cast<uint64_t>(info->GiftIndex));
      }
  return h;
}

// Returns an empty text when nothing is running or cooling down, and Poll then prints no line. A
// state holds one value at a time, so a round shows its end or its cool-down, never both.
std::string TimesLeft(const GiftManager& g) {
  using Marovia::ExternalGiftState;
  using Marovia::InsideGiftState;
  std::string text;
  auto add = [&](const char* what, const std::string& left) { text += (text.empty() ? "" : ", ") + std::string(what) + " " + left; };
  if (g.giftSaveData->giftState == ExternalGiftState::Start) add("piggy bank", Left(g.giftSaveData->EndDateTimeEx));
  if (g.giftSaveData->giftState == ExternalGiftState::CD) add("piggy bank cool-down", Left(g.giftSaveData->CDTimeEx));
  if (g.SailingStarData->giftState == InsideGiftState::Start) add("sailing star", Left(g.SailingStarData->dateTimeEx));
  if (g.SailingStarData->giftState == InsideGiftState::CD) add("sailing star cool-down", Left(g.SailingStarData->CDTimeEx));
  if (g.EndlessGiftData->giftState == InsideGiftState::Start) add("endless", Left(g.EndlessGiftData->dateTimeEx));
  if (g.EndlessGiftData->giftState == InsideGiftState::CD) add("endless cool-down", Left(g.EndlessGiftData->CDTimeEx));
  // No end date is read for the daily offer: its time runs to midnight, reckoned from the game's
  // local time.
  if (g.DailyGiftData->giftState == InsideGiftState::Start)
    add("daily", GiftManager::GiftRemainingTimeStr(GiftManager::GetTimeToMidnight(Marovia::TimeSystem::GetLocalTime())));
  if (g.IsUnlockExternalGift(Marovia::GiftType::ShinMergeGift) == ExternalGiftState::Start)
    add("skin merge", Left(g.ShinMergeGiftData->ActivityEndTime));
  for (const auto& [type, info] : g.ResGiftLimitationData->LimitatedInfos)
    if (info && info->InsideGiftState == InsideGiftState::Start) add(sys::EnumToString(type).c_str(), Left(info->EndDateTimeEx));
  return text;
}

}  // namespace

void OffersReport::PollGiftBar(double t) {
  auto* hud = hud_.Get();
  auto* main = hud ? hudPanel_.Of(hud->GetPanel()) : nullptr;
  if (!main) return;
  // The rebuild count is held once the panel has one (a map's entry stays where it is) and looked
  // for only when the panel counts a new kind of message; another panel is looked at afresh.
  if (countsOf_ != hudPanel_.casts()) {
    countsOf_ = hudPanel_.casts();
    // The pointer leads into the former panel's map, so it has to go before the count is read
    // below.
    rebuildCount_ = nullptr;
    kindsSeen_ = 0;
  }
  // With 3 kinds counted and no rebuild among them, the map is not searched again until its size
  // is other than 3.
  if (const auto& counts = main->MessageCounts(); !rebuildCount_ && counts.size() != kindsSeen_) {
    kindsSeen_ = counts.size();
    const auto it = counts.find(static_cast<int32_t>(Marovia::MainPanelMsg::RefreshGiftList));
    if (it != counts.end()) rebuildCount_ = &it->second;
  }
  // No entry reads as 0. After a panel that stood at 5, one without rebuilds therefore counts as a
  // change and prints its bar too.
  const int32_t rebuilds = rebuildCount_ ? *rebuildCount_ : 0;
  if (rebuilds == barRebuilds_) return;
  barRebuilds_ = rebuilds;
  const Marovia::GiftCon* bar = main->giftCon.Get();
  if (!bar) return;
  std::string kinds;
  for (Marovia::GiftType type : bar->Listed()) kinds += (kinds.empty() ? "" : ", ") + sys::EnumToString(type);
  std::string state = sys::EnumToString(bar->State());
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& ch : state) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  std::printf("marovia: %.2f s gift bar: %s [%s]\n", t, state.c_str(), kinds.c_str());
}

void OffersReport::PollOfferButtons(double t, bool minute) {
  const GiftManager& gifts = *gifts_;
  const size_t taken = gifts.EndlessGiftData ? gifts.EndlessGiftData->EndPayID.size() : 0;
  if (taken != endlessTaken_) {
    std::printf("marovia: %.2f s endless: %zu taken\n", t, taken);
    endlessTaken_ = taken;
  }
  // The endless panel is looked at only after a shown flag moved, or while it shows.
  if (!endlessGate_.Quiet()) {
    auto* endless = endless_.Get();
    auto* panel = endless ? endlessPanel_.Of(endless->GetPanel()) : nullptr;
    const bool advancing = panel && endless->IsShown() && panel->IsShowItemAnima;
    // Prints on the step from not advancing to advancing, so an animation of many frames gives one
    // line. A look that finds the panel hidden clears the flag for the next time.
    if (advancing && !endlessAdvancing_) std::printf("marovia: %.2f s endless: panel back, the chain advances\n", t);
    endlessAdvancing_ = advancing;
    endlessGate_.Looked(endless && endless->IsShown());
  }
  if (!minute) return;
  auto* hud = hud_.Get();
  auto* main = hud ? dynamic_cast<Marovia::MainPanel*>(hud->GetPanel()) : nullptr;
  const Marovia::GiftCon* bar = main ? main->giftCon.Get() : nullptr;
  engine::Transform* row = bar && bar->_horizontalLayout ? bar->_horizontalLayout->transform() : nullptr;
  if (!row) return;
  std::string text;
  for (auto [type, name] : {std::pair{Marovia::GiftType::Gift_Daily, "daily"}, std::pair{Marovia::GiftType::gift_Endless, "endless"},
                            std::pair{Marovia::GiftType::Gift_Limitedtime, "sailing star"}}) {
    // Each step gives null when the one before did, so an offer without an entry, an active button
    // or a text label is left out of the line while the others still print.
    const Marovia::GiftCon::Entry* entry = Marovia::GiftCon::EntryOf(type);
    engine::Transform* btn = entry ? row->Find(entry->path) : nullptr;
    engine::Transform* time = btn && btn->gameObject()->activeSelf() ? btn->Find("Time") : nullptr;
    auto* label = time ? time->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (label) text += (text.empty() ? "" : ", ") + std::string(name) + " " + label->text();
  }
  if (!text.empty()) std::printf("marovia: %.2f s offer buttons: %s\n", t, text.c_str());
}

// A payout shows as the waiting amount going from above 0 to exactly 0. With 50 waiting and a
// balance of 200 in one frame, then 0 waiting and 250, the line reads 200 -> 250. A drop from 50
// to 20 prints nothing.
void OffersReport::PollCompensation(double t) {
  auto* user = user_.Get();
  auto* save = save_.Get();
  if (!user || !user->UserData || !save || !save->PropertySaveData) return;
  const int32_t waiting = user->UserData->GiveDiamond;
  if (giveDiamond_ > 0 && waiting == 0)
    std::printf("marovia: %.2f s compensation paid: diamonds %d -> %d\n", t, diamonds_, save->GetDiamond());
  giveDiamond_ = waiting;
  // The balance is printed only at a payout, from the frame before it: read only while one waits.
  if (waiting > 0) diamonds_ = save->GetDiamond();
}

void OffersReport::Poll() {
  if (sys::Singleton<Marovia::StoreIAPManager>::Exists()) {
    const size_t registered = Marovia::StoreIAPManager::I().Registered().size();
    if (registered != registered_) {
      std::printf("marovia: %.2f s store: %zu products registered\n", engine::Time::unscaledTimeAsDouble(), registered);
      registered_ = registered;
    }
  }
  if (!runner::FrameGuard::LoadReady()) return;
  // engineers_ starts at -1, so the first look after load-ready prints the count even when it is
  // 0.
  if (const Marovia::MaroviaSaveModel* save = save_.Get();
      save && save->PropertySaveData && save->PropertySaveData->BuildEnengineer != engineers_) {
    engineers_ = save->PropertySaveData->BuildEnengineer;
    std::printf("marovia: %.2f s store: build engineers %d\n", engine::Time::unscaledTimeAsDouble(), engineers_);
  }
  // The offer manager is held once it exists (its accessor locks on every call).
  if (!gifts_) {
    if (!GiftManager::Exists()) return;
    gifts_ = &GiftManager::I();
  }
  const GiftManager& gifts = *gifts_;
  if (!gifts.IsInitialized()) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  PollGiftBar(t);
  PollCompensation(t);
  const uint64_t signature = StateSignature(gifts);
  // stateSignature_ starts at 0, a value a real signature could also have; the empty last_ forces
  // the first text regardless.
  if (signature != stateSignature_ || last_.empty()) {
    stateSignature_ = signature;
    const std::string now = State(gifts);
    if (now != last_) {
      std::printf("marovia: %.2f s offers%s: %s\n", t, last_.empty() ? " at load-ready" : "", now.c_str());
      last_ = now;
      // A first state line at t = 12.5 sets the first minute line for 72.5; 0.0 stands for a clock
      // not yet started.
      if (nextMinute_ == 0.0) nextMinute_ = t + 60.0;
    }
  }
  const bool minute = t >= nextMinute_ && nextMinute_ > 0.0;
  PollOfferButtons(t, minute);
  if (!minute) return;
  // Stepping from the due time keeps the spacing even: due at 72.5 and handled at 72.51, the next
  // is still 132.5. After a long stall the missed minutes are caught up one per frame.
  nextMinute_ += 60.0;
  const std::string left = TimesLeft(gifts);
  if (!left.empty()) std::printf("marovia: %.2f s offers time left: %s\n", t, left.c_str());
}

}  // namespace runner
