/*
 * Builds the game scene when a start message arrives and then hands over to the main panel or, on
 * a first run, to the intro film. The build is a coroutine of numbered steps; the current step's
 * label is kept so that a failure can name where it happened. Once the scene stands, the main
 * panel routine brings ship and body into view, marks the game as loaded and starts the queue of
 * automatic panels. Disposal cancels a running build and destroys the film and body this class
 * created.
 */
#include "game/scene/SceneCreator.h"
#include "data/services/MainPanelMsg.h"
#include "game/scene/SceneCreatorMsg.h"

#include <exception>

#include "common/ads/ADManager.h"
#include "common/timers/LTimer.h"
#include "common/timers/LTimerInfo.h"
#include "common/timers/LTimerScheme.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "data/services/IVoyageEvents.h"
#include "framework/performance/Performance.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UISystem.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/film/NightSceneFilm.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/OnlineParamManager.h"
#include "data/services/IContentPacks.h"
#include "people/visitors/VisitorManager.h"
#include "data/services/IMissions.h"
#include "runtime/text/Formatter.h"
#include "store/shop/RegainDiamondExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"

namespace Marovia {

SceneCreator::SceneCreator() = default;
SceneCreator::~SceneCreator() = default;

// Without a scope the pointers stay as they were. Later code tests the ones taken here for null
// before using them.
void SceneCreator::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  assetsManager = scope->Get<AssetsManager>(false);
  _saveModel = scope->Get<MaroviaSaveModel>(false);
  _userManager = scope->Get<UserManager>(false);
  _sailingManager = scope->Get<SailingManager>(false);
  _jps = scope->Get<DeckJPSUtility>(false);
  _uiSystem = scope->Get<Vosk::UISystem>(true);
}

void SceneCreator::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<SceneCreatorMsg>(msgID);
  if (msg == SceneCreatorMsg::Start) {
    StartGame();
  } else if (msg == SceneCreatorMsg::CreateMainPanel) {
    CreateMainPanelUI();
  }
}

// The caller has to cast to the exact stored type: an engine::Ref for the body, a bool for the
// panel check. Any other id hands defaultValue back unchanged.
std::any SceneCreator::InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args&) {
  const auto msg = static_cast<SceneCreatorQuery>(msgID);
  // An engine object travels as its handle (engine::Ref), never as a raw pointer.
  if (msg == SceneCreatorQuery::GetMaroviaBody) return engine::Ref<MaroviaBodyCtrl>(BodyCtrl());
  if (msg == SceneCreatorQuery::HadShowingPanel) return CheckHadShowingPanel();
  return defaultValue;
}

MaroviaBodyCtrl* SceneCreator::BodyCtrl() const { return _bodyCtrl.Get(); }

// Returns before the build is done; the run belongs to tasks_, through which Disposeable can
// cancel it.
void SceneCreator::StartGame() {
  ++startCount_;
  (void)tasks_.Run(StartGameAsync());
}

// Call it before the work it names, because the catch block in StartGameAsync reports the last
// label set. Step(7, "camera") gives "step 7 (camera)".
void SceneCreator::Step(int32_t number, const char* what) { step_ = sys::Format("step {0} ({1})", number, what); }

engine::Task<void> SceneCreator::StartGameAsync() {
  // The cancel handler stands first, so a cancelled build ends without recording a failure. Other
  // standard exceptions end here too, and neither film nor main panel opens; failure_ then reads
  // like "step 1 (ship body): the ship body template is not loaded".
  try {
    co_await CreateSceneUI();
  } catch (const engine::TaskCanceledException&) {
    co_return;  // the scope went away
  } catch (const std::exception& e) {
    failure_ = step_ + ": " + e.what();
    engine::Debug::LogError("[SceneCreator] the scene could not be built at " + failure_);
    GameManager::AnnounceStep("scene FAILED at " + failure_);
    co_return;
  }
  // The only place the dispatch opens: work posted before the scene exists fails.
  Stagio_Tools::Components::MainThreadDispatch::Initialize();
  if (auto* ads = ThisScope() ? ThisScope()->Get<ADManager>(true) : nullptr) ads->SetGameStartTime();
  // Either condition skips the film. With no save and no user data both are false, and the run
  // counts as a first one.
  const bool plotSeen = _saveModel && _saveModel->TutorialData && _saveModel->TutorialData->Plot;
  const bool oldUser = _userManager && _userManager->UserData &&
                       _userManager->UserData->OldUser(engine::Application::version());
  if (plotSeen || oldUser) {
    CreateMainPanelUI();
    co_return;
  }
  // A first run: the film, with the body and the ship hidden, opens the main panel at its end.
  if (MaroviaBodyCtrl* body = _bodyCtrl.Get()) body->gameObject()->SetActive(false);
  if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get()) ship->gameObject()->SetActive(false);
  engine::Ref<engine::Template> plot = assetsManager ? assetsManager->GetPlotPrefab() : engine::Ref<engine::Template>();
  // A missing asset manager, template, instance or component all end as a null control, so one
  // check below covers them.
  engine::GameObject* film = plot ? plot->Instantiate() : nullptr;
  NightSceneFilm* control = film ? film->GetComponent<NightSceneFilm>() : nullptr;
  if (!control) {
    // Without the film the player would never get past it: the main panel opens at once.
    engine::Debug::LogError("[SceneCreator] the intro film cannot be shown; the main panel opens at once");
    // An instance without the film component is removed, since nothing else keeps hold of it.
    // CreateMainPanelUI then shows the body and ship hidden above.
    if (film) engine::Destroy(film);
    CreateMainPanelUI();
    co_return;
  }
  GameManager::AnnounceStep("intro film");
  // Kept as a handle so that Disposeable can destroy the film if the scope ends while it plays.
  _film = engine::Ref<NightSceneFilm>(control);
  control->Init();
  film->transform()->SetLocalPosition(engine::Vector3::zero);
  film->transform()->SetLocalScale(engine::Vector3::one);
}

// The steps build on each other: the body has to exist before it is placed, its floors are
// registered before its set-up, and the ship, visitors and first floor come after the path grids.
// An exception from a step skips the rest.
engine::Task<void> SceneCreator::CreateSceneUI() {
  Vosk::ILifeScope* scope = ThisScope();
  Step(1, "ship body");
  engine::Template* bodyPrefab = assetsManager ? assetsManager->MaroviaBodyPrefab.Get() : nullptr;
  if (!bodyPrefab) throw std::runtime_error("the ship body template is not loaded");
  engine::GameObject* bodyObject = bodyPrefab->Instantiate();
  MaroviaBodyCtrl* body = bodyObject ? bodyObject->GetComponent<MaroviaBodyCtrl>() : nullptr;
  if (!body) {
    // The instance is not yet recorded in _bodyCtrl, so it has to be destroyed here before the
    // throw.
    if (bodyObject) engine::Destroy(bodyObject);
    throw std::runtime_error("the ship body template has no MaroviaBodyCtrl");
  }
  // Recorded before the remaining steps, so Disposeable finds the body even if a later step throws
  // or the build is cancelled.
  _bodyCtrl = engine::Ref<MaroviaBodyCtrl>(body);
  Step(2, "fuel regeneration");
  if (auto* stamina = scope->Get<StaminaManager>(false)) stamina->Start();
  Step(3, "offline span");
  if (_userManager) _userManager->CalcOfflineTime(true);
  Step(4, "advert limits");
  OnlineParamManager::Init(scope);
  Step(5, "floor manager");
  FloorManager::Init(scope);
  Step(6, "body placement");
  body->transform()->SetParent(nullptr);
  body->transform()->SetLocalScale(engine::Vector3::one);
  body->transform()->SetLocalPosition(engine::Vector3::zero);
  Step(7, "camera");
  auto* performance = scope->Get<Vosk::Performance>(true);
  // Quality level 4 gives 6.0; any other level, or no performance service, gives 9.0.
  const float sizeMax = performance && performance->QualityLevel() == 4 ? 6.0f : 9.0f;
  if (auto* camera = scope->Get<SceneViewCtrl>(false))
    camera->Ready(4.0f, sizeMax, 0.0675f,
                  {engine::Vector3(LimitBounds_L, LimitBounds_B, 0.0f), engine::Vector3(LimitBounds_L, LimitBounds_T, 0.0f),
                   engine::Vector3(LimitBounds_R, LimitBounds_B, 0.0f), engine::Vector3(LimitBounds_R, LimitBounds_T, 0.0f)});
  Step(8, "path-finding roots");
  std::string decks;
  // Roots are added before the body's set-up and lock areas after it; BakeAll waits for both, so
  // it runs with the floors and their locks registered. The ids are also joined for the log,
  // floors 1 and 2 giving "1, 2".
  for (auto& [floorId, floor] : body->GetFloorDic()) {
    if (_jps) _jps->AddRoot(floorId, floor.Get());
    decks += (decks.empty() ? "" : ", ") + std::to_string(floorId);
  }
  Step(9, "ship body set-up");
  // The wait below can outlast the body. The handle is tested after it, because the raw pointer
  // alone would not show that the object was destroyed.
  engine::Ref<MaroviaBodyCtrl> self(body);
  co_await body->Init();
  if (!self) throw std::runtime_error("the ship body was destroyed during its set-up");
  Step(10, "lock areas");
  for (auto& [floorId, floor] : body->GetFloorDic()) {
    (void)floor;
    if (_jps) _jps->AddLockAreas(floorId);
  }
  Step(11, "path grids");
  if (_jps) _jps->BakeAll();
  GameManager::AnnounceStep("decks loaded: " + decks);
  Step(12, "ship and wharf");
  ShipAndWharfManager::I().Init(scope, body);
  Step(13, "saved visitors");
  VisitorManager::I().RecoverAllVisitor();
  Step(14, "first floor");
  // Missing sailing data counts as not being at the wharf, so the view starts on floor 1.
  const bool atWharf = _saveModel && _saveModel->SailingSaveData && _saveModel->SailingSaveData->IsAtWharf;
  FloorManager::ChangeFloor(atWharf ? FloorManager::OutsideFloorId : 1, false);
  GameManager::AnnounceStep("first floor " + std::to_string(FloorManager::CurFloorId()));
  Step(15, "mission chain");
  if (auto* missions = IMissions::In(scope, false)) missions->Launch();
  Step(16, "old lobby-manager data");
  if (auto* lobby = scope->Get<LobbyManager>(false)) lobby->HandleOldUserData();
}

// Reached from the end of the build, from the fallback for a missing film, and from the
// CreateMainPanel message.
void SceneCreator::CreateMainPanelUI() {
  Vosk::ILifeScope* scope = ThisScope();
  // The first-run path hid the body and the ship, so both are switched on again here; for other
  // players this changes nothing.
  if (MaroviaBodyCtrl* body = _bodyCtrl.Get()) body->gameObject()->SetActive(true);
  auto* mainUI = MainPanelIn(scope);
  if (_uiSystem && mainUI) _uiSystem->ShowPanel(mainUI, {});
  VisitorManager::I().BeginCreateCacheVisitor();
  if (auto* events = IVoyageEvents::In(scope)) events->RestartEventData();
  if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get()) ship->gameObject()->SetActive(true);
  MaroviaManager::I().LoadReady = true;
  GameManager::AnnounceStep("main panel, load-ready");
  // Legacy resources are cleared once; negative values are left as they are.
  if (_saveModel && _saveModel->PropertySaveData) {
    auto& p = *_saveModel->PropertySaveData;
    if (p.Steel > 0) p.Steel = 0;
    if (p.Lumber > 0) p.Lumber = 0;
    if (p.Rock > 0) p.Rock = 0;
    // Saved on each pass, whether or not a value was cleared.
    _saveModel->SaveProperty();
  }
  // Sorted by weight and held back by a running tutorial. An empty queue returns without pausing
  // anything.
  AutoPopLayerManger::I().StartPopList(true, false);
  // A GiveDiamond below 1 takes the compensation path. A value of 1 or more, or missing user data,
  // leads to the regain panel if the scope has it.
  if (_userManager && _userManager->UserData && _userManager->UserData->GiveDiamond < 1) {
    _userManager->CompleteCompensationReward();
  } else if (auto* regain = scope ? scope->Get<RegainDiamondExecutor>(false) : nullptr) {
    regain->Show({});
  }
  LTimer::Instance().Launch();
  if (!IContentPacks::PacksOff() && IContentPacks::DownloadsInBackground()) {
    // The timer can fire after this object has gone, so the callback tests the handle before using
    // it. It also asks for the scope again instead of keeping the one from now.
    engine::Ref<SceneCreator> alive(this);
    LTimer::Instance().Delay(LTimerScheme::A(), LTimerKey::StartDownloadGpAssetBackground, 2.0f,
                             [this, alive](LTimerInfo& info) {
                               if (!info.Completed || !alive) return;
                               Vosk::ILifeScope* s = ThisScope();
                               if (auto* mgr = IContentPacks::In(s, true))
                                 mgr->StartDownloadBackground();
                             });
  }
  if (auto* cloud = scope ? scope->Get<RemoteGameSavingManager>(false) : nullptr; cloud && !cloud->IsLogin())
    cloud->ShowBsLoginAndDownloadData(nullptr);
}

// True if a panel is listed in one of the checked layers, leaving out the coin animation in its
// own layer. Without a UI system the answer is false.
bool SceneCreator::CheckHadShowingPanel() {
  if (!_uiSystem) return false;
  // The layer list and the ignore table are filled on the first call that has a UI system and then
  // reused.
  if (!_checkBuilt) {
    _checkBuilt = true;
    _checkLayers = {Vosk::EUILayer::center, Vosk::EUILayer::overlay, Vosk::EUILayer::pop, Vosk::EUILayer::top};
    if (auto* coins = ThisScope() ? ThisScope()->Get<CoinAnimUIExecutor>(false) : nullptr)
      _ignoreLayers[coins->UILayer()].push_back(coins);
  }
  for (Vosk::EUILayer layer : _checkLayers) {
    const Vosk::ShowingList& showing = _uiSystem->GetShowingPanel(layer);
    if (showing.empty()) continue;
    auto ignored = _ignoreLayers.find(layer);
    // A layer with nothing to ignore counts as soon as its list is not empty. In the coin layer
    // the names are compared: the coin animation alone lets the search go on, a second panel
    // beside it gives true.
    if (ignored == _ignoreLayers.end()) return true;
    for (const auto& weak : showing) {
      auto panel = weak.lock();
      if (!panel) continue;
      // This comparison relies on one ignored executor per layer, which is what the table holds:
      // with two, each would differ from the other's name and count as showing.
      for (Vosk::UIExecutor* skip : ignored->second)
        if (panel->PanelName() != skip->PanelName()) return true;
    }
  }
  return false;
}

void SceneCreator::Disposeable(bool disposing) {
  // Cancelled before the objects are destroyed, so a build waiting on the body's set-up does not
  // carry on with a body that has gone.
  tasks_.CancelAll();
  if (disposing) {
    // At once: their frame callbacks reach services of this scope, which go with it.
    if (NightSceneFilm* film = _film.Get()) engine::Component::DestroyImmediate(film->gameObject());
    if (MaroviaBodyCtrl* body = _bodyCtrl.Get()) engine::Component::DestroyImmediate(body->gameObject());
  }
}


}  // namespace Marovia
