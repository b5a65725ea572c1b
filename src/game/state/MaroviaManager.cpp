/*
 * Holds the ship-wide game state and passes each change of pause or speed on to the timers,
 * tweens, buildings and visitors. Init stores the body and binds to its scope, which supplies the
 * service pointers; disposal of that scope nulls them, so methods test a pointer before using it.
 * Pause and Resume check the owner id and then share HandlePause, while the speed calls end in
 * HandleSpeedUp. Free passenger places are rebuilt on request in one shared list, which the
 * capacity count uses too.
 */
#include "game/state/MaroviaManager.h"

#include <algorithm>
#include <stdexcept>

#include "common/audio/AudioManager.h"
#include "common/records/ConfigRows.h"
#include "common/timers/LTimerScheme.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/tween/Tweens.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "game/sea/SurroundingsCtrl.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "framework/scope/ILifeScope.h"
#include "engine/core/Transform.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "ui/building/MaroviaCover.h"
#include "game/deck/DeckJPSUtility.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "game/floor/FloorManager.h"
#include "ui/hud/UICommon.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

MaroviaManager::MaroviaManager() = default;
MaroviaManager::~MaroviaManager() = default;

void MaroviaManager::Init(MaroviaBodyCtrl* body, engine::Transform* tmpCon) {
  body_ = engine::Ref<MaroviaBodyCtrl>(body);
  _tmpCon = engine::Ref<engine::Transform>(tmpCon);
  // A null body passes on a null scope, which clears the service pointers instead of leaving those
  // of an earlier body.
  InitServices(body ? body->ThisScope() : nullptr);
}

MaroviaBodyCtrl* MaroviaManager::MaroviaBody() const { return body_.Get(); }

void MaroviaManager::PrepareSail() {
  // Once the scope is gone the call ends here, with the wharf mark left as it was.
  if (scope_.Gone("PrepareSail")) return;
  _isAtWharfMark = false;
  ShipAndWharfManager::I().PrepareSail();
}

void MaroviaManager::ForgetServices() {
  // The scope is going: nothing of it may be reached any more.
  _saveModel = nullptr;
  _assetsManager = nullptr;
  _deckJpsUtility = nullptr;
  _sailingManager = nullptr;
  _solicitingMgr = nullptr;
}

void MaroviaManager::InitServices(Vosk::ILifeScope* scope) {
  // The scope's disposal forgets its services as null does.
  scope_.Bind(scope, [this] { ForgetServices(); });
  if (!scope) {
    ForgetServices();
    return;
  }
  // Any of these lookups may leave a null pointer.
  _saveModel = scope->Get<MaroviaSaveModel>(false);
  _assetsManager = scope->Get<AssetsManager>(false);
  _deckJpsUtility = scope->Get<DeckJPSUtility>(false);
  _sailingManager = scope->Get<SailingManager>(false);
  _solicitingMgr = scope->Get<SolicitingManager>(false);
}

void MaroviaManager::ShowDiyCover(bool show) {
  if (MaroviaBodyCtrl* body = body_.Get(); body && body->DiyCover) body->DiyCover->Show(show);
}

void MaroviaManager::HideAllVisitor(bool isHide) {
  const int32_t floor = FloorManager::CurFloorId();
  for (const auto& [id, ref] : VisitorManager::I().AllVisitors) {
    Visitor* visitor = ref.Get();
    // The deck is read from Data, so a visitor without it is skipped and keeps its present
    // visibility.
    if (!visitor || !visitor->Data) continue;
    visitor->ShowContent(!isHide && visitor->Data->Floor == floor);
  }
}

BuildingOptionView* MaroviaManager::GetBuildingOptionView(int32_t bId) {
  MaroviaBodyCtrl* body = body_.Get();
  return body ? body->GetBuildingOptionView(bId) : nullptr;
}

engine::Vector3 MaroviaManager::GetLocPosInDeck(int32_t floor, engine::Transform* item) {
  // A null item is treated as the world origin, which is then converted like any other point.
  return GetLocPosInDeck(floor, item ? item->position() : engine::Vector3::zero);
}

engine::Vector3 MaroviaManager::GetLocPosInDeck(int32_t floor, engine::Vector3 worldPos) {
  MaroviaBodyCtrl* body = body_.Get();
  if (!body) throw std::logic_error("MaroviaManager: no ship body");
  return body->GetFloor(floor)->InverseTransformPoint(worldPos);
}

// ---- pause ----

void MaroviaManager::Pause(const std::string& pauseId) {
  // An empty owner string means that nobody holds the pause. The same id may pause again, which
  // applies the pause to all followers once more.
  if (!_gamePauseId.empty() && _gamePauseId != pauseId) return;  // another owner holds it
  _gamePauseId = pauseId;
  engine::Tweens::Pause(AnimKey);
  HandlePause(true);
}

void MaroviaManager::Resume(const std::string& pauseId) {
  // With no owner any id gets through. While "a" holds the pause, Resume("b") returns here and the
  // game stays paused.
  if (!_gamePauseId.empty() && _gamePauseId != pauseId) return;
  _gamePauseId.clear();
  engine::Tweens::Play(AnimKey);
  HandlePause(false);
}

void MaroviaManager::ForcePause(const std::string& pauseId) {
  // Clearing the owner first makes the check in Pause succeed, so the new id takes over from
  // whoever held it.
  _gamePauseId.clear();
  Pause(pauseId);
}

void MaroviaManager::ForceResume() {
  _gamePauseId.clear();
  // The empty id matches the owner just cleared, so the resume goes through.
  Resume("");
}

// Applies the state without looking at the owner; Pause and Resume must settle that first. It
// reaches the buildings and visitors present at the time of the call.
void MaroviaManager::HandlePause(bool pause) {
  PauseMark = pause;
  LTimerScheme::B().Pause = pause;
  if (_deckJpsUtility) _deckJpsUtility->PasueAllPlayerTweener(pause);
  for (Building* b : BuildingManager::I().GetAllBuildings(false)) b->Pause(pause);
  for (const auto& [id, ref] : VisitorManager::I().AllVisitors)
    if (Visitor* v = ref.Get()) v->PauseAnim(pause);
}

// ---- speed ----

void MaroviaManager::OpenSpeedUp() {
  const GlobalSettings* settings = _assetsManager ? _assetsManager->GlobalSettings.get() : nullptr;
  // Without settings the game runs at normal speed, 1.
  HandleSpeedUp(settings ? settings->GameSpeedUp : 1.0f);
}

void MaroviaManager::CloseSpeedUp() { HandleSpeedUp(1.0f); }

// Sets an absolute speed, not a factor on the current one: 2 followed by 3 gives 3. Timers,
// visitors, buildings, tweens and sea must all get the same value, or they drift apart.
void MaroviaManager::HandleSpeedUp(float speed) {
  GameSpeed = speed;
  LTimerScheme::B().Speed = speed;
  for (const auto& [id, ref] : VisitorManager::I().AllVisitors)
    if (Visitor* v = ref.Get()) v->AnimSpeed(GameSpeed);
  for (Building* b : BuildingManager::I().GetAllBuildings(false)) b->SpeedUp(GameSpeed);
  engine::Tweens::SetTimeScale(engine::TweenId(AnimKey), speed);
  if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get())
    if (SurroundingsCtrl* sea = ship->surroundingsCtrl.Get()) sea->ChangeSpeed(speed);
}

// ---- music ----

void MaroviaManager::HandleBGM() {
  // The sailing manager may have been absent when the scope was bound, so it is looked up again
  // here and kept once found.
  if (!_sailingManager && _assetsManager && _assetsManager->ThisScope())
    _sailingManager = _assetsManager->ThisScope()->Get<SailingManager>(false);
  if (_sailingManager && _sailingManager->IsAtPort()) {
    const PortType port = _saveModel && _saveModel->SailingSaveData ? _saveModel->SailingSaveData->StartPort : PortType::None;
    if (port == PortType::Egypt) {
      AudioManager::PlayBGM("Se_Port_MiddleEast");
    } else if (port == PortType::HongKong) {
      AudioManager::PlayBGM("Se_Port_Asia");
    } else {
      // Any other port lands here, as does None, which stands in when there is no sailing save
      // data.
      AudioManager::PlayBGM("Se_Port_Europe");
    }
    return;
  }
  const MaroviaSkinConfig* skin = nullptr;
  if (_assetsManager && _saveModel && _saveModel->MaroviaSkinSaveData)
    skin = _assetsManager->GetSkinConfig(_saveModel->MaroviaSkinSaveData->CurSkin);
  // The default track plays when the services, the skin save data or the skin's row are missing,
  // or when the row names no music.
  AudioManager::PlayBGM(skin && !skin->BGM.empty() ? skin->BGM : std::string("Se_bgm"));
}

// ---- building mode ----

void MaroviaManager::SetCurDiyMode(DIYMode mode) {
  // The mode is stored before the listeners run, so one that reads CurDiyMode sees the new value.
  // Setting the same mode again still notifies them.
  _curDiyMode = mode;
  _onDiyModeChanged.Invoke(mode);
}

void MaroviaManager::ListenDIYModeChanged(const sys::EventKey& key, std::function<void(DIYMode)> callback) {
  _onDiyModeChanged.Set(key, std::move(callback));
}

void MaroviaManager::RemoveDIYModeChanged(const sys::EventKey& key) { _onDiyModeChanged.Remove(key); }

// ---- passenger places ----

const std::vector<SolicitingRoomInfo>& MaroviaManager::GetSolicitingRoomInfos(bool actualInToShip) {
  // The returned reference is to this member, so the next call, also one made through
  // GetTotalCapacity, overwrites what a caller still holds.
  _roomInfos.clear();
  // Stays 0 when counting the full capacity, so no place is then taken off.
  const int32_t stay = actualInToShip && _solicitingMgr ? _solicitingMgr->GetStayVisitorCount(UICommon::NoBId) : 0;
  int32_t used = 0;
  // Every free place is this same value; the list tells how many places there are, not which
  // building gives them.
  const SolicitingRoomInfo slot{static_cast<mc::BuildingType>(-1), UICommon::NoBId};
  // Guest rooms (less a resident's bed when counting what is free) and the foredeck give their
  // capacity; a building the manager has not recovered yet gives none.
  const SolicitingSaveData* record = _saveModel ? _saveModel->SolicitingSaveData.get() : nullptr;
  const auto& roomTypes = UICommon::GuestRoomTypes();
  using B = MaroviaCommon::BuildingType;
  for (B type : {B::GuestRoomLv1, B::GuestRoomLv2, B::PresidentialSuite, B::Foredeck}) {
    const bool room = std::find(roomTypes.begin(), roomTypes.end(), type) != roomTypes.end();
    for (int32_t id : BuildingManager::I().QueryBuildingIds(type)) {
      Building* b = BuildingManager::I().GetBuilding(type, id, true);
      if (!b || !b->FsmImpl) continue;
      int32_t n = b->FsmImpl->Capacity();
      // A capacity of 0 becomes -1 here, which the loop below treats as no places.
      if (actualInToShip && room && record && record->ResidentVisitorDic.ContainsKey(id)) --n;
      for (int32_t i = 0; i < n; ++i) {
        // Staying visitors use up places before any are listed. With 3 beds and 2 staying, the
        // first two only raise `used` and the third is added.
        if (actualInToShip && used < stay)
          ++used;
        else
          _roomInfos.push_back(slot);
      }
    }
  }
  Utils::ListRandom(_roomInfos);
  if (_assetsManager && _saveModel) {
    // Unlocks add up over the levels: values of 2, -1 and 3 at level 3 give 5 places. A level
    // without a row adds nothing.
    const int32_t lv = _saveModel->GetLv();
    int32_t places = 0;
    for (int32_t level = 1; level <= lv; ++level) {
      const MaroviaLvInfo* row = _assetsManager->GetMaroviaLvInfo(level);
      if (row && row->PeopleUnlock > 0) places += row->PeopleUnlock;
    }
    for (int32_t i = 0; i < places; ++i) {
      // `used` carries over from the rooms: with 5 staying and 3 already placed, the first 2 level
      // places are taken as well.
      if (used < stay && actualInToShip) {
        ++used;
      } else {
        _roomInfos.push_back(slot);
      }
    }
  }
  return _roomInfos;
}

int32_t MaroviaManager::GetTotalCapacity() {
  // Passing false ignores residents and staying visitors, so this is the total and not what is
  // free.
  CurCapacity = static_cast<int32_t>(GetSolicitingRoomInfos(false).size());
  return CurCapacity;
}

const MaroviaLvInfo* MaroviaManager::CurLvInfo() const {
  return _assetsManager && _saveModel ? _assetsManager->GetMaroviaLvInfo(_saveModel->GetLv()) : nullptr;
}

}  // namespace Marovia
