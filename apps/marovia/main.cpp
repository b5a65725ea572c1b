// Headless runner: boots the engine with the simulated clock starting at the real now, starts the
// game as the engine would, steps frames at a fixed rate for the asked game time, prints what
// happened (the start-up steps as they happen), saves preferences on quit and leaves the save in
// the data folder so that the next run continues it.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "AssetsOverlay.h"
#include "CoinFlow.h"
#include "ErrorLines.h"
#include "FrameGuard.h"
#include "GameLaunch.h"
#include "ProbePage.h"
#include "HeldService.h"
#include "Monkey.h"
#include "ReportKindCoins.h"
#include "ReportBuildPanel.h"
#include "ReportStaff.h"
#include "ReportMerge.h"
#include "ReportEvents.h"
#include "ReportGuestGames.h"
#include "ReportRace.h"
#include "ReportRent.h"
#include "ReportSaving.h"
#include "ReportLowerHold.h"
#include "ReportPacks.h"
#include "RunnerOptions.h"
#include "RunnerStart.h"
#include "ReportActivities.h"
#include "ReportActivityModule.h"
#include "ReportBottleSort.h"
#include "ReportLevelUp.h"
#include "ReportOffers.h"
#include "ReportShop.h"
#include "ReportSkinShop.h"
#include "ReportVoyage.h"
#include "ReportPorts.h"
#include "ReportMissions.h"
#include "ReportPass.h"
#include "ReportContest.h"
#include "ReportSeasonalPasses.h"
#include "ReportBook.h"
#include "ReportDaily.h"
#include "ReportTutorial.h"
#include "ReportTrack.h"
#include "ReportSettings.h"
#include "ReportTester.h"
#include "RunnerScript.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "engine/files/FileSystem.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "runtime/core/EnumNames.h"
#include "framework/res/ResSystem.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/storage/StorageSystem.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UISystem.h"
#include "game/floor/FloorManager.h"
#include "game/scene/SceneCreator.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "game/ship/WhartCtrl.h"
#include "game/skin/MaroviaSkin.h"
#include "game/wharf/PortCtrl.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/core/Args.h"
#include "runtime/core/Clock.h"
#include "runtime/time/DateTime.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "engine/ui/Text.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/ExpView.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/common/GPDownloadPanel.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"

namespace {

// Starts the simulated clock: at the real now; with --now (or the script's '0 now' line) at that
// local time; or with --away that many minutes after the exit time of the save in the data folder
// (after the real now when it has none).
void StartClock(const runner::RunnerOptions& options, std::optional<int64_t> scriptStart, const std::string& dataDir) {
  sys::Clock::UseReal();
  int64_t from = sys::Clock::UtcNowTicks();
  const std::optional<int64_t> pinned = options.away ? std::nullopt : options.startLocalTicks ? options.startLocalTicks : scriptStart;
  if (pinned) {
    from = sys::DateTime(*pinned, sys::DateTimeKind::Local).ToUniversalTime().Ticks();
  } else if (options.away) {
    if (auto exit = runner::SavedExitTicks(dataDir)) {
      from = *exit;
    } else {
      std::printf("marovia: --away: no saved exit time in %s; the clock counts from now\n", dataDir.c_str());
    }
  }
  const int64_t now = from + static_cast<int64_t>(options.awayMinutes * 60.0 * sys::Clock::TicksPerSecond);
  sys::Clock::UseSimulated(now, sys::Clock::LocalOffsetTicks(now), 0);
}

// The currencies once the game is load-ready (a new game's fuel refilled); true when printed.
bool PrintCurrencies(bool restored) {
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* save = game ? game->Get<Marovia::MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->PropertySaveData || !runner::FrameGuard::LoadReady()) return false;
  const auto& p = *save->PropertySaveData;
  std::printf("marovia: %.2f s %s game: level %d, coins %s, diamonds %d, fuel %d, certificates %d\n",
              engine::Time::unscaledTimeAsDouble(), restored ? "restored" : "new", p.Lv, p.Coin.ToString().c_str(),
              p.Diamond, p.Oil, p.EmployeeCertificate);
  return true;
}

// Each deck's buildings once the game is load-ready: type, id, level and state, decks in id order.
void PrintBuildings(bool restored) {
  std::map<int32_t, std::string> decks;
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(true)) {
    if (!b->Data) continue;
    const Marovia::BuildingConfig* row = Marovia::BuildingManager::I().GetBuildingInfo(b->Data->Id);
    const Marovia::BuildingSaveData& d = *b->Data;
    const char* state = !d.CompleteBuild ? "site" : d.IsUpgrading() ? "upgrading" : "built";
    std::string& line = decks[row ? row->Floor : 0];
    if (!line.empty()) line += ", ";
    line += sys::EnumToString(d.Type) + " " + std::to_string(d.Id) + " lv " + std::to_string(d.Level) + " " + state;
  }
  const double t = engine::Time::unscaledTimeAsDouble();
  if (decks.empty()) std::printf("marovia: %.2f s %s game: no buildings placed\n", t, restored ? "restored" : "new");
  for (const auto& [floor, line] : decks)
    std::printf("marovia: %.2f s %s game: deck %d buildings: %s\n", t, restored ? "restored" : "new", floor,
                line.c_str());
}
// The ship once the game is load-ready: the view, the port on the wharf with its buildings, where
// the ship stands and the hull it wears; it waits up to 5 s for the port's and hull's templates.
class ShipReport {
 public:
  void Poll() {
    if (shown_ || !runner::FrameGuard::LoadReady()) return;
    Marovia::MaroviaShipCtrl* ship = Marovia::ShipAndWharfManager::I().ShipCtrl.Get();
    if (!ship) return;
    const double t = engine::Time::unscaledTimeAsDouble();
    if (since_ < 0.0) since_ = t;
    Marovia::WhartCtrl* wharf = ship->GetWharfCtrl();
    const bool atWharf = wharf && wharf->gameObject()->activeInHierarchy();
    Marovia::PortCtrl* port = atWharf ? wharf->GetCurPortCtrl() : nullptr;
    std::string buildings;
    if (engine::Transform* con = port ? port->GetConParent() : nullptr) {
      for (int32_t i = 0; i < con->childCount(); ++i) {
        engine::GameObject* b = con->GetChild(i)->gameObject();
        if (b->activeSelf()) buildings += (buildings.empty() ? "" : ", ") + b->name();
      }
    }
    Marovia::MaroviaSkin* skin = ship->GetMaroviaSkin();
    const auto hull = skin ? skin->ShownSkin() : MaroviaCommon::MaroviaSkinType::Lock;
    const bool settled = (!atWharf || !buildings.empty()) && hull != MaroviaCommon::MaroviaSkinType::Lock;
    if (!settled && t - since_ < 5.0) return;
    shown_ = true;
    const int32_t floor = Marovia::FloorManager::CurFloorId();
    const std::string view =
        floor == Marovia::FloorManager::OutsideFloorId ? "outside view" : "deck " + std::to_string(floor);
    std::string where = "at sea";
    if (atWharf)
      where = "wharf " + (wharf->port ? wharf->port->name() : std::string("(no port)")) + " with " +
              (buildings.empty() ? std::string("no buildings") : buildings);
    const engine::Vector3 p = ship->transform()->position();
    std::printf("marovia: %.2f s ship: %s, %s, ship at (%g, %g, %g), hull %s\n", t, view.c_str(), where.c_str(), p.x,
                p.y, p.z, hull == MaroviaCommon::MaroviaSkinType::Lock ? "none" : sys::EnumToString(hull).c_str());
  }

 private:
  bool shown_ = false;
  double since_ = -1.0;
};

// The voyage once the HUD has shown: the unlocked ports, on a restored game the time away as
// the voyage counted it, then the fuel and its refill countdown at once and every minute.
class VoyageReport {
 public:
  explicit VoyageReport(bool restored) : restored_(restored) {}
  // Before this time Poll reads nothing: the frame loop need not call it.
  double NextLook() const { return portsShown_ ? nextFuel_ : 0.0; }
  void Poll() {
    if (!runner::FrameGuard::LoadReady()) return;
    const double t = engine::Time::unscaledTimeAsDouble();
    if (portsShown_ && t + 1e-9 < nextFuel_) return;  // between two fuel lines nothing is read
    auto* save = save_.Get();
    auto* game = save_.Scope();
    if (!save || !save->SailingSaveData || !save->PropertySaveData) return;
    if (!portsShown_) {
      portsShown_ = true;
      std::string names;
      for (const auto& [port, isNew] : save->SailingSaveData->UnLockPortDic)
        names += (names.empty() ? "" : ", ") + std::string(sys::EnumToString(port)) + (isNew ? " (new)" : "");
      std::printf("marovia: %.2f s ports unlocked: %s\n", t, names.empty() ? "none" : names.c_str());
      if (restored_) PrintOffline(*game, *save, t);
      nextFuel_ = t;
    }
    if (t + 1e-9 < nextFuel_) return;
    auto* stamina = game->Get<Marovia::StaminaManager>(false);
    const auto& p = *save->PropertySaveData;
    // The fuel manager publishes its countdown a refresh interval after load-ready (as the HUD
    // shows it): until then the line waits rather than print an empty countdown.
    if (stamina && !stamina->IsOilMax() && stamina->RecoverTimeStr().empty()) return;
    nextFuel_ += 60.0;
    if (!stamina || stamina->IsOilMax())
      std::printf("marovia: %.2f s fuel %d/%d, full\n", t, p.Oil, p.MaxOil);
    else
      std::printf("marovia: %.2f s fuel %d/%d, next step in %s\n", t, p.Oil, p.MaxOil, stamina->RecoverTimeStr().c_str());
  }

 private:
  runner::HeldService<Marovia::MaroviaSaveModel> save_;
  static void PrintOffline(Vosk::ILifeScope& game, Marovia::MaroviaSaveModel& save, double t) {
    auto* user = game.Get<Marovia::UserManager>(false);
    auto* sailing = game.Get<Marovia::SailingManager>(false);
    if (!user || !sailing) return;
    auto& voyage = *save.SailingSaveData;
    voyage.RefreshResidueTime();
    if (sailing->IsAtPort())
      std::printf("marovia: %.2f s offline: away %d min, at port in %s\n", t, user->OfflineMinutes,
                  std::string(sys::EnumToString(voyage.StartPort)).c_str());
    else
      std::printf("marovia: %.2f s offline: away %d min, sailed %d min of it, %.0f s of the voyage left\n", t,
                  user->OfflineMinutes, sailing->OfflineRevenueMin, static_cast<double>(voyage.ResidueTime()));
  }

  bool restored_;
  bool portsShown_ = false;
  double nextFuel_ = 0.0;
};

// The HUD once shown: its level, coins, diamonds, fuel and capacity as drawn; afterwards each
// floor change, deck unlock hint and content-pack download panel; at the end the HUD messages by id.
class HudReport {
 public:
  void Poll() {
    Marovia::MainPanel* panel = Panel();
    if (!panel || !panel->FirstShown()) return;
    const double t = engine::Time::unscaledTimeAsDouble();
    auto* hint = hint_.Get();
    // The download panel is looked at only after a shown flag moved, or while it shows.
    bool downloadShown = downloadShown_;
    Marovia::GPDownloadPanel* downloadPanel = nullptr;
    if (!shown_ || !downloadGate_.Quiet()) {
      auto* download = download_.Get();
      downloadPanel = download ? downloadPanel_.Of(download->GetPanel()) : nullptr;
      downloadShown = downloadPanel && download->IsShown();
      downloadGate_.Looked(download && download->IsShown());
    }
    if (!shown_) {
      shown_ = true;
      std::printf("marovia: %.2f s HUD shown: level %s, coins %s, diamonds %s, fuel %s, capacity %s\n", t,
                  Text(panel->expView ? panel->expView->lvText.Get() : nullptr).c_str(),
                  Text(panel->moneyBtn ? panel->moneyBtn->coinText.Get() : nullptr).c_str(),
                  Text(panel->diamondBtn ? panel->diamondBtn->diamondText.Get() : nullptr).c_str(),
                  Text(panel->fuelOilBtn ? panel->fuelOilBtn->oilText.Get() : nullptr).c_str(),
                  Text(panel->capacityText.Get()).c_str());
      floor_ = Marovia::FloorManager::CurFloorId();
      hints_ = hint ? hint->ShowCount() : 0;
      downloadShown_ = downloadShown;
      clearedAreas_ = ClearedAreas().size();
      if (auto* save = save_.Get()) speeding_ = save->SpeedUpSaveData && save->SpeedUpSaveData->IsSpeeding;
      return;
    }
    PollRecords(t);
    if (const int32_t floor = Marovia::FloorManager::CurFloorId(); floor != floor_) {
      floor_ = floor;
      std::printf("marovia: %.2f s floor changed to %d\n", t, floor_);
    }
    if (hint && hint->ShowCount() != hints_) {
      hints_ = hint->ShowCount();
      std::printf("marovia: %.2f s deck unlock hint for floor %d\n", t, sys::ArgAt<int32_t>(hint->LastArgs(), 0));
    }
    if (downloadShown != downloadShown_) {
      downloadShown_ = downloadShown;
      if (downloadShown) {
        std::printf("marovia: %.2f s content-pack download panel for %s\n", t,
                    sys::EnumToString(downloadPanel->Pack()).c_str());
      }
    }
  }
  // The cleared lock areas and the game speed-up, looked at again only after a write of their
  // records (the save model writes each change of either at once).
  void PollRecords(double t) {
    auto* save = save_.Get();
    const uint64_t areaWrites = save ? save->WritesOf<Marovia::LockRubbishAreaData>() : 0;
    const uint64_t speedWrites = save ? save->WritesOf<Marovia::SpeedUpSaveData>() : 0;
    if (save && save == lookedAt_ && areaWrites == areaWrites_ && speedWrites == speedWrites_) return;
    lookedAt_ = save;
    areaWrites_ = areaWrites;
    speedWrites_ = speedWrites;
    // Lock areas cleared since the HUD showed (by a scripted tap or the tester tools).
    const std::vector<int32_t>& areas = ClearedAreas();
    for (size_t i = clearedAreas_; i < areas.size(); ++i) {
      std::printf("marovia: %.2f s lock area %d cleared at ship level %d\n", t, areas[i], save ? save->GetLv() : 0);
    }
    clearedAreas_ = std::max(clearedAreas_, areas.size());
    // The game speed-up: its start (with the speed and the seconds bought) and its end.
    const bool speeding = save && save->SpeedUpSaveData && save->SpeedUpSaveData->IsSpeeding;
    if (speeding != speeding_) {
      speeding_ = speeding;
      if (speeding) {
        std::printf("marovia: %.2f s game speed-up started: speed %.2f, %.0f s left\n", t,
                    Marovia::MaroviaManager::I().GameSpeed, save->SpeedUpSaveData->Timer);
      } else {
        std::printf("marovia: %.2f s game speed-up ended\n", t);
      }
    }
  }
  void PrintMessages() {
    Marovia::MainPanel* panel = Panel();
    if (!panel) return;
    std::string line;
    for (const auto& [id, count] : panel->MessageCounts())
      line += (line.empty() ? "" : ", ") + std::to_string(id) + " x" + std::to_string(count);
    std::printf("marovia: HUD messages by id: %s\n", line.empty() ? "none" : line.c_str());
  }

 private:
  Marovia::MainPanel* Panel() {
    auto* main = main_.Get();
    return main ? panel_.Of(main->GetPanel()) : nullptr;
  }
  static std::string Text(const engine::Text* text) { return text ? text->text() : std::string("-"); }
  const std::vector<int32_t>& ClearedAreas() {
    static const std::vector<int32_t> none;
    auto* save = save_.Get();
    return save ? save->GetAreaList() : none;
  }
  runner::HeldService<Marovia::MainUIExecutor> main_;
  runner::HeldPanel<Marovia::MainPanel> panel_;
  runner::HeldService<Marovia::FloorUnlockHintUIExecutor> hint_;
  runner::HeldService<Marovia::GPDownloadUIExecutor> download_;
  runner::HeldPanel<Marovia::GPDownloadPanel> downloadPanel_;
  runner::PanelGate downloadGate_;
  runner::HeldService<Marovia::MaroviaSaveModel> save_;
  const Marovia::MaroviaSaveModel* lookedAt_ = nullptr;
  uint64_t areaWrites_ = 0;
  uint64_t speedWrites_ = 0;
  size_t clearedAreas_ = 0;
  bool speeding_ = false;
  bool shown_ = false;
  int32_t floor_ = 0;
  int32_t hints_ = 0;
  bool downloadShown_ = false;
};

// Pop-ups: each panel above the HUD's layer as it opens and closes, by panel name (the UI system
// belongs to the root scope).
class PopupReport {
 public:
  void Poll() {
    auto* ui = ui_.Get();
    if (!ui) return;
    // The lists look the same until an executor joins or leaves one, or one seen goes with its scope.
    if (ui == lookedAt_ && ui->ShowingChanges() == changes_ &&
        std::none_of(seen_.begin(), seen_.end(), [](const auto& e) { return e.expired(); }))
      return;
    lookedAt_ = ui;
    changes_ = ui->ShowingChanges();
    // Most looks show the same executors as the last one: compared in place, nothing is built.
    size_t same = 0;
    bool changed = false;
    for (Vosk::EUILayer layer : {Vosk::EUILayer::center, Vosk::EUILayer::top, Vosk::EUILayer::pop, Vosk::EUILayer::overlay}) {
      if (changed || !ui->CanvasLayerPair().count(layer)) continue;
      for (const auto& weak : ui->GetShowingPanel(layer)) {
        const auto executor = weak.lock();
        if (!executor) continue;
        if (same >= ids_.size() || ids_[same] != executor.get()) {
          changed = true;
          break;
        }
        ++same;
      }
    }
    if (!changed && same == ids_.size()) return;
    std::vector<std::shared_ptr<Vosk::UIExecutor>> executors;
    for (Vosk::EUILayer layer : {Vosk::EUILayer::center, Vosk::EUILayer::top, Vosk::EUILayer::pop, Vosk::EUILayer::overlay}) {
      if (!ui->CanvasLayerPair().count(layer)) continue;
      for (const auto& weak : ui->GetShowingPanel(layer)) {
        if (auto executor = weak.lock()) executors.push_back(std::move(executor));
      }
    }
    // The same executors showing as at the last look: the same names, nothing to write.
    std::vector<const void*> ids;
    ids.reserve(executors.size());
    for (const auto& executor : executors) ids.push_back(executor.get());
    seen_.assign(executors.begin(), executors.end());
    if (ids == ids_) return;
    ids_ = std::move(ids);
    std::vector<std::string> shown;
    for (const auto& executor : executors) shown.push_back(executor->PanelName());
    const double t = engine::Time::unscaledTimeAsDouble();
    for (const std::string& name : shown)
      if (std::find(shown_.begin(), shown_.end(), name) == shown_.end()) std::printf("marovia: %.2f s pop-up opened: %s\n", t, name.c_str());
    for (const std::string& name : shown_)
      if (std::find(shown.begin(), shown.end(), name) == shown.end()) std::printf("marovia: %.2f s pop-up closed: %s\n", t, name.c_str());
    shown_ = std::move(shown);
  }

 private:
  runner::HeldService<Vosk::UISystem, true> ui_;
  std::vector<std::string> shown_;
  std::vector<const void*> ids_;
  std::vector<std::weak_ptr<Vosk::UIExecutor>> seen_;  // the executors ids_ names
  const Vosk::UISystem* lookedAt_ = nullptr;
  uint64_t changes_ = 0;
};

// The passengers once they are restored: every 10 s the visitors each building holds (by id), how
// many are elsewhere aboard (walking, queuing, on the decks outside the facilities), and since they
// were restored the coins earned (the balance and the payments stored in buildings, with what was
// spent added back) and the coins spent.
class PeopleReport {
 public:
  void Poll() {
    coins_.Poll();
    if (!runner::FrameGuard::LoadReady()) return;
    // Between two lines nothing is read.
    const double t = engine::Time::unscaledTimeAsDouble();
    if (started_ && t + 1e-9 < next_) return;
    auto* save = save_.Get();
    auto& visitors = Marovia::VisitorManager::I();
    if (!save || !save->PropertySaveData || visitors.AllVisitors.Count() == 0) return;
    if (!started_) {
      started_ = true;
      next_ = t + 10.0;
      startCoins_ = Wealth(*save);
      startSpent_ = coins_.Spent();
      std::printf("marovia: %.2f s visitors restored: %d\n", t, static_cast<int>(visitors.AllVisitors.Count()));
      return;
    }
    if (t + 1e-9 < next_) return;
    next_ += 10.0;
    std::string line;
    int32_t inside = 0;
    // One walk of the buildings for both the visitors and the payments stored in them.
    Marovia::BigNum stored = save->PropertySaveData->Coin;
    Marovia::BuildingManager::I().ForEachBuilding(false, [&](Marovia::Building* b) {
      if (b->Data) stored = stored + b->Data->StoreCoin;
      const int32_t count = b->FsmImpl && b->Data ? b->FsmImpl->VisitorCount() : 0;
      if (count == 0) return;
      inside += count;
      line += (line.empty() ? "" : ", ") + std::to_string(b->Data->Id) + " " + std::to_string(count);
    });
    const Marovia::BigNum spent = coins_.Spent() - startSpent_;
    const Marovia::BigNum wealth = stored + spent;
    const Marovia::BigNum earned = wealth > startCoins_ ? wealth - startCoins_ : Marovia::BigNum();
    std::printf("marovia: %.2f s visitors: %s%s%d outside the facilities; coins earned %s, spent %s\n", t, line.c_str(),
                line.empty() ? "" : ", ", static_cast<int>(visitors.AllVisitors.Count()) - inside,
                earned.ToString().c_str(), spent.ToString().c_str());
  }

 private:
  runner::HeldService<Marovia::MaroviaSaveModel> save_;
  runner::CoinFlow coins_;
  static Marovia::BigNum Wealth(Marovia::MaroviaSaveModel& save) {
    Marovia::BigNum sum = save.PropertySaveData->Coin;
    for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(false))
      if (b->Data) sum = sum + b->Data->StoreCoin;
    return sum;
  }
  bool started_ = false;
  double next_ = 0.0;
  Marovia::BigNum startCoins_;
  Marovia::BigNum startSpent_;
};

// Why the scene start failed ("step N (what): error"); empty while it has not.
std::string SceneFailure() {
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* creator = game ? game->Get<Marovia::SceneCreator>(false) : nullptr;
  return creator ? creator->Failure() : std::string();
}

// The game scope's start-up asset load: its start, its progress in whole tens of per cent, its
// end or the required assets that did not load.
class LoadReport {
 public:
  void Poll() {
    if (ended_) return;
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* assets = game ? game->Get<Marovia::AssetsManager>(false) : nullptr;
    if (!assets) return;
    const double t = engine::Time::unscaledTimeAsDouble();
    if (!started_) {
      if (assets->StartupLoadCount() == 0 && assets->StartupFailures().empty()) return;
      started_ = true;
      std::printf("marovia: %.2f s asset load: %d loads queued\n", t, assets->StartupLoadCount());
    }
    auto* main = Marovia::GameManager::MainScope();
    auto* res = main ? main->Get<Vosk::ResSystem>(false) : nullptr;
    const float value = res ? res->Process().Value() : -1.0f;
    if (value >= 0.0f && value <= 1.0f) {
      const int tens = static_cast<int>(std::floor(value * 10.0f + 1e-4f));
      while (tens_ < tens) {
        ++tens_;
        std::printf("marovia: %.2f s asset load: %d %%\n", t, tens_ * 10);
      }
    }
    if (assets->StartupDone()) {
      ended_ = true;
      std::printf("marovia: %.2f s asset load: finished\n", t);
    } else if (!assets->StartupFailures().empty()) {
      ended_ = true;
      std::string names;
      for (const auto& n : assets->StartupFailures()) names += (names.empty() ? "" : ", ") + n;
      std::printf("marovia: %.2f s asset load: FAILED, the game does not start; not loaded: %s\n", t, names.c_str());
      failed_ = names;
      failedNames_ = assets->StartupFailures();
    }
  }
  // The required assets that did not load, empty while none failed.
  const std::string& Failed() const { return failed_; }
  const std::vector<std::string>& FailedNames() const { return failedNames_; }

 private:
  std::string failed_;
  std::vector<std::string> failedNames_;
  bool started_ = false;
  bool ended_ = false;
  int tens_ = 0;
};

// What stopped the start, as one line: the first error the start-up logged, with a file of a
// layered assets copy named where it came from (the overlay or the assets folder).
class StartErrors {
 public:
  StartErrors() {
    logged_ = engine::Debug::LogMessageReceived().Subscribe(
        [this](const std::string& message, const std::string&, engine::LogType type) {
          if (first_.empty() && (type == engine::LogType::Error || type == engine::LogType::Exception))
            first_ = message;
        });
  }
  std::string First(const runner::AssetsLayer& layer, const std::string& assets, const std::string& overlay) const {
    std::string line = first_;
    if (layer.path().empty()) return line;
    for (size_t at = line.find(layer.path()); at != std::string::npos; at = line.find(layer.path(), at + 1)) {
      size_t end = line.find_first_of("'\" :", at + layer.path().size());
      const std::string rest = line.substr(at + layer.path().size(), end == std::string::npos ? end : end - at - layer.path().size());
      const std::string source = !overlay.empty() && engine::FileSystem::Exists(overlay + rest) ? overlay : assets;
      line.replace(at, layer.path().size(), source);
    }
    return line;
  }

 private:
  std::string first_;
  sys::Subscription logged_;
};

// The records a storage still holds once the game has quit (their writes failed).
std::vector<std::string> UnwrittenRecords() {
  std::vector<std::string> paths;
  Vosk::ILifeScope* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  for (Vosk::ILifeScope* scope : std::vector<Vosk::ILifeScope*>{game, Marovia::GameManager::MainScope()}) {
    auto* storage = scope ? scope->Get<Vosk::StorageSystem>(false) : nullptr;
    if (!storage) continue;
    for (const std::string& path : storage->QueuedWritePaths())
      if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
  }
  return paths;
}

}  // namespace

int main(int argc, char** argv) {
  // Line by line, so that the output of a run that is killed keeps every line it printed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = runner::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "marovia: %s\n%s", error.c_str(), runner::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", runner::Help().c_str());
    return 0;
  }

  std::vector<runner::ScriptCommand> script;
  if (!options->scriptFile.empty()) {
    auto text = engine::FileSystem::ReadAllText(options->scriptFile);
    if (!text) {
      std::fprintf(stderr, "marovia: cannot read script %s\n", options->scriptFile.c_str());
      return 2;
    }
    auto parsed = runner::ParseScript(*text, error);
    if (!parsed) {
      std::fprintf(stderr, "marovia: %s: %s\n", options->scriptFile.c_str(), error.c_str());
      return 2;
    }
    script = std::move(*parsed);
  }

  if (!options->dataDir.empty()) engine::Application::SetPersistentDataPath(options->dataDir);
  if (!options->assetsDir.empty()) engine::Application::SetAssetsPath(options->assetsDir);
  const std::string dataDir = engine::Application::persistentDataPath();
  const std::string assetsDir = engine::Application::streamingAssetsPath();
  if (!runner::CheckAssetsFolder(assetsDir, error)) {
    std::fprintf(stderr, "marovia: %s\n", error.c_str());
    return 2;
  }
  if (!runner::CheckDataFolder(dataDir, error)) {
    std::fprintf(stderr, "marovia: %s\n", error.c_str());
    return 1;
  }
  runner::InstallStopSignals();
  if (options->monkey) return runner::RunMonkey(*options, options->monkeySeed);
  // Every error line of the run, but the allowed ones, is a fault the run ends with.
  runner::ErrorTally errors;
  StartClock(*options, runner::ScriptStart(script), dataDir);
  engine::Engine::SetMainThread();
  for (const std::string& left : runner::RemoveAbandonedLayers())
    std::printf("marovia: removed %s, an assets copy a stopped run left\n", left.c_str());
  runner::AssetsLayer assetsLayer;
  if (!options->assetsOverlay.empty()) {
    if (!assetsLayer.Build(assetsDir, options->assetsOverlay, error)) {
      std::fprintf(stderr, "marovia: %s\n", error.c_str());
      return 2;
    }
    std::printf("marovia: assets overlay %s\n", options->assetsOverlay.c_str());
    engine::Application::SetAssetsPath(assetsLayer.path());
  }

  // Purchases ask a public page whether the device is online; the runner serves its own.
  runner::ProbePage probePage;
  probePage.Serve();

  std::printf("marovia: start %s, data %s, assets %s\n",
              sys::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss").c_str(), dataDir.c_str(),
              engine::Application::streamingAssetsPath().c_str());

  // The start-up chain announces its steps; the runner prints them as they happen.
  sys::Subscription startupSteps = Marovia::GameManager::Steps().Subscribe([](const std::string& step) {
    std::string shown = step;
    if (step == "first floor " + std::to_string(Marovia::FloorManager::OutsideFloorId)) shown += " (the outside view)";
    std::printf("marovia: %.2f s start-up: %s\n", engine::Time::unscaledTimeAsDouble(), shown.c_str());
  });
  StartErrors startErrors;
  // A property record left by an earlier run means the game is restored.
  const bool restored = engine::FileSystem::Exists(dataDir + "/SaveData/PropertyPath.json");
  bool currenciesShown = false;
  bool buildingsShown = false;
  std::string sceneFailure;
  LoadReport loadReport;
  VoyageReport voyageReport(restored);
  HudReport hudReport;
  ShipReport shipReport;
  PeopleReport peopleReport;
  PopupReport popupReport;
  runner::KindCoinsReport kindCoinsReport;
  runner::LevelUpReport levelUpReport;
  runner::ActivitiesReport activitiesReport;
  runner::ActivityModuleReport activityModuleReport;
  runner::RaceReport raceReport;
  runner::BottleSortReport bottleSortReport;
  runner::BuildPanelReport buildPanelReport;
  StaffReport staffReport;
  runner::VoyageLoopReport voyageLoopReport;
  runner::RentReport rentReport;
  runner::SavingReport savingReport;
  runner::EventsReport eventsReport;
  runner::GuestGamesReport guestGamesReport;
  runner::PortsReport portsReport;
  runner::LowerHoldReport lowerHoldReport;
  runner::PacksReport packsReport;
  runner::MergeReport mergeReport;
  runner::MissionsReport missionsReport;
  runner::BookReport bookReport;
  runner::DailyReport dailyReport;
  runner::TutorialReport tutorialReport;
  runner::OffersReport offersReport;
  runner::ShopReport shopReport;
  runner::SkinShopReport skinShopReport;
  runner::PassReport passReport;
  runner::SeasonalPassReport seasonalPassReport;
  runner::ContestReport contestReport;
  runner::TrackReport trackReport;
  runner::SettingsReport settingsReport;
  runner::TesterReport testerReport;
  runner::LaunchGame();

  const float frame = static_cast<float>(1.0 / options->fps);
  size_t next = 0;
  // Unscaled time decides the end, so a game that pauses time still ends its run.
  while (engine::Time::unscaledTimeAsDouble() + frame / 2.0 < options->seconds && !runner::StopSignal()) {
    while (next < script.size() && script[next].at <= engine::Time::unscaledTimeAsDouble()) {
      std::string done;
      try {
        done = runner::RunCommand(script[next], frame);
      } catch (const std::exception& e) {
        done = script[next].verb + " " + script[next].argument + " -> threw " + e.what();
        errors.Add("script line " + std::to_string(script[next].line) + " threw " +
                   sys::DemangledName(typeid(e)) + ": " + e.what());
      }
      std::printf("marovia: %.2f s %s\n", engine::Time::unscaledTimeAsDouble(), done.c_str());
      ++next;
    }
    try {
      runner::StepFrame(frame);
    } catch (const std::exception& e) {
      // A frame left half done: the run stops here rather than play on a broken state.
      errors.Add("a frame threw " + sys::DemangledName(typeid(e)) + ": " + e.what());
      std::printf("marovia: %.2f s a frame threw %s; the run stops\n", engine::Time::unscaledTimeAsDouble(), e.what());
      break;
    }
    runner::FrameGuard::Look();
    if (!currenciesShown) currenciesShown = PrintCurrencies(restored);
    if (!buildingsShown && runner::FrameGuard::LoadReady()) {
      PrintBuildings(restored);
      buildingsShown = true;
    }
    // The reports that read nothing until a time are called only from then on.
    const double now = engine::Time::unscaledTimeAsDouble();
    auto due = [now](const auto& report) { return !(now + 1e-9 < report.NextLook()); };
    loadReport.Poll();
    if (due(voyageReport)) voyageReport.Poll();
    hudReport.Poll();
    shipReport.Poll();
    peopleReport.Poll();
    popupReport.Poll();
    if (due(kindCoinsReport)) kindCoinsReport.Poll();
    levelUpReport.Poll();
    activitiesReport.Poll();
    activityModuleReport.Poll();
    raceReport.Poll();
    bottleSortReport.Poll();
    buildPanelReport.Poll();
    staffReport.Poll();
    voyageLoopReport.Poll();
    if (due(rentReport)) rentReport.Poll();
    savingReport.Poll();
    eventsReport.Poll();
    guestGamesReport.Poll();
    portsReport.Poll();
    lowerHoldReport.Poll();
    packsReport.Poll();
    mergeReport.Poll();
    missionsReport.Poll();
    bookReport.Poll();
    dailyReport.Poll();
    tutorialReport.Poll();
    offersReport.Poll();
    shopReport.Poll();
    skinShopReport.Poll();
    passReport.Poll();
    if (due(seasonalPassReport)) seasonalPassReport.Poll();
    if (due(contestReport)) contestReport.Poll();
    settingsReport.Poll();
    testerReport.Poll();
    // A scene that failed never became load-ready: once it is, there is nothing to ask.
    if (sceneFailure.empty() && !runner::FrameGuard::LoadReady()) sceneFailure = SceneFailure();
  }

  const int stopSignal = runner::StopSignal();
  if (stopSignal)
    std::printf("marovia: %.2f s stopped by %s; quitting as at the end of a run\n", engine::Time::unscaledTimeAsDouble(),
                stopSignal == SIGINT ? "SIGINT" : "SIGTERM");
  std::printf("marovia: ran %d frames, %.1f s of game time, %zu objects in the scene\n",
              engine::Time::frameCount(), static_cast<double>(engine::Time::time()),
              engine::Scene::ObjectCount());
  const bool loadReady = Marovia::MaroviaManager::I().LoadReady;
  hudReport.PrintMessages();
  trackReport.Print();
  // Quitting writes what the storages hold queued; what they still hold then was not saved.
  engine::Engine::Quit();
  const std::vector<std::string> unwritten = UnwrittenRecords();
  Marovia::GameManager::Shutdown();
  startupSteps.Reset();
  int status = 0;
  const std::string startFailure = Marovia::GameManager::StartFailure();
  if (!startFailure.empty()) {
    const std::string why = startErrors.First(assetsLayer, assetsDir, options->assetsOverlay);
    std::printf("marovia: the game did not start: %s%s%s; mend that file or give --assets a complete assets folder\n",
                startFailure.c_str(), why.empty() ? "" : ": ", why.c_str());
    status = 1;
  } else if (!sceneFailure.empty()) {
    std::printf("marovia: the scene was not built (%s): no load-ready\n", sceneFailure.c_str());
    status = 1;
  } else if (!loadReport.Failed().empty()) {
    // A failed file the overlay laid over the assets is the overlay's to mend.
    std::string where = assetsDir;
    for (const std::string& failed : loadReport.FailedNames()) {
      const std::string name = failed.substr(0, failed.find(" ("));  // "name (unreadable)"
      if (!options->assetsOverlay.empty() &&
          engine::FileSystem::Exists(options->assetsOverlay + "/addressables/" + name))
        where = options->assetsOverlay;
    }
    std::printf("marovia: the game did not start: required assets did not load (%s); restore them in %s\n",
                loadReport.Failed().c_str(), where.c_str());
    status = 1;
  } else if (!loadReady) {
    const std::string why = startErrors.First(assetsLayer, assetsDir, options->assetsOverlay);
    if (why.empty()) {
      std::printf("marovia: the run ended before the game was load-ready\n");
    } else {
      std::printf("marovia: the game did not start: %s; mend that file or give --assets a complete assets folder\n",
                  why.c_str());
      status = 1;
    }
  }
  if (!unwritten.empty()) {
    std::string names;
    for (const std::string& path : unwritten) names += (names.empty() ? "" : ", ") + path;
    std::printf("marovia: %zu saved records were not written to %s (%s): the save is behind; give --data-dir a "
                "folder this user can write\n", unwritten.size(), dataDir.c_str(), names.c_str());
    status = 1;
  }
  std::printf("marovia: quit\n");
  for (const std::string& line : errors.Lines()) std::printf("marovia: %s\n", line.c_str());
  if (stopSignal) return 128 + stopSignal;
  if (errors.Count() > 0) status = 1;
  return status;
}
