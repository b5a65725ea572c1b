#pragma once
// The chest or lost item lying on a deck during a treasure-group sailing event. It shows only on
// its own deck while an event type is saved. A tap on a treasure chest opens the treasure pop-up;
// on a lost item the finder walks up, the item flies to them under a paused game, and then the
// find-goods pop-up opens.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"
#include "game/floor/IListenFloorChange.h"

namespace Marovia {

class MaroviaFloor;
class SpriteMeshRenderer;

class TreasureItem : public Vosk::MonoBase, public IListenFloorChange, public engine::IPointerDownHandler {
 public:
  static constexpr int32_t NoFloor = -1000;
  static constexpr float FlightSeconds = 2.5f;
  static constexpr float FlightZ = -88.0f;

  ~TreasureItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<Marovia::SpriteMeshRenderer> SpriteMeshRenderer;
  int32_t floorId = NoFloor;
  bool IsEnterItem = false;  // an opening runs
  engine::Vector3 StartPosition;

  void Init();
  void Show(MaroviaFloor* deck);
  // Shown while an event type is saved, `display` holds and its deck is in view.
  void Display(bool display);
  void Reset();
  void FloorChange(int32_t cur) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void TreasureAnima();

  // The flight from the chest to a point above the finder: a curve through a control point
  // pulled 2 units towards the finder, every point at the flight depth.
  static std::vector<engine::Vector3> FlightPath(engine::Vector3 from, engine::Vector3 finder);

  MaroviaFloor* Deck() const { return deck_.Get(); }
  bool IsInit() const { return init_; }

 private:
  bool HasEvent() const;
  std::string LockId() const;
  void FlyToFinder(std::function<void()> finderGoesOn);
  void EndFlight(std::function<void()> finderGoesOn);

  engine::Ref<MaroviaFloor> deck_;
  engine::TweenerPtr flight_;
  bool init_ = false;
};

}  // namespace Marovia
