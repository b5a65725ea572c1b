/*
 * Switches the floor in view and tells the listeners, moving the camera to where it was left on
 * that deck. ChangeFloor drives it all: RecoverCamera saves and restores positions, then the new
 * id is stored, then listeners are told. All methods share one FloorState, whose services are weak
 * and are locked at each use, so calls without a live scope quietly do less. Init has to run
 * before a scope's decks register, because it empties the listener list.
 */
#include "game/floor/FloorManager.h"

#include <algorithm>
#include <memory>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingKinds.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Camera.h"
#include "framework/scope/ILifeScope.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/StaticState.h"

namespace Marovia {

namespace {

// The raw pointer serves as identity when searching; it may be called only after Alive() has been
// checked.
struct Listener {
  IListenFloorChange* listener = nullptr;
  // A destroyed listener is skipped and dropped.
  engine::Ref<IListenFloorChange> alive;
  bool Alive() const { return alive.Get() != nullptr; }
};

// There is no entry for the outside view (-10), so its camera position is neither saved nor
// restored.
sys::Dictionary<int32_t, engine::Vector3> DefaultCameraPos() {
  sys::Dictionary<int32_t, engine::Vector3> d;
  d.Set(1, engine::Vector3(1.27f, 3.5f, 0.0f));
  d.Set(2, engine::Vector3(-1.2f, 7.0f, 0.0f));
  d.Set(3, engine::Vector3(-1.2f, 7.0f, 0.0f));
  d.Set(-1, engine::Vector3(13.38f, 10.21f, 0.0f));
  return d;
}

// Two camera tables: the default one stays untouched as the source for a reset, the other is
// overwritten as the player moves between decks.
struct FloorState {
  int32_t curFloorId = 1;
  std::vector<Listener> changeFloor;
  sys::Dictionary<int32_t, engine::Vector3> defaultCameraPosDic = DefaultCameraPos();
  sys::Dictionary<int32_t, engine::Vector3> floorCameraPosDic = DefaultCameraPos();
  // Weak: the state outlives the game scope that owns these.
  std::weak_ptr<AssetsManager> assetsManager;
  std::weak_ptr<MaroviaSaveModel> saveModel;
  std::weak_ptr<SceneViewCtrl> sceneViewCtrl;
};

FloorState& S() { return sys::Singleton<FloorState>::I(); }

}  // namespace

const std::vector<int32_t>& FloorManager::AllFloorIds() { return BuildingKinds::DeckIds(); }
int32_t FloorManager::CurFloorId() { return S().curFloorId; }

// A null scope leaves the three services empty. The current floor id is not reset here and carries
// over from the scope before.
void FloorManager::Init(Vosk::ILifeScope* lifeScope) {
  FloorState& s = S();
  s.assetsManager = lifeScope ? lifeScope->GetShared<AssetsManager>(true) : nullptr;
  s.sceneViewCtrl = lifeScope ? lifeScope->GetShared<SceneViewCtrl>(true) : nullptr;
  s.saveModel = lifeScope ? lifeScope->GetShared<MaroviaSaveModel>(true) : nullptr;
  // The list outlives game scopes: what the previous scope registered is gone with it.
  s.changeFloor.clear();
  ResetFloorCameraPos();
}

void FloorManager::ResetFloorCameraPos() { S().floorCameraPosDic = S().defaultCameraPosDic; }

void FloorManager::ChangeFloor(int32_t floorId, bool filterSame) {
  FloorState& s = S();
  if (filterSame && floorId == s.curFloorId) return;
  // Must come before curFloorId changes, since the camera position is saved under the floor being
  // left. Going from 1 to 2 stores the position under 1, then applies the one kept for 2.
  RecoverCamera(floorId);
  s.curFloorId = floorId;
  // A snapshot: listeners may register or leave while being told.
  std::vector<Listener> listeners = s.changeFloor;
  for (const Listener& l : listeners) {
    if (!l.Alive()) continue;
    // A listener removed by an earlier one in this round is no longer called; one added during the
    // round waits for the next change.
    auto still = std::find_if(s.changeFloor.begin(), s.changeFloor.end(),
                              [&](const Listener& x) { return x.listener == l.listener; });
    if (still == s.changeFloor.end()) continue;
    // Passes the stored id, not the argument: if a listener changes the floor again, the remaining
    // ones hear the newest floor.
    l.listener->FloorChange(s.curFloorId);
  }
  std::erase_if(s.changeFloor, [](const Listener& l) { return !l.Alive(); });
  if (floorId == OutsideFloorId) return;
  if (auto view = s.sceneViewCtrl.lock()) view->LimitZoom(false, "", true);
}

void FloorManager::RecoverCamera(int32_t target) {
  FloorState& s = S();
  auto view = s.sceneViewCtrl.lock();
  if (!view) return;
  engine::Camera* cam = view->GetMainCamera();
  if (cam && s.floorCameraPosDic.ContainsKey(s.curFloorId))
    s.floorCameraPosDic.Set(s.curFloorId, cam->transform()->position());
  // The deck's position is already saved at this point, but the outside view leaves the camera
  // where it is.
  if (target == OutsideFloorId) return;
  if (const engine::Vector3* pos = s.floorCameraPosDic.Find(target))
    view->SetMainCamera(*pos, view->GetCurSizeMax());
}

bool FloorManager::IsFloorUnlock(int32_t floorId) {
  if (floorId == 1) return true;
  auto assets = S().assetsManager.lock();
  auto save = S().saveModel.lock();
  // Without a live scope, or without an unlock row, the floor counts as locked. A row with Level 5
  // opens at ship level 5, not 4.
  if (!assets || !save) return false;
  const auto* row = assets->GetFloorUnlockings().Find(floorId);
  if (!row || !*row) return false;
  return save->GetLv() >= (*row)->Level;
}

StrollPoint* FloorManager::GetConvertPoint(int32_t floorId) {
  MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody();
  if (!body) return nullptr;
  auto& floors = body->GetFloorDic();
  const engine::Ref<MaroviaFloor>* floor = floors.Find(floorId);
  if (!floor || !*floor) floor = floors.Find(1);
  if (!floor || !*floor) return nullptr;
  return (*floor)->ConvertPoint.Get();
}

// Registering twice is not filtered: the listener is then told twice per change and needs two
// removals.
void FloorManager::ListenFloorChange(IListenFloorChange* listener) {
  if (!listener) return;
  Listener l;
  l.listener = listener;
  l.alive = listener;
  S().changeFloor.push_back(std::move(l));
}

void FloorManager::RemoveListenFloorChange(IListenFloorChange* listener) {
  auto& list = S().changeFloor;
  // Removes the latest registration, as removing a delegate does.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->listener == listener) {
      // A reverse iterator's base lies one element further on, so it is advanced first. For a
      // match at index 2 of three, base() would be the end, while next(it).base() is index 2.
      list.erase(std::next(it).base());
      return;
    }
  }
}

const engine::Vector3* FloorManager::FloorCameraPos(int32_t floorId) { return S().floorCameraPosDic.Find(floorId); }

}  // namespace Marovia
