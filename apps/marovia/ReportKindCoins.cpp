#include "ReportKindCoins.h"

#include <cstdio>

#include "data/records/BuildingRecords.h"
#include "engine/core/Time.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/EnumNames.h"
#include "runtime/core/StaticState.h"

namespace runner {

namespace {

// Reset with the rest of the world, so a new game (a test's) starts with none.
struct BubblePaymentState {
  std::map<int, Marovia::BigNum> paid;
};

std::map<int, Marovia::BigNum>& BubblePayments() { return sys::Singleton<BubblePaymentState>::I().paid; }

}  // namespace

void AddBubblePayment(int kind, const Marovia::BigNum& coins) {
  Marovia::BigNum& sum = BubblePayments()[kind];
  sum = sum + coins;
}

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
  return stored;
}

void KindCoinsReport::Poll() {
  if (!Marovia::MaroviaManager::I().LoadReady) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  if (!started_) {
    started_ = true;
    next_ = t + 10.0;
    start_ = Stored();
    return;
  }
  if (t + 1e-9 < next_) return;
  next_ += 10.0;
  std::string line;
  for (const auto& [type, coins] : Stored()) {
    auto it = start_.find(type);
    const Marovia::BigNum earned = it == start_.end() ? coins : coins - it->second;
    if (!line.empty()) line += ", ";
    line += sys::EnumToString(static_cast<MaroviaCommon::BuildingType>(type)) + " " + earned.ToString();
  }
  std::printf("marovia: %.2f s coins earned by kind: %s\n", t, line.empty() ? "no buildings" : line.c_str());
}

}  // namespace runner
