#pragma once
// The ship seen from outside: hull, wharf, gangway and sea surroundings. At the wharf it frames
// the port with the camera; at departure it walks the recruits aboard, folds the gangway and sets
// sail once; on arrival it unfolds the gangway and walks the leaving passengers off; at sea it
// frames the ship and the scenery events. It sits at (10000, 0, 0) except in the outside view.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "framework/scope/MonoBase.h"
#include "game/floor/IListenFloorChange.h"

namespace engine {
class Camera;
class ComponentFields;
class GameObject;
}  // namespace engine

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class Event_Container;
class Event_Helicopter;
class MaroviaBodyCtrl;
class MaroviaSkin;
class MaroviaSaveModel;
class SceneViewCtrl;
class SailingManager;
class StairsCtrl;
class StrollPoint;
class SurroundingsCtrl;
class ITutorialGuide;
class Visitor;
class WhartCtrl;

class MaroviaShipCtrl : public Vosk::MonoBase, public IListenFloorChange {
  SYS_TYPE(MaroviaShipCtrl, "Marovia.MaroviaShipCtrl", Vosk::MonoBase)
 public:
  static constexpr float fDefaultRatio = 1.7777778f;
  static constexpr size_t MaxWaitingExitShip = 11;
  static constexpr float CheckInShipTime = 1.0f;
  static constexpr float EventCameraTime = 1.5f;
  static constexpr float EventDefaultSize = 14.6f;
  // Camera x, y and base size.
  struct CameraFrame {
    float x, y, size;
  };
  static CameraFrame PortFrame(PortType startPort);
  static CameraFrame InvestFrame(PortType portType);
  static CameraFrame EventFrame(SailingEventType type);

  MaroviaShipCtrl();
  ~MaroviaShipCtrl() override;
  std::type_index LifeScopeType() const override;

  void Init(MaroviaBodyCtrl* body);
  bool IsInit() const { return isInit_; }
  void FloorChange(int32_t cur) override;
  // The boarding check, with scaled seconds.
  virtual void OnUpdate(float deltaTime);

  // Departure: the recruits come aboard, then the gangway folds and the ship sails.
  void PrepareSail();
  // Walks `visitors` aboard; each arrival re-arms the 1 s check that folds the gangway.
  void VisitorWalkInToShip(const std::vector<Visitor*>& visitors);
  // `passengers` set out up the gangway; the gangway folds when all are aboard.
  void BoardingStarted(int32_t passengers);
  // One boarding passenger reached the deck.
  void VisitorBoarded(Visitor* visitor, int32_t index);
  void BeginSail();
  void ReachTheWharf();
  void VisitorAddToWaitingExitShip(Visitor* visitor);
  void LastStairPrepareToExit();

  void SetPortCamera(int32_t cur);
  void SetPortCamera(PortType portType);
  void SetCameraAnima(SailingEventType sailingEventType);
  // An extra-visitor event: its scene object shown, a container or helicopter started.
  void ShowNewEvent(SailingEventType sailingEventType);
  void HideEventPrefab();
  void HideNewEventPrefab(SailingEventType sailingEventType);
  void PortBuildingTranState(bool isShow);

  // The camera position that keeps the lower edge of the view where it is at `baseSize`.
  engine::Vector3 CameraVectorV3(float x, float y, float z, float baseSize, float size);
  // Bottom left, bottom right, top left, top right of an orthographic camera's view.
  static std::array<engine::Vector3, 4> CalculateOrthoCameraCorners(const engine::Camera& cam);

  WhartCtrl* GetWharfCtrl() const { return wharfCtrl.Get(); }
  MaroviaSkin* GetMaroviaSkin() const { return _maroviaSkin.Get(); }
  StairsCtrl* GetStairsCtrl() const { return stairsCtrl.Get(); }
  const std::vector<Visitor*>& WaitingExitShipVisitors() const { return _waitingExitShipVisitors; }
  bool BeginInShip() const { return _beginInShip; }
  int32_t SailsBegun() const { return sailsBegun_; }

  engine::Ref<engine::Transform> LoutiEnterPointsCon, LoutiExitPointsCon, ExitShipDoorPoint;
  engine::Ref<WhartCtrl> wharfCtrl;
  engine::Ref<StairsCtrl> stairsCtrl;
  engine::Ref<SurroundingsCtrl> surroundingsCtrl;
  engine::Ref<engine::Transform> SpecialScenery, NewOutboardEvent;
  engine::Ref<MaroviaSkin> _maroviaSkin;
  float BoundsWidth = 0.0f, BoundsHeight = 0.0f;
  engine::Vector2 BoundsOffset;

  float fRatio = 0.5625f;
  // The container or helicopter of the extra-visitor event shown last, or null.
  engine::Ref<Event_Container> EventContainer;
  engine::Ref<Event_Helicopter> EventHelicopter;
  engine::Vector3 BottomLeft, BottomRight, TopLeft, TopRight;


 private:
  void SailingCamera(int32_t cur);
  // From the second voyage on, outside tutorials, once: the first-purchase pack when top-ups are
  // unlocked, else the progress pack.
  void OfferProgressPack(ITutorialGuide* tutorial);
  void FoldGangway();
  // The event's scene object by its row's `EventTexture`, made once under `parent` and cached.
  engine::GameObject* EventObject(std::map<std::string, engine::Ref<engine::GameObject>>& cache,
                                  engine::Transform* parent, SailingEventType type);
  void ShowWharfPort();
  void WalkOffWaiting();
  void WalkOff(Visitor* visitor, int32_t index);
  PortType ShownPort() const;
  bool AtWharf() const;
  void PlaceCamera(engine::Vector3 pos, float size);

  std::vector<Visitor*> _waitingExitShipVisitors;
  std::vector<StrollPoint*> _enterShipPoints, _exitShipPoints;
  std::map<std::string, engine::Ref<engine::GameObject>> eventPrefabs, newEventPrefabs;
  bool _beginInShip = false;
  float _checkInShipTimer = 0.0f;
  engine::Vector4 _boundsLimit;
  int32_t boardingTotal_ = 0, boardedCount_ = 0;
  // Set once the gangway has been told to fold for this departure: one sailing per departure.
  bool folding_ = false;
  // The gangway stands open for leavers: from the arrival's opening until the next departure.
  bool gangwayOpen_ = false;
  int32_t sailsBegun_ = 0;
  bool isInit_ = false;

  MaroviaBodyCtrl* body_ = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  SceneViewCtrl* _sceneViewCtrl = nullptr;
  Vosk::UIExecutor* _mainUI = nullptr;
  SailingManager* _sailingManager = nullptr;
};

}  // namespace Marovia
