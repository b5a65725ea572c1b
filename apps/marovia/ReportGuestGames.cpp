/*
 * Follows one guest game at a time from its panel's opening to its closing. Poll lets the gate
 * skip quiet frames, and Look compares the panel's state with open_, where None means no game is
 * being followed.
 */
#include "ReportGuestGames.h"

#include <cstdio>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "events/EventManager.h"
#include "events/guestgame/GuestGamePanel.h"
#include "events/guestgame/GuestGameUIExecutor.h"
#include "runtime/core/EnumNames.h"

namespace runner {

namespace {

bool GuestGameMet(Vosk::ILifeScope* scope, Marovia::SailingEventType type) {
  auto* save = scope ? scope->Get<Marovia::MaroviaSaveModel>(true) : nullptr;
  const Marovia::VisitorEventSaveData* record = save ? save->VisitorEventSaveData.get() : nullptr;
  return record && record->SailingEventDic && record->SailingEventDic->ContainsKey(type);
}

}  // namespace

void GuestGamesReport::Poll() {
  if (gate_.Quiet()) return;
  Look();
  auto* executor = executor_.Get();
  // A game still held in open_ counts as well as a shown panel, since its close line is still
  // owed.
  gate_.Looked(open_ != Marovia::SailingEventType::None || (executor && executor->IsShown()));
}

void GuestGamesReport::Look() {
  Marovia::GuestGameUIExecutor* executor = executor_.Get();
  if (!executor) return;
  auto* panel = dynamic_cast<Marovia::GuestGamePanel*>(executor->GetPanel());
  const bool shown = panel && panel->isShow && !panel->isHide;
  const double t = engine::Time::unscaledTimeAsDouble();
  if (shown && open_ == Marovia::SailingEventType::None) {
    open_ = panel->EventType();
    // Read at opening, so the close can tell an entry added during this game from an older one.
    metBefore_ = GuestGameMet(executor_.Scope(), open_);
    std::printf("marovia: %.2f s guest game open: %s\n", t, sys::EnumToString(open_).c_str());
  } else if (!shown && open_ != Marovia::SailingEventType::None) {
    Marovia::EventManager* events = events_.Get();
    const bool standing = events && events->Reserved(Marovia::EventControlGroup::FindTreasure) == open_;
    // A request that still stands wins over the record. Otherwise "paid" needs the type absent
    // from the record at opening and present now.
    const char* outcome = standing ? "left" : (!metBefore_ && GuestGameMet(executor_.Scope(), open_)) ? "paid" : "closed";
    std::printf("marovia: %.2f s guest game close: %s %s\n", t, sys::EnumToString(open_).c_str(), outcome);
    open_ = Marovia::SailingEventType::None;
  }
}

}  // namespace runner
