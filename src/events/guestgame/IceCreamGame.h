#pragma once
// The ice-cream game: five spouts (one per flavour, starting 0.5 s apart in a random order) drop
// scoops in an endless 3.3 s loop, and the player drags the cup sideways to catch the card's three
// flavours in order. A wrong scoop empties the cup for a second (what was caught still counts
// against the order); the third right scoop ends the game, accomplished only when everything
// caught matched the order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "events/guestgame/GuestGameTypes.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace Marovia {

class GuestGameManager;
class GuestGameUIExecutor;

// One scoop.
class IceCreamItem : public Vosk::MonoBase {
  SYS_TYPE(IceCreamItem, "Marovia.IceCreamItem", Vosk::MonoBase)
 public:
  ~IceCreamItem() override;
  std::type_index LifeScopeType() const override;
  void SetImage(std::shared_ptr<engine::Sprite> sprite);

  engine::Ref<engine::Image> itemImage;
  int32_t Id = 0;
};

// The cup: it follows the finger sideways only and returns to its place on release.
class IceCreamDrag : public Vosk::MonoBase,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  SYS_TYPE(IceCreamDrag, "Marovia.IceCreamDrag", Vosk::MonoBase)
 public:
  static constexpr float TongDownY = 18.5f;
  static constexpr float TongUpY = -12.0f;

  ~IceCreamDrag() override;
  std::type_index LifeScopeType() const override;

  void Init(engine::RectTransform* canvas);
  void HideSlots();
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  engine::Ref<engine::Transform> CreamCon;
  engine::Ref<engine::GameObject> WrongImage;
  engine::Ref<engine::Transform> TongTran;
  engine::Vector3 dragOffset;
  engine::Vector3 startVe3;
  bool isBeginDrag = false;

 private:
  void FollowPointer(engine::PointerEventData& eventData);
  engine::Ref<engine::RectTransform> _canvas;
};

class GameIceCreamView : public Vosk::MonoBase {
  SYS_TYPE(GameIceCreamView, "Marovia.GameIceCreamView", Vosk::MonoBase)
 public:
  static constexpr const char* BallPrefix = "bg_guest_game_ice_cream_ball_";
  static constexpr const char* DripPrefix = "bg_guest_game_ice_cream_drip_";
  static constexpr const char* PlacePrefix = "bg_guest_game_ice_cream_place_";
  static constexpr float StartDelay = 0.3f;
  static constexpr float SpoutInterval = 0.5f;
  static constexpr float GrowDuration = 0.3f;
  static constexpr float FallDuration = 2.0f;
  static constexpr float SplashDuration = 0.2f;
  static constexpr float SplashPause = 0.8f;
  static constexpr float WrongDuration = 1.0f;

  ~GameIceCreamView() override;
  std::type_index LifeScopeType() const override;
  void OnDestroy() override;

  void Init(engine::Canvas* canvas);
  // The catch test of a falling scoop against the cup's next slot.
  void UpdateCreamData(IceCreamItem* item);
  // Whether a scoop at vertical distance `d` above the slot's catch line and `dx` aside lands in
  // a slot of size w x h.
  static bool IsCaught(float d, float dx, float w, float h);

  int32_t CreamIndex() const { return creamIndex; }
  bool IsWrong() const { return isWrong; }
  bool IsEnded() const { return isEndGmae; }
  const std::vector<CreamType>& CaughtCreams() const { return _creamTypes; }
  const std::vector<engine::Ref<IceCreamItem>>& Scoops() const { return _iceCreamItems; }
  size_t RunningSpouts() const;

  engine::Ref<engine::Transform> spoutPosCan;
  engine::Ref<engine::Transform> iceCreamDrip;
  engine::Ref<engine::GameObject> CreamMask;
  engine::Ref<IceCreamItem> IceCreamItem_;
  engine::Ref<IceCreamDrag> creamDrag;
  engine::Vector3 startVe3;

 private:
  engine::Routine StartSpouts();
  engine::Routine StartSpout(int32_t position, int32_t sibling);
  void SpoutLoop(IceCreamItem* item, engine::Transform* spout, engine::Transform* drip);
  void WrongCream();
  void EndGame();
  void KillSpouts();

  GuestGameManager* _manager = nullptr;
  GuestGameUIExecutor* _executor = nullptr;
  std::vector<engine::Ref<engine::Transform>> spoutPositions_;
  std::vector<engine::Ref<engine::Transform>> dripPositions_;
  std::vector<engine::Ref<IceCreamItem>> _iceCreamItems;
  std::vector<CreamType> _creamTypes;
  std::vector<engine::SequencePtr> _spoutPosSeq;
  std::vector<engine::SequencePtr> slotSeqs_;
  engine::SequencePtr wrongSeq_;
  int32_t creamIndex = 0;
  bool isWrong = false;
  bool isEndGmae = false;
};

// The order card: slot i of TargetCon shows the i-th ordered flavour.
class IceCreamTarget : public Vosk::MonoBase {
  SYS_TYPE(IceCreamTarget, "Marovia.IceCreamTarget", Vosk::MonoBase)
 public:
  ~IceCreamTarget() override;
  std::type_index LifeScopeType() const override;
  void RefreshTarget();

  engine::Ref<engine::Transform> TargetCon;
};

}  // namespace Marovia
