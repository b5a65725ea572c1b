/*
 * Adds up coins per building kind from three sources: what the buildings store, what was collected
 * from them, and tapped pay bubbles that have landed. The last two live in a singleton that the
 * free functions and the save model's callback fill. The first ready Poll keeps the totals as a
 * baseline and starts listening; later ones print the difference every ten seconds.
 */
#include "ReportKindCoins.h"

#include <cstdio>
#include <deque>

#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "runtime/core/EnumNames.h"
#include "runtime/core/StaticState.h"

namespace runner {

namespace {

struct TappedPayer {
  engine::Ref<Marovia::Visitor> payer;
  int kind = 0;
  int32_t coins = 0;
};

// Reset with the rest of the world, so a new game (a test's) starts with none.
struct BubblePaymentState {
  std::deque<TappedPayer> payers;
  std::map<int, Marovia::BigNum> paid;
  std::map<int, Marovia::BigNum> collected;  // stored coins the script's taps took out of buildings
  bool collecting = false;                    // a coin bubble's sum is landing, not a payer's
};

std::deque<TappedPayer>& TappedPayers() { return sys::Singleton<BubblePaymentState>::I().payers; }

std::map<int, Marovia::BigNum>& BubblePayments() { return sys::Singleton<BubblePaymentState>::I().paid; }

// Bubble coins landed: they belong to the tapped payer who expected that sum, the earliest first
// (the sum is computed again when the payer pays), else to the earliest still aboard.
void BubbleCoinsLanded(int32_t coins) {
  // CollectStoredCoins has already booked this sum under collected, so counting it here as well
  // would double it.
  if (sys::Singleton<BubblePaymentState>::I().collecting) return;
  auto& payers = TappedPayers();
  while (!payers.empty() && !payers.front().payer) payers.pop_front();
  if (payers.empty()) return;
  // The front payer is the fallback, and the loop above made sure it still exists. If the queue
  // expects 30, 50, 50 and 50 lands, the second is taken; if 45 lands, the first is.
  auto it = payers.begin();
  for (auto p = payers.begin(); p != payers.end(); ++p)
    if (p->payer && p->coins == coins) {
      it = p;
      break;
    }
  Marovia::BigNum& sum = BubblePayments()[it->kind];
  sum = sum + Marovia::BigNum(coins);
  // Each landing uses up one payer, so a tap is counted once.
  payers.erase(it);
}

Marovia::MaroviaSaveModel* SaveModel() {
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  return game ? game->Get<Marovia::MaroviaSaveModel>(false) : nullptr;
}

}  // namespace

// A payer tapped again gets the new sum but keeps its place and kind, so it is never queued twice.
void AddTappedPayer(Marovia::Visitor* payer, int kind, int32_t coins) {
  for (TappedPayer& p : TappedPayers())
    if (p.payer.Get() == payer) {
      p.coins = coins;
      return;
    }
  TappedPayers().push_back({engine::Ref<Marovia::Visitor>(payer), kind, coins});
}

// The building must not be null. StoreCoin is read before the tap, so what is booked is the amount
// stored at that moment.
void CollectStoredCoins(Marovia::Building* building) {
  BubblePaymentState& state = sys::Singleton<BubblePaymentState>::I();
  if (building->Data) {
    Marovia::BigNum& sum = state.collected[static_cast<int>(building->Data->Type)];
    sum = sum + building->Data->StoreCoin;
  }
  // Set only around the tap: sums that land during this call are ignored by BubbleCoinsLanded.
  state.collecting = true;
  building->OnTapCollectCoinView();
  state.collecting = false;
}

KindCoinsReport::~KindCoinsReport() {
  // The kept pointer is only compared, never followed, so a model that has since been replaced is
  // not touched.
  if (auto* save = SaveModel(); save && save == listening_) save->RemoveAddProperty({this, "runner.KindCoins"});
}

// With 120 stored, 30 paid by bubbles and 200 collected, a kind reads 350. A kind with payments
// but no building left still appears.
std::map<int, Marovia::BigNum> KindCoinsReport::Stored() {
  std::map<int, Marovia::BigNum> stored;
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(false)) {
    if (!b->Data || b->Data->Type == MaroviaCommon::BuildingType::Foredeck) continue;
    Marovia::BigNum& sum = stored[static_cast<int>(b->Data->Type)];
    sum = sum + b->Data->StoreCoin;
  }
  for (const auto& [kind, paid] : BubblePayments()) {
    Marovia::BigNum& sum = stored[kind];
    sum = sum + paid;
  }
  for (const auto& [kind, taken] : sys::Singleton<BubblePaymentState>::I().collected) {
    Marovia::BigNum& sum = stored[kind];
    sum = sum + taken;
  }
  return stored;
}

// Calling this again for the same model does nothing, so it may run before the first Poll; a
// different model gets its own subscription.
void KindCoinsReport::Listen() {
  auto* save = SaveModel();
  if (!save || save == listening_) return;
  listening_ = save;
  save->ListenAddProperty({this, "runner.KindCoins"},
                          [](MaroviaCommon::PropertyType type, MaroviaCommon::AddPropertyType how, int32_t value,
                             const std::string&) {
                            if (type == MaroviaCommon::PropertyType::Coin && how == MaroviaCommon::AddPropertyType::Bubble)
                              BubbleCoinsLanded(value);
                          });
}

void KindCoinsReport::Poll() {
  if (!Marovia::MaroviaManager::I().LoadReady) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  if (!started_) {
    started_ = true;
    next_ = t + 10.0;
    start_ = Stored();
    Listen();
    return;
  }
  // The small slack lets a time that rounding left just under the deadline count as reached.
  if (t + 1e-9 < next_) return;
  // Stepping from the deadline keeps the rhythm: due at 25 and polled at 25.3, the next is 35.
  next_ += 10.0;
  std::string line;
  for (const auto& [type, coins] : Stored()) {
    auto it = start_.find(type);
    // A kind absent from the baseline started at zero, so its whole total is earned; 350 against a
    // baseline of 100 gives 250.
    const Marovia::BigNum earned = it == start_.end() ? coins : coins - it->second;
    if (!line.empty()) line += ", ";
    line += sys::EnumToString(static_cast<MaroviaCommon::BuildingType>(type)) + " " + earned.ToString();
  }
  std::printf("marovia: %.2f s coins earned by kind: %s\n", t, line.empty() ? "no buildings" : line.c_str());
}

}  // namespace runner
