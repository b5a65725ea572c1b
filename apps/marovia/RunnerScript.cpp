#include "RunnerScript.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "ReportKindCoins.h"
#include "RunnerOptions.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/UiTestDriver.h"
#include "people/staff/Employee.h"
#include "people/visitors/Visitor.h"
#include "people/fsm/FSMSystem.h"
#include "ui/deck/LazinessView.h"
#include "ui/deck/ManualOperationView.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/scope/Send.h"
#include "ui/deck/BuildingCollectCoin.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "runtime/text/NumberParse.h"
#include "runtime/text/Strings.h"
#include "framework/ui/PendingPanelExecutor.h"
#include "framework/ui/UISystem.h"
#include "game/floor/FloorManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/staff/EmployeeManagementUIExecutor.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "runtime/core/StaticState.h"
#include "common/bridges/BriselLogin.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"

namespace runner {

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = sys::Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string at, verb;
    words >> at >> verb;
    std::string argument;
    std::getline(words, argument);
    argument = sys::Trim(argument);
    ScriptCommand c;
    c.line = lineNo;
    // A time past the longest run would never come: refused, as a time that is not a number.
    if (!sys::TryParseDouble(at, c.at) || !std::isfinite(c.at) || c.at < 0 || c.at > MaxSeconds) {
      error = "line " + std::to_string(lineNo) + ": expected a time in seconds from 0 to " +
              std::to_string(static_cast<int64_t>(MaxSeconds)) + ", got '" + at + "'";
      return std::nullopt;
    }
    if (verb == "now") {
      if (!commands.empty() || c.at != 0 || !ParseStartTime(argument)) {
        error = "line " + std::to_string(lineNo) + ": 'now' comes first, at 0, as '0 now YYYY-MM-DD HH:MM:SS', got '" +
                line + "'";
        return std::nullopt;
      }
      c.verb = verb;
      c.argument = argument;
    } else if (verb == "tap" && !argument.empty()) {
      c.verb = verb;
      c.argument = argument;
    } else if (verb == "back" && argument.empty()) {
      c.verb = verb;
    } else if (int32_t amount = 0; verb == "exp" && sys::TryParseInt32(argument, amount) && amount > 0) {
      c.verb = verb;
      c.argument = argument;
    } else if (verb == "building" && !argument.empty()) {
      c.verb = verb;
      c.argument = argument;
    } else if ((verb == "bubbles" || verb == "signin") && argument.empty()) {
      c.verb = verb;
    } else {
      error = "line " + std::to_string(lineNo) +
              ": expected 'now DATE TIME', 'tap PATH', 'back', 'exp AMOUNT', 'building BID [EID]', 'bubbles' or 'signin', got '" + line + "'";
      return std::nullopt;
    }
    commands.push_back(c);
  }
  std::stable_sort(commands.begin(), commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
  return commands;
}

namespace {

// The building panel on a facility, as its option view opens it; with an employee id it then
// asks for that staff member's panel, as the staff section's cards and the hire buttons do.
std::string OpenBuildingPanel(const std::string& argument) {
  std::istringstream words(argument);
  std::string bText, eText;
  words >> bText >> eText;
  int32_t bId = 0, eId = 0;
  if (!sys::TryParseInt32(bText, bId)) return "building " + argument + " -> not a building id";
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* diy = game ? game->Get<Marovia::DiyUIExecutor>(false) : nullptr;
  if (!diy) return "building " + argument + " -> no building panel";
  if (!Marovia::BuildingManager::I().GetBuilding(bId, true))
    return "building " + argument + " -> no building " + std::to_string(bId) + " on this ship";
  diy->Show();
  Vosk::Send(diy, Marovia::DiyUIMsg::EnterUpgrade, bId);
  if (!eText.empty() && sys::TryParseInt32(eText, eId)) {
    Vosk::Send(diy, Marovia::DiyUIMsg::UnlockEmployee, eId);
    return "building " + std::to_string(bId) + " -> staff " + std::to_string(eId);
  }
  return "building " + std::to_string(bId) + " -> panel";
}

// Every bubble a player could tap now: the passengers' order, pay and consult bubbles, the
// facilities' operation views (cooking, drinks, cleaning and the like) and the icons of lazy staff.
std::string TapBubbles() {
  int32_t passengers = 0, operations = 0;
  for (Marovia::Visitor* v : engine::FindObjectsOfType<Marovia::Visitor>()) {
    engine::GameObject* con = v->manualCon.Get();
    if (!con || !con->activeInHierarchy() || !v->Fsm() || v->Fsm()->CurStateName() != "CommonManual") continue;
    // A tapped pay bubble pays once its progress ends, straight into the balance: the payer's
    // building kind is credited then.
    auto* place = dynamic_cast<Marovia::BuildingFsmImpl*>(v->FsmImpl());
    Marovia::Building* building = place ? place->GetBuilding() : nullptr;
    if (building && building->Data && v->ManualType() == Marovia::VisitorManualType::Pay)
      AddTappedPayer(v, static_cast<int>(building->Data->Type), place->CalcEarning(v));
    v->OnManualClick(v->ManualType());
    ++passengers;
  }
  for (Marovia::ManualOperationView* view : engine::FindObjectsOfType<Marovia::ManualOperationView>()) {
    if (!view->CanClick()) continue;
    view->OnClick();
    ++operations;
  }
  // A lazy staff member's icon sends it back to work (a staff template without the icon's view
  // gets the same tap).
  int32_t lazy = 0;
  for (Marovia::Employee* employee : engine::FindObjectsOfType<Marovia::Employee>()) {
    if (!employee->LazinessIconShown()) continue;
    Marovia::LazinessView* view = employee->lazinessView.Get();
    if (view && view->Shown()) view->OnClick();
    else employee->OnLazinessViewClick();
    ++lazy;
  }
  // A facility's coin bubble holds what its cashier took; a tap collects it, and a full one stops
  // the takings until then.
  int32_t coins = 0;
  for (Marovia::Building* b : engine::FindObjectsOfType<Marovia::Building>()) {
    Marovia::BuildingCollectCoin* bubble = b->CollectCoinView.Get();
    if (!bubble || !bubble->gameObject()->activeInHierarchy()) continue;
    CollectStoredCoins(b);
    ++coins;
  }
  return "bubbles -> " + std::to_string(passengers) + " passengers, " + std::to_string(operations) +
         " operations, " + std::to_string(lazy) + " lazy staff, " + std::to_string(coins) + " coin bubbles";
}

// An active object whose path from its root ends with `path` ("portItem_Barcelona/SetBtn"), so a
// script need not spell out the canvases a panel is shown under; the first in scene order wins.
engine::GameObject* FindByPathEnd(const std::string& path) {
  std::vector<std::string> parts;
  for (size_t from = 0;;) {
    const size_t slash = path.find('/', from);
    parts.push_back(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  engine::GameObject* found = nullptr;
  engine::Scene::ForEachComponent(false, [&](engine::Component* c) {
    engine::Transform* t = c->gameObject()->transform();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part, t = t->parent())
      if (!t || t->gameObject()->name() != *part) return true;
    found = c->gameObject();
    return false;
  });
  return found;
}

std::string PathOf(engine::GameObject* go) {
  std::string path;
  for (engine::Transform* t = go->transform(); t; t = t->parent())
    path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
  return path;
}

}  // namespace

namespace {

// The shows asked of each pending panel executor, counted from the first command on (a tap
// compares the counts before and after it); reset with the static state.
struct PendingShowCounts {
  PendingShowCounts()
      : listening(Vosk::PendingPanelExecutor::ShowRequested().Subscribe(
            [this](const Vosk::PendingPanelExecutor& executor, const sys::Args&) { ++shows[executor.PanelName()]; })) {}
  std::map<std::string, int32_t> shows;
  sys::Subscription listening;
};

std::map<std::string, int32_t>& PendingShows() {
  return sys::Singleton<PendingShowCounts>::I().shows;
}

// What a tap may open: each panel shown above the HUD, and each of the HUD's panels that has no
// panel of its own yet with the times it was asked to show.
std::vector<std::pair<std::string, int32_t>> PanelsOpen() {
  std::vector<std::pair<std::string, int32_t>> open;
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  if (!game) return open;
  if (auto* ui = game->Get<Vosk::UISystem>(true)) {
    for (Vosk::EUILayer layer : {Vosk::EUILayer::center, Vosk::EUILayer::top, Vosk::EUILayer::pop, Vosk::EUILayer::overlay}) {
      if (!ui->CanvasLayerPair().count(layer)) continue;
      for (const auto& weak : ui->GetShowingPanel(layer))
        if (auto executor = weak.lock()) open.emplace_back(executor->PanelName(), 1);
    }
  }
  for (const auto& [name, count] : PendingShows()) open.emplace_back(name, count);
  return open;
}

// The panels a tap opened, or the buildings a deck change shows.
std::string TapOutcome(const std::vector<std::pair<std::string, int32_t>>& before, int32_t floorBefore) {
  std::string opened;
  for (const auto& [name, count] : PanelsOpen()) {
    auto was = std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.first == name; });
    if (was != before.end() && was->second >= count) continue;
    opened += (opened.empty() ? "" : ", ") + name;
  }
  std::string out = opened.empty() ? "" : "; opened " + opened;
  const int32_t floor = Marovia::FloorManager::CurFloorId();
  if (floor != floorBefore && floor != Marovia::FloorManager::OutsideFloorId) {
    std::string shown;
    for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(false)) {
      engine::GameObject* content = b->buildingContainer.Get();
      if (!b->Config || b->Config->Floor != floor || !content || !content->activeInHierarchy()) continue;
      shown += (shown.empty() ? "" : ", ") + std::to_string(b->bId);
    }
    out += "; deck " + std::to_string(floor) + " shows " + (shown.empty() ? std::string("no buildings") : shown);
  }
  return out;
}

}  // namespace

std::optional<int64_t> ScriptStart(const std::vector<ScriptCommand>& script) {
  if (script.empty() || script.front().verb != "now") return std::nullopt;
  return ParseStartTime(script.front().argument);
}

std::string RunCommand(const ScriptCommand& command, float frameTime) {
  if (command.verb == "now") return "now " + command.argument;
  if (command.verb == "back") {
    engine::UiTestDriver::PressBack(frameTime);
    return "back";
  }
  if (command.verb == "building") return OpenBuildingPanel(command.argument);
  if (command.verb == "bubbles") return TapBubbles();
  if (command.verb == "signin") {
    // The player signs in to the cloud-save account, which the simulated account library accepts.
    platform::AndroidJavaClass("com.brisel.login.BriselLoginClient")
        .GetStatic<platform::AndroidJavaObject>("INSTANCE")
        .Call("acceptLogins");
    auto* login = Brisel::Login::BriselLogin::Instance();
    if (!login) return "signin -> no account library";
    login->ShowLogin([](bool) {});
    return "signin";
  }
  if (command.verb == "exp") {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* save = game ? game->Get<Marovia::MaroviaSaveModel>(false) : nullptr;
    if (!save || !save->PropertySaveData) return "exp " + command.argument + " -> no game yet";
    int32_t amount = 0;
    sys::TryParseInt32(command.argument, amount);
    const bool levelled = save->AddExp(amount, true);
    return "exp " + command.argument + " -> level " + std::to_string(save->GetLv()) + (levelled ? ", levelled up" : "");
  }
  // A scene object (no rectangle of its own) is tapped where the camera shows it.
  engine::GameObject* target = engine::UiTestDriver::Find(command.argument);
  if (!target && command.argument.find('/') != std::string::npos) target = FindByPathEnd(command.argument);
  if (!target) return "tap " + command.argument + " -> no such object";
  engine::Ref<engine::GameObject> targetRef(target);
  const auto centre = engine::UiTestDriver::ScreenCenter(target);
  // What lies under the finger, named before the tap: a tap that closes its panel destroys it.
  engine::GameObject* under = centre ? engine::UiTestDriver::HitAt(*centre) : nullptr;
  const std::string underName = under ? under->name() : std::string();
  const auto openBefore = PanelsOpen();
  const int32_t floorBefore = Marovia::FloorManager::CurFloorId();
  engine::GameObject* hit = centre ? engine::UiTestDriver::TapAt(*centre, frameTime)
                                   : engine::UiTestDriver::TapWorld(target, frameTime);
  const std::string outcome = TapOutcome(openBefore, floorBefore);
  if (!hit && !underName.empty()) return "tap " + command.argument + " -> " + underName + ", gone with the tap" + outcome;
  if (!hit) return "tap " + command.argument + " -> nothing";
  const bool onTarget = targetRef && hit->transform()->IsChildOf(targetRef->transform());
  return "tap " + command.argument + " -> " + hit->name() + (onTarget ? "" : " (covering the target: " + PathOf(hit) + ")") +
         outcome;
}

}  // namespace runner
