#pragma once
// The ship-wide state of the running game: load-ready (the simulation clock runs only then), the
// game speed, the pause with a single owner, the background music, the building mode with its
// listeners and the passenger-room slots that make the ship's capacity. Reached through I().
//
// Pause: Pause(id) and Resume(id) act only when nobody, or the same id, owns the pause; the
// forced forms clear the owner first. Pausing or resuming always applies to every follower of
// the game clock (timer scheme B, "ANIMKEY" tweens, walkers, buildings, visitors).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/managers/Manager.h"
#include "data/records/FeatureRecords.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/scope/ScopeBinding.h"
#include "game/state/DIYMode.h"
#include "runtime/core/Event.h"

namespace engine {
class Transform;
}

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class MaroviaBodyCtrl;
class BuildingOptionView;
class MaroviaSaveModel;
class AssetsManager;
class DeckJPSUtility;
class SailingManager;
class SolicitingManager;
class EventAddResView;
struct MaroviaLvInfo;

class MaroviaManager : public Manager {
 public:
  // The tween id of every scene animation that follows the game clock.
  static constexpr const char* AnimKey = "ANIMKEY";

  static MaroviaManager& I() { return ManagerInstance<MaroviaManager>::I(); }
  MaroviaManager();
  ~MaroviaManager() override;

  void Init() override {}
  void OnUpdate(float) override {}

  // Keeps the body and the holding container and binds to the body's scope.
  void Init(MaroviaBodyCtrl* body, engine::Transform* tmpCon);
  // Binds to `scope` (the body's own scope in the call above) and takes the few services this
  // manager uses itself; all forgotten when that scope is disposed; null forgets them.
  void InitServices(Vosk::ILifeScope* scope);
  MaroviaBodyCtrl* MaroviaBody() const;
  // The scope bound above: null before the body is set up and once that scope is disposed. Code
  // with no scope of its own asks it for a service (Vosk::Service<T>(MaroviaManager::I().Scope()))
  // and says what it does while there is none.
  Vosk::ILifeScope* Scope() const { return scope_.Get(); }

  void Pause(const std::string& pauseId);
  void ForcePause(const std::string& pauseId);
  void Resume(const std::string& pauseId);
  void ForceResume();
  const std::string& PauseOwner() const { return _gamePauseId; }

  // The body's building-mode cover.
  void ShowDiyCover(bool show);
  // Hides every visitor; false shows again those standing on the current deck.
  void HideAllVisitor(bool isHide);
  // The body's option view of a building; null without a body or view.
  BuildingOptionView* GetBuildingOptionView(int32_t bId);
  // A point or an object's position in the local space of a deck (the deck must be loaded).
  engine::Vector3 GetLocPosInDeck(int32_t floor, engine::Transform* item);
  engine::Vector3 GetLocPosInDeck(int32_t floor, engine::Vector3 worldPos);

  void OpenSpeedUp();
  void CloseSpeedUp();
  // The game at the given speed (the tester panel's speeds; 1 is normal).
  void HandleSpeedUp(float speed);

  // Floating plus-amount texts: a returned one, else a new one from its view template (null
  // without the template). A returned text is hidden and parked under the holding container.
  EventAddResView* PopEventAddResView();
  void PushEventAddResView(EventAddResView* view);

  void HandleBGM();

  DIYMode CurDiyMode() const { return _curDiyMode; }
  // Stores the mode, then tells every listener.
  void SetCurDiyMode(DIYMode mode);
  // A listener is known by its key; adding a key again replaces its callback.
  void ListenDIYModeChanged(const sys::EventKey& key, std::function<void(DIYMode)> callback);
  void RemoveDIYModeChanged(const sys::EventKey& key);

  // Free passenger places: guest rooms and the foredeck (shuffled), then the places of the ship
  // levels reached (negative level values count as 0). With `actualInToShip` the staying
  // visitors take places first.
  const std::vector<SolicitingRoomInfo>& GetSolicitingRoomInfos(bool actualInToShip);
  int32_t GetTotalCapacity();
  const MaroviaLvInfo* CurLvInfo() const;

  void ClearAtWharfData() { _exitVisitorCount = 0; }
  // Clears the at-wharf mark and prepares the ship's departure.
  void PrepareSail();

  // The building the building mode works on; -1 for none.
  int32_t CurDIYBId() const { return _curDIYBId; }
  void SetCurDIYBId(int32_t bId) { _curDIYBId = bId; }
  // Whether the ship lies at a wharf (the main panel marks it as it shows the port or sails).
  bool IsAtWharfMark() const { return _isAtWharfMark; }
  void SetAtWharfMark(bool atWharf) { _isAtWharfMark = atWharf; }
  // Passengers walking off at this wharf, counted from ClearAtWharfData: the next one's place in
  // the line, then counted.
  int32_t ExitVisitorCount() const { return _exitVisitorCount; }
  int32_t NextExitVisitor() { return _exitVisitorCount++; }

  // False until the main panel opens; never cleared afterwards.
  bool LoadReady = false;
  bool PauseMark = false;
  float GameSpeed = 1.0f;
  bool IsFocusingVisitor = false;
  int32_t CurCapacity = 0;

 protected:
  void Disposeable(bool) override {}

 private:
  void HandlePause(bool pause);
  void ForgetServices();

  Vosk::ScopeBinding scope_{"MaroviaManager"};
  engine::Ref<MaroviaBodyCtrl> body_;
  engine::Ref<engine::Transform> _tmpCon;
  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  DeckJPSUtility* _deckJpsUtility = nullptr;
  SailingManager* _sailingManager = nullptr;
  SolicitingManager* _solicitingMgr = nullptr;
  std::string _gamePauseId;
  int32_t _curDIYBId = -1;
  bool _isAtWharfMark = false;
  int32_t _exitVisitorCount = 0;
  DIYMode _curDiyMode = DIYMode::None;
  sys::Event<DIYMode> _onDiyModeChanged;
  std::vector<SolicitingRoomInfo> _roomInfos;
  std::vector<engine::Ref<EventAddResView>> _eventAddResViews;
};

}  // namespace Marovia
