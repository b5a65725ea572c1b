/*
 * Finds port events by comparing the records with a snapshot from the last full look. Two
 * shortcuts come before that comparison, first an unchanged write count and then an unchanged
 * signature, and both are off while the port screen is open or its closing is still to be printed.
 * Coins and points are kept on every poll that gets past the opening guards, because the amounts
 * spent are differences from the poll before.
 */
#include "ReportPorts.h"

#include <bit>
#include <cstdio>
#include <set>

#include "FrameGuard.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/EnumNames.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortBuildingPanel.h"
#include "voyage/ports/PortBuildingManager.h"

namespace runner {

using namespace Marovia;

void PortsReport::Poll() {
  if (!runner::FrameGuard::LoadReady()) return;
  auto* save = save_.Get();
  auto* manager = manager_.Get();
  if (!save || !manager || !save->PortBuildingData || !save->PropertySaveData) return;
  const PortBuildingData& data = *save->PortBuildingData;
  const double t = engine::Time::unscaledTimeAsDouble();
  const BigNum coins = save->GetCoin();
  const int32_t points = save->PropertySaveData->Invest;

  // The port record changes only with a write of it (the port manager saves each change): while
  // none came and the port screen is closed, nothing is compared.
  const uint64_t writes = save->WritesOf<PortBuildingData>();
  auto* shownExecutor = executor_.Get();
  const bool screenShown = shownExecutor && shownExecutor->IsShown();
  // screen_ still holds text in the first poll after the screen closes, which keeps both shortcuts
  // off until the closing line is printed.
  if (started_ && save == lookedAt_ && &data == record_ && writes == writes_ && screen_.empty() && !screenShown) {
    // Without this the next build's cost would also take in whatever was earned or spent since the
    // last full look.
    coins_ = coins;
    points_ = points;
    return;
  }
  lookedAt_ = save;
  record_ = &data;
  writes_ = writes;

  // Most writes change no port: a signature of what the lines compare, taken without allocating,
  // skips the comparison (the port screen is read only while it is shown).
  uint64_t signature = 0;
  auto mix = [&signature](uint64_t v) { signature = signature * 1099511628211u + v + 1; };
  // The level sits in the low 20 bits: port 3 at level 2 gives 3145730.
  for (const auto& [port, level] : data.PortLevelDic) mix(static_cast<uint64_t>(port) << 20 | static_cast<uint32_t>(level));
  // The build flags are read from the record the manager reads them from (its IsBeginPortBuild and
  // IsPlaySmokingAnima), without a lookup per port.
  for (const auto& [port, build] : data.PortBuildData) {
    mix(static_cast<uint64_t>(port));
    mix(build ? static_cast<uint64_t>(build->IsBeginCD) << 1 | static_cast<uint64_t>(build->IsPlayAnima) : 0u);
  }
  for (const auto& [port, invest] : data.PortInvestTime) {
    mix(static_cast<uint64_t>(port));
    if (invest) {
      mix(static_cast<uint64_t>(invest->PortInvestState));
      mix(std::bit_cast<uint64_t>(invest->InvestNum.TempValue()));
      mix(static_cast<uint64_t>(static_cast<uint32_t>(invest->InvestNum.Unit())));
    }
  }
  if (started_ && signature == signature_ && screen_.empty() && !screenShown) {
    coins_ = coins;
    points_ = points;
    return;
  }
  signature_ = signature;

  // Every port the record knows of, with what it holds this frame.
  std::set<PortType> known;
  // A port may be in one map and not in another; the set gathers them all, each port once.
  for (const auto& [port, level] : data.PortLevelDic) known.insert(port), (void)level;
  for (const auto& [port, build] : data.PortBuildData) known.insert(port), (void)build;
  for (const auto& [port, invest] : data.PortInvestTime) known.insert(port), (void)invest;
  std::map<PortType, PortState> now;
  for (PortType port : known) {
    PortState& s = now[port];
    s.level = manager->PortLevel(port);
    s.building = manager->IsBeginPortBuild(port);
    s.finishing = manager->IsPlaySmokingAnima(port);
    if (const auto* invest = data.PortInvestTime.Find(port); invest && *invest) {
      s.invested = (*invest)->InvestNum;
      s.investState = static_cast<int32_t>((*invest)->PortInvestState);
    }
  }

  // The first full look has nothing to compare with and just fills the snapshot, so a build
  // already running at launch is not printed as paid.
  if (started_) {
    for (const auto& [port, s] : now) {
      const std::string name = sys::EnumToString(port);
      const auto old = ports_.find(port);
      // A port new to the records is compared with the defaults: at level 1 it gives no level
      // line, at level 2 it does.
      const PortState before = old == ports_.end() ? PortState{} : old->second;
      if (s.building && !before.building) {
        const auto* build = data.PortBuildData.Find(port);
        const int32_t id = build && *build ? (*build)->BuildId : 0;
        const int32_t seconds = build && *build ? (*build)->MaxTime : 0;
        // The cost is the last poll's balance less this one: 500 coins before and 380 now print
        // 120 spent. It is a net change, so income within the same poll lowers it.
        std::printf("marovia: %.2f s port build paid at %s: building %d, %s coins spent, %s left, %d s to build\n", t,
                    name.c_str(), id, (coins_ - coins).ToString().c_str(), coins.ToString().c_str(), seconds);
      }
      if (s.level != before.level) std::printf("marovia: %.2f s port %s at level %d\n", t, name.c_str(), s.level);
      if (before.building && !s.building)
        std::printf("marovia: %.2f s port build ended at %s%s\n", t, name.c_str(),
                    s.finishing ? ", waiting for the port screen to show it" : "");
      // Needs the port to be idle: if a new build has begun by now, this line is left out.
      if (before.finishing && !s.finishing && !s.building)
        std::printf("marovia: %.2f s port build shown finished at %s\n", t, name.c_str());
      if (s.investState == static_cast<int32_t>(PortInvestState::BeginCD) &&
          before.investState != s.investState)
        std::printf("marovia: %.2f s port investment at %s: %d points spent, %d left\n", t, name.c_str(),
                    points_ - points, points);
      // The total collected is compared for growth alone: 300 before and 450 now print 150 gained,
      // while a fall prints nothing.
      if (before.invested < s.invested)
        std::printf("marovia: %.2f s port investment collected at %s: %s coins gained, %s collected there\n", t,
                    name.c_str(), (s.invested - before.invested).ToString().c_str(), s.invested.ToString().c_str());
    }
  }

  // The port screen: the port it shows, its level and the progress it counts up to.
  auto* executor = executor_.Get();
  auto* panel = executor && executor->IsShown() ? dynamic_cast<PortBuildingPanel*>(executor->GetPanel()) : nullptr;
  std::string screen;
  if (panel) {
    const PortType port = panel->PortTypeShown();
    screen = std::string(sys::EnumToString(port)) + ", level " + std::to_string(manager->PortLevel(port)) + ", " +
             std::to_string(manager->PortProgress(port)) + " % built";
    if (manager->IsBeginPortBuild(port)) screen += ", a build running";
  }
  // An empty text stands for a closed screen or one without its panel, so going from one to the
  // other prints nothing.
  if (screen != screen_) {
    if (screen.empty()) std::printf("marovia: %.2f s port screen closed\n", t);
    else std::printf("marovia: %.2f s port screen: %s\n", t, screen.c_str());
  }
  screen_ = screen;

  started_ = true;
  // Replaced last, since the lines above compare with the old snapshot; now is moved from and not
  // read again.
  ports_ = std::move(now);
  coins_ = coins;
  points_ = points;
}

}  // namespace runner
