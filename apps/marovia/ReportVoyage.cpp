#include "ReportVoyage.h"

#include <cstdio>
#include <map>
#include <string>

#include "FrameGuard.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/core/EnumNames.h"
#include "ui/voyage/SettlementPanel.h"
#include "ui/voyage/SettlementUIExecutor.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace runner {

namespace {

using namespace Marovia;

// "0★ 4, 1★ 2" from counts by star level, "none" when empty.
std::string ByStars(const std::map<int, int>& counts) {
  std::string out;
  for (const auto& [stars, n] : counts)
    out += (out.empty() ? "" : ", ") + std::to_string(stars) + "\u2605 " + std::to_string(n);
  return out.empty() ? "none" : out;
}

// The stars a recruit's card shows, so the departure counts as the draw did.
int StarsOf(AssetsManager& assets, MaroviaCommon::RoleType role) { return assets.GetRoleLevel(role); }

}  // namespace

void VoyageLoopReport::Poll() {
  if (!runner::FrameGuard::LoadReady()) return;
  auto* save = save_.Get();
  auto* sailing = sailing_.Get();
  auto* soliciting = soliciting_.Get();
  auto* assets = assets_.Get();
  if (!save || !sailing || !soliciting || !assets || !save->SailingSaveData || !save->PropertySaveData) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  const SailingSaveData& voyage = *save->SailingSaveData;
  const bool atPort = sailing->IsAtPort();
  if (!started_) {
    started_ = true;
    atPort_ = atPort;
    arrived_ = false;
  }

  // A new draw: the overlay's cards by star level (an ordinary card holds several recruits).
  const SolicitingDisplay& draw = soliciting->DrawDisplay();
  const void* first = draw.Infos.empty() ? nullptr : draw.Infos.front().get();
  const int times = draw.ADSolicitingTimes + draw.DiamondSolicitingTimes;
  if (first && (first != lastDraw_ || draw.Infos.size() != lastDrawSize_ || times != lastDrawTimes_)) {
    std::map<int, int> counts;
    int places = 0;
    for (const auto& card : draw.Infos) {
      if (!card) continue;
      const int n = card->VisitorInfos.empty() ? 1 : static_cast<int>(card->VisitorInfos.size());
      counts[card->Level] += n;
      places += n;
    }
    std::printf("marovia: %.2f s recruits drawn: %d (%s)\n", t, places, ByStars(counts).c_str());
  }
  lastDraw_ = first;
  lastDrawSize_ = draw.Infos.size();
  lastDrawTimes_ = times;

  if (atPort_ && !atPort) {
    // The departure: boarding empties the record's confirmed list in the frame the voyage starts,
    // so the recruits are those it held the frame before.
    std::map<int, int> counts;
    int recruits = 0;
    for (auto role : confirmed_) ++counts[StarsOf(*assets, role)], ++recruits;
    std::printf("marovia: %.2f s departure: %s to %s, %d recruits (%s), fuel spent %d, fuel left %d\n", t,
                sys::EnumToString(voyage.StartPort).c_str(), sys::EnumToString(voyage.EndPort).c_str(), recruits,
                ByStars(counts).c_str(), voyage.OilCost, save->PropertySaveData->Oil);
    settlementShown_ = false;
  } else if (!atPort_ && atPort) {
    std::printf("marovia: %.2f s arrival at %s\n", t, sys::EnumToString(voyage.StartPort).c_str());
    arrived_ = true;
  }
  atPort_ = atPort;
  confirmed_.clear();
  if (atPort && save->SolicitingSaveData)
    for (const auto& info : save->SolicitingSaveData->ConfirmInfos)
      if (info) confirmed_.push_back(info->RoleType);

  // The two panels' lines: looked at only after a shown flag moved, or while one is shown.
  if (panels_.Quiet()) return;
  // The settlement panel opens once the passengers whose stay is over have left.
  auto* settlement = settlement_.Get();
  const bool shown = settlement && settlement->IsShown();
  if (shown && !settlementShown_) {
    auto* panel = dynamic_cast<SettlementPanel*>(settlement->GetPanel());
    const std::string total =
        panel && panel->totalRevenueText ? panel->totalRevenueText->text() : std::string("-");
    const int inRooms =
        save->SolicitingSaveData ? static_cast<int>(save->SolicitingSaveData->ResidentVisitorDic.Count()) : 0;
    if (arrived_)
      std::printf("marovia: %.2f s passengers at arrival: %d left, %d stayed, %d live in rooms\n", t,
                  ShipAndWharfManager::I().LastExitCount(), ShipAndWharfManager::I().LastStayCount(), inRooms);
    std::printf("marovia: %.2f s settlement total: %s\n", t, total.c_str());
    arrived_ = false;
  }
  settlementShown_ = shown;

  // The offline earnings panel: what each assistant earned while the game was closed.
  auto* offline = offline_.Get();
  const bool offlineShown = offline && offline->IsShown();
  if (offlineShown && !offlineShown_) {
    std::string earned;
    for (const auto& [type, row] : assets->Offers().OfflineLvUpConfigs) {
      if (!row) continue;
      auto info = sailing->QueryOfflineRevenue(type);
      const bool owned = OfflineIAPManager::I().IsNoAssistantId(type);
      earned += (earned.empty() ? "" : ", ") + std::to_string(static_cast<int32_t>(type)) + " " +
                (owned ? std::to_string(info ? info->Coin : 0) : std::string("locked"));
    }
    std::printf("marovia: %.2f s offline earnings: %s\n", t, earned.empty() ? "no assistants" : earned.c_str());
  }
  offlineShown_ = offlineShown;
  panels_.Looked(settlementShown_ || offlineShown_);
}

}  // namespace runner
