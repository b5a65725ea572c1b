#pragma once
// A slider for how much fuel to add, drawn against the tank's capacity and the fuel a voyage
// costs. It only reports the chosen amount through its callback; buying is left to whoever places
// it. Drags count only when the press started on the handle or the slider area.
#include <cstdint>
#include <functional>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class BuyOilSlider : public Vosk::MonoBase,
                     public virtual engine::IBeginDragHandler,
                     public virtual engine::IDragHandler,
                     public virtual engine::IEndDragHandler,
                     public virtual engine::IPointerClickHandler {
  SYS_TYPE(BuyOilSlider, "Marovia.BuyOilSlider", Vosk::MonoBase)
 public:
  // The handle's and the cost mark's small offsets, so neither sits exactly on a unit's edge.
  static constexpr float HandleOffset = 0.01f;
  static constexpr float CostMarkOffset = 0.14f;

  ~BuyOilSlider() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::RectTransform> handle;
  engine::Ref<engine::RectTransform> sliderArea;
  engine::Ref<engine::RectTransform> costMark;
  engine::Ref<engine::RectTransform> greenBar;
  engine::Ref<engine::RectTransform> blueBar;
  engine::Ref<engine::RectTransform> redBar;
  engine::Ref<engine::Text> addOilText;
  engine::Ref<engine::Text> displayOilText;
  engine::Ref<engine::GameObject> leftArrow;
  engine::Ref<engine::GameObject> rightArrow;

  // Current fuel, voyage cost, proposed amount, tank capacity and the callback. A negative
  // capacity is a caller's error (std::invalid_argument); a capacity of 0 leaves nothing to add.
  void Init(int32_t curOil, int32_t costOil, int32_t addOil, int32_t maxOil, std::function<void(int32_t)> addOilCb);
  float OilValueToPosX(int32_t oil) const { return _eachW * static_cast<float>(oil); }
  // The amount the handle stands for now.
  int32_t Amount() const { return amount_; }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  void ReadFields(const engine::ComponentFields& f);

 private:
  int32_t PlayerOil() const;
  void PlaceHandle(int32_t amount);
  void PlaceCostMark();
  void OilChanged();
  bool PressedOnSlider(const engine::PointerEventData& eventData) const;
  void MoveHandleTo(float x);

  float _eachW = 0.0f;
  float _minX = 0.0f;
  float _maxX = 0.0f;
  int32_t _maxOil = 0;
  int32_t _costOil = 0;
  int32_t _canAddMaxOil = 0;
  float _defaultRedBarW = 0.0f;
  bool _isDrag = false;
  std::function<void(int32_t)> _addOilCb;
  int32_t amount_ = 0;
};

}  // namespace Marovia
